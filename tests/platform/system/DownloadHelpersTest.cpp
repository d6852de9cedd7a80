/*
 * Fetches files into a scratch folder and compares the bytes, the reported size and the names left
 * behind with what the source offered. Web addresses lead to a loopback server that gives its
 * scripted replies in the order of the connections, so a test's downloads must run in the order of
 * its list. The size argument of CopyOnlineFile works both ways: 0 accepts the size the source
 * names, another value is the size the caller expects, and a failure leaves it as it was.
 * GetContentFile is judged by the path it hands back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Utf8.h"
#include "platform/system/DownloadHelpers.h"
#include "tests/platform/system/LoopbackHttpServer.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

class Download : public ::testing::Test {
protected:
    // unsetenv acts on the whole test process, so the variables stay unset for later tests too.
    void SetUp() override {
        // The tests talk to 127.0.0.1 directly, whatever proxy the machine names.
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
    }

    std::wstring Local(const std::string& name) const { return FromUtf8((scratch / name).string()); }
    std::wstring FileUrl(const fs::path& path) const { return FromUtf8("file://" + path.string()); }
    // The names in the scratch folder: a failed download must leave nothing behind.
    std::vector<std::string> Entries() const {
        // The iterator gives no fixed order and does not enter subfolders, so callers compare the
        // count or emptiness, not positions.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(scratch.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    ScratchFolder scratch;
};

TEST_F(Download, FileAddressCopiesWholeFileAndReportsItsSize) {
    const std::string content(40000, 'x'); // more than one block
    const fs::path source = scratch.WriteFile("source.xml", content);
    std::uint64_t size = 0;
    ASSERT_TRUE(CopyOnlineFile(FileUrl(source), Local("copy.xml"), &size));
    EXPECT_EQ(size, content.size());
    EXPECT_EQ(ReadFileBytes(scratch / "copy.xml"), content);
}

TEST_F(Download, HttpServerSizeUsedAndRequestBypassesCaches) {
    LoopbackHttpServer server({LoopbackHttpServer::Response("200 OK", 5, "hello")});
    std::uint64_t size = 0;
    ASSERT_TRUE(CopyOnlineFile(server.Url("/update.xml"), Local("out"), &size));
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(ReadFileBytes(scratch / "out"), "hello");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 can match at the start alone, so this is a test for a prefix: 0 when
    // the request begins with the line, npos otherwise.
    EXPECT_EQ(requests[0].rfind("GET /update.xml HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(requests[0].find("User-Agent: Velmora 8\r\n"), std::string::npos);
    EXPECT_NE(requests[0].find("Cache-Control: no-cache\r\n"), std::string::npos);
}

TEST_F(Download, AddressWithoutSchemeIsFetchedOverHttp) {
    LoopbackHttpServer server({LoopbackHttpServer::Response("200 OK", 2, "ok")});
    std::uint64_t size = 0;
    ASSERT_TRUE(CopyOnlineFile(FromUtf8(server.HostAndPath("/bare")), Local("out"), &size));
    EXPECT_EQ(ReadFileBytes(scratch / "out"), "ok");
    ASSERT_EQ(server.Requests().size(), 1u);
}

TEST_F(Download, MoreThanExpectedIsCutAtTheExpectedSize) {
    // The server announces and sends 20 bytes while the caller expects 5: the first five, "01234",
    // are kept and the call still succeeds.
    LoopbackHttpServer server({LoopbackHttpServer::Response("200 OK", 20, "0123456789abcdefghij")});
    std::uint64_t size = 5;
    ASSERT_TRUE(CopyOnlineFile(server.Url("/long"), Local("out"), &size));
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(ReadFileBytes(scratch / "out"), "01234");
}

TEST_F(Download, EmptyContentIsCompleteWithSizeZero) {
    // A length of 0 sends "Content-Length: 0", which is a known size; a negative length would send
    // no header, and that counts as a failure below.
    LoopbackHttpServer server({LoopbackHttpServer::Response("200 OK", 0, "")});
    std::uint64_t size = 0;
    ASSERT_TRUE(CopyOnlineFile(server.Url("/empty"), Local("out"), &size));
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(fs::exists(scratch / "out"));
}

// Every failure: FALSE, no new file and no leftover partial file.
TEST_F(Download, FailuresLeaveNoFileBehind) {
    struct Case {
        const char* what;
        std::string response;
        std::uint64_t expected;
    };
    // The text "only ten.." has 10 bytes. The first case promises 100 of them, so the transfer
    // itself is short; the second is complete by its header but one byte less than the 11 the
    // caller asks for.
    const Case cases[] = {
        {"body shorter than its Content-Length", LoopbackHttpServer::Response("200 OK", 100, "only ten.."),
         0},
        {"body shorter than the caller expects", LoopbackHttpServer::Response("200 OK", 10, "only ten.."),
         11},
        {"server names no size", LoopbackHttpServer::Response("200 OK", -1, "no length"), 0},
        {"error page", LoopbackHttpServer::Response("404 Not Found", 9, "not found"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a server of its own, so a reply left unused by one case cannot be handed
        // to the next.
        LoopbackHttpServer server({c.response});
        std::uint64_t size = c.expected;
        EXPECT_FALSE(CopyOnlineFile(server.Url("/x"), Local("out"), &size));
        EXPECT_EQ(size, c.expected);
        // The target lies in the scratch folder, so a partial file under another name beside it
        // would be seen here as well.
        EXPECT_TRUE(Entries().empty());
    }
}

TEST_F(Download, FailedDownloadKeepsTheOldFile) {
    scratch.WriteFile("out", "old content");
    // 100 bytes are promised and 5 sent, so the failure comes after data has arrived; a download
    // written straight into "out" would already have destroyed the old content.
    LoopbackHttpServer server({LoopbackHttpServer::Response("200 OK", 100, "short")});
    std::uint64_t size = 0;
    EXPECT_FALSE(CopyOnlineFile(server.Url("/x"), Local("out"), &size));
    EXPECT_EQ(ReadFileBytes(scratch / "out"), "old content");
    EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(Download, OnlyHttpHttpsAndFileAddressesAreFetched) {
    const fs::path secret = scratch.WriteFile("secret", "local data");
    // A redirect from the web must not reach a local file.
    LoopbackHttpServer redirect(
        {LoopbackHttpServer::Response("302 Found", 0, "", "Location: " + ToUtf8(FileUrl(secret)) + "\r\n")});
    std::uint64_t size = 0;
    EXPECT_FALSE(CopyOnlineFile(redirect.Url("/moved"), Local("out"), &size));
    // One request shows that the server was reached and its redirect delivered, so the failure
    // above is a refusal to follow it and not a failed connection.
    EXPECT_EQ(redirect.Requests().size(), 1u);

    LoopbackHttpServer other({LoopbackHttpServer::Response("200 OK", 2, "ok")});
    for (const std::string scheme : {"ftp://", "gopher://", "dict://", "telnet://"}) {
        SCOPED_TRACE(scheme);
        EXPECT_FALSE(CopyOnlineFile(FromUtf8(scheme + other.HostAndPath("/x")), Local("out"), &size));
    }
    EXPECT_TRUE(other.Requests().empty());
    EXPECT_FALSE(fs::exists(scratch / "out"));
}

TEST_F(Download, UnreachableServerOrUnwritableTargetGivesFalse) {
    int port = 0;
    {
        // With no replies to give, the server is needed just for its port number. The block ends
        // its life and closes the socket, so the download below finds no listener there.
        LoopbackHttpServer closed({});
        port = closed.Port();
    }
    std::uint64_t size = 0;
    EXPECT_FALSE(
        CopyOnlineFile(FromUtf8("http://127.0.0.1:" + std::to_string(port) + "/x"), Local("out"), &size));
    EXPECT_FALSE(fs::exists(scratch / "out"));

    // The source can be read here, so the missing target folder is what makes the copy fail.
    const fs::path source = scratch.WriteFile("source", "abc");
    EXPECT_FALSE(CopyOnlineFile(FileUrl(source), Local("missing-folder/out"), &size));
}

TEST_F(Download, ContentFileOfLocalPathIsThePathItself) {
    // The old value shows that the result is replaced, not appended to. The path names no existing
    // file and still comes back unchanged.
    std::wstring out = L"stale";
    GetContentFile(L"/no/such/folder/update.xml", out);
    EXPECT_EQ(out, L"/no/such/folder/update.xml");
    GetContentFile(L"Loc/update.xml", out);
    EXPECT_EQ(out, L"Loc/update.xml");
}

TEST_F(Download, ContentFileOfWebAddressIsAPrivateNewFile) {
    LoopbackHttpServer server({LoopbackHttpServer::Response("200 OK", 6, "<v/>\r\n"),
                               LoopbackHttpServer::Response("200 OK", 6, "<w/>\r\n")});
    std::wstring first, second;
    GetContentFile(server.Url("/update.xml"), first);
    GetContentFile(server.Url("/update.xml"), second);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // The same address gives two names, so a second download does not overwrite a file that an
    // earlier caller still reads; the first one still holds its own reply.
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadFileBytes(ToUtf8(first)), "<v/>\r\n");

    struct stat info {};
    // lstat does not follow links, so a symbolic link in place of the folder would fail the
    // directory test. The mask 0777 drops the file type bits, and 0700 leaves access to the owner
    // alone.
    ASSERT_EQ(lstat(fs::path(ToUtf8(first)).parent_path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
    fs::remove(ToUtf8(first));
    fs::remove(ToUtf8(second));
}

TEST_F(Download, ContentFileOfFailedOrEmptyDownloadIsEmptyAndLeavesNothing) {
    LoopbackHttpServer server({LoopbackHttpServer::Response("200 OK", 2, "ok"),
                               LoopbackHttpServer::Response("200 OK", 50, "short"),
                               LoopbackHttpServer::Response("200 OK", 0, "")});
    std::wstring good;
    GetContentFile(server.Url("/update.xml"), good);
    ASSERT_FALSE(good.empty());
    // The folder is learned from one good download, and that file is removed so that the folder
    // must be empty again after each failure.
    const fs::path folder = fs::path(ToUtf8(good)).parent_path();
    fs::remove(ToUtf8(good));
    // The replies follow the names: first 5 of 50 promised bytes, then a complete but empty body.
    // CopyOnlineFile accepts an empty body, whereas GetContentFile reports it with an empty path.
    for (const char* what : {"short", "empty"}) {
        SCOPED_TRACE(what);
        std::wstring out = L"stale";
        GetContentFile(server.Url("/update.xml"), out);
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

} // namespace
