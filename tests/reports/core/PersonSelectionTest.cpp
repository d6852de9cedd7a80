// Which persons the text reports show on the family Adler, in which order and under which
// headings: the filter with its generation distance, the unknown-person rule and the six
// filters; the groupings by generation, surname, surname and generation, and given names; the
// sorting and its direction; the generations setting.

#include <gtest/gtest.h>

#include "model/checks/CPersonSelection.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "platform/core/Utf8.h"
#include "reports/core/CReportView.h"
#include "reports/core/ReportMarkup.h"
#include "tests/reports/support/CAdlerFamily.h"
#include "tests/support/RecordingUserInterface.h"

namespace {

// Builds reports over a small family and compares the persons they list with expected strings.
// Build makes a new view over the shared document, sets its type, grouping, sort key and direction
// and then fills it; Outline flattens the paragraphs to one string, so a single comparison covers
// selection, order and headings. The filter test uses a view of its own and asks IsPersonIncluded
// directly. Tests change the family or the session first and build afterwards. The family must
// outlive the views, which are given a pointer to its document.
class PersonSelection : public ::testing::Test {
protected:
    // The report's outline: headings as "# text", entries as the person's given names.
    static std::string Outline(const CReportView& view) {
        // Paragraphs of another kind than TEXT leave no trace, not even a separator. One without a
        // person counts as a heading and must hold at least one line, as its first line is read.
        std::string out;
        for (const auto& paragraph : view.Paragraphs()) {
            if (paragraph->kind != CReportParagraph::TEXT)
                continue;
            if (!out.empty())
                out += ", ";
            if (paragraph->person)
                out += ToUtf8(paragraph->person->GetActualName()->GetGivenNames());
            else
                out += "# " + ToUtf8(markup::PlainText(paragraph->lines[0].text));
        }
        return out;
    }
    std::unique_ptr<CReportView> Build(int type, int grouping = 0, int sortKey = 0, int descending = 0) {
        auto view = std::make_unique<CReportView>(&adler.Document());
        // The fields are set after SetReportType and before BuildReport, so the build works with
        // these values. Grouping 0 gives a list without headings.
        view->SetReportType(type, false);
        view->m_nGrouping = grouping;
        view->m_nSortKey = sortKey;
        view->m_bSortDescending = descending;
        view->BuildReport(type);
        return view;
    }

    RecordingUserInterface ui;
    CAdlerFamily adler;
};

TEST_F(PersonSelection, TheFilterOfEveryEntry) {
    CPerson* nameless = adler.AddPerson(L"", L"Adler", GENDER_MALE);
    adler.Family().AddChildToPartnership(adler.hansMaria, nameless, 0);
    adler.Renumber();
    CReportView view(&adler.Document());
    view.SetReportType(CReportView::TYPE_ANCESTORS, false);
    view.BuildReport(CReportView::TYPE_ANCESTORS);
    // The distances in the table rest on this value, so the test stops here if it differs: Lena at
    // generation 2 is just inside, a level of 4 is three generations away and outside.
    ASSERT_EQ(view.m_nGenerationsEachWay, 2);
    struct Case {
        CPerson* person;
        int level;
        int filter;
        int showUnknown;
        bool included;
    };
    const std::wstring range1920s = L"from 1920 to 1930";
    // Some rows differ in one input only and show what tips the result: Jan passes with level -1
    // and fails with 4, and the nameless child depends on the show-unknown flag. Otto passes with
    // filter 0 but not with 9, so a number that is none of the six filters does not act as no
    // filter.
    const Case cases[] = {
        {adler.hans, -1, CReportView::FILTER_DEAD, 0, true}, // the report person always
        {adler.otto, -1, 0, 1, true},
        {adler.lena, -1, 0, 1, true},   // two generations away
        {adler.maria, -1, 0, 1, false}, // both at generation 0
        {adler.jan, -1, 0, 1, true},
        {adler.jan, 4, 0, 1, false}, // level 4: three generations away
        {adler.jan, -3, 0, 1, true},
        {nameless, -1, 0, 1, true},
        {nameless, -1, 0, 0, false}, // no given names
        {adler.otto, -1, CReportView::FILTER_LIVING, 1, false},
        {adler.jan, -1, CReportView::FILTER_LIVING, 1, true},
        {adler.jan, -1, CReportView::FILTER_DEAD, 1, false},
        {adler.eva, -1, CReportView::FILTER_DEAD, 1, true},
        {adler.otto, -1, CReportView::FILTER_BORN_IN_RANGE, 1, true},
        {adler.jan, -1, CReportView::FILTER_BORN_IN_RANGE, 1, false},
        {adler.erna, -1, CReportView::FILTER_DIED_IN_RANGE, 1, false},
        {adler.lena, -1, CReportView::FILTER_BORN_IN_RANGE, 1, false}, // no birth at all
        {adler.otto, -1, CReportView::FILTER_CHOSEN, 1, true},
        {adler.erna, -1, CReportView::FILTER_CHOSEN, 1, false},
        {adler.otto, -1, 9, 1, false},
    };
    for (const Case& c : cases) {
        view.m_nFilter = c.filter;
        view.m_bShowUnknown = c.showUnknown;
        view.m_arrFilterPersons = {adler.otto};
        view.m_dateFilterFrom.Clear();
        view.m_dateFilterTo.Clear();
        DatePhraseToDates(range1920s, &view.m_dateFilterFrom, &view.m_dateFilterTo);
        view.BuildReport(CReportView::TYPE_ANCESTORS); // takes the chosen persons
        EXPECT_EQ(view.IsPersonIncluded(c.person, c.level), c.included)
            << ToUtf8(c.person->GetActualName()->GetGivenNames()) << " level " << c.level << " filter "
            << c.filter;
    }
    // The biography and the lists of all persons and of cousins know no generation distance.
    view.m_nFilter = 0;
    // The last case left filter 9, hence the reset to 0. Changing the type alone, without a
    // rebuild, is enough for IsPersonIncluded: Maria at generation 0, turned down among the
    // ancestors, now passes.
    view.m_nReportType = CReportView::TYPE_ALL_PERSONS;
    EXPECT_TRUE(view.IsPersonIncluded(adler.maria, -1));
}

TEST_F(PersonSelection, TheDescendantsReachEveryGenerationOfTheSetting) {
    // Four generations below Hans: Jan's daughter Emma with an unknown mother, her son Mia's
    // line with a known partner.
    CFamily& family = adler.Family();
    CPerson* emma = adler.AddPerson(L"Emma", L"Adler", GENDER_FEMALE);
    family.AddChildToPerson(adler.jan, emma, 0);
    CPerson* tom = adler.AddPerson(L"Tom", L"Weber", GENDER_MALE);
    CPerson* mia = adler.AddPerson(L"Mia", L"Weber", GENDER_FEMALE);
    // The inner call runs first: it joins Tom and Emma and returns their partnership, to which Mia
    // is then added as a child.
    family.AddChildToPartnership(family.AddPartnerToPerson(tom, emma, 0), mia, 0);
    adler.Renumber();
    const int max = adler.Session().GetMaxGenerations();
    struct Case {
        int generations;
        const char* outline;
    };
    // A setting of n counts the middle generation too and so reaches (n - 1) / 2 generations down:
    // 3 ends at Jan and Eva, 5 adds Emma at -2, 7 adds Mia at -3. Headings start with the lowest
    // number, so the youngest generation comes first.
    const Case cases[] = {
        {3, "# Generation -1, Jan, Eva"},
        {5, "# Generation -2, Emma, # Generation -1, Jan, Eva"},
        {7, "# Generation -3, Mia, # Generation -2, Emma, # Generation -1, Jan, Eva"},
    };
    for (const Case& c : cases) {
        adler.Session().SetGenerations(c.generations, std::max(max, c.generations));
        EXPECT_EQ(Outline(*Build(CReportView::TYPE_DESCENDANTS, CReportView::GROUP_GENERATION)), c.outline)
            << c.generations;
    }

    // A line outside the numbering from the main person: its own generations count.
    CPerson* anna = adler.AddPerson(L"Anna", L"Müller", GENDER_FEMALE);
    CPerson* lukas = adler.AddPerson(L"Lukas", L"Müller", GENDER_MALE);
    CPerson* ella = adler.AddPerson(L"Ella", L"Müller", GENDER_FEMALE);
    CPerson* finn = adler.AddPerson(L"Finn", L"Müller", GENDER_MALE);
    family.AddChildToPerson(anna, lukas, 0);
    family.AddChildToPerson(lukas, ella, 0);
    family.AddChildToPerson(ella, finn, 0);
    adler.Renumber();
    // The report follows the selected person. From Anna a setting of 5 reaches two generations:
    // Lukas is the first, Ella the second, and Finn as the third must be missing.
    adler.Session().SetSelectedPerson(anna);
    adler.Session().SetGenerations(5, std::max(max, 5));
    auto report = Build(CReportView::TYPE_DESCENDANTS);
    std::string names = Outline(*report);
    EXPECT_NE(names.find("Lukas"), std::string::npos) << names;
    EXPECT_NE(names.find("Ella"), std::string::npos) << names;
    EXPECT_EQ(names.find("Finn"), std::string::npos) << names;
}

TEST_F(PersonSelection, ReportsByKind) {
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_ANCESTORS)), "Otto, Erna, Lena");
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_DESCENDANTS)), "Jan, Eva");
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_HIERARCHY)), "Hans, Jan, Eva");
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_ALL_PERSONS)), "Hans, Maria, Otto, Erna, Jan, Eva, Lena");
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_BIOGRAPHY)), "Hans");
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_COUSINS)), "");
    // The hierarchy indents each generation of descendants two levels more.
    const auto hierarchy = Build(CReportView::TYPE_HIERARCHY);
    // These indexes count paragraphs of every kind, while Outline skips all but text. Hans stands
    // at level 1 and Jan, one generation down, at 1 + 2 = 3.
    EXPECT_EQ(hierarchy->Paragraphs()[0]->level, 1);
    EXPECT_EQ(hierarchy->Paragraphs()[1]->level, 3);
    // A generations setting of 1 reaches no generation either way.
    adler.Session().SetGenerations(1, adler.Session().GetMaxGenerations());
    // With (1 - 1) / 2 = 0 generations each way, the reports of ancestors and of descendants come
    // out empty, as neither lists the report person; the hierarchy does and keeps Hans.
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_ANCESTORS)), "");
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_DESCENDANTS)), "");
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_HIERARCHY)), "Hans");
    // Cousins: the children of the siblings of the father and of the mother.
    adler.Session().SetGenerations(5, adler.Session().GetMaxGenerations());
    CPerson* uncle = adler.AddPerson(L"Paul", L"Adler", GENDER_MALE);
    CPerson* aunt = adler.AddPerson(L"Rita", L"Ost", GENDER_FEMALE);
    CPerson* cousin = adler.AddPerson(L"Tom", L"Adler", GENDER_MALE);
    adler.Family().AddParentToPerson(uncle, adler.lena, 0); // a brother of Hans's mother
    adler.Family().AddChildToPartnership(adler.Family().AddPartnerToPerson(uncle, aunt, 0), cousin, 0);
    adler.Renumber();
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_COUSINS)), "Tom");
}

TEST_F(PersonSelection, GroupsAndTheirHeadings) {
    struct Case {
        int grouping;
        int descending;
        const char* outline;
    };
    // Descending does not act alike everywhere: by generation it turns round only the groups, and
    // Otto still precedes Erna, while by surname it turns round the entries too. Under generations
    // the entries keep the order of the ungrouped list, under surnames they go by given name. With
    // surname and generation, the generation headings start again below each surname.
    const Case cases[] = {
        {CReportView::GROUP_GENERATION, 0,
         "# Generation -1, Jan, Eva, # Generation 0, Hans, Maria, # Generation 1, Otto, Erna, # Generation "
         "2, Lena"},
        {CReportView::GROUP_GENERATION, 1,
         "# Generation 2, Lena, # Generation 1, Otto, Erna, # Generation 0, Hans, Maria, # Generation -1, "
         "Jan, Eva"},
        {CReportView::GROUP_SURNAME, 0,
         "# Family's name: Adler, Erna, Eva, Hans, Jan, Maria, Otto, # Family's name: Kurz, Lena"},
        {CReportView::GROUP_SURNAME, 1,
         "# Family's name: Kurz, Lena, # Family's name: Adler, Otto, Maria, Jan, Hans, Eva, Erna"},
        {CReportView::GROUP_SURNAME_GENERATION, 0,
         "# Family's name: Adler, # Generation -1, Eva, Jan, # Generation 0, Hans, Maria, # Generation 1, "
         "Erna, Otto, "
         "# Family's name: Kurz, # Generation 2, Lena"},
        {CReportView::GROUP_GIVEN_NAMES, 0,
         "# Name: Erna, Erna, # Name: Eva, Eva, # Name: Hans, Hans, # Name: Jan, Jan, # Name: Lena, Lena, "
         "# Name: Maria, Maria, # Name: Otto, Otto"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Outline(*Build(CReportView::TYPE_ALL_PERSONS, c.grouping, 0, c.descending)), c.outline)
            << "grouping " << c.grouping << " descending " << c.descending;
    // Entries of a grouping are indented one level, those of surname and generation two.
    const auto grouped = Build(CReportView::TYPE_ALL_PERSONS, CReportView::GROUP_SURNAME_GENERATION);
    for (const auto& paragraph : grouped->Paragraphs()) {
        if (paragraph->person) {
            EXPECT_EQ(paragraph->level, 2);
        }
    }
}

TEST_F(PersonSelection, SurnamesThatDifferInCaseShareOneGroupUnderTheFirstSpelling) {
    // Ida's capitals open no heading of their own: she is sorted in by given name between Hans and
    // Jan under Adler.
    CPerson* ida = adler.AddPerson(L"Ida", L"ADLER", GENDER_FEMALE);
    // Persons without a surname share one group with an empty name, which comes before the others;
    // inside it Ute precedes Uwe although Uwe was added first.
    CPerson* nobody = adler.AddPerson(L"Uwe", L"", GENDER_MALE);
    CPerson* other = adler.AddPerson(L"Ute", L"", GENDER_FEMALE);
    (void)ida;
    (void)nobody;
    (void)other;
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_ALL_PERSONS, CReportView::GROUP_SURNAME)),
              "# Family's name: , Ute, Uwe, # Family's name: Adler, Erna, Eva, Hans, Ida, Jan, Maria, Otto, "
              "# Family's name: Kurz, Lena");
}

TEST_F(PersonSelection, SortingWithoutGroups) {
    // A missing birth sorts as the earliest, so Lena comes first when ascending and last when
    // descending, where the whole list is turned round.
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_ALL_PERSONS, 0, SORT_BY_BIRTH)),
              "Lena, Otto, Erna, Hans, Maria, Jan, Eva");
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_ALL_PERSONS, 0, SORT_BY_BIRTH, 1)),
              "Eva, Jan, Maria, Hans, Erna, Otto, Lena");
    // Ancestor numbers give Hans 1, his father 2, his mother 3 and her parents 6 and 7. Maria, Jan
    // and Eva are not his ancestors, have no such number and follow at the end.
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_ALL_PERSONS, 0, SORT_BY_SOSA)),
              "Hans, Otto, Erna, Lena, Maria, Jan, Eva");
    EXPECT_EQ(Outline(*Build(CReportView::TYPE_ALL_PERSONS, 0, SORT_BY_NAME)),
              "Erna, Eva, Hans, Jan, Maria, Otto, Lena");
}

} // namespace
