/*
 * Exercises the option groups of CTriboraOptions (report, diagram, date limits, illustrated chart)
 * as they are constructed, saved to the settings file and read back from it. Tests on the fixture
 * get the localised texts installed before their CTriboraOptions object is built, because its
 * constructor fills the date limits from them. Loading tests write a small XML file through
 * LoadWithGroups; saving tests call Load, change fields, call Save and then inspect the file or
 * load it into a second object. The recurring distinction is between a value set by the
 * constructor, one read from the file, and one filled in for a missing attribute.
 */
#include <gtest/gtest.h>

#include "session/settings/CTriboraOptions.h"
#include "platform/xml/XMLNode.h"
#include "tests/session/settings/SettingsTestSupport.h"

using OptionGroups = SettingsTest;

// No Load is called, so the expected numbers are purely those of the constructor. Both report
// tables are indexed by the style enumerators and hold ten entries: a style added to or moved
// within the enum needs the same change here, or the loop reads the wrong entry or runs past the
// end.
TEST_F(OptionGroups, ConstructorDefaults) {
    CTriboraOptions options;
    const CReportOptions& report = options.m_ReportOptions;
    const int reportSizes[] = {22, 14, 12, 16, 14, 10, 10, 10, 10, 10};
    const int reportBold[] = {1, 1, 1, 1, 1, 0, 1, 0, 0, 0};
    for (int i = 0; i < CReportOptions::STYLE_COUNT; ++i) {
        const TextStyle& style = report.m_Styles[i];
        EXPECT_EQ(style.nSize, reportSizes[i]) << i;
        EXPECT_EQ(style.bBold, reportBold[i]) << i;
        // This and the alignment check below depend on enumerator order: everything from
        // COMMENTARY on is italic, and everything up to SUBTITLE2 has alignment 6.
        EXPECT_EQ(style.bItalic, i >= CReportOptions::COMMENTARY ? 1 : 0) << i;
        EXPECT_EQ(style.bUnderline, i == CReportOptions::GROUP1 ? 1 : 0) << i;
        EXPECT_EQ(style.nAlign, i <= CReportOptions::SUBTITLE2 ? 6 : 0) << i;
        EXPECT_EQ(style.strName, L"Tahoma");
        EXPECT_EQ(style.crText, 0);
        EXPECT_EQ(style.crBack, 0);
    }
    EXPECT_EQ(report.m_nFotos, 2);
    EXPECT_EQ(report.m_bShowUnknown, 1);

    const CDiagramOptions& diagram = options.m_DiagramOptions;
    // Six entries per table, again in enumerator order; that order need not match the element
    // order in the file, which SavedLayoutOfTheGroups checks separately.
    const int diagramSizes[] = {22, 8, 8, 8, 8, 8};
    const int diagramBold[] = {1, 0, 1, 0, 0, 0};
    const int diagramItalic[] = {0, 0, 0, 1, 1, 1};
    for (int i = 0; i < CDiagramOptions::STYLE_COUNT; ++i) {
        const TextStyle& style = diagram.m_Styles[i];
        EXPECT_EQ(style.nSize, diagramSizes[i]) << i;
        EXPECT_EQ(style.bBold, diagramBold[i]) << i;
        EXPECT_EQ(style.bItalic, diagramItalic[i]) << i;
        EXPECT_EQ(style.nAlign, (i == CDiagramOptions::TITLE || i == CDiagramOptions::SUBTITLE1) ? 6 : 0)
            << i;
        // The -1 stands for a background that is not set. It is left out on saving, and a style
        // element read without COLB gets 0xFFFFFF instead, so the -1 lasts only as long as no such
        // element is loaded.
        EXPECT_EQ(style.crBack, -1) << i;
    }
    EXPECT_EQ(diagram.m_crMan, 0xFFF0C6);
    EXPECT_EQ(diagram.m_crWoman, 0xD8D8FF);
    EXPECT_EQ(diagram.m_crOther, 0xF0F0E6);
    EXPECT_EQ(diagram.m_nScale, 100);

    // Localised limits: "120|130", "15|15", "15|15", "80|50".
    const CDateControlOptions& date = options.m_DateControlOptions;
    // Index 0 is the men's limit and index 1 the women's, in the order of the two halves of the
    // text: "120|130" gives 120 and 130.
    EXPECT_EQ(date.Living[0], 120);
    EXPECT_EQ(date.Living[1], 130);
    EXPECT_EQ(date.ChildMax[0], 80);
    EXPECT_EQ(date.ChildMax[1], 50);
    EXPECT_EQ(date.ResetError, 0);
    // Only code 1 selects the men's limit. Codes 0 and 3 give the same 130 as the women's code 2.
    EXPECT_EQ(options.GetMaxLivingAge(1), 120);
    EXPECT_EQ(options.GetMaxLivingAge(2), 130);
    EXPECT_EQ(options.GetMaxLivingAge(3), 130);
    EXPECT_EQ(options.GetMaxLivingAge(0), 130);
    EXPECT_EQ(options.m_DiagramIllustrOptions.m_strFont, L"Tahoma");
}

// Each half of the text is judged separately, so one bad half does not spoil the other. In " 95
// years|101|7" the leading blank and the word after the digits are skipped and the third part is
// ignored, giving 95 and 101; in "abc|500" neither half is accepted, one being no number and the
// other too large.
TEST(DateDefaults, PairTexts) {
    struct Case {
        const wchar_t* text;
        bool isMaximum;
        int men, women;
    };
    const Case cases[] = {
        {L"120|130", true, 120, 130}, {L"110", true, 110, 100}, // only the men's value
        {L"", true, 100, 100},        {L"|90", true, 100, 90},
        {L"90|", true, 90, 100},      {L"0|0", true, 100, 100}, // a lifespan of 0 would flag every date
        {L"0|0", false, 0, 0}, // a minimum age of 0 only switches the check off
        {L"abc|500", true, 100, 100}, {L" 95 years|101|7", true, 95, 101},
    };
    for (const Case& c : cases) {
        // Refilled for every case, so a 100 in the table means that the half was left untouched:
        // "|90" ends as 100 and 90.
        int pair[2] = {100, 100};
        CDateControlOptions::ApplyDefaultPair(c.text, pair, c.isMaximum);
        EXPECT_EQ(pair[0], c.men) << c.text;
        EXPECT_EQ(pair[1], c.women) << c.text;
    }
}

// The first object is gone before the second is built, so the checked values arrive through the
// file. New fields should get a value that differs from their default, as the scale does with 75
// against 100; otherwise the test would pass even if the field were never saved.
TEST_F(OptionGroups, EveryGroupSurvivesARestart) {
    {
        CTriboraOptions options;
        // The result is not asserted because no settings file has been written yet. Save takes no
        // folder, so this call is the only place where the writing object is told one.
        options.Load(W(user));
        CReportOptions& report = options.m_ReportOptions;
        report.m_nFull = 1;
        report.m_bPage1 = 0;
        report.m_bOnlyName = 0;
        report.m_bAllNames = 0;
        report.m_nFotos = 1;
        report.m_strTitle = L"Stammbaum";
        report.m_bShowUnknown = 0;
        // The braces fill size, bold, italic, underline, alignment, font name, text colour and
        // background colour, in that order.
        report.m_Styles[CReportOptions::GROUP2] = TextStyle{18, 0, 1, 1, 4, L"Serif", 0x0000FF, 0x00FF00};
        CDiagramOptions& diagram = options.m_DiagramOptions;
        diagram.m_bFantom = 1;
        diagram.m_bPage = 0;
        diagram.m_bCompression = 1;
        diagram.m_bFooter = 0;
        diagram.m_bFrame = 0;
        diagram.m_nOrient = 2;
        diagram.m_nScale = 75;
        diagram.m_nLineWidth = 3;
        diagram.m_crLine = 0x123456;
        diagram.m_bNoBackground = 0;
        diagram.m_crCardBackground = 0xABCDEF;
        diagram.m_crMan = 1;
        diagram.m_crWoman = 2;
        diagram.m_crOther = 3;
        diagram.m_nConnectionWidth = 4;
        diagram.m_crConnection = 0x654321;
        diagram.m_bDot = 0;
        diagram.m_crTreeBackground = 0x0F0F0F;
        diagram.m_Styles[CDiagramOptions::SUBTITLE1] = TextStyle{11, 1, 0, 1, 3, L"Mono", 0x111111, 0x222222};
        CDateControlOptions& date = options.m_DateControlOptions;
        date.BirthDeath = 0;
        date.BirthEvent = 0;
        date.DeathEvent = 0;
        date.ResetError = 1;
        // The limits have to stay inside the range that Load accepts. A refused one would come
        // back as the localised default, as ChildMax 500 comes back as 80 in
        // DateLimitsFromTheFile.
        date.Living[0] = 99;
        date.Living[1] = 98;
        date.Marriage[0] = 16;
        date.Marriage[1] = 14;
        date.ChildMin[0] = 13;
        date.ChildMin[1] = 12;
        date.ChildMax[0] = 70;
        date.ChildMax[1] = 45;
        CDiagramIllustrOptions& illustrated = options.m_DiagramIllustrOptions;
        illustrated.m_bPhotos = 0;
        illustrated.m_strFont = L"Serif";
        illustrated.m_strPicture = L"bg/paper.jpg";
        illustrated.m_bFantom = 1;
        ASSERT_TRUE(options.Save());
    }
    CTriboraOptions options;
    ASSERT_TRUE(options.Load(W(user)));
    const CReportOptions& report = options.m_ReportOptions;
    EXPECT_EQ(report.m_nFull, 1);
    EXPECT_EQ(report.m_bPage1, 0);
    EXPECT_EQ(report.m_bOnlyName, 0);
    EXPECT_EQ(report.m_bAllNames, 0);
    EXPECT_EQ(report.m_nFotos, 1);
    EXPECT_EQ(report.m_strTitle, L"Stammbaum");
    EXPECT_EQ(report.m_bShowUnknown, 0);
    const TextStyle& group2 = report.m_Styles[CReportOptions::GROUP2];
    EXPECT_EQ(group2.nSize, 18);
    EXPECT_EQ(group2.bBold, 0);
    EXPECT_EQ(group2.bItalic, 1);
    EXPECT_EQ(group2.bUnderline, 1);
    EXPECT_EQ(group2.nAlign, 4);
    EXPECT_EQ(group2.strName, L"Serif");
    EXPECT_EQ(group2.crText, 0x0000FF);
    EXPECT_EQ(group2.crBack, 0x00FF00);
    EXPECT_EQ(report.m_Styles[CReportOptions::PAGE].nAlign, 2); // fixed alignment of page numbers

    const CDiagramOptions& diagram = options.m_DiagramOptions;
    EXPECT_EQ(diagram.m_bFantom, 1);
    EXPECT_EQ(diagram.m_bPage, 0);
    EXPECT_EQ(diagram.m_bCompression, 1);
    EXPECT_EQ(diagram.m_bFooter, 0);
    EXPECT_EQ(diagram.m_bFrame, 0);
    EXPECT_EQ(diagram.m_nOrient, 2);
    EXPECT_EQ(diagram.m_nScale, 75);
    EXPECT_EQ(diagram.m_nLineWidth, 3);
    EXPECT_EQ(diagram.m_crLine, 0x123456);
    EXPECT_EQ(diagram.m_bNoBackground, 0);
    EXPECT_EQ(diagram.m_crCardBackground, 0xABCDEF);
    EXPECT_EQ(diagram.m_crMan, 1);
    EXPECT_EQ(diagram.m_crWoman, 2);
    EXPECT_EQ(diagram.m_crOther, 3);
    EXPECT_EQ(diagram.m_nConnectionWidth, 4);
    EXPECT_EQ(diagram.m_crConnection, 0x654321);
    EXPECT_EQ(diagram.m_bDot, 0);
    EXPECT_EQ(diagram.m_crTreeBackground, 0x0F0F0F);
    const TextStyle& subtitle = diagram.m_Styles[CDiagramOptions::SUBTITLE1];
    EXPECT_EQ(subtitle.nSize, 11);
    EXPECT_EQ(subtitle.bBold, 1);
    EXPECT_EQ(subtitle.bUnderline, 1);
    EXPECT_EQ(subtitle.nAlign, 3);
    EXPECT_EQ(subtitle.strName, L"Mono");
    EXPECT_EQ(subtitle.crText, 0x111111);
    EXPECT_EQ(subtitle.crBack, 0x222222);

    const CDateControlOptions& date = options.m_DateControlOptions;
    EXPECT_EQ(date.BirthDeath, 0);
    EXPECT_EQ(date.BirthEvent, 0);
    EXPECT_EQ(date.DeathEvent, 0);
    EXPECT_EQ(date.ResetError, 1);
    EXPECT_EQ(date.Living[0], 99);
    EXPECT_EQ(date.Living[1], 98);
    EXPECT_EQ(date.Marriage[0], 16);
    EXPECT_EQ(date.Marriage[1], 14);
    EXPECT_EQ(date.ChildMin[0], 13);
    EXPECT_EQ(date.ChildMin[1], 12);
    EXPECT_EQ(date.ChildMax[0], 70);
    EXPECT_EQ(date.ChildMax[1], 45);
    // The family model reads the same values.
    EXPECT_EQ(options.GetDateCheckOptions().ChildMax[1], 45);

    const CDiagramIllustrOptions& illustrated = options.m_DiagramIllustrOptions;
    EXPECT_EQ(illustrated.m_bPhotos, 0);
    EXPECT_EQ(illustrated.m_strFont, L"Serif");
    EXPECT_EQ(illustrated.m_strPicture, L"bg/paper.jpg");
    EXPECT_EQ(illustrated.m_bFantom, 1);
}

// Looks at the XML itself, because after a load a missing attribute cannot be told from one that
// was written with the default value.
TEST_F(OptionGroups, SavedLayoutOfTheGroups) {
    CTriboraOptions options;
    options.Load(W(user));
    // Three ways of being "not set" are provoked here: -1 for a style's number, 0 for the scale
    // and an empty string for the font. Each should make its attribute disappear from the file.
    options.m_ReportOptions.m_Styles[CReportOptions::TEXT].nSize = -1;
    options.m_DiagramOptions.m_nScale = 0;
    options.m_DiagramIllustrOptions.m_strFont.clear();
    ASSERT_TRUE(options.Save());
    // Has to come after Save, and the document must stay in scope to the end of the test, since
    // the node pointers below lead into its tree.
    auto saved = ReadSaved();
    XMLNode* root = saved->GetRoot();

    XMLNode* report = root->FindChild(L"REPORT");
    ASSERT_NE(report, nullptr);
    // Asserted rather than expected, so that the loop below does not ask for children that are not
    // there.
    ASSERT_EQ(report->GetChildCount(), 10);
    const wchar_t* reportOrder[] = {L"TITLE", L"SUBTITLE1", L"SUBTITLE2",  L"GROUP1",    L"GROUP2",
                                    L"TEXT",  L"TEXTBOLD",  L"COMMENTARY", L"COPYRIGHT", L"PAGE"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(report->GetChild(i)->GetName(), reportOrder[i]);
    // The fallback of -1 distinguishes a written 0 from a missing attribute: alignment 0 is a real
    // value and is saved.
    EXPECT_EQ(report->FindChild(L"GROUP2")->GetAttributeInt(L"ALIG", -1), 0);
    // Loading sets the page number's alignment to 2 whatever the file says, so there is nothing to
    // save.
    EXPECT_EQ(report->FindChild(L"PAGE")->GetAttribute(L"ALIG", L"absent"), L"absent");
    EXPECT_EQ(report->FindChild(L"TEXT")->GetAttribute(L"SIZE", L"absent"), L"absent"); // -1 is not written
    // A report style's background starts as 0, which is a colour and is written; the diagram's
    // TITLE below starts as -1 and gets no COLB.
    EXPECT_EQ(report->FindChild(L"TEXT")->GetAttributeInt(L"COLB", -1), 0);
    EXPECT_EQ(report->GetAttribute(L"Title", L"absent"), L"absent");

    XMLNode* diagram = root->FindChild(L"DIAGRAM");
    ASSERT_NE(diagram, nullptr);
    // The six style elements come first, then the two containers PERSONCARD and TREE, which makes
    // the eight children.
    const wchar_t* diagramOrder[] = {L"TITLE",     L"SUBTITLE1", L"TEXT",       L"TEXTBOLD",
                                     L"COPYRIGHT", L"PAGE",      L"PERSONCARD", L"TREE"};
    ASSERT_EQ(diagram->GetChildCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(diagram->GetChild(i)->GetName(), diagramOrder[i]);
    EXPECT_EQ(diagram->GetAttribute(L"Scale", L"absent"), L"absent"); // 0 is not written
    EXPECT_EQ(diagram->FindChild(L"TITLE")->GetAttribute(L"COLB", L"absent"), L"absent");
    // Unlike the report's GROUP2, whose alignment 0 is written, the diagram's TEXT has the same 0
    // but no ALIG.
    EXPECT_EQ(diagram->FindChild(L"TEXT")->GetAttribute(L"ALIG", L"absent"), L"absent");
    EXPECT_EQ(diagram->FindChild(L"COPYRIGHT")->GetAttribute(L"BOLD", L"absent"), L"absent");
    XMLNode* cardBackground = diagram->FindChild(L"PERSONCARD")->FindChild(L"BGND");
    ASSERT_NE(cardBackground, nullptr);
    EXPECT_EQ(cardBackground->GetAttribute(L"NO", L"absent"), L"absent"); // 1 is not written
    ASSERT_NE(cardBackground->FindChild(L"GENDER"), nullptr);
    EXPECT_EQ(cardBackground->FindChild(L"GENDER")->GetAttributeInt(L"Man", 0), 0xFFF0C6);
    ASSERT_NE(diagram->FindChild(L"TREE")->FindChild(L"CONNECTION"), nullptr);
    EXPECT_EQ(diagram->FindChild(L"TREE")->FindChild(L"CONNECTION")->GetAttributeInt(L"Dot", -1), 1);

    XMLNode* date = root->FindChild(L"DATE");
    ASSERT_NE(date, nullptr);
    // The pairs are split by sex in the file: index 0 goes to MAN and index 1 to WOMAN, so the 130
    // of "120|130" is found here.
    EXPECT_EQ(date->FindChild(L"WOMAN")->GetAttributeInt(L"Living", -1), 130);
    EXPECT_EQ(date->GetAttributeInt(L"ResetError", -1), 0);

    XMLNode* illustrated = root->FindChild(L"DiagramIllustr");
    ASSERT_NE(illustrated, nullptr);
    EXPECT_EQ(illustrated->GetAttribute(L"Font", L"absent"), L"absent");
    EXPECT_EQ(illustrated->GetAttribute(L"Picture", L"absent"), L"absent");

    // What was left out reads back as its default.
    CTriboraOptions reloaded;
    ASSERT_TRUE(reloaded.Load(W(user)));
    // The constructor's -1 does not survive the round trip: it is left out, and the element
    // without COLB then reads as white. In the same way the scale goes from 0 over a missing
    // attribute to 100.
    EXPECT_EQ(reloaded.m_DiagramOptions.m_Styles[CDiagramOptions::TITLE].crBack, 0xFFFFFF);
    EXPECT_EQ(reloaded.m_DiagramOptions.m_nScale, 100);
    EXPECT_EQ(reloaded.m_DiagramOptions.m_bNoBackground, 1);
    EXPECT_EQ(reloaded.m_DiagramIllustrOptions.m_strFont, L"Tahoma");
}

// The file names only three of the ten styles. Elements are matched without regard to case, as
// group1 shows, and styles without an element keep what the constructor gave them.
TEST_F(OptionGroups, ReportStylesAreReadOneByOne) {
    CTriboraOptions options;
    // Checked before loading to show that the 2 expected below comes from reading, where it also
    // overrides the ALIG of 7 in the file.
    EXPECT_EQ(options.m_ReportOptions.m_Styles[CReportOptions::PAGE].nAlign, 0);
    ASSERT_TRUE(LoadWithGroups(options, R"(<REPORT><group1 SIZE="18"/><TEXTBOLD SIZE="9" ALIG="5"/>)"
                                        R"(<PAGE ALIG="7" NAME="Serif"/></REPORT>)"));
    const auto& styles = options.m_ReportOptions.m_Styles;
    EXPECT_EQ(styles[CReportOptions::GROUP1].nSize, 18);
    EXPECT_EQ(styles[CReportOptions::GROUP1].bUnderline, 1); // missing attributes keep their values
    EXPECT_EQ(styles[CReportOptions::SUBTITLE1].nSize, 14);
    EXPECT_EQ(styles[CReportOptions::TEXT].nSize, 10);
    EXPECT_EQ(styles[CReportOptions::TEXTBOLD].nSize, 9);
    // The ALIG of 5 in the file is not taken for this style, although its SIZE is.
    EXPECT_EQ(styles[CReportOptions::TEXTBOLD].nAlign, 0);
    EXPECT_EQ(styles[CReportOptions::PAGE].nAlign, 2);
    EXPECT_EQ(styles[CReportOptions::PAGE].strName, L"Serif");
    EXPECT_EQ(options.m_ReportOptions.m_nFotos, 2);
}

// An element that is present but incomplete is treated differently from one that is absent.
// Missing attributes of a present element get fixed reading defaults, which may differ from the
// constructor's values; an absent element changes nothing. The two blocks show both sides for the
// line width and the colour for other persons.
TEST_F(OptionGroups, DiagramElementsAndTheirFixedDefaults) {
    {
        CTriboraOptions options;
        ASSERT_TRUE(LoadWithGroups(
            options, R"(<DIAGRAM><COPYRIGHT SIZE="6" COLT="255"/>)"
                     R"(<PERSONCARD><LINE/><BGND><GENDER Man="1" Woman="2"/></BGND></PERSONCARD>)"
                     R"(<TREE><CONNECTION Width="5"/></TREE></DIAGRAM>)"));
        const CDiagramOptions& diagram = options.m_DiagramOptions;
        EXPECT_EQ(diagram.m_Styles[CDiagramOptions::COPYRIGHT].nSize, 6);
        EXPECT_EQ(diagram.m_Styles[CDiagramOptions::COPYRIGHT].crText, 255);
        EXPECT_EQ(diagram.m_Styles[CDiagramOptions::COPYRIGHT].crBack, 0xFFFFFF);
        EXPECT_EQ(diagram.m_Styles[CDiagramOptions::TEXTBOLD].nSize, 8);
        EXPECT_EQ(diagram.m_Styles[CDiagramOptions::TEXTBOLD].crBack, -1);
        // The empty LINE element sets the width to 1; without a LINE it stays 2, as in the second
        // block.
        EXPECT_EQ(diagram.m_nLineWidth, 1);
        EXPECT_EQ(diagram.m_crLine, 0);
        EXPECT_EQ(diagram.m_crCardBackground, 0xFFFFFF);
        EXPECT_EQ(diagram.m_bNoBackground, 1);
        EXPECT_EQ(diagram.m_crMan, 1);
        EXPECT_EQ(diagram.m_crWoman, 2);
        // GENDER is present without a value for others, which gives 0xCCCCCC; with no GENDER at
        // all the constructor's 0xF0F0E6 remains.
        EXPECT_EQ(diagram.m_crOther, 0xCCCCCC);
        EXPECT_EQ(diagram.m_nConnectionWidth, 5);
        EXPECT_EQ(diagram.m_bDot, 1);
        EXPECT_EQ(diagram.m_crTreeBackground, 0xFFFFFF);
    }
    {
        CTriboraOptions options;
        ASSERT_TRUE(LoadWithGroups(options, R"(<DIAGRAM Scale="150"><PERSONCARD/></DIAGRAM>)"));
        EXPECT_EQ(options.m_DiagramOptions.m_crOther, 0xF0F0E6);
        EXPECT_EQ(options.m_DiagramOptions.m_nLineWidth, 2);
        EXPECT_EQ(options.m_DiagramOptions.m_nScale, 150);
    }
}

// Every limit is checked by itself, so valid and refused values mix within one element: for women
// 95 and 48 are taken while the marriage age of -3 leaves 15.
TEST_F(OptionGroups, DateLimitsFromTheFile) {
    CTriboraOptions options;
    ASSERT_TRUE(LoadWithGroups(options, R"(<DATE BirthDeath="0" ResetError="1">)"
                                        R"(<MAN Living="0" Marriage="x" ChildMin="0" ChildMax="500"/>)"
                                        R"(<WOMAN Living="95" Marriage="-3" ChildMax="48"/></DATE>)"));
    const CDateControlOptions& date = options.m_DateControlOptions;
    EXPECT_EQ(date.BirthDeath, 0);
    EXPECT_EQ(date.BirthEvent, 1);
    EXPECT_EQ(date.ResetError, 1);
    // A limit that is no number of years in its range keeps its value: with ResetError on, a
    // lifespan of 0 would clear every date.
    EXPECT_EQ(date.Living[0], 120);
    EXPECT_EQ(date.Marriage[0], 15);
    // Zero is accepted for a minimum age, whereas the same zero was refused for the lifespan
    // above.
    EXPECT_EQ(date.ChildMin[0], 0);
    EXPECT_EQ(date.ChildMax[0], 80);
    EXPECT_EQ(date.Living[1], 95);
    EXPECT_EQ(date.Marriage[1], 15);
    // WOMAN has no ChildMin attribute, so the localised 15 remains.
    EXPECT_EQ(date.ChildMin[1], 15);
    EXPECT_EQ(date.ChildMax[1], 48);

    // LoadWithGroups replaces the settings file of the first half; without a DATE element the
    // localised limits stand.
    CTriboraOptions withoutDate;
    ASSERT_TRUE(LoadWithGroups(withoutDate, "<REPORT/>"));
    EXPECT_EQ(withoutDate.m_DateControlOptions.Living[0], 120);
    EXPECT_EQ(withoutDate.m_DateControlOptions.Living[1], 130);
}

// A missing and an empty font attribute both end as Tahoma, so an empty name never reaches the
// chart.
TEST_F(OptionGroups, IllustratedChartFont) {
    const std::pair<const char*, const wchar_t*> cases[] = {
        {R"(<DiagramIllustr Photos="0"/>)", L"Tahoma"},
        {R"(<DiagramIllustr Font=""/>)", L"Tahoma"},
        {R"(<DiagramIllustr Font="Serif"/>)", L"Serif"},
    };
    for (const auto& [groups, font] : cases) {
        CTriboraOptions options;
        ASSERT_TRUE(LoadWithGroups(options, groups));
        EXPECT_EQ(options.m_DiagramIllustrOptions.m_strFont, font) << groups;
    }
}

// The free function GetDateCheckOptions answers with built-in limits, here 100, until an options
// object is registered, and again once the registration ends.
TEST(DateCheckRegistration, DefaultsUntilRegistered) {
    EXPECT_EQ(GetDateCheckOptions().Living[0], 100);
    CTriboraOptions options;
    options.m_DateControlOptions.Living[0] = 77;
    {
        // Only a pointer is lent, so the options object has to outlive the registration; declaring
        // it outside this block ensures that. The registration is shared state, and leaving it in
        // place would change what later tests read.
        const TScopedRegistration<const DateCheckOptions> lent(&options.GetDateCheckOptions());
        EXPECT_EQ(GetDateCheckOptions().Living[0], 77);
    }
    EXPECT_EQ(GetDateCheckOptions().Living[0], 100);
}
