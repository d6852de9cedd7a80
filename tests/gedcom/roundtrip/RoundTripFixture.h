#pragma once
// Families carried through GEDCOM files and back: a file imported as a given file is (into a new
// family made from the template), the family exported for a re-import, and that file imported
// again, with a description of each family to compare.

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/export/GedcomExporter.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/run/GedcomImportRun.h"
#include "gedcom/writer/WriteGEDCOMFile.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CWitness.h"
#include "model/attributes/CAttributes.h"
#include "model/events/CEventF.h"
#include "platform/core/Utf8.h"
#include "tests/gedcom/run/ImportRunTestHost.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

class RoundTripTest : public ImportRunTest {
protected:
    // Imports the file as a given file into a new family and initialises it as the document
    // does; false when no family came back.
    bool Import(const std::filesystem::path& path) {
        GEDCOMParser::GedcomImportRun fileRun;
        GiveUpOpenFamily();
        CFamily* imported = fileRun.ImportGEDCOMFromFile(path.parent_path().wstring(), path.wstring());
        if (!imported || imported != family.get())
            return false;
        InitializeImported();
        return true;
    }
    // Exports the open family for a re-import (or, with forOtherPrograms, without the program's
    // own lines) into the file, in the code page, and returns the file's bytes; the detailed log
    // of the export stays in exportLog.
    std::string Export(const std::filesystem::path& path, bool forOtherPrograms = false,
                       int codePage = GEDCOMParser::CP_UTF8) {
        std::filesystem::create_directories(path.parent_path());
        const std::wstring familyName = L"Round trip";
        GEDCOMParser::GedcomRunContext context(family.get());
        GEDCOMParser::GedcomExporter exporter(context, &familyName);
        GEDCOMParser::GedcomExportOptions options;
        options.pathParts = GEDCOMParser::SplitFilePath(path.wstring());
        options.submitterName = L"Tester";
        options.mediaFlag = 1;
        options.codePage = codePage;
        options.reimport = forOtherPrograms ? 1 : 0;
        context.SetExportOptions(options);
        context.CreateLog(1);
        EXPECT_TRUE(exporter.ExportFamilyFile(nullptr, 0));
        exportLog = context.GetLog();
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::shared_ptr<GEDCOMParser::GedcomLog> exportLog;

    // The open family as sorted lines of text: every live record with its identifier and the
    // fields an export carries. Placeholder persons stand for partners a file does not name: an
    // import makes them anew, so they are left out and a partner that is one shows as "?"; so
    // are the events of owners that are gone.
    std::vector<std::string> Describe() {
        std::vector<std::string> lines;
        CFamily& f = *family;
        auto isKnown = [&](int id) {
            const CPerson* p = f.GetPersonByID(id);
            return p && !p->m_bUnknownPerson;
        };
        auto partner = [&](int id) { return isKnown(id) ? std::to_wstring(id) : std::wstring(L"?"); };
        auto add = [&](std::wostringstream& out) { lines.push_back(ToUtf8(out.str())); };
        auto date = [&](int id) {
            const CDate* d = f.GetDateByID(id);
            // A date record without text or time says nothing.
            if (d && d->IsTextEmpty() && d->IsTimeEmpty() && d->GetOriginalText().empty())
                d = nullptr;
            return d ? d->GetDateText() + L"|" + std::to_wstring(d->m_nDateTypeID) + L"|" +
                           std::to_wstring(d->m_nDateFormatID) + L"|" +
                           std::to_wstring(d->m_nCalendarTypeID) + L"|" + d->GetTimeText() + L"|" +
                           d->GetOriginalText()
                     : std::wstring(L"-");
        };
        auto place = [&](int id) {
            CAddress* a = f.m_Addresses.GetByID(id, true);
            return a ? f.m_Addresses.GetPlaceText(a) + L"|" + a->GetAddressText() : std::wstring(L"-");
        };
        for (int i = 0; i < f.m_Individuals.GetCount(); ++i) {
            const CPerson* p = f.m_Individuals.Item(i);
            if (p->IsLive() && !p->m_bUnknownPerson) {
                std::wostringstream out;
                out << L"person " << p->m_nID << L" g" << p->m_nGender << L" u" << p->m_bUnknownPerson
                    << L" s" << p->m_nSubmitter;
                add(out);
            }
        }
        for (int i = 0; i < f.m_Names.GetCount(); ++i) {
            const CPersonNames* n = f.m_Names.Item(i);
            if (n->IsLive() && (n->m_nIndividualID == 0 || isKnown(n->m_nIndividualID))) {
                std::wostringstream out;
                out << L"name " << n->m_nID << L" of " << n->m_nIndividualID << L" t" << n->m_nNameTypeID
                    << L" a" << n->m_bActual << L" [" << n->GetPrefix() << L"|" << n->GetGivenNames() << L"|"
                    << n->GetSurnamePrefix() << L"|" << n->GetSurname() << L"|" << n->GetSuffix() << L"|"
                    << n->GetNickname() << L"|" << n->GetAlias() << L"|" << n->GetFatherName() << L"|"
                    << n->GetOtherNames() << L"] " << date(n->m_nValidFromID) << L" "
                    << date(n->m_nValidToID);
                add(out);
            }
        }
        for (int i = 0; i < f.m_Relationships.GetCount(); ++i) {
            const CRelationship* r = f.m_Relationships.Item(i);
            if (r->IsLive()) {
                std::wostringstream out;
                out << L"relationship " << r->m_nID << L" t" << r->m_nRelationshipType << L" "
                    << partner(r->m_nIndividualFrom) << L"-" << partner(r->m_nIndividualTo) << L" to"
                    << r->m_nRelationshipTo << L" a" << r->m_bActual << L" s" << r->m_nSubmitter;
                add(out);
            }
        }
        for (int i = 0; i < f.m_Events.GetCount(); ++i) {
            const CEventF* e = f.m_Events.Item(i);
            const bool owned = e->referenced_object_type_id == OBJECT_RELATIONSHIP
                                   ? f.m_Relationships.GetByID(e->referenced_object_id, true) != nullptr
                                   : isKnown(e->referenced_object_id);
            if (e->IsLive() && owned) {
                std::wostringstream out;
                out << L"event " << e->m_nID << L" t" << e->event_type_id << L" of "
                    << e->referenced_object_type_id << L":" << e->referenced_object_id << L" a"
                    << e->m_bActual << L" " << date(e->date1_id) << L" " << date(e->date2_id) << L" "
                    << place(e->address_id);
                add(out);
            }
        }
        for (int i = 0; i < f.m_Attributes.GetCount(); ++i) {
            const CAttribute* a = f.m_Attributes.Item(i);
            if (a->IsLive()) {
                std::wostringstream out;
                const wchar_t* text = a->GetUserText();
                // Attributes are told apart by what they say, not by their identifiers.
                out << L"attribute t" << a->m_nAttributeTypeID << L" v" << a->m_nValueID << L" of "
                    << a->GetObjectType() << L":" << a->GetObjectID() << L" [" << (text ? text : L"") << L"]";
                add(out);
            }
        }
        for (int i = 0; i < f.m_Notes.GetCount(); ++i) {
            const CNote* n = f.m_Notes.Item(i);
            if (n->IsLive()) {
                std::wostringstream out;
                out << L"note " << n->m_nID << L" of " << n->GetObjectType() << L":" << n->GetObjectID()
                    << L" [" << n->GetText() << L"]";
                add(out);
            }
        }
        for (int i = 0; i < f.m_Sources.GetCount(); ++i) {
            const CSource* s = f.m_Sources.Item(i);
            if (s->IsLive()) {
                std::wostringstream out;
                out << L"source " << s->m_nID << L" of " << s->GetObjectType() << L":" << s->GetObjectID()
                    << L" [" << s->GetTitle() << L"|" << s->GetShortTitle() << L"|" << s->GetAuthor() << L"|"
                    << s->GetPublisher() << L"|" << s->GetAgency() << L"|" << s->GetText() << L"]";
                if (s->HasCitation()) {
                    const CCitation c = s->GetCitation();
                    out << L" cited [" << c.page << L"|" << c.quality << L"|" << c.date << L"|" << c.text
                        << L"|" << c.note << L"]";
                }
                add(out);
            }
        }
        for (int i = 0; i < f.m_Multimedia.GetCount(); ++i) {
            const CMedia* m = f.m_Multimedia.Item(i);
            if (m->IsLive()) {
                std::wostringstream out;
                out << L"media " << m->m_nID << L" of " << m->GetObjectType() << L":" << m->GetObjectID()
                    << L" k" << m->m_nKind << L" [" << LinkName(m->GetLink()) << L"|" << m->GetTitle()
                    << L"] " << date(m->m_nDateFromID) << L" " << place(m->m_nAddressID);
                add(out);
            }
        }
        for (int i = 0; i < f.m_Witnesses.GetCount(); ++i) {
            const CWitness* w = f.m_Witnesses.Item(i);
            if (w->IsLive()) {
                std::wostringstream out;
                out << L"witness " << w->m_nID << L" of " << w->GetObjectType() << L":" << w->GetObjectID()
                    << L" n" << w->m_nNameID << L" g" << w->m_nGender << L" gp" << w->m_bGodparent << L" "
                    << place(w->m_nAddressID);
                add(out);
            }
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // The file name of a medium's link; a link that names a folder keeps its last part.
    static std::wstring LinkName(std::wstring link) {
        while (!link.empty() && (link.back() == L'/' || link.back() == L'\\'))
            link.pop_back();
        return GEDCOMParser::SplitFilePath(link).fileName;
    }

    // The lines of one description that the other lacks, marked "-" and "+".
    static std::string Difference(const std::vector<std::string>& before,
                                  const std::vector<std::string>& after) {
        std::vector<std::string> lost, gained;
        std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                            std::back_inserter(lost));
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                            std::back_inserter(gained));
        std::string text;
        for (std::size_t i = 0; i < lost.size() && i < 20; ++i)
            text += "- " + lost[i] + "\n";
        for (std::size_t i = 0; i < gained.size() && i < 20; ++i)
            text += "+ " + gained[i] + "\n";
        return text;
    }

    // The pointers of a written file that name no record of the file, one a line.
    static std::string UnwrittenPointers(const std::string& file) {
        std::set<std::string> records, pointers;
        std::istringstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::istringstream parts(line);
            std::string level, first, second;
            parts >> level >> first;
            std::getline(parts, second);
            if (!second.empty() && second.front() == ' ')
                second.erase(0, 1);
            if (level == "0" && first.size() > 2 && first.front() == '@')
                records.insert(first);
            else if (second.size() > 2 && second.front() == '@' && second.back() == '@' && second[1] != '#' &&
                     second.find('@', 1) == second.size() - 1)
                pointers.insert(second);
        }
        std::string missing;
        for (const std::string& pointer : pointers)
            if (!records.count(pointer))
                missing += pointer + "\n";
        return missing;
    }

    // The lines of one file that the other lacks, as Difference gives them. The identifiers of
    // attributes under _ATTR, TYPE and CAUS are left out: the import makes the kinds of
    // partnerships anew, as it makes them from the UTYP.
    static std::string FileDifference(const std::string& before, const std::string& after) {
        auto lines = [](const std::string& text) {
            std::vector<std::string> out;
            std::istringstream in(text);
            std::vector<std::string> tags;
            for (std::string line; std::getline(in, line);) {
                std::istringstream parts(line);
                std::size_t level = 0;
                std::string tag;
                parts >> level >> tag;
                tags.resize(level);
                const std::string parent = level > 0 ? tags[level - 1] : std::string();
                tags.push_back(tag);
                if (tag == "_ID" && (parent == "_ATTR" || parent == "TYPE" || parent == "CAUS"))
                    line = std::to_string(level) + " _ID *";
                out.push_back(line);
            }
            std::sort(out.begin(), out.end());
            return out;
        };
        return Difference(lines(before), lines(after));
    }
};
