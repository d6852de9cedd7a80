// The reading passes of an import run: the file into the line store, its records one by one
// into the GEDCOM document, the associations of the individuals into notes.

#include "gedcom/reader/GedcomFileReader.h"

#include "gedcom/engine/GedcomRunContext.h"

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/TagLines.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/IdGenerator.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/reader/FileEncoding.h"
#include "gedcom/reader/GedcomRecordReader.h"
#include "platform/core/BackgroundRelease.h"
#include "platform/core/UserInterface.h"
#include "resources/texts/TextIds.h"

#include <algorithm>
#include <climits>

namespace GEDCOMParser {

namespace {

// Passes the line reader's reports on and counts the lines it drops.
class DroppedLineCounter : public IGedcomLineLog {
public:
    // The next log is a plain pointer that this object does not own, and it may be null: dropped
    // lines are still counted then, and nothing is passed on.
    explicit DroppedLineCounter(IGedcomLineLog* next) : m_pNext(next) {}

    // The two codes tested here stand for lines that are dropped. Reports with another code go to
    // the next log without being counted, so a new code for a dropped line has to be added to this
    // test.
    void AddLineWarning(EGedcomLineWarning code, const GEDCOMLine& line) override {
        if (code == GW_LINE_NEGATIVE_LEVEL || code == GW_LINE_BEFORE_FIRST_RECORD)
            ++m_nDropped;
        if (m_pNext)
            m_pNext->AddLineWarning(code, line);
    }
    long long GetDropped() const { return m_nDropped; }

private:
    IGedcomLineLog* m_pNext;
    long long m_nDropped = 0;
};

// The code pages the line reader decodes.
bool IsKnownCodePage(int codePage) {
    // ImportGEDCOM looks at the bytes of the file for a code page not listed here, and replaces it
    // by UTF-8 or Windows-1252.
    switch (codePage) {
    case CP_UTF8:
    case CP_WINDOWS_1252:
    case CP_US_ASCII:
    case CP_ANSEL:
    case CP_IBMPC:
    case CP_UTF16LE:
    case CP_UTF16BE:
        return true;
    default:
        return false;
    }
}

} // namespace

// Unlike ImportGEDCOM, this hands the option's code page on as it is, without looking at the
// file's bytes, and leaves the line counters of this object alone.
void GedcomFileReader::ReadGEDCOMFile(const std::wstring& path, GEDCOMRecordList& records) {
    const int total =
        ReadGEDCOMLines(path, m_context.GetImportOptions().codePage, records, m_context.GetLineLog());
    if (total >= 0)
        m_context.SetLineCount(total);
}

bool GedcomFileReader::ImportGEDCOM(GEDCOMRecordList& records) {
    records.clear();
    return ImportGEDCOM();
}

bool GedcomFileReader::ImportGEDCOM() {
    // The document of an earlier run is gone before this one's is built, so two never add up.
    WaitForBackgroundReleases();
    // The passes below add to these counters, so they start from zero; otherwise a second import
    // with the same reader would include the lines of the first.
    m_nLinesRead = 0;
    m_nLinesStored = 0;
    m_nLinesNotUsed = 0;
    m_nStretchesReadApart = 0;
    const GedcomSource source = m_context.GetImportOptions().Source();
    int codePage = m_context.GetImportOptions().codePage;
    // Stays -1 when the code page is known. A warning chosen here is logged only after the lines
    // were read, so a failed reading leaves no such message.
    int charsetWarning = -1;
    if (!IsKnownCodePage(codePage)) {
        // No character set, or one the program does not know: the whole file is read one way.
        const EFileEncoding encoding = SniffFileEncoding(source);
        if (encoding == EFileEncoding::NotReadable)
            return false;
        const bool utf8 = encoding == EFileEncoding::Utf8;
        codePage = utf8 ? CP_UTF8 : CP_WINDOWS_1252;
        charsetWarning = utf8 ? GW_CHARSET_READ_AS_UTF8 : GW_CHARSET_READ_AS_WINDOWS_1252;
        // The choice is written back to the run's options. A later import with the same options
        // finds a known code page and neither examines the file nor warns again.
        m_context.ChangeImportOptions().codePage = codePage;
    }
    DroppedLineCounter counter(m_context.GetLineLog());
    // The lines are kept in a compact store and built into a tree one record at a time.
    GEDCOMLineStore lines;
    lines.SetSplitSpacing(m_readingSplit.spacing);
    const int total = lines.Read(source, codePage, &counter);
    if (total < 0)
        return false;
    // Set before the record walk, because ReadRecords takes this count as the range of its
    // progress window.
    m_context.SetLineCount(total);
    if (charsetWarning >= 0 && m_context.GetLog())
        m_context.GetLog()->AddMessageWarning(charsetWarning);
    GEDCOMRecordsToLineageLinkageGedcom(lines);
    // Lines dropped by the line reader belong to no record, so the walk cannot count them. They
    // are added to both totals: with 98 lines in records and 2 dropped, 100 are read and those 2
    // are among the lines not used.
    m_nLinesRead += counter.GetDropped();
    m_nLinesNotUsed += counter.GetDropped();
    // Runs only after the whole walk, since an association may name an individual that comes later
    // in the file, and needs the id generator that is released next.
    TagASSOToNotes();
    // Every record is filed: the xrefs the generator kept for the reading are not needed any more.
    if (m_context.GetDocument())
        m_context.GetDocument()->ReleaseIdGenerator();
    return true;
}

void GedcomFileReader::GEDCOMRecordsToLineageLinkageGedcom(GEDCOMLineStore& lines) {
    GedcomRecordReader reader(*this);
    reader.ReadRecords(lines);
    m_nLinesRead += reader.GetLinesRead();
    m_nLinesStored += reader.GetLinesStored();
    m_nLinesNotUsed += reader.GetLinesNotUsed();
}

void GedcomFileReader::TagASSOToNotes() {
    if (!m_context.GetDocument())
        return;
    const auto individuals = m_context.GetDocument()->GetIndividualRecords();
    // The progress window works with int, so a larger number of individuals is capped at INT_MAX.
    const int total = static_cast<int>(std::min<std::size_t>(individuals->size(), INT_MAX));
    if (m_context.GetProgressWindow()) {
        m_context.SetProgressTexts(m_context.GetWaitTexts().objects, m_context.GetWaitTexts().countFormat);
        m_context.GetProgressWindow()->SetRange(0, total);
    }
    // One counter serves all individuals, so the numbering of the notes goes on from one person to
    // the next instead of starting again.
    int noteCounter = 0;
    int progress = 0;
    for (const auto& [xref, individual] : *individuals) {
        m_context.StepProgress(progress, total);
        if (individual)
            AssociationsToNotes(*individual, noteCounter);
    }
}

void GedcomFileReader::AssociationsToNotes(IndividualRecord& individual, int& counter) {
    // Individuals without associations leave here, before the factory is attached or the labels
    // are loaded.
    const auto associations = individual.GetAssociationsIfAny();
    if (!associations || associations->empty())
        return;
    if (!m_context.GetFactory())
        m_context.AttachFactory();
    const std::wstring xrefLabel = LoadGedcomText(TextId::GedcomLogXref);
    const std::wstring relationLabel = LoadGedcomText(TextId::ImportRelation);
    const std::wstring nameLabel = LoadGedcomText(TextId::ImportName);
    LineageLinkageGedcom& document = *m_context.GetDocument();
    GEDCOMFactory& factory = *m_context.GetFactory();
    const auto individuals = document.GetIndividualRecords();
    for (const auto& association : *associations) {
        if (!association)
            continue;
        // A number whose xref a record of the file already uses is passed over.
        std::wstring xref;
        // The counter always stands one past the number tried last. With counter 5 and the xref
        // for 5 in use, the loop takes 6 and leaves the counter at 7. The tests against INT_MAX
        // prevent an overflow and end the loop.
        do {
            xref = GedcomRunContext::MakeXRef(L"NOTEASSO", counter);
            if (counter < INT_MAX)
                ++counter;
        } while (document.GetIdGenerator() && document.GetIdGenerator()->IsUsedXRef(xref) &&
                 counter < INT_MAX);
        // The individual's note structure points to the record by xref alone; the record made at
        // the end of this pass must get the same xref.
        individual.AddNoteStructure(factory.CreateNoteStructure())->SetNoteRecord(xref);

        std::wstring text;
        const std::wstring associate = association->GetAssociate();
        if (!associate.empty())
            GedcomLog::AppendLabelledValue(text, xrefLabel, associate);
        if (!association->GetRelation().empty())
            GedcomLog::AppendLabelledValue(text, relationLabel, association->GetRelation());
        // An associate that is empty or not among the individuals gives no name; the note is still
        // written with the parts there are.
        const auto found = associate.empty() ? individuals->end() : individuals->find(associate);
        if (found != individuals->end() && found->second) {
            const auto names = found->second->GetPersonalNames();
            if (names && !names->empty() && names->front()) {
                const PersonalName& name = *names->front();
                // Only the first name is used. Its separate given name and surname come first, and
                // the NAME value fills whichever of them is empty.
                std::wstring given = name.GetGivenNames();
                if (given.empty())
                    given = TrimText(GetGivenNamesOfName(name.GetNameValue()));
                std::wstring surname = name.GetSurname();
                if (surname.empty())
                    surname = TrimText(GetSurnameOfName(name.GetNameValue()));
                if (!given.empty() || !surname.empty()) {
                    // The blank is set only between two parts: "Anna" and "Berg" give "Anna Berg",
                    // while "Berg" alone gets no blank before it.
                    const std::wstring between = !given.empty() && !surname.empty() ? L" " : L"";
                    GedcomLog::AppendLabelledValue(text, nameLabel, given + between + surname);
                }
            }
        }
        // The note drops the blank after the last part.
        const auto note = factory.CreateNoteRecord(xref);
        note->SetText(TrimText(text));
        document.AddNoteRecord(note);
    }
}

void GedcomFileReader::CompleteMultimediaFormat(MultimediaLink& link, const std::wstring& path) {
    if (link.GetFormat().empty())
        link.SetFormat(FileExtensionOf(path));
    // The medium is derived from the link's FORM, not from the path, so the FORM has to be filled
    // first. A FORM that was already there therefore decides the medium, even when the path has
    // another extension.
    if (link.GetMedium().empty())
        link.SetMedium(UpperCaseText(MediaTypeFromExtension(link.GetFormat())));
}

} // namespace GEDCOMParser
