#pragma once
// What both couple pages (partners, couple events) hold of the person's couples: the rows, the
// current row, and the partner of that row that the page's header shows.

#include "editor/core/CoupleRows.h"
#include "editor/core/PersonPageData.h"

#include <string>
#include <vector>

class CPerson;
class CRelationship;

class CCouplePageData : public CPersonPageData {
public:
    using CPersonPageData::CPersonPageData;

    int GetCoupleCount() const { return static_cast<int>(m_couples.size()); }
    const CoupleRow& GetCouple(int row) const { return m_couples[static_cast<std::size_t>(row)]; }
    // The text of a column (CoupleColumn) of a row.
    std::wstring CoupleText(int row, int column) const;
    // The current row; -1 for none.
    int GetSelectedCouple() const { return m_nCouple; }
    CRelationship* GetCurrentPartnership() const;
    CPerson* GetCurrentPartner() const;
    // The current partner's names, caption and picture link; empty without one.
    std::wstring GetPartnerName() const;
    std::wstring GetPartnerCaption() const;
    std::wstring GetPartnerPicture() const;

protected:
    std::vector<CoupleRow> m_couples;
    int m_nCouple = -1;
};
