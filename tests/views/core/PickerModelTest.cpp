// The person picker without its window: what it offers, how it sorts and finds, what OK means.

#include "platform/loc/Localization.h"
#include "model/persons/CPerson.h"
#include "model/attachments/CWitness.h"
#include "tests/views/PaneFamily.h"
#include "views/core/search/CPersonPickerModel.h"

#include <gtest/gtest.h>

namespace {

// Runs the picker's model directly on the session of a PaneFamily. A request goes in, Fill loads
// the rows, and the counts, cell texts, find answers and OK results are compared with what that
// family is known to hold. Persons fill the first rows and witness records follow, so fixed row
// numbers are good only until a sort. Without an exclusion list the session's selected person
// shapes the result, so a test that counts rows has to set the selection first.
class PickerModelTest : public ::testing::Test {
protected:
    // Reads the surnames from top to bottom in the current row order, so two calls around a sort
    // show whether it moved anything.
    std::vector<std::wstring> Surnames(const CPersonPickerModel& model) const {
        std::vector<std::wstring> names;
        for (int row = 0; row < model.RowCount(); ++row)
            names.push_back(model.CellText(row, CPersonPickerModel::COLUMN_PICK_SURNAME));
        return names;
    }
    // For exclude, std::nullopt and an empty vector differ: the first leaves out the selected
    // person, the second leaves out nobody.
    static PersonPickRequest Request(int gender, std::optional<std::vector<int>> exclude,
                                     PersonPickRequest::ERows rows) {
        PersonPickRequest request;
        request.genderFilter = gender;
        request.excludeIds = std::move(exclude);
        request.rows = rows;
        return request;
    }
    // Builds and fills a new model for each request, so a count depends only on the request and on
    // the selection at the time of the call.
    int Rows(const PersonPickRequest& request) {
        CPersonPickerModel model(f.session, request);
        model.Fill();
        return model.RowCount();
    }

    PaneFamily f;
};

TEST_F(PickerModelTest, RowModesExclusionsAndGenderFilter) {
    using ERows = PersonPickRequest::ERows;
    // With a person selected, the counts below would each lose that person wherever persons are
    // listed without an exclusion list.
    f.session.SetSelectedPerson(nullptr);
    // 7 known persons (no placeholder, no deleted one), 3 witness records (not the one taken over).
    EXPECT_EQ(Rows(PersonPickRequest{}), 10);
    EXPECT_EQ(Rows(Request(PICK_ANY_GENDER, std::nullopt, ERows::Persons)), 7);
    EXPECT_EQ(Rows(Request(PICK_ANY_GENDER, std::nullopt, ERows::Witnesses)), 3);
    EXPECT_EQ(Rows(Request(GENDER_FEMALE, std::nullopt, ERows::Persons)), 4);
    // Without an exclusion list the selected person is left out; with one, exactly its persons.
    f.session.SetSelectedPerson(f.otto);
    // 7 persons less the selected Otto.
    EXPECT_EQ(Rows(Request(PICK_ANY_GENDER, std::nullopt, ERows::Persons)), 6);
    // 7 less Karl and Eva. Otto is still selected but is listed again, because the given list
    // replaces the default exclusion.
    EXPECT_EQ(Rows(Request(PICK_ANY_GENDER, std::vector<int>{f.karl->m_nID, f.eva->m_nID}, ERows::Persons)),
              5);
    EXPECT_EQ(Rows(Request(PICK_ANY_GENDER, std::vector<int>{}, ERows::Persons)), 7);
}

TEST_F(PickerModelTest, CellsSortAndFind) {
    f.session.SetSelectedPerson(nullptr);
    CPersonPickerModel model(f.session, PersonPickRequest{});
    model.Fill();
    ASSERT_EQ(model.RowCount(), 10);
    EXPECT_EQ(model.CellText(0, CPersonPickerModel::COLUMN_SOSA_TEXT), f.otto->GetSosaLabel());
    EXPECT_EQ(model.CellText(0, CPersonPickerModel::COLUMN_PICK_BIRTH), L"12.03.1850");
    // The 7 persons take rows 0 to 6, so row 7 is the first witness record.
    const int witnessRow = 7;
    EXPECT_EQ(model.CellText(witnessRow, CPersonPickerModel::COLUMN_SOSA_TEXT), SosaCodeLabel(WITNESS_ATTACHED));
    EXPECT_EQ(model.CellText(witnessRow, CPersonPickerModel::COLUMN_PICK_BIRTH), L"");

    // The birth date column orders nothing; a column clicked twice turns round.
    const std::vector<std::wstring> before = Surnames(model);
    model.SortByColumn(CPersonPickerModel::COLUMN_PICK_BIRTH, false);
    EXPECT_EQ(Surnames(model), before);
    model.SortByColumn(CPersonPickerModel::COLUMN_PICK_SURNAME, false);
    const std::vector<std::wstring> up = Surnames(model);
    EXPECT_EQ(up.front(), L"Berg");
    EXPECT_EQ(up.back(), L"Weber");
    model.SortByColumn(CPersonPickerModel::COLUMN_PICK_SURNAME, true);
    const std::vector<std::wstring> down = Surnames(model);
    EXPECT_EQ(down.front(), L"Weber");
    EXPECT_EQ(down.back(), L"Berg");

    // The find request looks in the surname or given-names column; backward from row 0 wraps.
    const int row = model.OnFindRequest(FindRequest{false, false, 1, 0, L"kern"}, SEARCH_IN_SURNAME);
    ASSERT_GE(row, 0);
    EXPECT_EQ(model.CellText(row, CPersonPickerModel::COLUMN_PICK_SURNAME), L"Kern");
    EXPECT_EQ(model.m_strGivenNames, L"kern");
    // The second flag asks for whole words: "ott" is only a part of "Otto", so there is no hit and
    // the answer is -1.
    EXPECT_EQ(model.OnFindRequest(FindRequest{false, true, 1, 0, L"ott"}, SEARCH_IN_GIVEN_NAMES), -1);
    // Direction 0 searches backward, and with the first flag off "ANNA" also matches "Anna".
    EXPECT_GE(model.OnFindRequest(FindRequest{false, false, 0, 0, L"ANNA"}, SEARCH_IN_GIVEN_NAMES), 0);
}

TEST_F(PickerModelTest, OkPicksTheRowOrAsksForTheTypedPerson) {
    CPersonPickerModel model(f.session, PersonPickRequest{});
    model.Fill();
    // Row -1 means that no row is chosen; with both name fields still empty there is nothing to
    // create a person from.
    EXPECT_EQ(model.CheckOk(-1), CPersonPickerModel::EOk::NamesMissing);
    EXPECT_EQ(model.NamesMissingMessage(), LoadLocalizedString(1514));
    model.m_strSurname = L"Marten";
    // A surname alone is enough to offer a new person.
    EXPECT_EQ(model.CheckOk(-1), CPersonPickerModel::EOk::AskNewPerson);
    EXPECT_EQ(model.NewPersonName(), L"Marten");
    model.m_strGivenNames = L"Maria";
    EXPECT_EQ(model.NewPersonName(), L"Maria Marten");
    EXPECT_NE(model.NewPersonQuestion().find(L"'Maria Marten'"), std::wstring::npos);
    EXPECT_EQ(model.Result(-1).outcome, PersonPickResult::EOutcome::NewPerson);
    EXPECT_EQ(model.Result(-1).givenNames, L"Maria");
    // A chosen row wins over the typed names, which are still filled in here.
    EXPECT_EQ(model.CheckOk(0), CPersonPickerModel::EOk::Picked);
    const PersonPickResult person = model.Result(0);
    EXPECT_EQ(person.outcome, PersonPickResult::EOutcome::Person);
    EXPECT_NE(person.person, nullptr);
    // The rows are unsorted here, so the last one is a witness record.
    const PersonPickResult witness = model.Result(model.RowCount() - 1);
    EXPECT_EQ(witness.outcome, PersonPickResult::EOutcome::Witness);
    EXPECT_EQ(witness.witness, f.kern);
}

} // namespace
