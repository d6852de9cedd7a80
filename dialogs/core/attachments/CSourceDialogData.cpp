/*
 * Keeps a list of sources, the rows shown for it and one entry form in step. FillSourceList builds
 * m_rows from the live records and ShowSource copies the current one into the form; Add and Update
 * check the form with VerifyData and write it back through StoreSource. An edit sets m_bSaveSource
 * to 0, and a row change by click or key, or closing, first passes through AskSaveSource to settle
 * it. SetData, SetEdit and SetEvent belong before FillSourceList, because filling already reads
 * the list, the edit and the event.
 */
#include "dialogs/core/attachments/CSourceDialogData.h"

#include "dialogs/core/attachments/AttachmentStaging.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CSubmitter.h"
#include "model/base/TextComparison.h"
#include "model/base/TextFormat.h"
#include "model/events/CEventF.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"

#include <algorithm>

namespace {

std::wstring Format(int id, int value) {
    std::wstring format = LoadLocalizedFormat(id);
    // A text without "%i" comes back unchanged, so a translation that leaves out the number still
    // works.
    const auto at = format.find(L"%i");
    if (at != std::wstring::npos)
        format.replace(at, 2, std::to_wstring(value));
    return format;
}

// The format of the text with each "%s" in turn replaced by a value.
std::wstring FormatTexts(int id, std::initializer_list<std::wstring> values) {
    return FormatWithTexts(LoadLocalizedFormat(id), values);
}

// A text of several lines on one line.
std::wstring OneLine(std::wstring text) {
    // Each break character becomes one space, so a CR LF pair leaves two.
    for (wchar_t& c : text)
        if (c == L'\n' || c == L'\r')
            c = L' ';
    return text;
}

} // namespace

std::wstring SourceListText(const CSource& source) {
    const std::wstring page = OneLine(source.GetPage());
    return page.empty() ? source.GetTitle() : FormatTexts(TextId::SourceWithPage, {source.GetTitle(), page});
}

std::wstring CitationText(const CSource& source) {
    const CCitation citation = source.GetCitation();
    // The table points into the local citation, which therefore has to outlive the loop; its order
    // is the order of the parts in the line.
    const std::pair<int, const std::wstring*> parts[] = {{TextId::CitationPage, &citation.page},
                                                         {TextId::CitationQuality, &citation.quality},
                                                         {TextId::CitationDate, &citation.date},
                                                         {TextId::CitationText, &citation.text},
                                                         {TextId::CitationNote, &citation.note}};
    std::wstring text;
    for (const auto& [id, value] : parts) {
        // Empty parts are skipped before the separator is added, so a citation with just a page
        // and a note gets a single "; " between them.
        if (value->empty())
            continue;
        if (!text.empty())
            text += L"; ";
        text += FormatTexts(id, {OneLine(*value)});
    }
    return text;
}

void CSourceDialogData::SetData(const std::wstring& caption, const std::wstring& name,
                                const std::wstring& object, int objectType, int objectID,
                                AttachmentArray* sources) {
    m_strCaption = caption;
    m_strName = name;
    m_strObject = object;
    m_nObjectType = objectType;
    m_nObjectID = objectID;
    m_pSources = sources;
}

void CSourceDialogData::SetEvent(CEventF* event, int objectType) {
    m_pEvent = event;
    m_nEventObjectType = objectType;
}

// Any row out of range, including the -1 that stands for no current row, gives null; callers rely
// on this instead of checking the index themselves.
CSource* CSourceDialogData::GetRowSource(int row) const {
    return row >= 0 && row < GetRowCount() ? m_rows[static_cast<std::size_t>(row)] : nullptr;
}

std::wstring CSourceDialogData::GetRowTitle(int row) const {
    const CSource* source = GetRowSource(row);
    return source ? SourceListText(*source) : std::wstring();
}

// Null and deleted records get no row, so a row number is not an index into m_pSources: with the
// first of three records deleted, row 0 is the second record. The rows borrow the list's pointers
// and own nothing.
void CSourceDialogData::FillSourceList() {
    m_rows.clear();
    if (m_pSources)
        for (IFamilyObject* record : *m_pSources)
            if (record && record->IsLive())
                m_rows.push_back(static_cast<CSource*>(record));
    m_nCurrent = m_rows.empty() ? -1 : 0;
    ShowSource(m_nCurrent);
}

void CSourceDialogData::ShowSource(int row) {
    // The noted-by field is emptied for every source, so that the name shown for one source is
    // never stored as the submitter of the next.
    m_strNotedBy.clear();
    if (const CSource* source = GetRowSource(row)) {
        m_strTitle = source->GetTitle();
        m_strShortTitle = source->GetShortTitle();
        m_strAuthor = source->GetAuthor();
        m_strPublisher = source->GetPublisher();
        m_strAgency = source->GetAgency();
        m_strText = source->GetText();
        m_strCitation = CitationText(*source);
        if (source->m_nSubmitterID != 0 && m_pFamily)
            if (const CSubmitter* submitter = FindSubmitterIn(*m_pFamily, m_pEdit, source->m_nSubmitterID))
                if (submitter->GetName())
                    m_strNotedBy = submitter->GetName();
    } else {
        m_strTitle.clear();
        m_strShortTitle.clear();
        m_strAuthor.clear();
        m_strPublisher.clear();
        m_strAgency.clear();
        m_strText.clear();
        m_strCitation.clear();
    }
    // The event fills just the fields the source left empty, and it does so without a row too, so
    // the form for a first source starts with the event's submitter and comment. These values
    // reach a source when the form is stored.
    if (m_pEvent && m_nEventObjectType == OBJECT_EVENT) {
        if (m_strNotedBy.empty() && m_pEvent->submitter_id != 0 && m_pFamily)
            if (const CSubmitter* submitter = FindSubmitterIn(*m_pFamily, m_pEdit, m_pEvent->submitter_id))
                if (submitter->GetName())
                    m_strNotedBy = submitter->GetName();
        if (m_strAgency.empty() && m_pEvent->GetComment())
            m_strAgency = m_pEvent->GetComment();
    }
    // Filling the form is not an edit; without this reset the next row change would ask to save
    // values nobody typed.
    m_bSaveSource = 1;
}

void CSourceDialogData::OnFieldEdited(EField field) {
    m_bSaveSource = 0;
    if (field == FIELD_NOTED_BY)
        m_bChanged = 1;
}

void CSourceDialogData::OnTitlePicked(const std::wstring& title) {
    m_strTitle = title;
    m_bSaveSource = 0;
    m_bChanged = 1;
}

bool CSourceDialogData::VerifyData(bool report) {
    // Cleared on every check, so that the field of an earlier failure does not keep the focus.
    m_nFocusField = -1;
    if (m_strTitle.empty() && !m_rows.empty()) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::FillSourceTitle);
        m_nFocusField = FIELD_TITLE;
        return false;
    }
    return true;
}

// Writes the form into the given source, or into a new one for null. A new one goes into
// m_pSources here, but its row is left to the caller, which must also have made sure that the list
// exists.
CSource* CSourceDialogData::StoreSource(CSource* source) {
    if (!source) {
        source = new CSource(1);
        m_pSources->push_back(source);
        source->SetState(STATE_NEW);
        source->SetObject(m_nObjectType, m_nObjectID);
        // The id is remembered because DeleteSource destroys the records made here and merely
        // marks the others.
        m_created.insert(source->m_nID);
    }
    // Read before the text below can call SetState, since the submitter step still depends on it.
    const bool isNew = source->GetState() == STATE_NEW;
    source->SetAgency(m_strAgency);
    source->SetAuthor(m_strAuthor);
    source->SetPublisher(m_strPublisher);
    source->SetShortTitle(m_strShortTitle);
    source->SetTitle(m_strTitle);
    if (source->GetText() != m_strText) {
        source->SetState(STATE_CHANGED);
        source->SetText(m_strText);
    }
    bool keep = false;
    // When the field still names the present submitter, in whatever case, the id stays and no
    // lookup by name takes place: "anna" keeps the submitter "Anna".
    if (!isNew && source->m_nSubmitterID != 0 && m_pFamily)
        if (const CSubmitter* submitter = FindSubmitterIn(*m_pFamily, m_pEdit, source->m_nSubmitterID))
            keep = EqualTextNoCase(submitter->GetName() ? submitter->GetName() : L"", m_strNotedBy);
    if (!keep) {
        // An emptied noted-by field ends here as id 0, which means no submitter.
        int id = 0;
        if (!m_strNotedBy.empty() && m_pFamily) {
            bool created = false;
            if (const CSubmitter* submitter = FindOrAddSubmitterIn(*m_pFamily, m_pEdit, m_strNotedBy, created))
                id = submitter->m_nID;
        }
        source->m_nSubmitterID = id;
    }
    m_bChanged = 1;
    return source;
}

bool CSourceDialogData::Add() {
    if (!m_pSources || !VerifyData(true))
        return false;
    CSource* source = StoreSource(nullptr);
    // StoreSource has put the record at the end of the list, so adding the row at the end keeps
    // both in the same order.
    m_rows.push_back(source);
    m_nCurrent = GetRowCount() - 1;
    m_bSaveSource = 1;
    m_bChanged = 1;
    return true;
}

bool CSourceDialogData::Update() {
    if (!VerifyData(true))
        return false;
    // The title check passes on an empty list, so there the user is told that no source is
    // selected, not that the title is missing.
    CSource* source = GetRowSource(m_nCurrent);
    if (!source) {
        ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::NoSourceSelected);
        return false;
    }
    // StoreSource itself calls SetState just for a changed text; marking the source here covers an
    // update of the other fields alone.
    source->SetState(STATE_CHANGED);
    StoreSource(source);
    m_bSaveSource = 1;
    m_bChanged = 1;
    return true;
}

bool CSourceDialogData::DeleteSelected() {
    if (m_nCurrent < 0 || m_rows.empty()) {
        ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::NoSourceSelected);
        return false;
    }
    const bool deleted = DeleteSource(m_nCurrent);
    m_bChanged = 1;
    return deleted;
}

bool CSourceDialogData::DeleteSource(int row) {
    CSource* source = GetRowSource(row);
    if (!source)
        return false;
    // The question uses the number shown in the list, one above the index: row 0 is asked about as
    // 1.
    if (ShowMessageBox(MB_YESNO, Format(TextId::DeleteSourceQuestion, row + 1)) != IDYES)
        return false;
    if (m_created.count(source->m_nID)) {
        // Its notes and media are in the family already (their dialogs hand them over at once);
        // they go with it.
        if (m_pFamily)
            DropAttachmentsOfOwner(*m_pFamily, OBJECT_SOURCE, source->m_nID, m_pEdit);
        // The attachments are dropped first because they are found by the source's id, and the
        // pointer leaves the list before the record is freed. The find must succeed, which holds
        // as long as every row's record is still in m_pSources.
        m_pSources->erase(std::find(m_pSources->begin(), m_pSources->end(), source));
        delete source;
    } else {
        source->SetState(STATE_DELETED);
    }
    m_rows.erase(m_rows.begin() + row);
    // The following source moves up into the same row: deleting row 0 of three leaves 0 current,
    // while deleting row 2 steps back to 1, and deleting the last one left gives -1.
    int next = row;
    if (!m_rows.empty() && next >= GetRowCount())
        next = GetRowCount() - 1;
    m_nCurrent = m_rows.empty() ? -1 : next;
    ShowSource(m_nCurrent);
    return true;
}

bool CSourceDialogData::DoUpdate() {
    if (!VerifyData(true))
        return false;
    // Without a current row, the form can only be meant as a new source.
    return m_nCurrent == -1 ? Add() : Update();
}

bool CSourceDialogData::AskSaveSource() {
    // The order of the conditions matters: the question appears for a pending entry alone, and
    // DoUpdate runs on Yes alone. False therefore means that the user wanted to save and the store
    // failed; after No the entry counts as settled.
    if (m_bSaveSource == 0 &&
        ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SaveSourceQuestion) == IDYES && !DoUpdate())
        return false;
    m_bSaveSource = 1;
    return true;
}

bool CSourceDialogData::ClickRow(int row) {
    if (row < 0 || row >= GetRowCount())
        return false;
    if (m_bSaveSource == 0 && !AskSaveSource())
        return false;
    // Compared after the save, which may have added a source and made it current. Since Add
    // appends, the clicked row still means the same source.
    if (row != m_nCurrent) {
        m_nCurrent = row;
        ShowSource(row);
    }
    return true;
}

bool CSourceDialogData::KeyDown(EListKey key, int rowsPerPage) {
    // Deletion comes before the save question: a confirmed one reloads the form and leaves nothing
    // pending, while after a refusal a pending entry is still asked about.
    if (key == EListKey::Delete && m_nCurrent >= 0) {
        DeleteSource(m_nCurrent);
        m_bChanged = 1;
    }
    if (m_bSaveSource == 0 && !AskSaveSource())
        return false;
    // Worked out after the save, because Add can change both the current row and the row count.
    const int row = RowAfterListKey(m_nCurrent, GetRowCount(), key, rowsPerPage);
    const bool moved = row != m_nCurrent;
    m_nCurrent = row;
    // Enter reloads the row even when it stays the same; other keys leave the form alone unless
    // the row moves.
    if (row >= 0 && (moved || key == EListKey::Enter))
        ShowSource(row);
    return true;
}

bool CSourceDialogData::CanClose() {
    return m_bSaveSource == 1 || AskSaveSource();
}

int CSourceDialogData::CountOfCurrent(EAttachmentKind kind) const {
    const CSource* source = GetRowSource(m_nCurrent);
    if (!source || !m_pFamily)
        return 0;
    return CountAttachments(*m_pFamily, kind, OBJECT_SOURCE, source->m_nID, m_pEdit);
}

AttachmentDialogOutcome CSourceDialogData::EditAttachments(EAttachmentKind kind,
                                                           const AttachmentDialogRunner& runner) {
    CSource* source = GetRowSource(m_nCurrent);
    if (!source || !m_pFamily)
        return {};
    // The notes and media are tied to the source by kind and id, so the request carries these and
    // not the record itself.
    AttachmentDialogRequest request;
    request.caption = LoadLocalizedString(kind == EAttachmentKind::Notes ? TextId::SourceNotesCaption
                                                                         : TextId::SourceMediaCaption);
    request.name = LoadLocalizedString(TextId::SourcesCaption) + L" " + std::to_wstring(m_nCurrent + 1);
    request.objectType = OBJECT_SOURCE;
    request.objectID = source->m_nID;
    request.edit = m_pEdit;
    const AttachmentDialogOutcome outcome = RunAttachmentDialog(*m_pFamily, kind, request, runner);
    // A cancelled dialog, or one accepted without a change, leaves the flag as it was.
    if (outcome.ok && outcome.changed)
        m_bChanged = 1;
    return outcome;
}
