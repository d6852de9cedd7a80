/*
 * Checks how an XML document is read from a file and saved again, mostly by writing known bytes
 * into a scratch folder, opening them by path and comparing the root, the encoding and the bytes
 * on disk. A file that can't be read shows up as a null root, so the reading tests check the root
 * before they use it. Saving depends on state the document carries between calls: its path, which
 * a save can move, and its encoding, which decides the bytes written. The failure tests also list
 * the folder, so that a leftover temporary file is noticed.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/core/Utf8.h"
#include "platform/xml/XMLDocument.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Goes through UTF-8 because the document takes its path as a wide string.
std::wstring W(const std::filesystem::path& path) {
    return FromUtf8(path.string());
}

// Each wide character becomes exactly one 16-bit unit, low byte first, so '<' gives 3C 00. The
// text must stay within U+FFFF, since no surrogate pairs are made here.
std::string Utf16LE(const std::wstring& text, bool bom) {
    std::string out = bom ? std::string("\xFF\xFE", 2) : std::string();
    for (wchar_t c : text) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>((c >> 8) & 0xFF);
    }
    return out;
}

// The high byte goes first, so '<' gives 00 3C. The byte-order mark is part of the result here,
// unlike in the little-endian helper, where the caller chooses.
std::string Utf16BE(const std::wstring& text) {
    std::string out("\xFE\xFF", 2);
    for (wchar_t c : text) {
        out += static_cast<char>((c >> 8) & 0xFF);
        out += static_cast<char>(c & 0xFF);
    }
    return out;
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no fixed order, so they are sorted to make them
    // comparable with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(XMLDocumentRead, UnreadableFilesGiveNoRootButKeepThePath) {
    ScratchFolder scratch;
    // Several of these are well-formed XML and still give no root: the reader wants a declaration
    // that names an encoding, starting at the very first byte. The other rows cover files that are
    // too short, broken markup, a missing or second document element, and encodings that are
    // unknown or don't match the bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"one byte", "<"},
        {"two bytes", "<a"},
        {"no declaration", "<a x=\"1\"/>"},
        {"declaration without encoding", "<?xml version=\"1.0\"?><a/>"},
        {"blank before the declaration", " <?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>"},
        {"not well-formed", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b></a>"},
        {"no document element", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- c -->"},
        {"two document elements", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/><b/>"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-5\"?><a/>"},
        {"8-bit text declared UTF-16", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>"},
    };
    for (const auto& [name, bytes] : cases) {
        auto path = scratch.WriteFile("f.xml", bytes);
        XMLDocument document(W(path));
        EXPECT_EQ(document.GetRoot(), nullptr) << name;
        // The path survives a failed read, so a caller can still tell which file the document
        // stands for.
        EXPECT_EQ(document.GetPath(), W(path)) << name;
    }
    XMLDocument missing(W(scratch / "missing.xml"));
    EXPECT_EQ(missing.GetRoot(), nullptr);
    EXPECT_EQ(missing.GetPath(), W(scratch / "missing.xml"));
}

TEST(XMLDocumentRead, NewDocumentHasDeclarationAndEmptyDocumentRoot) {
    XMLDocument document;
    XMLNode* root = document.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), L"Document");
    EXPECT_EQ(root->GetChildCount(), 0);
    EXPECT_EQ(root->GetAttributeCount(), 0);
    EXPECT_EQ(document.GetEncoding(), L"UTF-16");
    // The parent of the root element is the pugi document node. Its first child has to be the
    // declaration, which pugi keeps as a node of its own beside the root.
    pugi::xml_node first = root->GetDomNode().parent().first_child();
    EXPECT_EQ(first.type(), pugi::node_declaration);
    EXPECT_STREQ(first.attribute("version").value(), "1.0");
}

TEST(XMLDocumentRead, MicroSignIsRepairedInEveryTextForm) {
    ScratchFolder scratch;
    // "&181;" lacks the '#' of a character reference, yet it is to be read as the micro sign
    // U+00B5. The second attribute holds the same sequence with its ampersand escaped, and it must
    // end up as the same character. ENC is replaced by the encoding of each case.
    const std::wstring text =
        L"<?xml version=\"1.0\" encoding=\"ENC\"?><a u=\"5&181;m\" v=\"&amp;181;\">x&181;</a>";
    auto with = [&](const wchar_t* encoding) {
        std::wstring t = text;
        t.replace(t.find(L"ENC"), 3, encoding);
        return t;
    };
    // The text is pure ASCII, so its UTF-8 bytes are also its windows-1252 bytes, and one
    // conversion serves both cases.
    const std::pair<const char*, std::string> cases[] = {
        {"UTF-8", ToUtf8(with(L"UTF-8"))},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + ToUtf8(with(L"UTF-8"))},
        {"UTF-16 with byte-order mark", Utf16LE(with(L"UTF-16"), true)},
        {"UTF-16 without byte-order mark", Utf16LE(with(L"UTF-16"), false)},
        {"UTF-16 big-endian", Utf16BE(with(L"UTF-16"))},
        {"windows-1252", ToUtf8(with(L"windows-1252"))},
    };
    for (const auto& [name, bytes] : cases) {
        XMLDocument document(W(scratch.WriteFile("f.xml", bytes)));
        ASSERT_NE(document.GetRoot(), nullptr) << name;
        EXPECT_EQ(document.GetRoot()->GetAttribute(L"u", L""), L"5\u00B5m") << name;
        EXPECT_EQ(document.GetRoot()->GetAttribute(L"v", L""), L"\u00B5") << name;
        // The repaired character must not split the text: "x" and the micro sign form a single
        // child.
        ASSERT_EQ(document.GetRoot()->GetChildCount(), 1) << name;
        // The DOM node holds UTF-8, so the expected text is converted before the comparison.
        EXPECT_EQ(document.GetRoot()->GetChild(0)->GetDomNode().value(), ToUtf8(L"x\u00B5")) << name;
    }
}

TEST(XMLDocumentRead, Windows1252FileIsDecodedAndWrittenBackInItsEncoding) {
    ScratchFolder scratch;
    // In windows-1252 the bytes FC, 80 and 85 stand for u with diaeresis, the euro sign and the
    // ellipsis. Bytes 80 and 85 are control characters in ISO-8859-1, so they tell the two
    // encodings apart.
    auto path = scratch.WriteFile(
        "f.xml",
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Settings Name=\"M\xFCller \x80\x85\"/>");
    XMLDocument document(W(path));
    ASSERT_NE(document.GetRoot(), nullptr);
    EXPECT_EQ(document.GetEncoding(), L"windows-1252");
    EXPECT_EQ(document.GetRoot()->GetAttribute(L"Name", L""), L"M\u00FCller \u20AC\u2026");

    // A character windows-1252 lacks goes out as a character reference and comes back.
    document.GetRoot()->SetAttribute(L"Other", L"\u0416");
    ASSERT_TRUE(document.Save());
    std::string bytes = ReadFileBytes(path);
    // A find that returns 0 means the file starts with this text. The declaration read from the
    // file had no standalone attribute; saving adds it and keeps the encoding.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?>", 0), 0u);
    EXPECT_NE(bytes.find("M\xFCller \x80\x85"), std::string::npos);
    // U+0416 is 1046 in decimal.
    EXPECT_NE(bytes.find("&#1046;"), std::string::npos);
    XMLDocument again(W(path));
    ASSERT_NE(again.GetRoot(), nullptr);
    EXPECT_EQ(again.GetRoot()->GetAttribute(L"Name", L""), L"M\u00FCller \u20AC\u2026");
    EXPECT_EQ(again.GetRoot()->GetAttribute(L"Other", L""), L"\u0416");
}

TEST(XMLDocumentRead, WhiteSpaceBetweenElementsIsDroppedTextAndCommentsAreChildren) {
    ScratchFolder scratch;
    auto path =
        scratch.WriteFile("f.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n  <!--note-->\n  "
                                   "text\n  <Item/>\n  <![CDATA[<raw>]]>\n</r>\n");
    XMLDocument document(W(path));
    XMLNode* root = document.GetRoot();
    ASSERT_NE(root, nullptr);
    // The three runs of white space that stand alone between nodes are dropped; kept, they would
    // make seven children instead of four.
    ASSERT_EQ(root->GetChildCount(), 4);
    EXPECT_EQ(root->GetChild(0)->GetName(), L"#comment");
    EXPECT_EQ(root->GetChild(0)->GetNodeType(), XML_NODE_COMMENT);
    EXPECT_EQ(root->GetChild(1)->GetName(), L"#text");
    EXPECT_EQ(root->GetChild(1)->GetNodeType(), XML_NODE_TEXT);
    EXPECT_EQ(root->GetChild(2)->GetName(), L"Item");
    EXPECT_EQ(root->GetChild(3)->GetNodeType(), XML_NODE_CDATA);
    // Finding and indexing must return the same node object, so the pointers themselves are
    // compared. The first lookup also ignores case, and the second uses the fixed name that
    // comments carry.
    EXPECT_EQ(root->FindChild(L"item"), root->GetChild(2));
    EXPECT_EQ(root->FindChild(L"#comment"), root->GetChild(0));
}

TEST(XMLDocumentRead, ExternalAndInternalEntitiesAreNeverExpanded) {
    ScratchFolder scratch;
    auto secret = scratch.WriteFile("secret.txt", "SECRET");
    // The external entity points at a real, readable file, so expanding it would bring in visible
    // text. The internal one is nested: b would grow to ten times ten letters.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE r [\n<!ENTITY ext SYSTEM \"file://" +
                      secret.string() +
                      "\">\n<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n"
                      "<r x=\"&ext;\">&b;&ext;</r>";
    XMLDocument document(W(scratch.WriteFile("f.xml", xml)));
    ASSERT_NE(document.GetRoot(), nullptr);
    // References to declared entities stay in the values exactly as they were written, in
    // attributes as well as in text.
    EXPECT_EQ(document.GetRoot()->GetAttribute(L"x", L""), L"&ext;");
    ASSERT_EQ(document.GetRoot()->GetChildCount(), 1);
    EXPECT_STREQ(document.GetRoot()->GetChild(0)->GetDomNode().value(), "&b;&ext;");
}

TEST(XMLDocumentRead, DeeplyNestedFileIsReadAndFreed) {
    ScratchFolder scratch;
    // At this depth, code that calls itself once per level could run out of stack, both while
    // building the tree and while freeing it.
    const int depth = 100000;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    for (int i = 0; i < depth; ++i)
        xml += "<e>";
    for (int i = 0; i < depth; ++i)
        xml += "</e>";
    auto document = std::make_unique<XMLDocument>(W(scratch.WriteFile("deep.xml", xml)));
    ASSERT_NE(document->GetRoot(), nullptr);
    EXPECT_EQ(document->GetRoot()->GetChild(0)->GetChild(0)->GetName(), L"e");
    // Freeing the tree is part of the test, so it is done explicitly here.
    document.reset();
}

TEST(XMLDocumentSave, NeedsAPath) {
    ScratchFolder scratch;
    XMLDocument document;
    // A new document has no path of its own to fall back on, so saving fails both without an
    // argument and with an empty path.
    EXPECT_FALSE(document.Save());
    EXPECT_FALSE(document.Save(L"", false));
    EXPECT_TRUE(FolderEntries(scratch.Path()).empty());
}

TEST(XMLDocumentSave, NewDocumentRoundTripsInUtf16WithDeclaration) {
    ScratchFolder scratch;
    auto path = W(scratch / "family.xml");
    XMLDocument document;
    document.GetRoot()->SetName(L"FAMILY");
    // XML reads a raw line feed in an attribute value as a space, so the value comes back whole
    // only if the line feed is escaped along with the markup characters and quotes.
    document.GetRoot()->SetAttribute(L"Name", L"M\u00FCller & <Sons> \"quoted\"\nsecond line");
    document.GetRoot()->SetAttributeInt(L"Count", -12);
    XMLNode* child = document.GetRoot()->AddChild(L"Info", 1);
    // This character lies above U+FFFF and takes a surrogate pair in UTF-16.
    child->SetAttribute(L"Emoji", L"\U0001F600");
    ASSERT_TRUE(document.Save(path));
    EXPECT_EQ(document.GetPath(), path);

    std::string bytes = ReadFileBytes(scratch / "family.xml");
    std::wstring expectedStart = L"<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\n<FAMILY ";
    // Two bytes of byte-order mark, then two bytes for each character of the expected start.
    EXPECT_EQ(bytes.substr(0, 2 + expectedStart.size() * 2), Utf16LE(expectedStart, true));
    // Children go on a line of their own, indented by a tab.
    EXPECT_NE(bytes.find(Utf16LE(L"\n\t<Info ", false)), std::string::npos);

    XMLDocument again(path);
    XMLNode* root = again.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(again.GetEncoding(), L"UTF-16");
    EXPECT_EQ(root->GetName(), L"FAMILY");
    EXPECT_EQ(root->GetAttribute(L"Name", L""), L"M\u00FCller & <Sons> \"quoted\"\nsecond line");
    EXPECT_EQ(root->GetAttributeInt(L"Count", 0), -12);
    ASSERT_EQ(root->GetChildCount(), 1);
    EXPECT_EQ(root->GetChild(0)->GetAttribute(L"Emoji", L""), L"\U0001F600");
}

TEST(XMLDocumentSave, EmptyPathWritesBackAndNewPathMovesTheDocument) {
    ScratchFolder scratch;
    auto first = scratch.WriteFile("a.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><S v=\"1\"/>");
    XMLDocument document(W(first));
    ASSERT_NE(document.GetRoot(), nullptr);
    document.GetRoot()->SetAttributeInt(L"v", 2);
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(XMLDocument(W(first)).GetRoot()->GetAttributeInt(L"v", 0), 2);
    EXPECT_EQ(ReadFileBytes(first).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0),
              0u);

    auto second = W(scratch / "b.xml");
    ASSERT_TRUE(document.Save(second));
    EXPECT_EQ(document.GetPath(), second);
    // The document now belongs to the second file, so this change must reach b.xml (3) while a.xml
    // keeps the value of its last save (2).
    document.GetRoot()->SetAttributeInt(L"v", 3);
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(XMLDocument(second).GetRoot()->GetAttributeInt(L"v", 0), 3);
    EXPECT_EQ(XMLDocument(W(first)).GetRoot()->GetAttributeInt(L"v", 0), 2);
}

TEST(XMLDocumentSave, SaveAsItStandsKeepsThePathAndTheDeclaration) {
    ScratchFolder scratch;
    auto path = scratch.WriteFile("a.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><S v=\"1\"><T/></S>");
    XMLDocument document(W(path));
    auto other = W(scratch / "copy.xml");
    // With false as second argument the save is a plain copy: no standalone attribute, no added
    // line breaks, and the document stays with its first path.
    ASSERT_TRUE(document.Save(other, false));
    EXPECT_EQ(document.GetPath(), W(path));
    EXPECT_EQ(ReadFileBytes(scratch / "copy.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><S v=\"1\"><T/></S>");
}

TEST(XMLDocumentSave, SetEncodingFlags) {
    XMLDocument document;
    document.SetEncoding(0);
    EXPECT_EQ(document.GetEncoding(), L"UTF-16");
    // 0x84 and 0x04 differ only in the bit 0x80, and that difference switches between windows-1252
    // and UTF-16.
    document.SetEncoding(0x84);
    EXPECT_EQ(document.GetEncoding(), L"windows-1252");
    document.SetEncoding(0x04);
    EXPECT_EQ(document.GetEncoding(), L"UTF-16");
}

TEST(XMLDocumentSave, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    ScratchFolder scratch;
    const std::string old = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><S v=\"old\"/>";
    auto path = scratch.WriteFile("settings.xml", old);
    ::chmod(path.c_str(), 0640);
    XMLDocument document(W(path));
    ASSERT_NE(document.GetRoot(), nullptr);
    // Makes the output longer than the 4096 bytes allowed below, so the write fails after it has
    // begun.
    document.GetRoot()->SetAttribute(L"v", std::wstring(10000, L'x'));

    // The file system refuses the write half-way (a file size limit).
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
    // save can report.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    bool saved = document.Save();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // The limit and the handler are put back before any check runs, because both apply to the
    // whole process and a failing ASSERT would leave the test early.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    // The old content must be intact to the byte, and the folder must hold nothing but that file.
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(FolderEntries(scratch.Path()), std::vector<std::string>{"settings.xml"});

    // A save that works replaces the file and keeps its permissions.
    ASSERT_TRUE(document.Save());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions, which were set to 0640 before
    // the first save.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries(scratch.Path()), std::vector<std::string>{"settings.xml"});
}

TEST(XMLDocumentSave, TargetThatCannotBeReplacedIsReported) {
    ScratchFolder scratch;
    std::filesystem::create_directory(scratch / "folder");
    XMLDocument document;
    // A folder can't be replaced by a file, and the next path lies in a folder that doesn't exist.
    // Both saves must return false and leave nothing behind, neither beside the folder nor inside
    // it.
    EXPECT_FALSE(document.Save(W(scratch / "folder")));
    EXPECT_FALSE(document.Save(W(scratch / "missing" / "a.xml")));
    EXPECT_EQ(FolderEntries(scratch.Path()), std::vector<std::string>{"folder"});
    EXPECT_TRUE(FolderEntries(scratch / "folder").empty());
}
