/*
 * Chooses, for submitters and media dates, between the family and an edit laid over it. Without an
 * edit each function goes straight to the family. With one, lookups by identifier try the edit's
 * new records before the family's, and additions are made in the edit.
 */
#include "dialogs/core/attachments/AttachmentStaging.h"

#include "model/attachments/CMedia.h"
#include "model/attachments/CSubmitter.h"
#include "model/base/TextComparison.h"
#include "model/dates/CDate.h"
#include "model/family/CFamily.h"
#include "session/family/CFamilyEdit.h"

const CSubmitter* FindSubmitterIn(CFamily& family, const CFamilyEdit* edit, int id) {
    if (id == 0)
        return nullptr;
    if (edit)
        if (IFamilyObject* made = edit->FindNewRecord(family.m_Submitters, id))
            return made->IsLive() ? static_cast<const CSubmitter*>(made) : nullptr;
    return family.GetSubmitterByID(id);
}

const CSubmitter* FindOrAddSubmitterIn(CFamily& family, CFamilyEdit* edit, const std::wstring& name,
                                       bool& created) {
    created = false;
    if (!edit) {
        int added = 0;
        const CSubmitter* submitter = family.FindOrAddSubmitter(name, 1, added);
        created = added != 0;
        return submitter;
    }
    // The family's submitters come first, then those made earlier in this edit, so typing a new
    // name twice does not create two records.
    if (const CSubmitter* found = family.m_Submitters.FindByName(name, true))
        return found;
    IFamilyGroup::ObjectArray made;
    edit->CollectNew(
        family.m_Submitters,
        [&name](const IFamilyObject& record) {
            const wchar_t* own = static_cast<const CSubmitter&>(record).GetName();
            return record.IsLive() && EqualTextNoCase(own ? own : L"", name.c_str());
        },
        made);
    if (!made.empty())
        return static_cast<const CSubmitter*>(made.front());
    auto& submitter = edit->NewRecord<CSubmitter>(family.m_Submitters);
    submitter.SetName(name.c_str());
    created = true;
    return &submitter;
}

CDate* DateForChangeIn(CFamily& family, CFamilyEdit* edit, int id) {
    if (!edit)
        return family.GetDateByID(id);
    // Staging gives a working copy that may be written to. One already deleted in the edit is
    // reported as null.
    CDate* date = edit->StageByID<CDate>(family.m_Dates, id);
    return date && date->IsLive() ? date : nullptr;
}

const CDate* DateToReadIn(CFamily& family, const CFamilyEdit* edit, int id) {
    if (!edit)
        return family.GetDateByID(id);
    if (id == 0)
        return nullptr;
    if (IFamilyObject* made = edit->FindNewRecord(family.m_Dates, id))
        return made->IsLive() ? static_cast<const CDate*>(made) : nullptr;
    const CDate* date = family.GetDateByID(id);
    if (!date)
        return nullptr;
    // The family's record only proves that the date exists; the content and the liveness come from
    // the edit's version.
    const CDate& read = edit->Read(*date);
    return read.IsLive() ? &read : nullptr;
}

void SetMediumDatesIn(CFamily& family, CFamilyEdit* edit, CMedia& medium) {
    if (!edit) {
        family.SetMediaDates(&medium);
        return;
    }
    // The callback supplies the date records, so those it makes belong to the edit and not to the
    // family.
    family.SetMediaDates(&medium, [&family, edit]() -> CDate& { return edit->NewRecord<CDate>(family.m_Dates); });
}
