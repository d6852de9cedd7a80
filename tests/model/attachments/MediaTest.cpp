/*
 * Checks how the media of a family are held in memory, kept in the Multimedia table and found
 * again. Several tests fill a CMultimedia, save it, read single columns with SQL and load the
 * table into a second collection, so writing and reading are checked apart from each other. Others
 * call the queries and link functions without saving anything. The state of a medium ties this
 * together: a save acts on new, changed and deleted media and leaves the surviving ones unchanged.
 */
#include "model/attachments/CMultimedia.h"
#include "model/attachments/MediaLinks.h"
#include "tests/model/attachments/ScratchFamily.h"

#include <gtest/gtest.h>

namespace {

// Hands a medium to the collection and returns the same pointer for further changes; the tests do
// not delete it. The kind number is taken from the format word, so pic gives 1 and doc gives 4,
// and STATE_NEW makes the next save insert a row.
CMedia* NewMedia(CMultimedia& media, const std::wstring& link, int personID,
                 const std::wstring& format = L"pic") {
    auto* medium = new CMedia(1);
    medium->SetLink(link);
    medium->SetFormat(format);
    medium->m_nKind = MediaKindFromText(format);
    medium->SetObject(OBJECT_PERSON, personID);
    medium->SetState(STATE_NEW);
    media.Add(medium);
    return medium;
}

// Gives each test its own scratch family and restarts the media ids, so the first medium created
// gets 1000 and the next 1001. The tests rely on these numbers when they read rows by id.
class MediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMediaIDs();
        ASSERT_TRUE(family.Open());
    }
    // Reads one column of one row through SQL quote(), which keeps kinds of value apart: text
    // comes back as 'holiday.jpg' with its quotes, a number as 1 and a missing value as NULL. The
    // column name goes into the statement as it stands.
    std::string Stored(int id, const char* column = "multimedia_link") {
        return family.database.QueryValue("SELECT quote(" + std::string(column) +
                                          ") FROM Multimedia WHERE multimedia_id=" + std::to_string(id));
    }

    ScratchFamily family;
};

TEST_F(MediaTest, LinksAreStoredRelativeToTheAlbumAndLoadedAsFullPaths) {
    CMultimedia media;
    // The album is the Media folder of the family, so this file is stored by its bare name and the
    // sibling with a step up, as ../Photos/wedding.png.
    const std::wstring inAlbum = family.PathOf("Media/holiday.jpg");
    const std::wstring sibling = family.PathOf("Photos/wedding.png");
    const std::wstring elsewhere = L"/srv/archive/letters/letter.pdf";
    // A file name that reads like a program with an argument is still one file.
    const std::wstring commandLike = family.PathOf("Media/setup.exe notes.txt");
    NewMedia(media, inAlbum, 1000);
    NewMedia(media, sibling, 1000);
    NewMedia(media, elsewhere, 1001, L"doc");
    NewMedia(media, commandLike, 1001, L"doc");
    ASSERT_TRUE(SaveCollection(media, family.db));

    EXPECT_EQ(Stored(1000), "'holiday.jpg'");
    EXPECT_EQ(Stored(1001), "'../Photos/wedding.png'");
    // Four characters are the opening quote and one step up. What follows depends on where the
    // scratch folder lies.
    EXPECT_EQ(Stored(1002).substr(0, 4), "'../"); // related to the album, like any path of this system
    EXPECT_EQ(Stored(1003), "'setup.exe notes.txt'");
    // Links of a family written on another system, with '\' between the folders.
    ASSERT_TRUE(family.database.Execute({
        "INSERT INTO Multimedia (multimedia_id, referenced_object_id, referenced_object_type_id, "
        "multimedia_link, "
        "format) VALUES (1004, 1000, 1, '..\\Photos\\old.jpg', 'pic')",
        "INSERT INTO Multimedia (multimedia_id, referenced_object_id, referenced_object_type_id, "
        "multimedia_link, "
        "format) VALUES (1005, 1000, 1, 'Scans\\page.tif', 'pic')",
        "INSERT INTO Multimedia (multimedia_id, referenced_object_id, referenced_object_type_id, "
        "multimedia_link, "
        "format) VALUES (1006, 1000, 1, 'C:\\Pictures\\far.jpg', 'pic')",
    }));

    CMultimedia again;
    ASSERT_TRUE(LoadCollection(again, family.db));
    ASSERT_EQ(again.GetCount(), 7);
    EXPECT_EQ(again.GetByID(1000, true)->GetLink(), inAlbum);
    EXPECT_EQ(again.GetByID(1001, true)->GetLink(), sibling);
    EXPECT_EQ(again.GetByID(1002, true)->GetLink(), elsewhere);
    EXPECT_EQ(again.GetByID(1003, true)->GetLink(), commandLike);
    // One step up from Media is the family folder, so the stored text leads to Photos/old.jpg
    // there, with the backslashes turned round.
    EXPECT_EQ(again.GetByID(1004, true)->GetLink(), family.PathOf("Photos/old.jpg"));
    EXPECT_EQ(again.GetByID(1005, true)->GetLink(), family.PathOf("Media/Scans/page.tif"));
    EXPECT_EQ(again.GetByID(1006, true)->GetLink(), L"C:/Pictures/far.jpg");

    // Without an album the links are relative to the family folder.
    family.m_bAlbum = false;
    // The links themselves did not change. Marking the media as changed makes the save write their
    // rows again, now against the other base folder.
    again.GetByID(1000, true)->SetState(STATE_CHANGED);
    again.GetByID(1006, true)->SetState(STATE_CHANGED);
    ASSERT_TRUE(SaveCollection(again, family.db));
    EXPECT_EQ(Stored(1000), "'Media/holiday.jpg'");
    EXPECT_EQ(Stored(1006), "'C:/Pictures/far.jpg'");
}

TEST_F(MediaTest, NewChangedAndDeletedMediaReachTheTable) {
    CMultimedia media;
    CMedia* portrait = NewMedia(media, family.PathOf("Media/portrait.jpg"), 1000);
    CMedia* letter = NewMedia(media, family.PathOf("Media/letter.pdf"), 1000, L"doc");
    portrait->SetTitle(L"Portrait 1920");
    portrait->m_bActual = 1;
    portrait->m_nDateFromID = 1007;
    portrait->m_nAddressID = 1003;
    ASSERT_TRUE(SaveCollection(media, family.db));
    EXPECT_EQ(portrait->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(Stored(1000, "multimedia_title"), "'Portrait 1920'");
    // The letter was not given a title, and that is stored as NULL, not as empty text. Clearing
    // the portrait's title below leads to the same NULL.
    EXPECT_EQ(Stored(1001, "multimedia_title"), "NULL");
    EXPECT_EQ(Stored(1000, "actual"), "1");
    EXPECT_EQ(Stored(1000, "multimedia_dateFrom"), "1007");
    EXPECT_EQ(Stored(1000, "multimedia_address"), "1003");
    EXPECT_EQ(Stored(1000, "change_date"), "'2024-05-17 09:30:00'");

    portrait->SetTitle(L"");
    portrait->SetState(STATE_CHANGED);
    letter->SetState(STATE_DELETED);
    // A medium deleted before it was ever saved has no row to delete.
    NewMedia(media, family.PathOf("Media/draft.jpg"), 1000)->SetState(STATE_DELETED);
    ASSERT_TRUE(SaveCollection(media, family.db));
    // The save drops deleted media from the collection too: portrait is left, letter and draft are
    // gone.
    EXPECT_EQ(media.GetCount(), 1);
    EXPECT_EQ(Stored(1000, "multimedia_title"), "NULL");
    EXPECT_EQ(family.database.QueryValue("SELECT count(*) FROM Multimedia"), "1");

    CMultimedia again;
    ASSERT_TRUE(LoadCollection(again, family.db));
    ASSERT_EQ(again.GetCount(), 1);
    CMedia* loaded = again.GetByID(1000, true);
    EXPECT_EQ(loaded->GetTitle(), L"");
    EXPECT_EQ(loaded->m_nTitle, -1);
    EXPECT_EQ(loaded->m_bActual, 1);
    EXPECT_EQ(loaded->m_nDateFromID, 1007);
    EXPECT_EQ(loaded->GetObjectID(), 1000);
    EXPECT_EQ(loaded->GetObjectType(), OBJECT_PERSON);
    EXPECT_EQ(loaded->GetState(), STATE_UNCHANGED);
}

TEST_F(MediaTest, KindWordsComeFromTheRowOrTheFile) {
    // A known format word decides first, then the file ending. Row 1000 has no word and takes pic
    // from .JPG, 1003 has an empty one and takes aud from .mp3, and 1002, with both unknown, ends
    // as doc.
    ASSERT_TRUE(family.database.Execute({
        "INSERT INTO Multimedia (multimedia_id, multimedia_link, format) VALUES (1000, 'a.JPG', NULL)",
        "INSERT INTO Multimedia (multimedia_id, multimedia_link, format) VALUES (1001, 'b.avi', 'Vid')",
        "INSERT INTO Multimedia (multimedia_id, multimedia_link, format) VALUES (1002, 'c.qqq', 'xyz')",
        "INSERT INTO Multimedia (multimedia_id, multimedia_link, format) VALUES (1003, 'd.mp3', '')",
        "INSERT INTO Multimedia (multimedia_id, multimedia_link, format) VALUES (0, 'e.jpg', 'pic')",
        "INSERT INTO Multimedia (multimedia_id, multimedia_link, format) VALUES (1005, NULL, 'pic')",
        "INSERT INTO Multimedia (multimedia_id, multimedia_link, format) VALUES (1006, '  ', 'pic')",
    }));
    CMultimedia media;
    ASSERT_TRUE(LoadCollection(media, family.db));
    // Only the row without identifier is skipped; media without a file stay.
    ASSERT_EQ(media.GetCount(), 6);
    EXPECT_EQ(media.GetByID(1005, true)->GetLink(), L"");
    // A known word keeps the spelling of its row, so Vid stays Vid while its kind is 2 all the
    // same.
    const struct {
        int id;
        const wchar_t* format;
        int kind;
    } cases[] = {{1000, L"pic", 1}, {1001, L"Vid", 2}, {1002, L"doc", 4},
                 {1003, L"aud", 3}, {1005, L"pic", 1}, {1006, L"pic", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(media.GetByID(c.id, true)->GetFormat(), c.format);
        EXPECT_EQ(media.GetByID(c.id, true)->m_nKind, c.kind);
    }
}

TEST(MediaKindsTest, WordsKindsAndIcons) {
    EXPECT_EQ(MediaKindFromText(L"DOC"), 4);
    EXPECT_EQ(MediaKindFromText(L"Pic"), 1);
    // An unknown word gives 0, yet 0 and the out-of-range 9 both turn into doc, which reads back
    // as 4. Converting a kind to a word and back need not return the same number.
    EXPECT_EQ(MediaKindFromText(L"photo"), 0);
    EXPECT_EQ(MediaKindToText(0), L"doc");
    EXPECT_EQ(MediaKindToText(3), L"aud");
    EXPECT_EQ(MediaKindToText(9), L"doc");
    EXPECT_EQ(MediaKindIconFromText(L"VID"), 243);
    EXPECT_EQ(MediaKindIconFromText(L"pic"), 252);
    EXPECT_EQ(MediaKindIconFromText(L"other"), 245);
}

TEST(MediaTableTest, OlderTableGainsItsColumnsAtTheFirstSave) {
    ScratchFolder folder;
    ScratchDatabase scratch(folder);
    ASSERT_TRUE(
        scratch.Execute({"CREATE TABLE Multimedia (multimedia_id INTEGER PRIMARY KEY, referenced_object_id "
                         "INTEGER, referenced_object_type_id INTEGER, multimedia_link MEMO, format "
                         "STRING(255), source_id INTEGER, change_date DATETIME)",
                         "INSERT INTO Multimedia VALUES (1000, 1000, 1, '/data/x.png', 'pic', 0, NULL)"}));
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CMultimedia media;
    // Loading must succeed although the table lacks columns: title, flag and address then come
    // back as empty text or 0.
    ASSERT_TRUE(LoadCollection(media, db));
    ASSERT_EQ(media.GetCount(), 1);
    CMedia* medium = media.GetByID(1000, true);
    EXPECT_EQ(medium->GetTitle(), L"");
    EXPECT_EQ(medium->m_bActual, 0);
    EXPECT_EQ(medium->m_nAddressID, 0);
    medium->SetTitle(L"X");
    medium->SetFileFormat(L"IMAGE/PNG");
    medium->m_bActual = 1;
    medium->SetState(STATE_CHANGED);
    ASSERT_TRUE(SaveCollection(media, db));
    EXPECT_EQ(scratch.QueryValue("SELECT multimedia_title FROM Multimedia"), "X");
    // The format a file gave the medium is kept beside the kind word.
    EXPECT_EQ(scratch.QueryValue("SELECT file_format || format FROM Multimedia"), "IMAGE/PNGpic");
    CMultimedia again;
    ASSERT_TRUE(LoadCollection(again, db));
    EXPECT_EQ(again.GetByID(1000, true)->GetFileFormat(), L"IMAGE/PNG");
    // The save added this column, and the date that was not set went in as a number rather than
    // NULL.
    EXPECT_EQ(scratch.QueryValue("SELECT typeof(multimedia_dateFrom) FROM Multimedia"), "integer");
    // A table without the actual column is written without it.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM pragma_table_info('Multimedia') WHERE name='actual'"),
              "0");
}

TEST_F(MediaTest, QueriesByOwnerKindAndDate) {
    CMultimedia media;
    CMedia* first = NewMedia(media, L"/p/a.jpg", 1000);
    // Same link and owner as the first one. The owner query returns such a file once, as the first
    // medium, so sameLink is missing from the result below.
    CMedia* sameLink = NewMedia(media, L"/p/a.jpg", 1000);
    CMedia* video = NewMedia(media, L"/p/b.avi", 1000, L"vid");
    CMedia* other = NewMedia(media, L"/p/c.jpg", 1001);
    IFamilyGroup::ObjectArray found;
    media.GetMediaOfObject(1000, found, OBJECT_PERSON, MEDIA_KIND_ANY);
    EXPECT_EQ(found, (IFamilyGroup::ObjectArray{first, video}));
    found.clear();
    media.GetMediaOfObject(1000, found, OBJECT_PERSON, MEDIA_KIND_VIDEO);
    EXPECT_EQ(found, (IFamilyGroup::ObjectArray{video}));

    // Without a flagged picture the first live one; then the flagged one.
    EXPECT_EQ(media.GetPersonActualMedia(1000, MEDIA_KIND_PICTURE), first);
    // A medium marked as deleted is passed over, so its duplicate becomes the first live picture.
    first->SetState(STATE_DELETED);
    EXPECT_EQ(media.GetPersonActualMedia(1000, MEDIA_KIND_PICTURE), sameLink);
    media.SetActualMedia(other, 1, MEDIA_KIND_PICTURE);
    EXPECT_EQ(media.GetPersonActualMedia(1001, MEDIA_KIND_PICTURE), other);
    EXPECT_EQ(media.GetPersonActualMedia(1002, MEDIA_KIND_PICTURE), nullptr);
    // Setting another actual picture of the same owner clears the first one's flag.
    sameLink->ForceState(STATE_UNCHANGED);
    // The state was forced to unchanged first, so the STATE_CHANGED checked below comes from the
    // SetActualMedia calls and not from the state at creation.
    media.SetActualMedia(sameLink, 1, MEDIA_KIND_PICTURE);
    CMedia* second = NewMedia(media, L"/p/d.jpg", 1000);
    media.SetActualMedia(second, 1, MEDIA_KIND_PICTURE);
    EXPECT_EQ(sameLink->m_bActual, 0);
    EXPECT_EQ(sameLink->GetState(), STATE_CHANGED);
    EXPECT_EQ(media.GetPersonActualMedia(1000, MEDIA_KIND_PICTURE), second);

    // The owner index follows a change of owner and the removal of media.
    video->SetObject(OBJECT_PERSON, 1001);
    found.clear();
    media.GetMediaOfObject(1001, found, OBJECT_PERSON, MEDIA_KIND_ANY);
    EXPECT_EQ(found, (IFamilyGroup::ObjectArray{video, other}));
    // Returns the number of media removed, video and other. Ids count from 1000 in creation order,
    // so 1003 below is other, which can no longer be found.
    EXPECT_EQ(media.DeleteForObject(1001, OBJECT_PERSON), 2);
    found.clear();
    media.GetMediaOfObject(1001, found, OBJECT_PERSON, MEDIA_KIND_ANY);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(media.GetByID(1003, false), nullptr);

    EXPECT_EQ(media.FindByDate(0), nullptr); // media without dates never match
    // The end date is enough for a match; no start date was set.
    second->m_nDateToID = 1050;
    EXPECT_EQ(media.FindByDate(1050), second);
    EXPECT_EQ(media.FindByAddress(0), nullptr);
    EXPECT_EQ(FindActualMedia(IFamilyGroup::ObjectArray{sameLink, second}, MEDIA_KIND_PICTURE), second);
}

TEST_F(MediaTest, RebasingMovesTheLinksInsideTheOldFolder) {
    CMultimedia media;
    CMedia* inside = NewMedia(media, L"/old/family/Media/a.jpg", 1000);
    CMedia* outside = NewMedia(media, L"/elsewhere/b.jpg", 1000);
    CMedia* foreign = NewMedia(media, L"D:/c.jpg", 1000);
    for (CMedia* medium : {inside, outside, foreign})
        medium->ForceState(STATE_UNCHANGED);
    // The old folder at the front of a link is exchanged for the new one and the rest is kept:
    // /old/family/Media/a.jpg becomes /new/place/family/Media/a.jpg. Links that do not move keep
    // their state, so they are not marked for the next save.
    media.RebaseLinks(L"/old/family", L"/new/place/family");
    EXPECT_EQ(inside->GetLink(), L"/new/place/family/Media/a.jpg");
    EXPECT_EQ(inside->GetState(), STATE_CHANGED);
    EXPECT_EQ(outside->GetLink(), L"/elsewhere/b.jpg");
    EXPECT_EQ(outside->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(foreign->GetLink(), L"D:/c.jpg");
    EXPECT_EQ(foreign->GetState(), STATE_UNCHANGED);
}

TEST(MediaLinksTest, StoredTextsAndFullPaths) {
    EXPECT_EQ(MediaLinkToStored(L"/f/Media/a.jpg", L"/f/Media/"), L"a.jpg");
    // The folder itself gives an empty text. A relative link, or an empty folder, leaves the link
    // as it was.
    EXPECT_EQ(MediaLinkToStored(L"/f/Media", L"/f/Media"), L"");
    EXPECT_EQ(MediaLinkToStored(L"rel/a.jpg", L"/f/Media"), L"rel/a.jpg");
    EXPECT_EQ(MediaLinkToStored(L"/f/a.jpg", L""), L"/f/a.jpg");
    // Links inside the folder and beside it, with and without parts that the normal form drops.
    const struct {
        const wchar_t* link;
        const wchar_t* folder;
        const wchar_t* stored;
    } cases[] = {
        {L"/f/Media/sub/a.jpg", L"/f/Media", L"sub/a.jpg"},
        {L"/f/Media/a.jpg", L"/f/Media//", L"a.jpg"},
        {L"\\f\\Media\\b.jpg", L"/f/Media", L"b.jpg"},
        {L"/f/Media/", L"/f/Media", L""},
        {L"/f/MediaX/a.jpg", L"/f/Media", L"../MediaX/a.jpg"},
        {L"/f/Med", L"/f/Media", L"../Med"},
        {L"/f/Media/./a.jpg", L"/f/Media", L"a.jpg"},
        {L"/f/Media/../a.jpg", L"/f/Media", L"../a.jpg"},
        {L"/f//Media/a.jpg", L"/f/Media", L"a.jpg"},
        {L"/f/Media/a.jpg", L"/f/./Media", L"a.jpg"},
        {L"/g/a.jpg", L"/f/Media", L"../../g/a.jpg"},
        {L"/f/Media", L"/f/Media/sub/deeper", L"../.."},
        {L"/f/Media/../../x/y.jpg", L"/f/Media", L"../../x/y.jpg"},
        {L"/f/Media/\u00E9t\u00E9.jpg", L"/f/Media", L"\u00E9t\u00E9.jpg"},
        {L"/a.jpg", L"/", L"a.jpg"},
    };
    // Folders are compared name by name, not letter by letter: MediaX and Med begin like Media but
    // are other folders, so the link goes up one and down again. Parts such as . and .. are
    // resolved first: /f/Media/../../x/y.jpg is /x/y.jpg, which from /f/Media is ../../x/y.jpg.
    for (const auto& c : cases)
        EXPECT_EQ(MediaLinkToStored(c.link, c.folder), c.stored) << c.link << L" in " << c.folder;
    // Blanks around the text and the quotes are removed, but the blank inside the name stays.
    EXPECT_EQ(MediaLinkFromStored(L" \"x y.jpg\" ", L"/f/Media"), L"/f/Media/x y.jpg");
    // Two steps up from /f/Media reach the root, which gives /g.jpg.
    EXPECT_EQ(MediaLinkFromStored(L"..\\..\\g.jpg", L"/f/Media"), L"/g.jpg");
    EXPECT_EQ(MediaLinkFromStored(L"/abs/g.jpg", L"/f/Media"), L"/abs/g.jpg");
    EXPECT_EQ(MediaLinkFromStored(L"g.jpg", L""), L"g.jpg");
    EXPECT_EQ(MediaLinkFromStored(L"", L"/f"), L"");
    // An address with any scheme is no file of a folder; a drive letter is no scheme.
    for (const wchar_t* address :
         {L"mailto:someone@example.org", L"urn:isbn:0451450523", L"https://x.org/a.jpg"})
        EXPECT_EQ(MediaLinkFromStored(address, L"/f/Media"), address);
    // The colon after a single letter is read as a drive, so the backslashes are turned; the
    // addresses above come back untouched.
    EXPECT_EQ(MediaLinkFromStored(L"C:\\pics\\a.jpg", L"/f/Media"), L"C:/pics/a.jpg");
}

} // namespace
