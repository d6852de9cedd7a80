/*
 * Checks how texts are looked up by number: first in the localisation file beside the program,
 * then in the built-in table. Most tests write a small XML file to a scratch program folder, load
 * it and compare the lookups. The loaded file is shared by the whole process, so it must be freed
 * after each test, and a newly written file counts only after another load. The last test leaves
 * the scratch folder aside and compares the shipped file and table with the data files they are
 * made from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/ProgramFolder.h"
#include "platform/core/Utf8.h"
#include "platform/loc/CLocalization.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/BuiltInStrings.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestData.h"

namespace {

// A program folder of its own, with or without a localisation file.
class LocalizationTest : public ::testing::Test {
protected:
    // Loading looks for Loc/Tribora.xml below this folder, so each test sees only the file it
    // wrote itself.
    void SetUp() override { SetExecutableFolderForTesting(m_scratch.Path()); }
    // Without this the next test would start with the texts of this one. The empty path ends the
    // use of the scratch folder.
    void TearDown() override {
        GetLocalization().FreeLocalization();
        SetExecutableFolderForTesting({});
    }
    // A second call replaces the file, which lets one test go through several versions.
    void WriteLocFile(const std::string& body) {
        m_scratch.WriteFile("Loc/Tribora.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body);
    }
    void WriteMessages(const std::string& entries) {
        WriteLocFile("<Tribora><Language><Messages>" + entries + "</Messages></Language></Tribora>");
    }

    ScratchFolder m_scratch;
};

} // namespace

TEST_F(LocalizationTest, WithoutAFileEveryTextIsBuiltIn) {
    EXPECT_FALSE(GetLocalization().LoadLocalization());
    EXPECT_EQ(GetLocalization().GetLocDocument(), nullptr);
    EXPECT_EQ(LoadLocalizedString(1628), L"Cannot open database %s");
    EXPECT_EQ(LoadLocalizedString(901), L"Abbruch");
    // An attribute lookup also ends at the built-in text, which has no tooltip of its own here.
    EXPECT_EQ(LoadLocalizedAttribute(901, L"Tooltip"), L"Abbruch");
    // Numbers in neither source give an empty text, not an error.
    EXPECT_EQ(LoadLocalizedString(0), L"");
    EXPECT_EQ(LoadLocalizedString(999999), L"");
}

TEST_F(LocalizationTest, FileWithoutLanguageIsDroppedLanguageWithoutMessagesIsKept) {
    // The messages are there but under another element than Language, so nothing of the file is
    // used.
    WriteLocFile("<Tribora><Other><Messages><T ID=\"901\" Caption=\"Cancel\"/></Messages></Other></Tribora>");
    EXPECT_FALSE(GetLocalization().LoadLocalization());
    EXPECT_EQ(GetLocalization().GetLocDocument(), nullptr);

    WriteLocFile("<Tribora><Language><Texts><T ID=\"901\" Caption=\"Cancel\"/></Texts></Language></Tribora>");
    EXPECT_TRUE(GetLocalization().LoadLocalization());
    EXPECT_NE(GetLocalization().GetLocDocument(), nullptr);
    // Loading succeeds and the document stays, but there are no messages to search, so lookups go
    // on to the built-in text.
    EXPECT_EQ(GetLocalization().GetLocMessages(), nullptr);
    EXPECT_EQ(LoadLocalizedString(901), L"Abbruch");

    // Written without WriteLocFile, so it has no XML declaration. The load fails, and the document
    // from the load before must be gone as well.
    m_scratch.WriteFile("Loc/Tribora.xml", "<Tribora><Language><Messages/></Language></Tribora>");
    EXPECT_FALSE(GetLocalization().LoadLocalization());
    EXPECT_EQ(GetLocalization().GetLocDocument(), nullptr);
}

TEST_F(LocalizationTest, OnlyTheFirstLanguageAndMessagesCountWhateverTheirCase) {
    // The root may have any name, and a comment before the language is skipped. Entries 902 and
    // 903 stand in a second Messages and a second Language, so both keep their built-in texts.
    WriteLocFile(
        "<Any><!--c--><LANGUAGE><messages><T ID=\"901\" Caption=\"First\"/></messages>"
        "<Messages><T ID=\"902\" Caption=\"Second messages\"/></Messages></LANGUAGE>"
        "<Language><Messages><T ID=\"903\" Caption=\"Second language\"/></Messages></Language></Any>");
    ASSERT_TRUE(GetLocalization().LoadLocalization());
    EXPECT_EQ(LoadLocalizedString(901), L"First");
    EXPECT_EQ(LoadLocalizedString(902), L"Ja");
    EXPECT_EQ(LoadLocalizedString(903), L"Nein");
}

TEST_F(LocalizationTest, EntriesAreFoundByTheNumberTheirIdStartsWith) {
    WriteMessages("<T ID=\"0\" Caption=\"zero\"/>"
                  "<T ID=\"x900\" Caption=\"not a number\"/>"
                  "<T ID=\"  00901\" Caption=\"blanks and zeros\"/>"
                  "<T ID=\"902abc\" Caption=\"digits then letters\"/>"
                  "<T ID=\"902\" Caption=\"second 902\"/>"
                  "<T ID=\"903\" Caption=\"\"/>"
                  "<T ID=\"903\" Caption=\"later caption\"/>"
                  "<T ID=\"1051\"/>"
                  "<T ID=\"5\" Caption=\"two\\nlines\"/>"
                  "<Other id=\"6\" caption=\"any element name, any attribute case\"/>"
                  "<T ID=\"99999999999\" Caption=\"too large\"/>");
    ASSERT_TRUE(GetLocalization().LoadLocalization());
    // Number 0 gives an empty text even though the file has an entry for it.
    EXPECT_EQ(LoadLocalizedString(0), L"");
    // An ID that does not start with a number matches nothing, so 900 stays built-in.
    EXPECT_EQ(LoadLocalizedString(900), L"OK");
    EXPECT_EQ(LoadLocalizedString(901), L"blanks and zeros");
    // Reading stops at the first letter, so 902abc counts as 902 and, being first, hides the plain
    // 902 after it.
    EXPECT_EQ(LoadLocalizedString(902), L"digits then letters");
    EXPECT_EQ(LoadLocalizedString(903), L"Nein"); // the first entry wins even with an empty caption
    // An entry without a caption is treated like one with an empty caption.
    EXPECT_EQ(LoadLocalizedString(1051), L"Beenden");
    // The file holds a backslash and an n, which the lookup turns into a real line break.
    EXPECT_EQ(LoadLocalizedString(5), L"two\nlines");
    EXPECT_EQ(LoadLocalizedString(6), L"any element name, any attribute case");
    EXPECT_EQ(LoadLocalizedString(1410065407), L""); // 99999999999 cut to 32 bits
    EXPECT_EQ(LoadLocalizedString(2147483647), L""); // nor held at the int range's end
}

TEST_F(LocalizationTest, AttributesFallBackToTheCaptionThenToTheBuiltInText) {
    WriteMessages("<T ID=\"901\" Caption=\"Cancel\" Tooltip=\"Stops\\nthe run\" Description=\"\"/>"
                  "<T ID=\"902\" Caption=\"\" Tooltip=\"\"/>");
    ASSERT_TRUE(GetLocalization().LoadLocalization());
    // The order is attribute, caption, built-in text, and an empty value counts as missing. So 901
    // gives Cancel for its empty Description, 902 has nothing left but the built-in text, and 903
    // has no entry at all.
    EXPECT_EQ(LoadLocalizedAttribute(901, L"Tooltip"), L"Stops\nthe run");
    EXPECT_EQ(LoadLocalizedAttribute(901, L"tooltip"), L"Stops\nthe run");
    EXPECT_EQ(LoadLocalizedAttribute(901, L"Description"), L"Cancel");
    EXPECT_EQ(LoadLocalizedAttribute(901, L"AddDescriptionS"), L"Cancel");
    EXPECT_EQ(LoadLocalizedAttribute(902, L"Tooltip"), L"Ja");
    EXPECT_EQ(LoadLocalizedAttribute(903, L"Tooltip"), L"Nein");
}

TEST_F(LocalizationTest, FormatsWithOtherConversionsThanTheBuiltInTextAreNotUsed) {
    // The literal is split after the bytes of the letter because a hex escape would take the
    // following f as further digits.
    WriteMessages("<T ID=\"1628\" Caption=\"Datenbank %s kann nicht ge\xC3\xB6"
                  "ffnet werden (100%%)\"/>"
                  "<T ID=\"901\" Caption=\"Cancel %s%n\"/>"
                  "<T ID=\"902\" Caption=\"Yes\"/>");
    ASSERT_TRUE(GetLocalization().LoadLocalization());
    // %% uses up no argument, so the conversions still match the single %s of the built-in text.
    EXPECT_EQ(LoadLocalizedFormat(1628), L"Datenbank %s kann nicht ge\u00F6ffnet werden (100%%)");
    // The built-in text has no conversions. Using %s%n with it would make a formatting call read
    // arguments that were never passed.
    EXPECT_EQ(LoadLocalizedFormat(901), L"Abbruch");
    EXPECT_EQ(LoadLocalizedFormat(902), L"Yes");

    WriteMessages("<T ID=\"1628\" Caption=\"Datenbank %d\"/>");
    ASSERT_TRUE(GetLocalization().LoadLocalization());
    // Even one conversion of another type rejects the text: %d would read the string argument as a
    // number.
    EXPECT_EQ(LoadLocalizedFormat(1628), L"Cannot open database %s");
}

TEST_F(LocalizationTest, TextWithCount) {
    WriteMessages("<T ID=\"900\" Caption=\"Children\"/>");
    ASSERT_TRUE(GetLocalization().LoadLocalization());
    // Only counts above 0 are shown; zero and negative ones give the bare text.
    EXPECT_EQ(FormatTextWithCount(900, 0), L"Children");
    EXPECT_EQ(FormatTextWithCount(900, -2), L"Children");
    EXPECT_EQ(FormatTextWithCount(900, 3), L"Children (3)");
}

TEST_F(LocalizationTest, MessageBoxCaptionsAndFlags) {
    WriteMessages("<T ID=\"900\" Caption=\"Notice\"/><T ID=\"901\" Caption=\"Something failed\"/>");
    ASSERT_TRUE(GetLocalization().LoadLocalization());
    RecordingUserInterface ui;
    ui.Answer(IDYES);
    EXPECT_EQ(ShowMessageBox(MB_YESNO | MB_ICONQUESTION, L"Continue?"), IDYES);
    // The text number comes before the caption number. The one prepared answer is used up by the
    // first box, and this one gets IDOK.
    EXPECT_EQ(ShowMessageBoxById(MB_OK | MB_ICONEXCLAMATION, 901, 900), IDOK);
    ShowMessageBox(MB_OK, L"x", 999999);
    ASSERT_EQ(ui.messages.size(), 3u);
    // The flags asked for come to 0x24 here and 0x30 in the second box; both arrive with 0x51000
    // added.
    EXPECT_EQ(ui.messages[0].flags, 0x51024u);
    EXPECT_EQ(ui.messages[0].caption, L"Velmora 8");
    EXPECT_EQ(ui.messages[0].text, L"Continue?");
    EXPECT_EQ(ui.messages[1].flags, 0x51030u);
    EXPECT_EQ(ui.messages[1].caption, L"Notice");
    EXPECT_EQ(ui.messages[1].text, L"Something failed");
    // An unknown caption number gives an empty caption, not the default one used when no number is
    // passed.
    EXPECT_EQ(ui.messages[2].caption, L"");
}

// The shipped localisation file and the built-in table are both made from the text files
// resources/texts/*.tsv: every entry must come back through the lookups exactly as its data file
// gives it.
TEST(ShippedTexts, BuiltInTableAndLocalisationFileMatchTheDataFiles) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(TestSourceDir() + "/resources/texts"))
        if (entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    // This test has no fixture, so it chooses the folder itself and frees the localisation at its
    // end.
    SetExecutableFolderForTesting({});
    ASSERT_TRUE(GetLocalization().LoadLocalization()) << "Loc/Tribora.xml beside the test program";
    auto lineBreaks = [](std::wstring text) {
        // The search goes on behind the inserted line break, so each pair is replaced once.
        for (auto at = text.find(L"\\n"); at != std::wstring::npos; at = text.find(L"\\n", at + 1))
            text.replace(at, 2, L"\n");
        return text;
    };
    std::size_t count = 0;
    for (const auto& file : files) {
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::vector<std::wstring> fields;
            std::wstring wide = FromUtf8(line);
            for (std::size_t start = 0;;) {
                std::size_t tab = wide.find(L'\t', start);
                // For the last field tab is npos and the length becomes huge, which substr limits
                // to the end of the line. Empty fields are kept, so the columns hold their places.
                fields.push_back(wide.substr(start, tab - start));
                if (tab == std::wstring::npos)
                    break;
                start = tab + 1;
            }
            int id = std::stoi(fields[0]);
            // Built-in texts end after 999 characters, counted once the line breaks are replaced;
            // the captions from the file are not cut.
            std::wstring builtIn = lineBreaks(fields[1]).substr(0, 999);
            // Column 2 holds the caption for the file; when it is missing or empty, the built-in
            // text of column 1 is used, at full length.
            std::wstring caption =
                lineBreaks(fields.size() > 2 && !fields[2].empty() ? fields[2] : fields[1]);
            EXPECT_EQ(LoadBuiltInString(id), builtIn) << id;
            EXPECT_EQ(LoadLocalizedString(id), caption.empty() ? builtIn : caption) << id;
            const wchar_t* extras[] = {L"Description", L"AddDescriptionS", L"Tooltip"};
            for (std::size_t i = 0; i < 3; ++i) {
                // Columns 3 to 5 hold the extras in the order of the array. A short line has none,
                // and the lookup then gives the caption.
                std::wstring extra = fields.size() > 3 + i ? lineBreaks(fields[3 + i]) : L"";
                EXPECT_EQ(LoadLocalizedAttribute(id, extras[i]),
                          extra.empty() ? LoadLocalizedString(id) : extra)
                    << id;
            }
            ++count;
        }
    }
    // The loop above only finds entries missing from the table; equal counts also rule out table
    // entries that no data file has.
    EXPECT_EQ(count, BuiltInStrings().size());
    for (std::size_t i = 1; i < BuiltInStrings().size(); ++i)
        EXPECT_LT(BuiltInStrings()[i - 1].id, BuiltInStrings()[i].id);
    GetLocalization().FreeLocalization();
}
