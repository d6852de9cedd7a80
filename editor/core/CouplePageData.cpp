/*
 * Answers what a couple page shows of its current row by turning the row index into the
 * partnership and partner and leaving the wording to the free functions for couple rows.
 */
#include "editor/core/CouplePageData.h"

#include "model/persons/CPerson.h"

std::wstring CCouplePageData::CoupleText(int row, int column) const {
    // The leading :: is needed: a plain call would find this member instead.
    return ::CoupleText(Person(), GetCouple(row), column);
}

CRelationship* CCouplePageData::GetCurrentPartnership() const {
    return m_nCouple >= 0 ? GetCouple(m_nCouple).partnership : nullptr;
}

CPerson* CCouplePageData::GetCurrentPartner() const {
    return m_nCouple >= 0 ? GetCouple(m_nCouple).partner : nullptr;
}

std::wstring CCouplePageData::GetPartnerName() const {
    return PartnerNameText(GetCurrentPartner());
}

std::wstring CCouplePageData::GetPartnerCaption() const {
    CPerson* partner = GetCurrentPartner();
    return partner ? partner->GetCaption() : std::wstring();
}

std::wstring CCouplePageData::GetPartnerPicture() const {
    return PartnerPictureLink(Family(), GetCurrentPartner());
}
