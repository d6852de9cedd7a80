/*
 * Holds the fields of a media dialog and moves them to and from the owner's media records.
 * ShowEntry fills the fields from the current record; Add and Update check them, bring the file
 * into the album and write them back through StoreEntry. m_nCurrent indexes the whole list,
 * deleted records included, while the dialog counts live ones, so two methods convert between the
 * numberings. m_bSaveMedia is 0 while the entry has unsaved edits, and m_bChanged records that
 * something was stored or deleted. SetData has to come before Init, which shows the first live
 * medium.
 */
#include "dialogs/core/attachments/CMediaDialogData.h"

#include "dialogs/core/attachments/AttachmentStaging.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CMultimedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/MediaKinds.h"
#include "model/base/TextComparison.h"
#include "model/dates/CDate.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventF.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/core/UserInterface.h"
#include "platform/files/MediaHelpers.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/TextHelpers.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilyEdit.h"

#include <algorithm>

namespace {

// A format with %s places filled in order.
std::wstring Fill(int id, std::initializer_list<std::wstring> values) {
    std::wstring text = LoadLocalizedFormat(id);
    std::size_t from = 0;
    for (const std::wstring& value : values) {
        const auto at = text.find(L"%s", from);
        if (at == std::wstring::npos)
            break;
        text.replace(at, 2, value);
        // The search goes on behind the inserted value, so a "%s" inside a file name is not taken
        // for the next place. Filling "%s: %s" with "a%s" and "b" gives "a%s: b". Surplus values
        // are ignored.
        from = at + value.size();
    }
    return text;
}

} // namespace

// Entries count from 0, while the kinds stored in the records count from 1; an entry outside the
// list gives 0.
int CMediaDialogData::KindTextId(int entry) {
    static const int ids[KIND_COUNT] = {TextId::Picture, TextId::Video, TextId::Audio, TextId::Document};
    return entry >= 0 && entry < KIND_COUNT ? ids[entry] : 0;
}

void CMediaDialogData::SetData(CPerson* owner, const std::wstring& caption, const std::wstring& name,
                               const std::wstring& object, int objectType, int objectID,
                               AttachmentArray* media, int kind) {
    m_pOwner = owner;
    m_strCaption = caption;
    m_strName = name;
    m_strObject = object;
    m_nObjectType = objectType;
    m_nObjectID = objectID;
    m_pMedias = media;
    // A kind within 1 to KIND_COUNT fixes the kind for the whole dialog; another value lets the
    // user choose. Kind 3 gives entry 2, Audio, with the list disabled; kind 0 enables it and
    // starts at entry 0.
    m_bKindListEnabled = kind < 1 || kind > KIND_COUNT;
    m_nKind = m_bKindListEnabled ? 0 : kind - 1;
}

std::vector<CMedia*> CMediaDialogData::LiveMedia() const {
    std::vector<CMedia*> live;
    if (m_pMedias)
        for (IFamilyObject* record : *m_pMedias)
            if (record && record->IsLive())
                live.push_back(static_cast<CMedia*>(record));
    return live;
}

int CMediaDialogData::GetVisibleIndex(int listIndex) const {
    if (!m_pMedias || listIndex < 0 || listIndex >= static_cast<int>(m_pMedias->size()))
        return -1;
    // Counts the live records up to and including listIndex. In a list of live, deleted, live,
    // index 2 gives 1. A deleted record gets the number of the live one before it, or -1 when
    // there is none.
    int visible = -1;
    for (int n = 0; n <= listIndex; ++n)
        if ((*m_pMedias)[static_cast<std::size_t>(n)]->IsLive())
            ++visible;
    return visible;
}

int CMediaDialogData::ListIndexOfVisible(int visible) const {
    if (!m_pMedias || visible < 0)
        return -1;
    for (std::size_t n = 0; n < m_pMedias->size(); ++n)
        if ((*m_pMedias)[n]->IsLive() && visible-- == 0)
            return static_cast<int>(n);
    return -1;
}

CMedia* CMediaDialogData::GetCurrent() const {
    if (!m_pMedias || m_nCurrent < 0 || m_nCurrent >= static_cast<int>(m_pMedias->size()))
        return nullptr;
    auto* medium = static_cast<CMedia*>((*m_pMedias)[static_cast<std::size_t>(m_nCurrent)]);
    // A deleted record can stay in the list, so a valid index is not enough to have a current
    // medium.
    return medium->IsLive() ? medium : nullptr;
}

void CMediaDialogData::Init() {
    m_nCurrent = ListIndexOfVisible(0);
    ShowEntry(m_nCurrent);
}

void CMediaDialogData::ShowEntry(int listIndex) {
    m_nCurrent = listIndex;
    if (const CMedia* medium = GetCurrent()) {
        m_strLink = medium->GetLink();
        const int kind = MediaKindFromText(medium->GetFormat());
        // A format without a matching list entry gives -1, which StoreEntry and HeaderPicture
        // handle separately.
        m_nKind = kind >= 1 && kind <= KIND_COUNT ? kind - 1 : -1;
        m_bActual = medium->m_bActual;
        m_strTitle = medium->GetTitle();
        m_strDate = medium->GetDateText();
        m_strPlace = medium->GetPlaceText();
        // The cast is harmless because TransferTime with store false does not write to the medium.
        TransferTime(const_cast<CMedia*>(medium), false);
    } else {
        // An empty link stands for a blank entry in ValidateEntry and CanClose.
        m_strLink.clear();
        m_bActual = 0;
    }
    // The fields have just been loaded, so there is nothing to save; AskSaveEntry and CanClose act
    // on 0.
    m_bSaveMedia = 1;
}

void CMediaDialogData::OnCurrentChanged(int visible) {
    ShowEntry(ListIndexOfVisible(visible));
}

void CMediaDialogData::TransferTime(CMedia* medium, bool store) {
    // The time is kept in the medium's date record, not in the medium. Without a family or a date
    // record there is nowhere to read or store it, and the field shows 00:00.
    const int dateID = medium && m_pFamily ? medium->m_nDateFromID : 0;
    if (!store) {
        m_strTime = L"00:00";
        const CDate* date = dateID ? DateToReadIn(*m_pFamily, m_pEdit, dateID) : nullptr;
        if (date && !date->GetTimeText().empty())
            m_strTime = date->GetTimeText();
        return;
    }
    // The comparison uses the reading access, so an unchanged time does not stage a working copy
    // of the date record.
    const CDate* shown = dateID ? DateToReadIn(*m_pFamily, m_pEdit, dateID) : nullptr;
    if (shown && shown->CompareTimeText(m_strTime) != 0)
        if (CDate* date = DateForChangeIn(*m_pFamily, m_pEdit, dateID)) {
            date->SetState(STATE_CHANGED);
            date->SetTimeText(m_strTime);
        }
}

bool CMediaDialogData::CheckMediaDate(const std::wstring& phrase, bool show) const {
    if (phrase.empty())
        return true;
    if (!IsValidDatePhrase(phrase.c_str())) {
        if (show)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::DateNotCorrect);
        return false;
    }
    // The birth check needs an owner with a dated birth; without one, a well-formed phrase is
    // enough. Result 2 is the case reported as a birth after the medium's date.
    if (m_pOwner) {
        const CEventF* birth = m_pOwner->GetEvent(FindEventTypeByTag(L"BIRT", OBJECT_PERSON));
        if (birth && !birth->GetDateText().empty() && CompareDatePhrases(phrase, birth->GetDateText()) == 2) {
            if (show)
                ShowMessageBox(MB_ICONEXCLAMATION,
                               Fill(TextId::BirthDateAfterDateMedium, {birth->GetDateText(), phrase}));
            return false;
        }
    }
    return true;
}

// Checks link, date and time in that order and stops at the first failure, so at most one message
// appears and m_nFocusField names the field to return to. With show false it sets the field
// silently.
bool CMediaDialogData::ValidateEntry(bool show) {
    m_nFocusField = FIELD_NONE;
    if (m_strLink.empty()) {
        // A blank entry is accepted while the owner has no live media, so an empty dialog can be
        // left.
        if (LiveMedia().empty())
            return true;
        if (show)
            ShowMessageBox(MB_ICONEXCLAMATION, L"Fill field 'Link'");
        m_nFocusField = FIELD_LINK;
        return false;
    }
    if (!IsFilePresent(m_strLink) && !IsUrlPath(m_strLink)) {
        if (show)
            ShowMessageBox(MB_ICONEXCLAMATION, Fill(TextId::FileNotFound, {m_strLink}));
        m_nFocusField = FIELD_LINK;
        return false;
    }
    if (!CheckMediaDate(m_strDate, show)) {
        m_nFocusField = FIELD_DATE;
        return false;
    }
    if (!IsValidTimeText(m_strTime)) {
        if (show)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::TimeNotCorrect);
        m_nFocusField = FIELD_TIME;
        return false;
    }
    return true;
}

CMedia* CMediaDialogData::StoreEntry(CMedia* medium) {
    bool isNew = false;
    if (!medium) {
        medium = new CMedia(1);
        // The index is taken before push_back, so it becomes the position of the new record.
        m_nCurrent = static_cast<int>(m_pMedias->size());
        m_pMedias->push_back(medium);
        medium->SetState(STATE_NEW);
        medium->SetObject(m_nObjectType, m_nObjectID);
        // DeleteCurrent uses this set to tell records made in this dialog from those that existed
        // before.
        m_created.insert(medium->m_nID);
        isNew = true;
    }
    auto changed = [&]() {
        // This helper leaves a record made above in the state it was given there.
        if (!isNew)
            medium->SetState(STATE_CHANGED);
    };
    if (!EqualTextNoCase(medium->GetLink(), m_strLink)) {
        medium->SetLink(m_strLink);
        // The format a file gave belongs to its own file.
        medium->SetFileFormat(std::wstring());
        changed();
    }
    // An entry of -1, from an unknown format, is stored as kind 4, which ShowEntry turns back into
    // entry 3, Document.
    const int kind = m_nKind >= 0 && m_nKind < KIND_COUNT ? KindOfEntry(m_nKind) : 4;
    medium->SetFormat(MediaKindToText(kind));
    if (medium->m_nKind != kind) {
        medium->m_nKind = kind;
        medium->SetState(STATE_CHANGED);
    }
    if ((m_bActual != 0) != (medium->m_bActual != 0)) {
        // The flag is set through the whole list and by kind, so the medium's kind has to be
        // settled first.
        SetActualMediaInArray(medium, m_bActual, *m_pMedias, kind);
        changed();
    }
    if (!EqualTextNoCase(medium->GetTitle(), m_strTitle)) {
        medium->SetTitle(m_strTitle);
        changed();
    }
    if (!EqualTextNoCase(medium->GetDateText(), m_strDate)) {
        changed();
        medium->SetDateText(m_strDate.c_str());
        // The date records are made from the date text, so the text must be set before this call.
        if (m_pFamily)
            SetMediumDatesIn(*m_pFamily, m_pEdit, *medium);
    }
    // Comes after the date, because the call above may have given the medium new date records and
    // the time has to go into the current one.
    TransferTime(medium, true);
    if (!EqualTextNoCase(medium->GetPlaceText(), m_strPlace)) {
        changed();
        medium->SetPlaceText(m_strPlace.c_str());
        if (m_pFamily)
            m_pFamily->SetMediaAddress(medium);
    }
    m_bChanged = 1;
    return medium;
}

// Callers run ValidateEntry first, so a link that is not an address names a file that is present.
// The new path replaces the field's text; StoreEntry then writes it to the record.
void CMediaDialogData::TakeLinkIntoAlbum(const CMedia* medium) {
    // A file typed into the link field goes into the album as one chosen with "..." does (the
    // album's own copy comes back unchanged); an unchanged link and an address stay as they are.
    // When the user refuses to replace a file of that name in the album, the typed file is kept.
    if ((medium && EqualTextNoCase(medium->GetLink(), m_strLink)) || IsUrlPath(m_strLink))
        return;
    const std::wstring copied = CopyMediaToAlbum(m_strLink);
    if (!copied.empty())
        m_strLink = copied;
}

bool CMediaDialogData::Add() {
    if (!m_pMedias || !ValidateEntry(true))
        return false;
    // The album path has to be known before the duplicate test, because the stored links it is
    // compared with have gone through the same step.
    TakeLinkIntoAlbum(nullptr);
    // One thumbnail per medium: a second medium of the same file would leave the thumbnails and
    // the media out of step.
    for (const CMedia* medium : LiveMedia())
        if (EqualTextNoCase(medium->GetLink(), m_strLink)) {
            ShowMessageBox(MB_ICONEXCLAMATION, Fill(TextId::MediaAlreadyAttached, {m_strLink}));
            m_nFocusField = FIELD_LINK;
            return false;
        }
    m_bSaveMedia = 1;
    StoreEntry(nullptr);
    return true;
}

bool CMediaDialogData::Update() {
    CMedia* medium = GetCurrent();
    if (!medium || !ValidateEntry(true))
        return false;
    // Needs the medium's old link to see whether the field changed, so it must run before
    // StoreEntry overwrites that link.
    TakeLinkIntoAlbum(medium);
    StoreEntry(medium);
    m_bSaveMedia = 1;
    return true;
}

bool CMediaDialogData::DeleteCurrent() {
    CMedia* medium = GetCurrent();
    if (!medium)
        return false;
    if (ShowMessageBox(MB_YESNO, Fill(TextId::AskDeleteMedium, {medium->GetLink()})) != IDYES)
        return false;
    const int index = m_nCurrent;
    // A medium made in this dialog leaves the list and is destroyed, after its own attachments are
    // dropped by its identifier. One that existed before stays in the list, marked as deleted.
    if (m_created.count(medium->m_nID)) {
        if (m_pFamily)
            DropAttachmentsOfOwner(*m_pFamily, OBJECT_MEDIA, medium->m_nID, m_pEdit);
        m_pMedias->erase(m_pMedias->begin() + index);
        delete medium;
    } else {
        medium->SetState(STATE_DELETED);
    }
    // The next live medium (now at the index when the deleted one left the list), else the last
    // live one before it.
    int next = -1;
    for (int n = index; n < static_cast<int>(m_pMedias->size()) && next < 0; ++n)
        if ((*m_pMedias)[static_cast<std::size_t>(n)]->IsLive())
            next = n;
    // Erasing the last of three media at index 2 leaves two, so the search back starts at min(2,
    // 2) - 1 = 1. With a marked record the size stays 3 and the start is 1 as well. The loop does
    // not run when a later medium was found.
    for (int n = std::min(index, static_cast<int>(m_pMedias->size())) - 1; n >= 0 && next < 0; --n)
        if ((*m_pMedias)[static_cast<std::size_t>(n)]->IsLive())
            next = n;
    m_bChanged = 1;
    ShowEntry(next);
    return true;
}

bool CMediaDialogData::SaveEntry() {
    if (!ValidateEntry(true))
        return false;
    // The check above returns on a bad entry, so its message does not appear a second time from
    // Update or Add.
    return GetCurrent() ? Update() : Add();
}

bool CMediaDialogData::AskSaveEntry() {
    // Returns false only when the user wants to save and the entry cannot be saved. After No, the
    // flag is set back to 1, so the same edit is not asked about again.
    if (m_bSaveMedia == 0 &&
        ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SaveMediumQuestion) == IDYES && !SaveEntry())
        return false;
    m_bSaveMedia = 1;
    return true;
}

bool CMediaDialogData::CanClose() {
    if (m_strLink.empty())
        return true;
    // Closing saves a pending entry without asking; a failed check keeps the dialog open.
    if (m_bSaveMedia == 0 && !SaveEntry())
        return false;
    if (!m_pFamily)
        return true;
    AttachmentArray all;
    m_pFamily->m_Multimedia.GetAllMedia(all);
    std::vector<CMedia*> others;
    for (IFamilyObject* record : all) {
        auto* medium = static_cast<CMedia*>(record);
        if (m_pEdit)
            medium = &m_pEdit->Stage(*medium);
        if (medium->GetObjectID() != m_nObjectID && EqualTextNoCase(medium->GetLink(), m_strLink) &&
            (!EqualTextNoCase(medium->GetTitle(), m_strTitle) ||
             !EqualTextNoCase(medium->GetDateText(), m_strDate) ||
             !EqualTextNoCase(medium->GetPlaceText(), m_strPlace)))
            others.push_back(medium);
    }
    // Other owners' media of the same file keep their own title, date and place unless the user
    // wants them to share these; then their date and place records are made as for this one.
    if (others.empty() || ShowMessageBox(MB_YESNO | MB_ICONQUESTION,
                                         Fill(TextId::MediaGiveOthersSameDetails, {m_strLink})) != IDYES)
        return true;
    for (CMedia* medium : others) {
        medium->SetTitle(m_strTitle);
        medium->SetDateText(m_strDate.c_str());
        medium->SetPlaceText(m_strPlace.c_str());
        // As in StoreEntry, the date and place texts are set first, because the records are made
        // from them.
        SetMediumDatesIn(*m_pFamily, m_pEdit, *medium);
        m_pFamily->SetMediaAddress(medium);
        medium->SetState(STATE_CHANGED);
    }
    return true;
}

bool CMediaDialogData::CanCancel() {
    // The question comes up only when something was changed and the shown entry is not saved.
    return m_bChanged == 0 || m_bSaveMedia == 1 || AskSaveEntry();
}

void CMediaDialogData::OnFileChosen(const std::wstring& path) {
    if (path.empty() || EqualTextNoCase(path, m_strLink))
        return;
    m_strLink = path;
    // A kind fixed by SetData is not replaced by the file's own. Otherwise a file of kind 2
    // selects entry 1, Video, and an unrecognised one leaves the selection alone.
    if (m_bKindListEnabled) {
        const int kind = GetMediaKind(path);
        if (kind >= 1 && kind <= KIND_COUNT)
            m_nKind = kind - 1;
    }
    OnFieldEdited();
}

// Returns true only when the field took a new phrase; an empty phrase clears the date without a
// check.
bool CMediaDialogData::OnDateChosen(const std::wstring& phrase) {
    if (EqualTextNoCase(phrase, m_strDate))
        return false;
    if (!phrase.empty() && !CheckMediaDate(phrase, true))
        return false;
    m_strDate = phrase;
    OnFieldEdited();
    return true;
}

int CMediaDialogData::CountOfCurrent(EAttachmentKind kind) const {
    const CMedia* medium = GetCurrent();
    return medium && m_pFamily ? CountAttachments(*m_pFamily, kind, OBJECT_MEDIA, medium->m_nID, m_pEdit) : 0;
}

AttachmentDialogOutcome CMediaDialogData::EditAttachments(EAttachmentKind kind,
                                                          const AttachmentDialogRunner& runner) {
    CMedia* medium = GetCurrent();
    if (!medium || !m_pFamily)
        return {};
    AttachmentDialogRequest request;
    request.caption = LoadLocalizedString(kind == EAttachmentKind::Notes ? TextId::MediumNotesCaption
                                                                         : TextId::MediumSourcesCaption);
    // The header number counts live media from 1: if one deleted record precedes the medium at
    // list index 2, GetVisibleIndex gives 1 and the header shows 2.
    request.name = LoadLocalizedString(TextId::MediaCountCaption) + L" " +
                   std::to_wstring(GetVisibleIndex(m_nCurrent) + 1);
    request.objectType = OBJECT_MEDIA;
    request.objectID = medium->m_nID;
    // Passing the edit on lets the inner dialog stage in the same place, and RunEdit undoes its
    // part when it does not end with OK.
    request.edit = m_pEdit;
    const AttachmentDialogOutcome outcome = RunAttachmentDialog(*m_pFamily, kind, request, runner);
    // A change to a medium's notes or sources counts as a change of this dialog too, so CanCancel
    // takes it into account.
    if (outcome.ok && outcome.changed)
        m_bChanged = 1;
    return outcome;
}

std::wstring CMediaDialogData::BuildInfoText(const std::wstring& title, const std::wstring& date,
                                             const std::wstring& place) const {
    // Each filled line brings its own line break, so empty fields leave no gap and BuildMediumInfo
    // can append the note directly.
    std::wstring text;
    if (!title.empty())
        text += Fill(TextId::TitleLine, {title}) + L"\n";
    if (!date.empty())
        text += Fill(TextId::DateLine, {date}) + L"\n";
    if (!place.empty())
        text += Fill(TextId::PlaceLine, {place}) + L"\n";
    return text;
}

std::wstring CMediaDialogData::BuildMediumInfo(const CMedia& medium) const {
    std::wstring text = BuildInfoText(medium.GetTitle(), medium.GetDateText(), medium.GetPlaceText());
    if (m_pFamily) {
        const std::vector<const IFamilyObject*> notes =
            ReadAttachments(*m_pFamily, EAttachmentKind::Notes, OBJECT_MEDIA, medium.m_nID, m_pEdit);
        if (!notes.empty()) {
            // Uses the first live note, with the text as the edit has it, so changes not yet
            // applied show up.
            const auto* note = static_cast<const CNote*>(notes.front());
            if (!note->GetTextUtf8().empty())
                text += GetTextLines(note->GetText(), 0, 3) + L"\n";
        }
    }
    return text;
}

int CMediaDialogData::HeaderPicture() const {
    static const int icons[KIND_COUNT] = {237, 243, 244, 245};
    // When the user may choose the kind, or it is unknown, the header keeps the picture of entry 0
    // and does not follow the selection.
    if (m_bKindListEnabled || m_nKind < 0 || m_nKind >= KIND_COUNT)
        return 237;
    return icons[m_nKind];
}
