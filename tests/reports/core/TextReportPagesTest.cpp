// The pages of the reports of the family Adler: the entries and what each page draws against
// golden files, the pagination of spacers, separators and portraits, the pagination in steps of
// the preview, and the RTF of the text reports.

#include <cstring>
#include <utility>

#include <gtest/gtest.h>

#include "session/settings/CReportOptions.h"
#include "platform/core/Registry.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/CRecordingSurface.h"
#include "reports/core/CReportView.h"
#include "reports/core/IReportServices.h"
#include "reports/core/PageUnits.h"
#include "reports/core/ReportFactory.h"
#include "tests/reports/support/CAdlerFamily.h"
#include "tests/reports/support/ReportTestSupport.h"
#include "tests/reports/support/RunCommand.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The returned words become part of the golden file names, such as adler-ancestors-page1.txt, and
// of the names of the exported RTF files, so changing one cuts a report off from its stored golden
// files. The switch has no default: a kind without a case falls through to the empty string, and
// its pages would be looked up as adler--page1.txt.
const char* NameOf(EReportKind kind) {
    switch (kind) {
    case EReportKind::Ancestors:
        return "ancestors";
    case EReportKind::Descendants:
        return "descendants";
    case EReportKind::DescendantsHierarchy:
        return "hierarchy";
    case EReportKind::AllPersons:
        return "all-persons";
    case EReportKind::Biography:
        return "biography";
    case EReportKind::Cousins:
        return "cousins";
    case EReportKind::Statistics:
        return "statistics";
    }
    return "";
}

// The text of an HTML page: the tags left out, the characters that markup escapes given back.
std::string TextOfHtml(const std::string& html) {
    std::string text;
    // On an opening bracket the index jumps to the closing one, and the loop's increment then
    // steps past it. A bracket that is never closed ends the text there, so nothing of a broken
    // tag is taken for text.
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            i = html.find('>', i);
            if (i == std::string::npos)
                break;
            continue;
        }
        text += html[i];
    }
    // The entities are decoded only after the tags are gone; otherwise a bracket typed by the user
    // would turn into a tag and vanish. The ampersand comes last so that nothing is decoded twice:
    // an escaped ampersand followed by "lt;" must end as the entity, not as a bracket. The search
    // resumes one character on, behind the single character just put in.
    for (const auto& [entity, character] :
         {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}})
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::strlen(entity), character);
    return text;
}

// The test framework constructs this fixture anew for every test, so persons and options that one
// test changes do not reach the next.
class TextReportPages : public ::testing::Test {
protected:
    // Gives a view that is already laid out. The display mode has to be set before the layout,
    // since it decides which entries the pages hold. The view works on the document of adler and
    // must not outlive the fixture.
    std::unique_ptr<CReportView> Build(int type, int display) {
        auto view = std::make_unique<CReportView>(&adler.Document());
        view->SetReportType(type, false);
        view->m_nDisplay = display;
        LayOutForPrint(*view, measurer);
        return view;
    }

    // Members are constructed in this order and destroyed in reverse, so ui is there for the whole
    // life of the family and can collect messages from it.
    RecordingUserInterface ui;
    CAdlerFamily adler;
    gfx::CFixedTextMeasurer measurer;
};

// CompareWithGolden answers with an empty string on a match, so a failure prints whatever it
// returned instead.
TEST_F(TextReportPages, EveryReportTypeDrawsItsGoldenPages) {
    for (EReportKind kind :
         {EReportKind::Ancestors, EReportKind::Descendants, EReportKind::DescendantsHierarchy,
          EReportKind::AllPersons, EReportKind::Biography, EReportKind::Cousins, EReportKind::Statistics}) {
        const std::string name = std::string("adler-") + NameOf(kind);
        std::unique_ptr<CReportViewBase> view = CreateReportView(kind, &adler.Document());
        ASSERT_TRUE(view->SetReportType(ReportTypeOf(kind), false));
        // Only a view derived from CReportView has paragraphs to describe; for another view the
        // cast gives null and just its drawn pages are compared.
        if (auto* text = dynamic_cast<CReportView*>(view.get())) {
            // The entries of the three display modes, then the pages of the full entries.
            std::string entries;
            // The order matters: the loop leaves m_nDisplay at 2, and the layout below takes it
            // from there. Ending with another mode would change the golden pages of the text
            // reports.
            for (int display : {0, 1, 2}) {
                text->m_nDisplay = display;
                text->BuildReport(ReportTypeOf(kind));
                entries +=
                    "display " + std::to_string(display) + "\n" + DescribeParagraphs(text->Paragraphs());
            }
            EXPECT_EQ(CompareWithGolden(name + "-entries.txt", entries), "");
        }
        LayOutForPrint(*view, measurer);
        // Without this check a report of no pages would skip the loop below and pass without a
        // single comparison.
        ASSERT_GE(view->m_nPages, 1) << name;
        for (int page = 1; page <= view->m_nPages; ++page)
            EXPECT_EQ(CompareWithGolden(name + "-page" + std::to_string(page) + ".txt",
                                        RecordPage(*view, page, measurer)),
                      "");
    }
}

TEST_F(TextReportPages, HeaderLinesOfTheReportTypes) {
    // The last type is given as a bare number; its subtitle is the family name, the same text as
    // the title.
    const std::pair<int, const wchar_t*> subtitles[] = {
        {CReportView::TYPE_ANCESTORS, L"Vorfahren für: Hans Adler"},
        {CReportView::TYPE_DESCENDANTS, L"Nachkommen für: Hans Adler"},
        {CReportView::TYPE_HIERARCHY, L"Nachkommen für: Hans Adler"},
        {CReportView::TYPE_ALL_PERSONS, L"Alle Personen"},
        {CReportView::TYPE_BIOGRAPHY, L"Biography of Hans Adler"},
        {CReportView::TYPE_COUSINS, L"Cousins & Cousinen 1. Grades of Hans Adler"},
        {8, L"Familie Adler"},
    };
    // A new view for each type, so that no subtitle can be left over from the type before.
    for (const auto& [type, subtitle] : subtitles) {
        CReportView view(&adler.Document());
        ASSERT_TRUE(view.SetReportType(type, false));
        EXPECT_EQ(view.m_strTitle, L"Familie Adler");
        EXPECT_EQ(view.m_strSubtitle, subtitle) << type;
    }
    // The cousins report has no entries, yet one page with header and footer.
    const auto cousins = Build(CReportView::TYPE_COUSINS, 0);
    // Hans has no cousins in the plain fixture: Otto has no parents there, and Erna is the only
    // child of Lena.
    EXPECT_EQ(cousins->m_nPages, 1);
    EXPECT_NE(RecordPage(*cousins, 1, measurer).find("\"Seite 1 von 1\""), std::string::npos);
}

TEST_F(TextReportPages, LineFeedsOfAnEntryCollapse) {
    CReportView view(&adler.Document());
    view.SetReportType(CReportView::TYPE_BIOGRAPHY, false);
    view.BuildReport(CReportView::TYPE_BIOGRAPHY);
    view.RemoveAllParagraphs();
    // Each pair is the number of line feeds between "a" and "b" and the number of empty lines that
    // should remain. Runs of two to five leave one empty line, a run of six leaves two.
    const std::pair<int, std::size_t> cases[] = {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}};
    for (const auto& [feeds, empty] : cases) {
        // Paragraphs()[0] below has to be the entry of this round, so the one of the round before
        // goes first.
        view.RemoveAllParagraphs();
        view.AddPersonParagraph(L"a" + std::wstring(static_cast<std::size_t>(feeds), L'\n') + L"b", 0, 0, 0,
                                adler.hans, false);
        const auto& lines = view.Paragraphs()[0]->lines;
        // The two added lines are "a" and "b" themselves: six feeds give a, two empty lines and b,
        // four in all.
        ASSERT_EQ(lines.size(), empty + 2) << feeds;
        EXPECT_EQ(lines.back().text, L"b");
    }
}

TEST_F(TextReportPages, SpacersSeparatorsAndPortraitsOnPageBreaks) {
    CReportView view(&adler.Document());
    view.SetReportType(CReportView::TYPE_ALL_PERSONS, false);
    CReportDevice device(A4At300(), measurer);
    // The order counts: the line height is measured with a font made here, and m_rcBody is read
    // only after RecalcLayout has set it.
    view.CreateFonts(device);
    view.BuildReport(CReportView::TYPE_ALL_PERSONS);
    CPrintInfo info;
    view.RecalcLayout(device, &info, 1, 1); // the page rectangles
    const int line = device.TextExtent(view.m_arrFonts[5], L"Ayqj").cy;
    // One line is taken off because the first text starts a line below the top of the body. With a
    // body of 1000 and a line of 45 that is 955 / 45 = 21 lines; the last ends at 45 + 21 * 45 =
    // 990, and another would end at 1035.
    const int fitting = (view.m_rcBody.bottom - view.m_rcBody.top - line) / line;

    // A page full of one-line paragraphs, then a spacer, a separator and a text.
    view.RemoveAllParagraphs();
    // Mode 0 adds no separators, so the index of a paragraph equals the index of its entry.
    view.m_nDisplay = 0;
    for (int i = 0; i < fitting; ++i)
        view.AddPersonParagraph(L"line", 0, 0, 0, adler.hans, false);
    view.AddPersonParagraph(L"next", 0, 0, 0, adler.hans, true); // its spacer ends page 2's first line
    view.RecalcLayout(device, &info, 1, 1);
    const auto& paragraphs = view.Paragraphs();
    ASSERT_EQ(view.m_nPages, 2);
    // Indexes count from 0: with 21 fitting lines, number 20 is the last on page 1 and number 21,
    // "next", opens page 2.
    EXPECT_EQ(paragraphs[static_cast<std::size_t>(fitting) - 1]->firstPage, 1);
    EXPECT_EQ(paragraphs[static_cast<std::size_t>(fitting)]->firstPage, 2);
    const int firstBaseline = view.m_rcBody.top + line;
    EXPECT_EQ(paragraphs[static_cast<std::size_t>(fitting)]->textRect.top, firstBaseline);

    // The same with a separator that would be the first line of page 2: never drawn.
    view.RemoveAllParagraphs();
    view.m_nDisplay = 1; // separators after each entry
    for (int i = 0; i < fitting; ++i)
        view.AddPersonParagraph(L"line", 0, 0, 0, adler.hans, false);
    view.RecalcLayout(device, &info, 1, 1);
    // Each entry now makes two paragraphs, its text and its separator. For 3 entries the indexes
    // run from 0 to 5: the last separator is 2 * 3 - 1 = 5, the last text 2 * 3 - 2 = 4.
    const CReportParagraph& separator = *view.Paragraphs()[static_cast<std::size_t>(2 * fitting - 1)];
    ASSERT_EQ(separator.kind, CReportParagraph::SEPARATOR);
    const CReportParagraph& last = *view.Paragraphs()[static_cast<std::size_t>(2 * fitting - 2)];
    EXPECT_EQ(last.firstPage, last.lastPage);
    // Separators take a line each, so the entries reach page 2; one at the top is not drawn.
    bool hidden = false;
    for (const auto& paragraph : view.Paragraphs())
        if (paragraph->kind == CReportParagraph::SEPARATOR && paragraph->firstPage == 0)
            hidden = paragraph->separatorY == firstBaseline;
    EXPECT_TRUE(hidden);

    // Portraits: a paragraph is at least as high as its picture, and one whose picture does not fit
    // below the last line starts a new page.
    adler.Session().ChangeOptions([&](CTriboraOptions& options) { options.m_ReportOptions.m_nFotos = 0; });
    // 300 tenths of a millimetre are 30 mm, about 354 pixels at 300 dpi.
    const int picture = TenthMmToPixels(300, 300);
    view.RemoveAllParagraphs();
    view.AddPersonParagraph(L"short", 0, 0, 0, adler.hans, false);
    const int afterShort = firstBaseline + picture + line; // the paragraph and its separator
    // The smallest number of one-line headings that leaves less room than a picture needs. With a
    // bottom of 3000, a picture of 354, afterShort at 500 and lines of 45, 2146 / 45 gives 47,
    // plus 1 is 48. The headings then end at 2660 and leave 340; with 47 of them 385 would be left
    // and the picture would still fit.
    const int fillers = (view.m_rcBody.bottom - picture - afterShort) / line + 1;
    for (int i = 0; i < fillers; ++i)
        view.AddGenerationHeading(i, 0, false, 5, true);
    view.AddPersonParagraph(L"portrait", 0, 0, 0, adler.otto, false);
    view.RecalcLayout(device, &info, 1, 1);
    const CReportParagraph& first = *view.Paragraphs()[0];
    // The fixture attaches no picture to Hans, so the placeholder is what gives the paragraph its
    // height.
    EXPECT_EQ(first.placeholder, CReportView::kPlaceholderPicture);
    EXPECT_EQ(first.textRect.Height(), picture);
    EXPECT_EQ(first.pictureRect.Height(), picture);
    // Index 0 is the short text and 1 its separator, so the headings take 2 to fillers + 1. The
    // last of them must still be on page 1, or the break would not be due to the portrait.
    EXPECT_EQ(view.Paragraphs()[static_cast<std::size_t>(fillers) + 1]->lastPage, 1);
    // The last paragraph is the separator of this entry; its text stands just before it.
    const CReportParagraph& moved = *view.Paragraphs()[view.Paragraphs().size() - 2];
    EXPECT_EQ(moved.firstPage, 2);
    EXPECT_EQ(moved.textRect.top, firstBaseline);
    EXPECT_EQ(moved.pictureRect.top, firstBaseline);
}

TEST_F(TextReportPages, APaginationInStepsEndsWhereOneInOneGoEnds) {
    // Enough persons for more than five pages. The remainder keeps the year at two digits: 10 + i
    // % 80 runs from 10 to 89, hence 1910 to 1989.
    for (int i = 0; i < 300; ++i) {
        CPerson* person = adler.AddPerson(L"Kind" + std::to_wstring(i), L"Adler", GENDER_MALE);
        adler.AddEvent(OBJECT_PERSON, person->m_nID, 2, L"01.01.19" + std::to_wstring(10 + i % 80));
    }
    const auto whole = Build(CReportView::TYPE_ALL_PERSONS, 1);
    ASSERT_GT(whole->m_nPages, 5);

    CReportView stepped(&adler.Document());
    stepped.SetReportType(CReportView::TYPE_ALL_PERSONS, false);
    stepped.m_nDisplay = 1;
    CReportDevice device(A4At300(), measurer);
    CPrintInfo preview;
    preview.m_bPreview = true;
    // With m_bPreview set, this lays out only the first pages; the rest is left to the calls of
    // ContinueLayout below.
    stepped.OnBeginPrinting(device, &preview);
    EXPECT_FALSE(stepped.IsLayoutComplete());
    EXPECT_GE(stepped.m_nPages, 3) << "the first pages are there before the rest";
    EXPECT_LT(stepped.m_nPages, whole->m_nPages);
    // The entries of the later pages are not composed yet: the pagination composes them as it
    // reaches them.
    ASSERT_GT(whole->ComposedEntries(), 300U);
    EXPECT_FALSE(whole->HasPendingEntries());
    EXPECT_TRUE(stepped.HasPendingEntries());
    EXPECT_LT(stepped.ComposedEntries(), whole->ComposedEntries() / 4);
    EXPECT_LT(stepped.Paragraphs().size(), whole->Paragraphs().size() / 4);
    int steps = 0;
    std::size_t composed = stepped.ComposedEntries();
    // The call returns true while work remains, so the one that finishes the layout is not counted
    // in steps.
    while (stepped.ContinueLayout(device, &preview, 10)) {
        ++steps;
        // Equality is allowed, since a step may place entries on pages without composing a new
        // one.
        EXPECT_GE(stepped.ComposedEntries(), composed);
        composed = stepped.ComposedEntries();
    }
    EXPECT_GT(steps, 3);
    EXPECT_EQ(stepped.ComposedEntries(), whole->ComposedEntries());
    EXPECT_EQ(DescribeParagraphs(stepped.Paragraphs()), DescribeParagraphs(whole->Paragraphs()));
    EXPECT_EQ(stepped.m_nPages, whole->m_nPages);
    EXPECT_EQ(preview.GetMaxPage(), static_cast<unsigned>(whole->m_nPages));
    // Drawn pages are compared as well as paragraphs: the first, a later one and the last.
    for (int page : {1, 4, whole->m_nPages})
        EXPECT_EQ(RecordPage(stepped, page, measurer), RecordPage(*whole, page, measurer)) << page;
}

TEST_F(TextReportPages, TheRtfOfTheTextReports) {
    auto descendants = Build(CReportView::TYPE_DESCENDANTS, 0);
    const std::string list = descendants->BuildRtfDocument(measurer, 96, 96);
    // RTF measures paper in twips, 1440 to the inch: 11909 by 16834 is about 210 by 297 mm, A4.
    EXPECT_NE(list.find("\\paperw11909\\paperh16834\\margl840"), std::string::npos);
    EXPECT_NE(list.find("{\\header"), std::string::npos);
    // RTF gives font sizes in half points, so fs44 is 22 points.
    EXPECT_NE(list.find("\\fs44\\cf2\\qc{\\b Familie Adler}}"), std::string::npos) << list;
    EXPECT_NE(list.find("Nachkommen f\\'fcr: Hans Adler"), std::string::npos);
    EXPECT_NE(list.find("{\\trowd\\trgaph108\\trleft5\\cellx10440\\pard{"), std::string::npos);
    EXPECT_NE(list.find("Jan "), std::string::npos);

    auto full = Build(CReportView::TYPE_DESCENDANTS, 2);
    const std::string rtf = full->BuildRtfDocument(measurer, 96, 96);
    // Most of these come from the note on Eva's death. Braces and the backslash need a backslash
    // before them; omega (U+03A9) is written as 937 and the Cyrillic letter (U+0411) as 1041, each
    // followed by a question mark, hex 3f, for readers without Unicode. The euro is byte 80 of
    // Windows-1252. The f12 in angle brackets was typed by the user and has to survive.
    for (const char* piece : {"\\{Nord\\}", "\\u937\\'3f", "\\u1041\\'3f", "\\'80", "a\\\\b", "<f12>",
                              "\\cellx7970", "\\tab \\tab "})
        EXPECT_NE(rtf.find(piece), std::string::npos) << piece;
    EXPECT_EQ(rtf.find("<x>"), std::string::npos) << "markup never reaches the file";
    EXPECT_EQ(rtf.find("<f7>"), std::string::npos);
    // Where char is signed, a byte above 7F would be negative and pass the comparison, hence the
    // cast.
    for (char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        // The character after a backslash is skipped, so escaped braces from the note do not count
        // as groups, and an escaped backslash is passed over as a pair.
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        // Catches a group closed before it was opened, which the final count alone could miss.
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

TEST_F(TextReportPages, ARealReaderGetsTheTextsOfEveryReportFromItsRtfFile) {
    // The headings stand in the page header, which the reader leaves out; the test of the RTF
    // above finds them in the file. Hans's mother has a brother with a son: a cousin for the cousins' report.
    CPerson* uncle = adler.AddPerson(L"Paul", L"Kurz", GENDER_MALE);
    CPerson* cousin = adler.AddPerson(L"Tom", L"Kurz", GENDER_MALE);
    // Paul gets Lena as parent, as Erna has already, which makes the two siblings; his son Tom is
    // thereby a cousin of Hans.
    adler.Family().AddParentToPerson(uncle, adler.lena, 0);
    adler.Family().AddChildToPartnership(
        adler.Family().AddPartnerToPerson(uncle, adler.AddPerson(L"Rita", L"Kurz", GENDER_FEMALE), 0), cousin,
        0);
    // The fixture numbered the family before these relatives existed, so it has to be numbered
    // again before the reports are made.
    adler.Renumber();
    const struct {
        EReportKind kind;
        std::vector<std::string> texts;
    } reports[] = {
        {EReportKind::Ancestors, {"Otto Adler", "Erna Adler, geb. Erna Kurz", "Mutter:", "Lena Kurz"}},
        {EReportKind::Descendants, {"Jan Adler", "Eva Adler", "Grab {Nord} <f12> a\\b Ω Б €"}},
        {EReportKind::DescendantsHierarchy, {"Hans Adler", "Jan Adler", "Eva Adler"}},
        {EReportKind::AllPersons, {"Maria Adler", "Otto Adler", "Lena Kurz", "Tom Kurz"}},
        {EReportKind::Biography, {"Hans Adler", "Schlosser", "Kassel"}},
        {EReportKind::Cousins, {"Tom Kurz", "Vater: (Verwandte) Paul Kurz"}},
        {EReportKind::Statistics, {"Adler", "Total", "Erna Adler"}},
    };
    ScratchFolder folder;
    for (const auto& report : reports) {
        SCOPED_TRACE(NameOf(report.kind));
        std::unique_ptr<CReportViewBase> view = CreateReportView(report.kind, &adler.Document());
        ASSERT_TRUE(view->SetReportType(ReportTypeOf(report.kind), false));
        if (auto* text = dynamic_cast<CReportView*>(view.get()))
            text->m_nDisplay = 2;
        LayOutForPrint(*view, measurer);
        const std::filesystem::path file = folder.Path() / (std::string(NameOf(report.kind)) + ".rtf");
        ASSERT_TRUE(view->ExportRtfToFile(file.wstring(), measurer, 96, 96));
        // As HTML, since the plain text of the reader leaves out tables with paragraphs in cells.
        const std::string text = TextOfHtml(
            RunCommandOutput("pandoc --from=rtf --to=html --wrap=none '" + file.string() + "' 2>&1"));
        ASSERT_FALSE(text.empty()) << "pandoc (scripts/install-deps.sh) reads the file";
        // A failure prints the whole text, which includes what pandoc wrote to its error stream.
        for (const std::string& expected : report.texts)
            EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
        // TextOfHtml has removed the real HTML tags and decoded the escaped brackets, so a bracket
        // found here was text in the RTF. The user's own f12 does not match any of these.
        for (const char* tag : {"<l", "<a", "<i>", "<x>"})
            EXPECT_EQ(text.find(tag), std::string::npos) << "markup never reaches the file\n" << text;
    }
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
