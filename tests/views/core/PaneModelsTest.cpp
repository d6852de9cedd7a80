// The person panes without their windows: rows, columns, order and the search by name.

#include "session/family/WitnessRecords.h"
#include "model/persons/CPerson.h"
#include "model/attachments/CWitness.h"
#include "tests/views/PaneFamily.h"
#include "views/core/panes/CIndividualPaneModel.h"
#include "views/core/panes/CPersonPaneModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

std::vector<std::wstring> Column(const CPaneModel& model, int column) {
    std::vector<std::wstring> texts;
    for (int row = 0; row < model.RowCount(); ++row)
        texts.push_back(model.CellText(row, column));
    return texts;
}

class PaneModelsTest : public ::testing::Test {
protected:
    PaneFamily f;
};

TEST_F(PaneModelsTest, PersonRowsAreTheKnownPersonsInTheChosenColumns) {
    f.ShowColumns({0, 1, 2, 3, 5, 6});
    CPersonPaneModel model(f.session);
    ASSERT_EQ(model.Columns().size(), 6u);
    EXPECT_EQ(model.Columns()[4].kind, COLUMN_BIRTH);
    const CPerson* current = model.Fill();
    // Without a selected person the main person is the current one.
    EXPECT_EQ(current, f.otto);
    EXPECT_EQ(model.RowCount(), 7); // neither the placeholder nor the deleted person
    EXPECT_EQ(model.RowOfId(f.unknown->m_nID), -1);
    EXPECT_EQ(model.RowOfId(f.gone->m_nID), -1);
    // Sorted by the first column (the person number) ascending.
    const int ottoRow = model.RowOfId(f.otto->m_nID);
    EXPECT_EQ(model.CellText(ottoRow, 0), f.otto->GetNumberText());
    EXPECT_EQ(model.CellText(ottoRow, 1), L"1");
    EXPECT_EQ(model.CellText(ottoRow, 2), L"Berg");
    EXPECT_EQ(model.CellText(ottoRow, 3), L"Otto");
    EXPECT_EQ(model.CellText(ottoRow, 4), L"12.03.1850");
    EXPECT_EQ(model.CellText(model.RowOfId(f.hans->m_nID), 5), L"05.1890");
    EXPECT_EQ(model.RowImage(model.RowOfId(f.anna->m_nID)), GENDER_FEMALE - 1);

    // Hiding every column but the given names makes them the first column.
    f.ShowColumns({3});
    model.TakeColumns();
    ASSERT_EQ(model.Columns().size(), 1u);
    EXPECT_EQ(model.CellText(model.RowOfId(f.eva->m_nID), 0), L"Eva");
    // With no column left the list still has one.
    f.ShowColumns({});
    model.TakeColumns();
    EXPECT_EQ(model.Columns().size(), 1u);
}

TEST_F(PaneModelsTest, SortingByNameBirthAndSosa) {
    f.ShowColumns({1, 2, 3, 5});
    CPersonPaneModel model(f.session);
    model.Fill();
    model.Sort({{1, true}}); // surname, then given names
    EXPECT_EQ(Column(model, 1),
              (std::vector<std::wstring>{L"Berg", L"Berg", L"Berg", L"Berg", L"Roth", L"Tal", L"Ufer"}));
    EXPECT_EQ(Column(model, 2),
              (std::vector<std::wstring>{L"Eva", L"Hans", L"Karl", L"Otto", L"Grete", L"Anna", L"Clara"}));
    model.Sort({{3, true}}); // birth dates, persons without one first
    EXPECT_EQ(Column(model, 3),
              (std::vector<std::wstring>{L"", L"", L"1820", L"12.03.1850", L"1852", L"1875", L"1878"}));
    model.Sort({{3, false}});
    EXPECT_EQ(Column(model, 3),
              (std::vector<std::wstring>{L"1878", L"1875", L"1852", L"12.03.1850", L"1820", L"", L""}));
    // Sosa numbers order as numbers (right-aligned keys).
    model.Sort({{0, true}});
    const std::vector<std::wstring> sosa = Column(model, 0);
    EXPECT_EQ(std::vector<std::wstring>(sosa.begin(), sosa.begin() + 3),
              (std::vector<std::wstring>{L"1", L"2", L"3"}));
    // Two columns: surname ascending, then birth descending.
    model.Sort({{1, true}, {3, false}});
    EXPECT_EQ(Column(model, 2),
              (std::vector<std::wstring>{L"Eva", L"Karl", L"Otto", L"Hans", L"Grete", L"Anna", L"Clara"}));
}

TEST_F(PaneModelsTest, FindRowWrapsAndComparesTheChosenName) {
    f.ShowColumns({2, 3});
    CPersonPaneModel model(f.session);
    model.Fill();
    model.Sort({{0, true}, {1, true}}); // Berg Eva, Berg Hans, Berg Karl, Berg Otto, Roth, Tal, Ufer
    EXPECT_EQ(model.FindRow(0, false, false, 1, SEARCH_IN_SURNAME, L"", L"berg"), 0);
    EXPECT_EQ(model.FindRow(1, false, false, 1, SEARCH_IN_SURNAME, L"", L"berg"), 1);
    EXPECT_EQ(model.FindRow(4, false, false, 1, SEARCH_IN_SURNAME, L"", L"berg"), -1);
    // Up from row 0 (or from -1) starts at the last row.
    EXPECT_EQ(model.FindRow(0, false, false, 0, SEARCH_IN_SURNAME, L"", L"berg"), 3);
    EXPECT_EQ(model.FindRow(-1, false, false, 0, SEARCH_IN_SURNAME, L"", L"u"), 6);
    EXPECT_EQ(model.FindRow(-1, false, false, 1, SEARCH_IN_GIVEN_NAMES, L"ott", L""), 3);
    EXPECT_EQ(model.FindRow(0, true, false, 1, SEARCH_IN_GIVEN_NAMES, L"ott", L""), -1);
    EXPECT_EQ(model.FindRow(0, true, false, 1, SEARCH_IN_GIVEN_NAMES, L"otto", L""), 3);
    EXPECT_EQ(model.FindRow(0, false, true, 1, SEARCH_IN_GIVEN_NAMES, L"otto", L""), -1);

    // A request's text is trimmed and looked for in the names of the search type.
    model.SetSearchType(SEARCH_IN_GIVEN_NAMES);
    EXPECT_EQ(model.OnFindRequest(FindRequest{false, false, 1, 0, L"  Karl "}), 2);
    EXPECT_EQ(model.GetFoundRow(), 2);
    EXPECT_EQ(model.GetSearchText(), L"  Karl ");
    // The same text in another case keeps the found row; another text resets it.
    model.SetSearchText(L"  KARL ");
    EXPECT_EQ(model.GetFoundRow(), 2);
    model.SetSearchText(L"Eva");
    EXPECT_EQ(model.GetFoundRow(), 0);
    model.Clear();
    EXPECT_EQ(model.GetFoundRow(), -1);
    EXPECT_EQ(model.RowCount(), 0);
    EXPECT_EQ(model.GetSort().front().column, 0);
}

TEST_F(PaneModelsTest, IndividualsShowTheLastWitnessRecordOfANameAndNoDeathColumn) {
    f.ShowColumns({6, 0, 1, 2, 5});
    CIndividualPaneModel model(f.session);
    ASSERT_EQ(model.Columns().size(), 4u); // the death date is never shown here
    model.Fill();
    ASSERT_EQ(model.RowCount(), 2);
    EXPECT_EQ(model.RowOfId(f.weberFirst->m_nID), -1);
    const int weber = model.RowOfId(f.weberSecond->m_nID);
    const int kern = model.RowOfId(f.kern->m_nID);
    ASSERT_GE(weber, 0);
    ASSERT_GE(kern, 0);
    // The kind codes of witness records, in the words of the text table.
    EXPECT_EQ(model.CellText(weber, 1), SosaCodeLabel(WITNESS_ATTACHED));
    EXPECT_EQ(model.CellText(kern, 1), SosaCodeLabel(WITNESS_ALONE));
    EXPECT_EQ(model.CellText(kern, 2), L"Kern");
    EXPECT_EQ(model.RowImage(kern), GENDER_FEMALE - 1);
    // The identifier 1000 reads 1, right-aligned in five places.
    wchar_t expected[16];
    std::swprintf(expected, 16, L"%5i", f.kern->m_nID - 999);
    EXPECT_EQ(model.CellText(kern, 0), expected);
    // Sorting by the kind code groups witnesses and individuals.
    model.Sort({{1, false}});
    EXPECT_EQ(Column(model, 1), (std::vector<std::wstring>{SosaCodeLabel(WITNESS_ATTACHED), SosaCodeLabel(WITNESS_ALONE)}));

    // An individual is hidden once a later witness record of its name follows it.
    CWitness* later = f.Witness(L"Lisa", L"Kern", WITNESS_ATTACHED, GENDER_FEMALE, f.kern->m_nNameID);
    model.Fill();
    EXPECT_EQ(model.RowOfId(f.kern->m_nID), -1);
    EXPECT_GE(model.RowOfId(later->m_nID), 0);
    EXPECT_EQ(model.FindRow(-1, false, false, 1, SEARCH_IN_SURNAME, L"", L"kern"),
              model.RowOfId(later->m_nID));
}

TEST_F(PaneModelsTest, ANewIndividualLikeAHeldOneIsThatRecordAndGetsOneRow) {
    CIndividualPaneModel model(f.session);
    model.Fill();
    auto individual = [](const wchar_t* given) {
        auto record = std::make_unique<CWitness>(0);
        record->SetGivenNames(given);
        record->SetSurname(L"Stein");
        record->m_nGender = GENDER_MALE;
        return record;
    };
    const unsigned long long revision = f.session.GetRevision();
    const CWitness* added = AddIndividual(f.session, individual(L"Paul"));
    ASSERT_NE(added, nullptr);
    EXPECT_NE(f.session.GetRevision(), revision);
    EXPECT_TRUE(f.session.IsModified());
    EXPECT_EQ(added->GetKindCode(), WITNESS_ALONE);
    // An equal record stands for the second one, which is dropped (no leak, no second row).
    EXPECT_EQ(AddIndividual(f.session, individual(L"Paul")), added);
    const int row = model.AddRow(added);
    EXPECT_EQ(model.AddRow(added), row);
    EXPECT_EQ(model.RowCount(), 3);
    EXPECT_NE(AddIndividual(f.session, individual(L"Peter")), added);
}

// Rows over given identifiers, in the order given: the identifier index alone.
class IdRows : public CPaneModel {
public:
    IdRows(CFamilySession& session, std::vector<int> ids) : CPaneModel(session), m_ids(std::move(ids)) {
        IndexRows();
    }
    void TakeColumns() override {}
    int RowCount() const override { return static_cast<int>(m_ids.size()); }
    std::wstring CellText(int, int) const override { return std::wstring(); }
    int RowId(int row) const override { return m_ids[static_cast<std::size_t>(row)]; }
    int RowImage(int) const override { return -1; }

protected:
    void SortRows(const std::vector<SortSpec>&) override {}
    bool RowNames(int, std::wstring&, std::wstring&) const override { return false; }

private:
    std::vector<int> m_ids;
};

// Identifiers close together, far apart, repeated (the first row keeps it), negative and at the
// ends of the range: each finds its row, and those between and around find none.
TEST_F(PaneModelsTest, TheRowOfAnIdentifierWhereverTheIdentifiersLie) {
    const std::vector<std::vector<int>> cases = {
        {3, 1, 2, 5},
        {7, 2000000000, 1, -2000000000, 40},
        {1000, 1003, 1000, 999},
        {INT_MAX, INT_MIN},
    };
    for (const std::vector<int>& ids : cases) {
        IdRows rows(f.session, ids);
        for (std::size_t row = 0; row < ids.size(); ++row) {
            const int first = static_cast<int>(std::find(ids.begin(), ids.end(), ids[row]) - ids.begin());
            EXPECT_EQ(rows.RowOfId(ids[row]), first) << ids[row];
        }
        for (int absent : {0, 4, 6, 1001, 1002, 2001, INT_MAX - 1, INT_MIN + 1}) {
            if (std::find(ids.begin(), ids.end(), absent) == ids.end()) {
                EXPECT_EQ(rows.RowOfId(absent), -1) << absent;
            }
        }
    }
    EXPECT_EQ(IdRows(f.session, {}).RowOfId(0), -1);
}

TEST(PaneColumns, RescaleKeepsSharesAndKeepsWidthsOfAListWithoutWidth) {
    EXPECT_EQ(RescaleColumnWidths({100, 50}, 200, 400), (std::vector<int>{200, 100}));
    EXPECT_EQ(RescaleColumnWidths({100, 50}, 300, 200), (std::vector<int>{66, 33}));
    EXPECT_EQ(RescaleColumnWidths({100, 50}, 0, 400), (std::vector<int>{100, 50}));
    EXPECT_EQ(RescaleColumnWidths({100, 50}, -3, 400), (std::vector<int>{100, 50}));
    EXPECT_EQ(InitialColumnWidth(COLUMN_SURNAME, 400), 150);
    EXPECT_EQ(InitialColumnWidth(COLUMN_GIVEN_NAMES, 401), 150);
    EXPECT_EQ(InitialColumnWidth(COLUMN_BIRTH, 400), 100);
}

} // namespace
