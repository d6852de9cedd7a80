/*
 * Drives the media dialog's data object directly, through adding, updating, deleting, checking an
 * entry and closing with OK or Cancel. A test usually puts media into the family, opens `data` on
 * a list of them with OpenOn, sets the entry fields as typing would, and calls the operation.
 * OnFieldEdited marks the entry as pending. Questions are answered by the recording user
 * interface, so ui.Answer has to come before the call that asks.
 */
#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "dialogs/core/attachments/CMediaDialogData.h"
#include "model/attachments/CMedia.h"
#include "platform/core/FileSystemPath.h"
#include "platform/core/Utf8.h"
#include "platform/files/IDocumentFolders.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "tests/dialogs/core/attachments/AttachmentFixture.h"
#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <fstream>

namespace {

class MediaDialogTest : public AttachmentFixture {
protected:
    // Media made by Add are in the list but not in the family, so nothing else would free them;
    // those the family knows stay with it. The base class's members outlive this destructor body,
    // so `family` can still be asked.
    ~MediaDialogTest() override {
        for (IFamilyObject* record : list)
            if (!family.m_Multimedia.GetByID(record->m_nID, false))
                delete record;
    }
    // A file in the scratch folder.
    std::wstring File(const char* name) {
        const auto path = folder / name;
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before a link to it is checked.
        std::ofstream(path) << "x";
        return FromUtf8(path.string());
    }
    CMedia* Medium(const std::wstring& link, const wchar_t* format = L"pic", int objectID = kOwner) {
        auto* medium = new CMedia(1);
        medium->SetLink(link);
        medium->SetFormat(format);
        // Derived from the format text, so kind and format agree from the start.
        medium->m_nKind = MediaKindFromText(format);
        medium->SetObject(OBJECT_PERSON, objectID);
        medium->ForceState(STATE_UNCHANGED);
        family.m_Multimedia.Add(medium);
        return medium;
    }
    void OpenOn(std::initializer_list<CMedia*> media, int kind = MEDIA_KIND_ANY) {
        // Replaces the pointers without deleting the media they point to. `data` gets the address
        // of this list, so media it adds show up here.
        list.assign(media.begin(), media.end());
        data.SetData(nullptr, L"Pictures", L"Carl Berg", L"", OBJECT_PERSON, kOwner, &list, kind);
        data.Init();
    }
    // Compares only the part of the text before its first placeholder, because the shown message
    // has names or numbers filled in there. A text without a placeholder is compared whole, since
    // find then returns npos.
    bool Told(int textId) const {
        std::wstring text = LoadLocalizedFormat(textId);
        text = text.substr(0, text.find(L'%'));
        return std::any_of(ui.messages.begin(), ui.messages.end(), [&](const auto& message) {
            return message.text.find(text) != std::wstring::npos;
        });
    }

    ScratchFolder folder;
    AttachmentArray list;
    // Works on the base class's family and on `list`, so it is declared after `list` and destroyed
    // before it.
    CMediaDialogData data{&family};
};

TEST_F(MediaDialogTest, AddMakesAMediumOfTheChosenKindAndRefusesASecondOfTheSameFile) {
    OpenOn({});
    EXPECT_FALSE(data.HasCurrent());
    data.OnFileChosen(File("wedding.avi"));
    EXPECT_TRUE(data.CanAdd());
    EXPECT_FALSE(data.CanUpdate()); // no medium is current
    EXPECT_FALSE(data.Update());
    // Entry 1 of the kind list must come out as the format "vid" in the new medium.
    data.m_nKind = 1; // video keeps its kind
    ASSERT_TRUE(data.Add());
    ASSERT_EQ(list.size(), 1u);
    auto* added = static_cast<CMedia*>(list[0]);
    EXPECT_GE(added->m_nID, FIRST_FAMILY_ID);
    EXPECT_EQ(added->GetFormat(), L"vid");
    EXPECT_EQ(added->GetState(), STATE_CHANGED);
    EXPECT_TRUE(added->BelongsTo(kOwner, OBJECT_PERSON));
    EXPECT_EQ(data.m_nCurrent, 0);
    EXPECT_EQ(data.GetVisibleIndex(0), 0);

    // The link still names wedding.avi, which the list already holds, so Add has to refuse with a
    // message and leave the list at one entry.
    data.OnFieldEdited();
    EXPECT_FALSE(data.Add());
    EXPECT_TRUE(Told(32101));
    EXPECT_EQ(list.size(), 1u);

    // The format a file gave belongs to that file: another file drops it.
    added->SetFileFormat(L"AVI");
    data.OnFileChosen(File("wedding2.avi"));
    ASSERT_TRUE(data.Update());
    EXPECT_EQ(added->GetFileFormat(), L"");
}

TEST_F(MediaDialogTest, ATypedLinkGoesIntoTheAlbumAsAChosenFileDoes) {
    // The family folder and its album, lent as the open document lends them.
    struct Document : IDocumentFolders {
        std::wstring GetFamilyFolder() const override { return family; }
        bool GetSaveInAlbum() const override { return true; }
        std::wstring GetAlbumFolder() const override { return JoinPath(L"Media", family); }
        std::wstring family;
    } document;
    // Umlauts, Scandinavian letters and Japanese in folder and file names show that the
    // conversions between text and path lose nothing.
    const std::filesystem::path familyFolder = folder / PathFromText(L"Müller Sørensen 日本");
    std::filesystem::create_directories(familyFolder);
    document.family = TextFromPath(familyFolder) + L"/";
    // Declared after `document`, so it is destroyed first and does not outlive what it points to.
    TScopedRegistration<const IDocumentFolders> lent(&document);
    // Lies outside the family folder, so the file has to be copied to get into the album.
    const auto typed = folder.WriteFile(PathFromText(L"out dir/Förster ß Ørsted 日本 (2).png"), "png");
    const std::wstring inAlbum = JoinPath(L"Media/Förster ß Ørsted 日本 (2).png", document.family);

    OpenOn({});
    // Set directly, without OnFileChosen, so Add itself has to bring the file into the album and
    // rewrite the link.
    data.m_strLink = TextFromPath(typed);
    data.OnFieldEdited();
    ASSERT_TRUE(data.Add());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(static_cast<CMedia*>(list[0])->GetLink(), inAlbum);
    // Reads the copy through the new link: the file must really be there, not just the path.
    EXPECT_EQ(ReadFileBytes(PathFromText(inAlbum)), "png");

    // Updating the entry with its album link again copies nothing; a newly typed file goes in.
    data.m_strTitle = L"Hochzeit";
    ASSERT_TRUE(data.Update());
    EXPECT_EQ(static_cast<CMedia*>(list[0])->GetLink(), inAlbum);
    const auto second = folder.WriteFile("out dir/zweites.png", "second");
    data.m_strLink = TextFromPath(second);
    ASSERT_TRUE(data.Update());
    EXPECT_EQ(static_cast<CMedia*>(list[0])->GetLink(), JoinPath(L"Media/zweites.png", document.family));
}

TEST_F(MediaDialogTest, ChecksOfTheEntry) {
    const std::wstring present = File("photo.jpg");
    OpenOn({Medium(present)});
    // A message of 0 means that the case expects none to be looked for. Times run from 00:00 to
    // 23:59, so 24:00 fails on the hour and 12:60 on the minute. A failed check also names the
    // field that gets the focus.
    const struct {
        std::wstring link;
        const wchar_t* time;
        int field;
        int message;
    } cases[] = {
        {present, L"00:00", CMediaDialogData::FIELD_NONE, 0},
        {present, L"23:59", CMediaDialogData::FIELD_NONE, 0},
        {present, L"24:00", CMediaDialogData::FIELD_TIME, 1584},
        {present, L"12:60", CMediaDialogData::FIELD_TIME, 1584},
        {L"", L"00:00", CMediaDialogData::FIELD_LINK, 0},
        {present + L".gone", L"00:00", CMediaDialogData::FIELD_LINK, 1180},
    };
    for (const auto& c : cases) {
        data.m_strLink = c.link;
        data.m_strTime = c.time;
        EXPECT_EQ(data.ValidateEntry(true), c.field == CMediaDialogData::FIELD_NONE);
        EXPECT_EQ(data.m_nFocusField, c.field);
        if (c.message) {
            EXPECT_TRUE(Told(c.message));
        }
    }
    // An empty link with no medium at all passes.
    OpenOn({});
    EXPECT_TRUE(data.ValidateEntry(true));
}

TEST_F(MediaDialogTest, DeleteMakesTheNextMediumCurrentAndDropsTheAttachmentsOfANewOne) {
    CMedia* first = Medium(File("1.jpg"));
    CMedia* second = Medium(File("2.jpg"));
    CMedia* third = Medium(File("3.jpg"));
    OpenOn({first, second, third});
    data.OnCurrentChanged(1);
    ui.Answer(IDYES);
    ASSERT_TRUE(data.DeleteCurrent());
    EXPECT_EQ(second->GetState(), STATE_DELETED);
    EXPECT_EQ(data.GetCurrent(), third);
    // The deleted medium no longer counts among the visible ones, so the third medium is now at
    // visible index 1.
    EXPECT_EQ(data.GetVisibleIndex(data.m_nCurrent), 1);
    ui.Answer(IDYES);
    ASSERT_TRUE(data.DeleteCurrent());
    EXPECT_EQ(data.GetCurrent(), first); // the last one: the one before it

    data.OnFileChosen(File("new.jpg"));
    // With no medium current, Add starts a new one, as it does on an empty list.
    data.m_nCurrent = -1;
    ASSERT_TRUE(data.Add());
    CMedia* added = data.GetCurrent();
    // Kept before the deletion, so that leftover notes can be counted afterwards without reading
    // the deleted medium.
    const int addedID = added->m_nID;
    // Plays the part of the notes dialog: it puts a note into the lent list, reports a change and
    // returns true for OK.
    data.EditAttachments(EAttachmentKind::Notes, [&](const AttachmentDialogRequest& r, bool& changed) {
        auto* note = new CNote(1);
        note->SetObject(r.objectType, r.objectID);
        note->SetText(L"a note");
        note->SetState(STATE_NEW);
        r.list->push_back(note);
        changed = true;
        return true;
    });
    EXPECT_EQ(data.CountOfCurrent(EAttachmentKind::Notes), 1);
    EXPECT_NE(data.BuildMediumInfo(*added).find(L"a note"), std::wstring::npos);
    ui.Answer(IDYES);
    ASSERT_TRUE(data.DeleteCurrent());
    EXPECT_EQ(CountAttachments(family, EAttachmentKind::Notes, OBJECT_MEDIA, addedID), 0);
    // A medium that was never in the family leaves the list altogether, whereas the stored one
    // above was only marked as deleted.
    EXPECT_EQ(std::count(list.begin(), list.end(), added), 0);
    ui.Answer(IDYES);
    ASSERT_TRUE(data.DeleteCurrent());
    EXPECT_FALSE(data.HasCurrent());
    EXPECT_EQ(data.m_strLink, L"");
}

TEST_F(MediaDialogTest, OkLeavesOtherOwnersMediaOfTheFileAloneUnlessAsked) {
    const std::wstring file = File("shared.jpg");
    CMedia* mine = Medium(file);
    // Same file, but owned by person 1600 and not in the dialog's list; OK still has to find it
    // through the family.
    CMedia* other = Medium(file, L"pic", 1600);
    other->SetTitle(L"Their title");
    other->SetDateText(L"1900");
    other->m_nDateFromID = 4711;
    OpenOn({mine});
    data.m_strTitle = L"My title";
    data.OnFieldEdited();
    ui.Answer(IDNO);
    ASSERT_TRUE(data.CanClose());
    EXPECT_EQ(mine->GetTitle(), L"My title");
    EXPECT_EQ(other->GetTitle(), L"Their title");
    EXPECT_EQ(other->m_nDateFromID, 4711); // its date stays
    EXPECT_EQ(other->GetState(), STATE_UNCHANGED);
    // The first answer was no, so the other medium still differs and the second OK asks again.
    ui.Answer(IDYES);
    ASSERT_TRUE(data.CanClose());
    EXPECT_EQ(other->GetTitle(), L"My title");
    EXPECT_EQ(other->GetState(), STATE_CHANGED);
}

TEST_F(MediaDialogTest, CancelAsksForAPendingEntryAndTheCallerRestoresTheFamily) {
    CMedia* stored = Medium(File("a.jpg"));
    stored->SetTitle(L"Stored");
    // Dump does not cover media, so the title is added here and the number of media is checked at
    // the end.
    const std::wstring before = Dump() + stored->GetTitle();
    AttachmentDialogRequest request;
    request.objectType = OBJECT_PERSON;
    request.objectID = kOwner;
    RunAttachmentDialog(
        family, EAttachmentKind::Media, request, [&](const AttachmentDialogRequest& r, bool&) {
            CMediaDialogData dialog(&family);
            dialog.SetData(nullptr, L"", L"", L"", r.objectType, r.objectID, r.list, MEDIA_KIND_ANY);
            dialog.Init();
            dialog.m_strTitle = L"Changed";
            EXPECT_TRUE(dialog.Update());
            dialog.OnFileChosen(File("b.jpg"));
            dialog.m_nCurrent = -1;
            EXPECT_TRUE(dialog.Add());
            dialog.m_strTitle = L"pending";
            dialog.OnFieldEdited();
            // Refusing to keep the pending entry must still let the dialog be cancelled.
            ui.Answer(IDNO);
            EXPECT_TRUE(dialog.CanCancel());
            // False stands for Cancel: the runner must take back the updated title and drop the
            // medium added for b.jpg.
            return false;
        });
    EXPECT_EQ(Dump() + stored->GetTitle(), before);
    EXPECT_EQ(family.m_Multimedia.GetCount(), 1);
}

TEST_F(MediaDialogTest, AFixedKindShowsItsPictureAndKeepsItsEntry) {
    // The kind passed in is one above its entry in the list: 4 selects entry 3. A fixed kind also
    // locks the list, while MEDIA_KIND_ANY leaves it open at entry 0.
    OpenOn({}, 4);
    EXPECT_FALSE(data.IsKindListEnabled());
    EXPECT_EQ(data.m_nKind, 3);
    EXPECT_EQ(data.HeaderPicture(), 245);
    OpenOn({}, 3);
    EXPECT_EQ(data.HeaderPicture(), 244);
    OpenOn({}, MEDIA_KIND_ANY);
    EXPECT_TRUE(data.IsKindListEnabled());
    EXPECT_EQ(data.m_nKind, 0);
    EXPECT_EQ(data.HeaderPicture(), 237);
}

} // namespace
