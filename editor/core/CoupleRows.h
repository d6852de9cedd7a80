#pragma once
// The rows of a person's couples as the partners and couple events pages list them: each row
// holds its partnership and its partner together, so that sorting the rows never parts them.

#include <string>
#include <vector>

class CFamily;
class CPerson;
class CRelationship;

struct CoupleRow {
    CRelationship* partnership = nullptr;
    CPerson* partner = nullptr;
    // The partners page made the partner from typed names.
    bool created = false;
    // The running number given when the row was listed.
    int number = 0;
    // The partner's birth date, found once when the row is made: the family's events have no
    // index by owner, so each look-up is a pass over them.
    std::wstring birth;
};

enum CoupleColumn {
    COUPLE_NUMBER,
    COUPLE_GIVEN_NAMES,
    COUPLE_SURNAME,
    COUPLE_BIRTH,
    COUPLE_UNION_KIND,
    COUPLE_COLUMNS
};

// The live partnerships of the person in its working relationships whose partner the family
// knows, numbered from 1; actualRow receives the row of the last current partnership (-1 none).
std::vector<CoupleRow> CollectCouples(CPerson& person, CFamily* family, int& actualRow);
// The date text of the partner's birth event (empty without one).
std::wstring PartnerBirthText(CFamily* family, const CPerson* partner);
// The text of a column: number, the partner's given names, surname, birth date, kind of union.
std::wstring CoupleText(CPerson& person, const CoupleRow& row, int column);
// "given names surname" of the partner, its caption and the link of its current picture.
std::wstring PartnerNameText(const CPerson* partner);
std::wstring PartnerPictureLink(CFamily* family, const CPerson* partner);
// Sorts the rows by the column (reverse: descending); the row of selected keeps being found by
// its partnership: the new index is returned.
int SortCoupleRows(std::vector<CoupleRow>& rows, CPerson& person, CFamily* family, int column, bool reverse,
                   int selected);
