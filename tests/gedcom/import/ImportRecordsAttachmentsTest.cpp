// Notes, sources, submitters and media, with the copies of media files in the family's album.

#include "tests/gedcom/import/ImportRecordsFixture.h"

#include "gedcom/import/ImportRecordsAlbum.h"
#include "platform/files/IDocumentFolders.h"

#include <sys/stat.h>

using namespace GEDCOMParser;
namespace fs = std::filesystem;

namespace {

// A document that keeps its media in an album folder.
class AlbumDocument : public IDocumentFolders {
public:
    explicit AlbumDocument(fs::path album) : m_album(std::move(album)) {}
    // The family folder is derived from the album path, so the two cannot disagree: an album at
    // family/Media reports family as its folder.
    std::wstring GetFamilyFolder() const override { return m_album.parent_path().wstring(); }
    bool GetSaveInAlbum() const override { return true; }
    std::wstring GetAlbumFolder() const override { return m_album.wstring(); }

private:
    fs::path m_album;
    // Lends this object out as the document's folders for as long as it lives, so a test has to
    // create the document before it imports or copies. Declared after m_album, it is set up once
    // the path exists and torn down before the path is destroyed.
    TScopedRegistration<const IDocumentFolders> m_lent{this};
};

} // namespace

TEST_F(ImportRecordsTest, NotesSourcesAndSubmitters) {
    Import({"0 @N1@ NOTE Erste Zeile", "1 CONT zweite Zeile", "1 _SUBMITTERID 1001", "1 CHAN",
            "2 DATE 1 JAN 2001", "0 @S1@ SOUR", "1 TITL Kirchenbuch", "1 ABBR KB", "1 AUTH Pfarrer",
            "1 PUBL Verlag", "1 TEXT Eintrag", "1 DATA", "2 AGNC Archiv", "0 @S2@ SOUR", "1 TITL Ohne Daten",
            "0 @U1@ SUBM", "1 NAME Ich", "1 ADDR Weg 1"});
    // The note record is freed once its note is made; its identifier stays for the links.
    EXPECT_EQ(context->GetDocument()->GetNoteRecords()->at(L"@N1@"), nullptr);
    // The record pointer is already null here, so the note's number has to come from NoteRecordID.
    // value_or(0) turns an identifier that is not known into a lookup of 0 instead of reading an
    // empty optional.
    const CNote* note =
        family->m_Notes.GetByID(context->GetDocument()->NoteRecordID(L"@N1@").value_or(0), true);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(std::wstring(note->GetText()), L"Erste Zeile\nzweite Zeile");
    // A submitter reference to no submitter of the file names none.
    EXPECT_EQ(note->m_nSubmitterID, 0);
    // CHAN with a DATE sets the change date. The source @S1@ has no CHAN, so its date is expected
    // to stay null further down.
    EXPECT_FALSE(note->m_dtChange.IsNull());
    const auto sources = context->GetDocument()->GetSourceRecords();
    // A record's GetID is the text of the number under which the family holds the object made from
    // it.
    const CSource* source = family->m_Sources.GetByID(StringToInt(sources->at(L"@S1@")->GetID()), true);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetTitle(), L"Kirchenbuch");
    EXPECT_EQ(source->GetShortTitle(), L"KB");
    EXPECT_EQ(source->GetAuthor(), L"Pfarrer");
    EXPECT_EQ(source->GetPublisher(), L"Verlag");
    EXPECT_EQ(source->GetText(), L"Eintrag");
    // AGNC sits one level deeper than the other fields, below DATA. The source @S2@ has no DATA
    // and must give an empty agency.
    EXPECT_EQ(source->GetAgency(), L"Archiv");
    EXPECT_TRUE(source->m_dtChange.IsNull());
    EXPECT_EQ(family->m_Sources.GetByID(StringToInt(sources->at(L"@S2@")->GetID()), true)->GetAgency(), L"");
    const CSubmitter* submitter = family->FindSubmitter(L"Ich");
    ASSERT_NE(submitter, nullptr);
    EXPECT_EQ(submitter->GetState(), STATE_NEW);
}

TEST_F(ImportRecordsTest, ReimportFileKeepsSubmitterReferencesOfItsRecords) {
    // The source names submitter 1001 before the file defines it, so the reference has to survive
    // until the later SUBM record is reached. The _ID values become the objects' own numbers,
    // which is why 1500 and 1001 can be looked up directly.
    Read({"0 @S1@ SOUR", "1 _ID 1500", "1 TITL T", "1 _SUBMITTERID 1001", "0 @U1@ SUBM", "1 _ID 1001",
          "1 NAME Ich"},
         true);
    importer->AddStaticObjects();
    EXPECT_EQ(family->m_Sources.GetByID(1500, true)->m_nSubmitterID, 1001);
    EXPECT_NE(family->m_Submitters.GetByID(1001, true), nullptr);
}

TEST_F(ImportRecordsTest, MediaKindsFormatsAndFiles) {
    const fs::path gedcomFolder = folder / "import";
    // The four records vary path and format: an absolute Windows path, a relative path with a
    // second file, a name with neither extension nor FORM, and a FORM that is not recognised.
    Import({"0 @M1@ OBJE", "1 FILE C:\\Bilder\\oma.jpg", "2 FORM JPG", "0 @M2@ OBJE", "1 FILE bilder/opa.jpg",
            "2 FORM jpg", "1 FILE zweites.jpg", "0 @M3@ OBJE", "1 FILE urkunde", "0 @M4@ OBJE",
            "1 FILE x.xyz", "2 FORM XYZ", "1 _ACTUAL TRUE"});
    const auto media = context->GetDocument()->GetMultimediaRecords();
    auto medium = [&](const wchar_t* xref) {
        return family->m_Multimedia.GetByID(StringToInt(media->at(xref)->GetID()), true);
    };
    struct Case {
        const wchar_t* xref;
        int kind;
        const wchar_t* format;
        std::wstring link;
    };
    // A relative path is resolved against the folder of the GEDCOM file, so bilder/opa.jpg becomes
    // import/bilder/opa.jpg, while the path with a drive letter stays exactly as written. Both the
    // missing and the unknown format end as "doc", but with different kinds, 4 and 0.
    const Case cases[] = {
        {L"@M1@", 1, L"pic", L"C:\\Bilder\\oma.jpg"},
        {L"@M2@", 1, L"pic", (gedcomFolder / "bilder" / "opa.jpg").wstring()},
        {L"@M3@", 4, L"doc", (gedcomFolder / "urkunde").wstring()},
        {L"@M4@", 0, L"doc", (gedcomFolder / "x.xyz").wstring()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.xref));
        const CMedia* found = medium(c.xref);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->m_nKind, c.kind);
        EXPECT_EQ(found->GetFormat(), c.format);
        EXPECT_EQ(found->GetLink(), c.link);
    }
    EXPECT_EQ(medium(L"@M4@")->m_bActual, 1);
    EXPECT_EQ(medium(L"@M1@")->m_bActual, 0);
    // The record's further file is a medium of its own.
    EXPECT_EQ(context->GetLog()->GetExtraTags()->size(), 0u);
    const auto& links = *media->at(L"@M2@")->GetMultimediaLinks();
    // @M2@ has two FILE lines and therefore two links. The second one carries the number of the
    // additional medium, which must differ from the record's own.
    ASSERT_EQ(links.size(), 2u);
    const CMedia* second = family->m_Multimedia.GetByID(StringToInt(links[1]->GetID()), true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, medium(L"@M2@"));
    EXPECT_EQ(second->GetLink(), (gedcomFolder / "zweites.jpg").wstring());
    EXPECT_EQ(second->m_nKind, 1);
}

TEST_F(ImportRecordsTest, MediaDatesAndPlacesOfEachFileReference) {
    // The family's dates are counted before the import, so that the check at the end measures only
    // what this file adds.
    const int dates = family->m_Dates.GetCount();
    Import({"0 @M1@ OBJE", "1 FILE a.jpg", "1 DATE FROM 1950 TO 1955", "1 PLAC Bonn", "1 FILE b.jpg",
            "1 DATE 1960"},
           false, "City");
    const auto& links = *context->GetDocument()->GetMultimediaRecords()->at(L"@M1@")->GetMultimediaLinks();
    ASSERT_EQ(links.size(), 2u);
    ASSERT_NE(family->GetDateByID(StringToInt(links[0]->GetId1())), nullptr);
    ASSERT_NE(family->GetDateByID(StringToInt(links[0]->GetId2())), nullptr);
    EXPECT_EQ(family->GetDateByID(StringToInt(links[0]->GetId1()))->m_nYear, 1950);
    EXPECT_EQ(family->GetDateByID(StringToInt(links[0]->GetId2()))->m_nYear, 1955);
    ASSERT_NE(family->GetDateByID(StringToInt(links[1]->GetId1())), nullptr);
    EXPECT_EQ(family->GetDateByID(StringToInt(links[1]->GetId1()))->m_nYear, 1960);
    // Three new dates: 1950 and 1955 from the range of the first file, and 1960 from the second. A
    // range fills both identifiers of its link, a single date the first.
    EXPECT_EQ(family->m_Dates.GetCount(), dates + 3);
    EXPECT_NE(family->m_Addresses.GetByID(StringToInt(links[0]->GetPlace()->GetID()), true), nullptr);
}

TEST_F(ImportRecordsTest, AlbumTakesCopiesOfRegularFilesOnly) {
    const fs::path album = folder / "family" / "Media";
    // The document must exist before Import, which asks it for the album folder while the media
    // are made.
    AlbumDocument document(album);
    folder.WriteFile("import/bild.jpg", "picture");
    folder.WriteFile("outside/geheim.txt", "secret");
    fs::create_symlink(folder / "outside" / "geheim.txt", folder / "import" / "verweis.jpg");
    // Opening a pipe for reading normally blocks until a writer appears, so a copy that simply
    // opened this one would hang the test. The assertion makes sure that a pipe, not a missing
    // file, is what gets imported.
    ASSERT_EQ(::mkfifo((folder / "import" / "rohr.jpg").c_str(), 0600), 0);
    Import({"0 @M1@ OBJE", "1 FILE bild.jpg", "0 @M2@ OBJE", "1 FILE verweis.jpg", "0 @M3@ OBJE",
            "1 FILE rohr.jpg", "0 @M4@ OBJE", "1 FILE fehlt.jpg", "0 @M5@ OBJE",
            "1 FILE ..\\outside\\geheim.txt"});
    const auto media = context->GetDocument()->GetMultimediaRecords();
    auto link = [&](const wchar_t* xref) {
        return family->m_Multimedia.GetByID(StringToInt(media->at(xref)->GetID()), true)->GetLink();
    };
    EXPECT_EQ(link(L"@M1@"), (album / "bild.jpg").wstring());
    EXPECT_EQ(ReadFileBytes(album / "bild.jpg"), "picture");
    // A link, a pipe and a missing file keep their paths; only the copies that failed are logged.
    EXPECT_EQ(link(L"@M2@"), (folder / "import" / "verweis.jpg").wstring());
    EXPECT_EQ(link(L"@M3@"), (folder / "import" / "rohr.jpg").wstring());
    EXPECT_EQ(link(L"@M4@"), (folder / "import" / "fehlt.jpg").wstring());
    // Three media keep their original paths, yet only two entries are expected in the log.
    EXPECT_EQ(context->GetLog()->GetMissingFiles()->size(), 2u);
    // A path that leaves the GEDCOM folder is copied under its own file name into the album.
    EXPECT_EQ(link(L"@M5@"), (album / "geheim.txt").wstring());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(album))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no particular order, so the names are sorted
    // before they are compared. The exact list also proves that neither verweis.jpg nor rohr.jpg
    // left anything in the album.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bild.jpg", "geheim.txt"}));
}

TEST_F(ImportRecordsTest, AlbumFileOfTheSameNameIsReplacedOnlyWhenTheUserAgrees) {
    const fs::path album = folder / "family" / "Media";
    AlbumDocument document(album);
    folder.WriteFile("family/Media/bild.jpg", "old");
    const auto source = folder.WriteFile("import/bild.jpg", "new");
    // The answer is set before the call that asks. After a refusal the link comes back empty and
    // the album's file keeps its old bytes.
    ui.Answer(IDNO);
    EXPECT_EQ(CopyImportedMediaToAlbum(source.wstring()).link, L"");
    EXPECT_EQ(ReadFileBytes(album / "bild.jpg"), "old");
    ui.Answer(IDYES);
    EXPECT_EQ(CopyImportedMediaToAlbum(source.wstring()).link, (album / "bild.jpg").wstring());
    EXPECT_EQ(ReadFileBytes(album / "bild.jpg"), "new");
    // One question for each of the two calls, and it names the file in conflict.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[0].text.find(L"bild.jpg"), std::wstring::npos);
    // The album's own file is its own copy: no question.
    EXPECT_EQ(CopyImportedMediaToAlbum((album / "bild.jpg").wstring()).link, (album / "bild.jpg").wstring());
    // The count is still 2, so copying the album's file onto itself asked nothing.
    EXPECT_EQ(ui.messages.size(), 2u);
}
