/*
 * Reads and writes the Submitters table and looks submitters up by name. FindOrAddByName builds on
 * FindByName, so that records naming the same submitter share one entry while it is live.
 */
#include "model/attachments/CSubmitters.h"

#include "model/base/TextComparison.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CRowColumns.h"
#include "model/base/FamilyTables.h"

CSubmitters::CSubmitters() : TTableGroup({"Submitters", family_tables::Submitters, "submitter_id"}, false) {}

CSubmitter* CSubmitters::ReadRow(CADORecordset& cursor) {
    int id = 0;
    if (!cursor.GetFieldInt("submitter_id", id))
        return nullptr;
    std::wstring name;
    cursor.GetFieldString("submitter", name);
    auto* submitter = new CSubmitter(0);
    submitter->SetID(id);
    submitter->SetName(name.c_str());
    return submitter;
}

bool CSubmitters::WriteRow(CRowColumns& cursor, const CSubmitter& submitter) {
    const wchar_t* name = submitter.GetName();
    // A submitter without a name has a null pointer here and is written as an empty text.
    return cursor.SetFieldInt("submitter_id", submitter.m_nID) &&
           cursor.SetFieldString("submitter", name ? name : L"");
}

CSubmitter* CSubmitters::FindByName(const std::wstring& name, bool skipDeleted) {
    // A linear search in collection order, so with two equal names the earlier one is found.
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        CSubmitter* submitter = Item(i);
        if (skipDeleted && submitter->IsDeleted())
            continue;
        if (EqualTextNoCase(submitter->GetName(), name.c_str()))
            return submitter;
    }
    return nullptr;
}

CSubmitter* CSubmitters::FindOrAddByName(const std::wstring& name, int takeNewID, int& created) {
    created = 0;
    // A deleted submitter is on its way out of the family: a record that names it would lose
    // its submitter at the next save.
    if (CSubmitter* found = FindByName(name, true))
        return found;
    // If the only "Smith" is deleted, the search above gives null and a second, live "Smith" is
    // added beside it. With takeNewID zero the new one keeps identifier 0, and the caller has to
    // give it one.
    auto* submitter = new CSubmitter(takeNewID);
    submitter->SetName(name.c_str());
    submitter->SetState(STATE_NEW);
    Add(submitter);
    created = 1;
    return submitter;
}
