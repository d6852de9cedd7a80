// The static pass of the import: media with their files, places and dates.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/GedcomCDates.h"
#include "gedcom/format/GedcomDates.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/ImportRecordsAlbum.h"
#include "gedcom/import/ImportRecordsHelpers.h"
#include "gedcom/log/EGedcomWarning.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/Place.h"
#include "model/attachments/MediaKinds.h"
#include "model/family/CFamily.h"
#include "platform/files/MediaHelpers.h"

#include <vector>

namespace GEDCOMParser {

void GedcomImporter::AddStaticMultimedias(int& counter, int total) {
    for (const auto& [xref, record] : *m_context.GetDocument()->GetMultimediaRecords()) {
        m_context.StepProgress(counter, total);
        CMultimedia& media = m_context.GetFamily()->m_Multimedia;
        const auto& links = *record->GetMultimediaLinks();
        // The record's medium is that of its first file; every further file is a medium of its
        // own, whose identifier its file reference keeps.
        for (std::size_t i = 0; i < links.size() || i == 0; ++i) {
            MultimediaLink* link = i < links.size() ? links[i].get() : nullptr;
            const int id = i == 0 ? record->GetIDNumber() : link->GetIDNumber();
            if (id != 0 && media.GetByID(id, true))
                continue;
            auto* medium = new CMedia(0);
            if (AssignImportID(*medium, id, media))
                (i == 0 ? static_cast<GEDCOMElement&>(*record) : *link).SetIDNumber(medium->m_nID);
            medium->SetState(STATE_NEW);
            if (link) {
                medium->m_nKind = MediaKindOfFile(link->GetFile(), link->GetFormat(), link->GetMedium());
                medium->SetFormat(MediaKindToText(medium->m_nKind));
                // The file's own FORM goes back out with it.
                medium->SetFileFormat(link->GetFormat());
                const std::wstring file =
                    ResolveImportMediaPath(link->GetFile(), m_context.GetImportOptions().pathParts.folder);
                const ImportAlbumCopy copy = CopyImportedMediaToAlbum(file);
                // A file that could not be copied stays where it is; the log says so.
                if (copy.failed && m_context.GetLog())
                    m_context.GetLog()->AddMessageMissingFile(file);
                medium->SetLink(copy.link);
                medium->SetTitle(link->GetTitle());
            }
            medium->m_bActual = IsTrueText(record->GetActual()) ? 1 : 0;
            if (const auto change = record->GetChangeDate())
                medium->m_dtChange = ParseGEDCOMDate(change->GetDateText());
            media.Add(medium);
        }
        AddStaticMultimediaDetails(*record);
    }
}

void GedcomImporter::AddStaticMultimediaDetails(MultimediaRecord& record) {
    for (const auto& link : *record.GetMultimediaLinks()) {
        AddStaticMultimediaPlace(*link);
        AddStaticMultimediaDates(*link, link->GetDateText());
    }
}

void GedcomImporter::AddStaticMultimediaPlace(MultimediaLink& link) {
    const auto address = link.GetAddress();
    AddStaticAddress(address.get());
    if (const auto place = link.GetPlace()) {
        // The header's place form is not applied to the place of a file reference.
        AddStaticPlace(*place, place->GetForm(), address.get());
    }
}

void GedcomImporter::AddStaticMultimediaDates(MultimediaLink& link, const std::wstring& text) {
    if (text.empty())
        return;
    // A value read only in part was named in the log by the reader, with its line.
    ImportedDates read = ReadImportDates(text);
    std::unique_ptr<CDate> made[2] = {std::move(read.first), std::move(read.second)};
    CDates& dates = m_context.GetFamily()->m_Dates;
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<CDate>& date = made[i];
        if (!date)
            continue;
        const int n = i == 0 ? link.GetId1Number() : link.GetId2Number();
        if (n != 0 && dates.GetByID(n, true))
            continue;
        // A date without an identifier of its own takes the next free one, written into the
        // file reference, so that the medium finds it when it is linked.
        if (AssignImportID(*date, n, dates)) {
            const auto setId = i == 0 ? &MultimediaLink::SetId1 : &MultimediaLink::SetId2;
            (link.*setId)(CompactText::Decimal(date->m_nID));
        }
        if (const std::wstring type = i == 0 ? link.GetIdType1() : link.GetIdType2(); !type.empty())
            date->m_nDateTypeID = StringToInt(type);
        dates.Add(date.release());
    }
}

} // namespace GEDCOMParser
