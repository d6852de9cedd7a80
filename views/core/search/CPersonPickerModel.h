#pragma once
// The person picker without its window: the rows it offers (persons of the family and witness
// records, as the caller's request filters them), their cells, the order by a clicked column, the
// search by name, and what OK means: the chosen row, or a new person from the typed names.

#include "session/family/IPersonPicker.h"
#include "views/core/search/FindRequest.h"

#include <memory>
#include <string>
#include <vector>

class CFamilyLookup;
class CFamilySession;
class CPerson;
class CWitness;

class CPersonPickerModel {
public:
    struct Row {
        const CPerson* person = nullptr;
        const CWitness* witness = nullptr;
    };
    // The picker's four columns.
    enum : int {
        COLUMN_SOSA_TEXT = 0,
        COLUMN_PICK_SURNAME = 1,
        COLUMN_PICK_GIVEN_NAMES = 2,
        COLUMN_PICK_BIRTH = 3
    };
    static constexpr int kColumnCount = 4;

    CPersonPickerModel(CFamilySession& session, PersonPickRequest request);
    ~CPersonPickerModel();
    CPersonPickerModel(const CPersonPickerModel&) = delete;
    CPersonPickerModel& operator=(const CPersonPickerModel&) = delete;

    const PersonPickRequest& Request() const { return m_request; }
    // The rows anew: the persons the request admits (not deleted, no unknown placeholder, of the
    // gender asked for, not excluded; without an exclusion list the document's selected person
    // is left out), then the witness records (live, not taken into the family), each in its
    // collection's order.
    void Fill();
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const Row& RowAt(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    // Sosa text (a witness record: its kind code), surname, given names, birth date.
    std::wstring CellText(int row, int column) const;
    int RowImage(int row) const;
    // The column captions and their widths in a list of that width.
    static std::wstring ColumnCaption(int column);
    static int ColumnWidth(int column, int listWidth);

    // Orders the rows by the column's text, letter case aside; the birth date column orders
    // nothing. Rows that compare equal keep their order.
    void SortByColumn(int column, bool descending);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsSortDescending() const { return m_bSortDescending; }

    // A find dialog's request: its text becomes the typed given names; the row whose surname
    // (search type SEARCH_IN_SURNAME) or given names cell equals or contains it; -1 when none.
    int OnFindRequest(const FindRequest& request, int searchType);
    int GetFoundRow() const { return m_nFoundRow; }

    // What OK does with the selected row (-1 for none) and the typed names.
    enum class EOk { Picked, NamesMissing, AskNewPerson };
    EOk CheckOk(int selectedRow) const;
    // The name of the new person: the given names and the surname, joined by a blank when both
    // are there.
    std::wstring NewPersonName() const;
    // The question whether the typed person is to be added (text 1488), and the message when
    // neither a row nor names are given (text 1514).
    std::wstring NewPersonQuestion() const;
    static std::wstring NamesMissingMessage();
    // The result for the selected row, or for a confirmed new person when row is -1.
    PersonPickResult Result(int row) const;

    std::wstring m_strGivenNames;
    std::wstring m_strSurname;

private:
    CFamilySession& m_session;
    PersonPickRequest m_request;
    std::vector<Row> m_rows;
    std::unique_ptr<CFamilyLookup> m_lookup;
    int m_nSortColumn = -1;
    bool m_bSortDescending = true;
    int m_nFoundRow = 0;
};
