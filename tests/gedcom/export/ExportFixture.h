/*
 * Builds a family on disk, exports it and hands the resulting GEDCOM file back as lines for a test
 * to search. A test calls BuildFamily (or Open) first, then Export, which fills in options and
 * passes them to ExportWith; the lines then go to Has, Record or Joined. The fixture is also the
 * host of an export run: callbacks such as EditExportOptions answer from its fields and note what
 * the run asked for, so a test sets dialogOptions before the run and reads shownLogs, dialogs and
 * waitCursor after it.
 */
#pragma once
// A small family made through the family model in a file from the template, exported through
// the record-by-record export, with the lines of the file at hand.

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/export/GedcomExporter.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/run/IGedcomRunHost.h"
#include "gedcom/writer/WriteGEDCOMFile.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CWitness.h"
#include "model/events/CEventF.h"
#include "tests/gedcom/export/ExportFamilyParts.h"
#include "tests/model/family/TemplateFamily.h"
#include "tests/support/RecordingUserInterface.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class ExportTest : public TemplateFamilyTest, public GEDCOMParser::IGedcomRunHost {
protected:
    // The family: Adam and Eva with the children Carl and Dora; Adam's birth (date, place, a
    // source and a witness of its own), the marriage, a note on Adam, a picture of Adam.
    void BuildFamily() {
        // A failed ASSERT here leaves BuildFamily, not the test that called it, so the test goes
        // on with a half-built family and ids that may still be 0.
        ASSERT_EQ(Open(), 1);
        // Ids are kept instead of pointers, and P(id) asks for the person each time, so the fields
        // still serve after the family is saved and opened again below.
        adam = family->CreatePerson(L"Adam", L"Berg", GENDER_MALE)->m_nID;
        eva = family->CreatePerson(L"Eva", L"Tal", GENDER_FEMALE)->m_nID;
        carl = family->CreatePerson(L"Carl", L"Berg", GENDER_MALE)->m_nID;
        dora = family->CreatePerson(L"Dora", L"Berg", GENDER_FEMALE)->m_nID;
        CRelationship* couple = family->AddPartnerToPerson(P(adam), P(eva), 0);
        ASSERT_NE(couple, nullptr);
        partnership = couple->m_nID;
        ASSERT_NE(family->AddChildToPartnership(couple, P(carl), 0), nullptr);
        ASSERT_NE(family->AddChildToPartnership(couple, P(dora), 0), nullptr);
        family->FillLinkedObjectsForPerson(P(adam));
        CEventF* born = P(adam)->AddEvent(EVENT_TYPE_BIRTH, L"12.03.1900", L"Berlin");
        ASSERT_NE(born, nullptr);
        birth = born->m_nID;
        // The marriage is added through Adam, but the last two arguments tie it to the partnership
        // rather than to him.
        ASSERT_NE(
            P(adam)->AddEvent(EVENT_TYPE_MARRIAGE, L"1925", L"Hamburg", OBJECT_RELATIONSHIP, partnership),
            nullptr);
        ASSERT_EQ(family->UpdateLinkedObjectsForPerson(P(adam)), 1);

        auto* note = new CNote(1);
        note->SetObject(OBJECT_PERSON, adam);
        note->SetText(L"First line\nsecond line");
        note->SetState(STATE_NEW);
        family->m_Notes.Add(note);
        auto* source = new CSource(1);
        source->SetObject(OBJECT_EVENT, birth);
        source->SetTitle(L"Church book");
        source->SetAuthor(L"Parish");
        source->SetState(STATE_NEW);
        family->m_Sources.Add(source);
        // The picture is a real file whose text is "picture", so a test can tell its copy from
        // that of another adam.jpg. The folder has to be made first, since an ofstream creates no
        // folders; the temporary stream closes the file at the end of its statement.
        picture = (folder.Path() / "pictures" / "adam.jpg").wstring();
        std::filesystem::create_directories(folder.Path() / "pictures");
        std::ofstream(folder.Path() / "pictures" / "adam.jpg") << "picture";
        auto* media = new CMedia(1);
        media->SetObject(OBJECT_PERSON, adam);
        media->SetLink(picture);
        media->SetFormat(L"pic");
        media->SetState(STATE_NEW);
        family->m_Multimedia.Add(media);
        AddOwnWitness(*family, birth);
        // Saving and opening again makes the exports work from what was stored, not from the
        // objects put together above.
        ASSERT_EQ(family->Save(nullptr), 1);
        ASSERT_EQ(Open(), 1);
    }

    // Exports the open family into folder/name and returns the file's lines.
    std::vector<std::string> Export(int reimport, int mediaFlag = 1, const std::string& name = "out.ged") {
        // With mediaFlag 0 the media are copied into the export folder, where adam.jpg becomes
        // adam.JPG; with the default 1 the FILE line gives the way to the original, such as
        // ../pictures/adam.jpg.
        GEDCOMParser::GedcomExportOptions options;
        options.pathParts = GEDCOMParser::SplitFilePath((exportFolder / name).wstring());
        options.submitterName = L"Tester";
        options.reimport = reimport;
        options.mediaFlag = mediaFlag;
        options.codePage = GEDCOMParser::CP_UTF8;
        return ExportWith(options);
    }
    // Makes exportFolder whatever path the options hold, so a caller that exports elsewhere has to
    // make that folder itself. A failed export is recorded with EXPECT, and the lines found at the
    // path are still returned.
    std::vector<std::string> ExportWith(const GEDCOMParser::GedcomExportOptions& options) {
        std::filesystem::create_directories(exportFolder);
        // The exporter was built on *context, so it has to go before its context is replaced.
        exporter.reset();
        context = std::make_unique<GEDCOMParser::GedcomRunContext>(family.get());
        exporter = std::make_unique<GEDCOMParser::GedcomExporter>(*context, &familyName);
        // The context stays in its field after the export, so a test can still read the log, for
        // example the count of missing files.
        context->SetExportOptions(options);
        context->CreateLog(1);
        EXPECT_TRUE(exporter->ExportFamilyFile(nullptr, 0));
        return Lines(options.pathParts.fullPath);
    }
    static std::vector<std::string> Lines(const std::wstring& path) {
        // With round brackets this line would declare a function; the braces make it a stream.
        std::ifstream in{std::filesystem::path(path)};
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // Lines may end in CR LF, and getline takes off just the LF. The check for empty comes
            // first because back() on an empty string is undefined.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }
    // Compares whole lines, level and tag included: "1 FILE adam.JPG" is not found through "FILE
    // adam.JPG".
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The lines of the record whose first line is given, up to the next record.
    static std::vector<std::string> Record(const std::vector<std::string>& lines, const std::string& first) {
        // Stays empty when no line equals first. Otherwise it takes lines until one starts with "0
        // ", the level of the next record.
        std::vector<std::string> record;
        auto it = std::find(lines.begin(), lines.end(), first);
        if (it == lines.end())
            return record;
        record.push_back(*it);
        for (++it; it != lines.end() && it->rfind("0 ", 0) != 0; ++it)
            record.push_back(*it);
        return record;
    }
    // Xref("MULTIMEDIA", 1000) gives "@MULTIMEDIA1000@".
    static std::string Xref(const char* word, int id) {
        return "@" + std::string(word) + std::to_string(id) + "@";
    }

    // The run's document side.
    CFamily* CreateTemporaryFamily(const std::wstring&) override { return nullptr; }
    CFamily* GetOpenFamily() override { return family.get(); }
    void DiscardTemporaryFamily(CFamily*) override {}
    bool KeepsMediaInAlbum() const override { return false; }
    void SetAlbumFolder(const std::wstring&) override {}
    void SetLastGedcomFolder(const std::wstring&) override {}
    bool EditImportOptions(GEDCOMParser::GedcomImportOptions&) override { return false; }
    // Plays the export dialog: an empty dialogOptions is a cancelled dialog and leaves options
    // untouched, a filled one is copied out as the user's choice. Cancelled calls count in dialogs
    // too.
    bool EditExportOptions(GEDCOMParser::GedcomExportOptions& options, std::wstring*,
                           std::wstring*) override {
        ++dialogs;
        if (!dialogOptions)
            return false;
        options = *dialogOptions;
        return true;
    }
    // Keeping the shared pointer lets a test read the log after the run has let go of it.
    void ShowGedcomLog(const std::shared_ptr<GEDCOMParser::GedcomLog>& log) override {
        shownLogs.push_back(log);
    }
    // Back at 0 after a run means as many ends as begins.
    void BeginWaitCursor() override { ++waitCursor; }
    void EndWaitCursor() override { --waitCursor; }

    std::filesystem::path exportFolder = folder.Path() / "export";
    std::wstring familyName = L"Berg";
    std::wstring folderText;
    // Declared before exporter, so it is destroyed after the exporter that was built on it.
    std::unique_ptr<GEDCOMParser::GedcomRunContext> context;
    std::unique_ptr<GEDCOMParser::GedcomExporter> exporter;
    std::optional<GEDCOMParser::GedcomExportOptions> dialogOptions;
    std::vector<std::shared_ptr<GEDCOMParser::GedcomLog>> shownLogs;
    int dialogs = 0;
    int waitCursor = 0;
    int adam = 0, eva = 0, carl = 0, dora = 0, partnership = 0, birth = 0;
    std::wstring picture;
};
