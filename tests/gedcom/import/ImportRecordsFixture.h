#pragma once
// A GEDCOM text read into a run's document and mapped into a family made from the template:
// the identifier pass and the static pass, with a detailed log.

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/GedcomImporter.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SChild.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/SubmitterRecord.h"
#include "gedcom/reader/GedcomFileReader.h"
#include "platform/core/Utf8.h"
#include "tests/model/family/TemplateFamily.h"
#include "tests/support/RecordingUserInterface.h"

#include <memory>
#include <string>
#include <vector>

class ImportRecordsTest : public TemplateFamilyTest {
protected:
    void SetUp() override {
        TemplateFamilyTest::SetUp();
        ASSERT_EQ(Open(), 1);
    }

    // Reads the lines (between a UTF-8 header and the trailer; reimport adds the header's
    // _REIMPORT, placeForm its PLAC FORM) into a new run bound to the family; its importer.
    GEDCOMParser::GedcomImporter& Read(const std::vector<std::string>& lines, bool reimport = false,
                                       const std::string& placeForm = std::string()) {
        std::string text = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
        if (reimport)
            text += "1 _REIMPORT TRUE\n";
        if (!placeForm.empty())
            text += "1 PLAC\n2 FORM " + placeForm + "\n";
        for (const std::string& line : lines)
            text += line + "\n";
        text += "0 TRLR\n";
        const auto path = folder.WriteFile("import/import" + std::to_string(++m_files) + ".ged", text);
        importer.reset();
        context = std::make_unique<GEDCOMParser::GedcomRunContext>();
        importer = std::make_unique<GEDCOMParser::GedcomImporter>(*context);
        GEDCOMParser::GedcomImportOptions options;
        options.pathParts = GEDCOMParser::SplitFilePath(path.wstring());
        options.codePage = GEDCOMParser::CP_UTF8;
        options.statisticsMode = 1;
        context->SetImportOptions(options);
        context->CreateLog(1);
        GEDCOMParser::GEDCOMRecordList records;
        EXPECT_TRUE(GEDCOMParser::GedcomFileReader(*context).ImportGEDCOM(records));
        context->SetFamily(family.get());
        return *importer;
    }
    // Read, then the identifier pass and the static pass.
    GEDCOMParser::GedcomImporter& Import(const std::vector<std::string>& lines, bool reimport = false,
                                         const std::string& placeForm = std::string()) {
        Read(lines, reimport, placeForm);
        importer->GetGEDCOMImportData();
        importer->AddStaticObjects();
        return *importer;
    }

    std::shared_ptr<GEDCOMParser::IndividualRecord> Individual(const wchar_t* xref) const {
        const auto records = context->GetDocument()->GetIndividualRecords();
        const auto found = records->find(xref);
        return found == records->end() ? nullptr : found->second;
    }
    int IdOf(const wchar_t* xref) const {
        const auto record = Individual(xref);
        return record ? GEDCOMParser::StringToInt(record->GetID()) : 0;
    }
    // The records of a collection that this run made (state new), in collection order.
    template <class TRecord, class TCollection> std::vector<TRecord*> Made(TCollection& collection) const {
        std::vector<TRecord*> made;
        for (IFamilyObject* record : *collection.GetArray())
            if (record->GetState() == STATE_NEW)
                made.push_back(static_cast<TRecord*>(record));
        return made;
    }
    // How many extra-tag entries of the log name the value.
    int ExtraTagCount(const std::wstring& value) const {
        int count = 0;
        for (const auto& entry : *context->GetLog()->GetExtraTags())
            count += entry->Message().find(L"\"" + value + L"\"") != std::wstring::npos ? 1 : 0;
        return count;
    }

    RecordingUserInterface ui;
    std::unique_ptr<GEDCOMParser::GedcomRunContext> context;
    std::unique_ptr<GEDCOMParser::GedcomImporter> importer;

private:
    int m_files = 0;
};
