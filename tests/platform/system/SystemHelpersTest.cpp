/*
 * Checks the program's names, the text added for system error codes, and the opening of files and
 * addresses by an outside program. The opener is replaced by a shell script that reports its
 * arguments through a named pipe, so the tests see exactly what a started program receives. The
 * localised error format comes from a global string that the test changes from case to case.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/TextLookup.h"
#include "platform/core/Utf8.h"
#include "platform/system/SystemHelpers.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(SystemHelpers, ApplicationNameAndVersionCode) {
    EXPECT_EQ(GetApplicationName(), L"Velmora 8");
    EXPECT_EQ(GetAppName(), L"Velmora 8");
    EXPECT_GT(GetWindowsVersionCode(), 9);
}

TEST(SystemErrorText, AppendsCodeAndSystemTextOnlyForKnownCodes) {
    // The same text runs through all three calls: code 0 and an unknown code must leave it
    // untouched, and ENOENT then adds to it.
    std::wstring text = L"File x is not found";
    GetSystemErrorText(0, text);
    EXPECT_EQ(text, L"File x is not found");
    GetSystemErrorText(987654, text);
    EXPECT_EQ(text, L"File x is not found");
    GetSystemErrorText(ENOENT, text);
    EXPECT_EQ(text, L"File x is not found\n\nError " + std::to_wstring(ENOENT) + L": " +
                        FromUtf8(strerror(ENOENT)));
}

std::wstring g_localFormat;
// Answers the one id that the error format is looked up by; other ids get an empty text.
std::wstring LocalTexts(int id) {
    return id == 1666 ? g_localFormat : std::wstring();
}

// A format from the localisation file is used only when it has the built-in conversions.
TEST(SystemErrorText, LocalisedFormatUsedOnlyWhenItsConversionsMatch) {
    const std::wstring system = FromUtf8(strerror(EACCES));
    const std::wstring code = std::to_wstring(EACCES);
    const std::wstring builtIn = L"\n\nError " + code + L": " + system;
    struct Case {
        const wchar_t* format;
        std::wstring expected;
    };
    // The two line feeds come before the localised format and are not part of it. "%i" passes for
    // "%d" and "%%" is a plain percent sign, while swapped, missing, extra, widened or unfinished
    // conversions fall back to the built-in text.
    const Case cases[] = {
        {L"Fehler %d: %s", L"\n\nFehler " + code + L": " + system},
        {L"100%% %i - %s", L"\n\n100% " + code + L" - " + system},
        {L"", builtIn},
        {L"%s %d", builtIn},
        {L"%d %s %s", builtIn},
        {L"%d", builtIn},
        {L"%d %n %s", builtIn},
        {L"%5d %s", builtIn},
        {L"%d %s %", builtIn},
    };
    const CLocalizedTextFunction texts(LocalTexts);
    // Declared after texts, whose address it holds, so it is destroyed first.
    const TScopedRegistration<const ILocalizedTexts> lent(&texts);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.format));
        g_localFormat = c.format;
        std::wstring text;
        GetSystemErrorText(EACCES, text);
        EXPECT_EQ(text, c.expected);
    }
}

// Stands in for the desktop's opener: writes its arguments, one a line, into the pipe "out".
class ShellOpen : public ::testing::Test {
protected:
    void SetUp() override {
        // The script prints the number of arguments and then each one in angle brackets, so an
        // argument that was split or joined shows in the output.
        const fs::path script = scratch.WriteFile(
            "opener",
            "#!/bin/sh\nd=$(dirname \"$0\")\n"
            "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done; } > \"$d/out\"\n");
        fs::permissions(script, fs::perms::owner_all);
        ASSERT_EQ(::mkfifo((scratch / "out").c_str(), 0600), 0);
        SetShellOpenProgramForTesting(script.string());
    }
    void TearDown() override { SetShellOpenProgramForTesting({}); }

    // What the opener wrote, read until it closed the pipe: the test waits for the opener's
    // output, not for time. Empty when nothing came (a guard ends a wait of ten seconds).
    std::string WaitForOpener() {
        // Without O_NONBLOCK this open would wait until the opener opens its end, and the time
        // limit of poll would never come into play.
        const int pipe = ::open((scratch / "out").c_str(), O_RDONLY | O_NONBLOCK);
        std::string received;
        while (pipe >= 0) {
            pollfd ready{pipe, POLLIN, 0};
            if (::poll(&ready, 1, 10000) <= 0)
                break;
            char buffer[4096];
            const ssize_t count = ::read(pipe, buffer, sizeof buffer);
            // A read of 0 bytes means that no writer has the pipe open. That is the end once
            // something was received or poll reports a hang-up; before that the loop polls again,
            // as it does after EAGAIN or EINTR.
            if (count > 0)
                received.append(buffer, static_cast<std::size_t>(count));
            else if (count == 0 && (!received.empty() || (ready.revents & POLLHUP)))
                break; // the opener has written and closed the pipe
            else if (count < 0 && errno != EAGAIN && errno != EINTR)
                break;
        }
        if (pipe >= 0)
            ::close(pipe);
        return received;
    }

    ScratchFolder scratch;
};

TEST_F(ShellOpen, TextReachesTheOpenerAsOneArgumentUnchanged) {
    const std::string texts[] = {
        "/home/user/My Photos/a b.jpg",
        "/tmp/x; touch pwned; $(touch pwned2) `touch pwned3` 'q' \"d\" | & > y",
        "https://example.org/?a=1&b=2",
        "/tmp/Müller\nzweite Zeile.pdf",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(ShellOpenAsync(FromUtf8(text)));
        EXPECT_EQ(WaitForOpener(), "1\n<" + text + ">\n");
    }
    // A shell given the second text as a command would have run "touch pwned".
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(ShellOpen, LeadingDashIsNotTakenAsAnOption) {
    // The added "./" makes the text a path, so an opener cannot read it as one of its options.
    ASSERT_TRUE(ShellOpenAsync(L"--help"));
    EXPECT_EQ(WaitForOpener(), "1\n<./--help>\n");
}

TEST(ShellOpenMissingOpener, StillStartsTheThreadAndReportsNothing) {
    SetShellOpenProgramForTesting("/no/such/opener");
    // TRUE stands for the started thread, not for an opener that was found.
    EXPECT_TRUE(ShellOpenAsync(L"/tmp/a.pdf"));
    SetShellOpenProgramForTesting({});
}

} // namespace
