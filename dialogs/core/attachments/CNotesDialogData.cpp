/*
 * Carries an owner's first note between its record and the dialog's two fields. SetData hands over
 * the caller's list, Load copies text and submitter name out of the first entry, and Store writes
 * the accepted values back into the same record. Submitters are held by id, so both directions go
 * through the staging helpers with m_pEdit, which has to be set before either call. Store reports
 * through m_bNotesChanged, which nothing here resets.
 */
#include "dialogs/core/attachments/CNotesDialogData.h"

#include "dialogs/core/attachments/AttachmentStaging.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSubmitter.h"
#include "model/family/CFamily.h"

void CNotesDialogData::SetData(const std::wstring& caption, const std::wstring& name,
                               const std::wstring& object, int objectType, int objectID,
                               AttachmentArray* notes) {
    m_strCaption = caption;
    m_strName = name;
    m_strObject = object;
    m_nObjectType = objectType;
    m_nObjectID = objectID;
    m_pNotes = notes;
}

void CNotesDialogData::Load(CFamily* family) {
    m_strText.clear();
    m_strSubmitter.clear();
    // The fields are emptied first, so an empty list or a null first entry leaves them blank
    // instead of showing the previous note.
    if (!m_pNotes || m_pNotes->empty() || !(*m_pNotes)[0])
        return;
    const auto* note = static_cast<const CNote*>((*m_pNotes)[0]);
    if (note->HasText())
        m_strText = note->GetText();
    if (note->m_nSubmitterID != 0 && family)
        if (const CSubmitter* submitter = FindSubmitterIn(*family, m_pEdit, note->m_nSubmitterID))
            if (submitter->GetName())
                m_strSubmitter = submitter->GetName();
}

CNote* CNotesDialogData::Store(CFamily* family, const std::wstring& text, const std::wstring& submitter) {
    if (!m_pNotes)
        return nullptr;
    // Either value alone is enough to make a record, while OK on a blank dialog leaves the list
    // empty.
    if (m_pNotes->empty()) {
        if (text.empty() && submitter.empty())
            return nullptr;
        auto* created = new CNote(1);
        created->SetState(STATE_NEW);
        created->SetObject(m_nObjectType, m_nObjectID);
        m_pNotes->push_back(created);
    }
    auto* note = static_cast<CNote*>((*m_pNotes)[0]);

    const std::wstring old = note->GetText();
    // Only a text that was there before counts as emptied: "abc" to "" ends as deleted, "" to ""
    // does not.
    const bool emptied = text.empty() && !old.empty();
    if (text != old) {
        note->SetState(text.empty() ? STATE_DELETED : STATE_CHANGED);
        m_bNotesChanged = 1;
        note->SetText(text.c_str());
    }

    if (submitter.empty()) {
        if (note->m_nSubmitterID != 0) {
            note->SetState(STATE_CHANGED);
            m_bNotesChanged = 1;
        }
        note->m_nSubmitterID = 0;
    } else if (family) {
        bool created = false;
        if (const CSubmitter* found = FindOrAddSubmitterIn(*family, m_pEdit, submitter, created)) {
            if (created)
                m_bNotesChanged = 1;
            // Ids are compared, not names, so typing the present submitter's name in another case
            // does not mark the note changed.
            if (note->m_nSubmitterID != found->m_nID) {
                note->SetState(STATE_CHANGED);
                m_bNotesChanged = 1;
            }
            note->m_nSubmitterID = found->m_nID;
        }
    }
    // A note without its text is gone, even when a new submitter was given to it in the same
    // step: the submitter alone would otherwise bring back an empty note.
    if (emptied)
        note->SetState(STATE_DELETED);
    return note;
}
