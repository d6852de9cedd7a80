// The record walk, the reporting of lines that are not used, and the header, submission,
// submitter and attribute records.

#include "gedcom/reader/GedcomRecordReader.h"

#include "gedcom/format/GedcomCDates.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/TagLines.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/AttributeRecord.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IdGenerator.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/Submission.h"
#include "gedcom/model/SubmitterRecord.h"
#include "gedcom/reader/GedcomFileReader.h"
#include "gedcom/reader/ReaderLines.h"
#include "platform/core/PartsInOrder.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"
#include "resources/texts/TextIds.h"

#include <climits>

namespace GEDCOMParser {

// The members after m_context are built from it, so the class has to declare it before them. The
// relation words are held in upper case, both as loaded and as built in; a text compared with them
// must be in upper case too.
GedcomRecordReader::GedcomRecordReader(GedcomFileReader& fileReader)
    : m_fileReader(fileReader), m_context(fileReader.GetContext()), m_pDocument(m_context.GetDocument()),
      m_pFactory(m_context.GetFactory()), m_pLog(m_context.GetLog()),
      m_strWitnessRelation(UpperCaseText(LoadGedcomText(TextId::Witness))),
      m_strWitnessRelationBuiltIn(UpperCaseText(BuiltInGedcomText(TextId::Witness))),
      m_strGodparentRelation(UpperCaseText(LoadGedcomText(TextId::Godparent))),
      m_strGodparentRelationBuiltIn(UpperCaseText(BuiltInGedcomText(TextId::Godparent))) {
    // The pointers copied above are null when the run has no document or factory yet, so each is
    // fetched again after the context has made one.
    if (!m_pDocument) {
        m_context.CreateGedcomDocument();
        m_pDocument = m_context.GetDocument();
    }
    if (!m_pFactory) {
        m_context.AttachFactory();
        m_pFactory = m_context.GetFactory();
    }
}

// --- Accounting ---------------------------------------------------------------------------

void GedcomRecordReader::Stored(const GEDCOMLineNode&) {
    // Counts the node's own line and not its children. The handlers must account for each child by
    // a call of its own, so that every line ends up either stored or not used, and only once.
    ++m_nLinesStored;
}

// For lines whose value is kept but which may have nothing below them: the line counts as stored,
// and each child is reported with its whole subtree.
void GedcomRecordReader::StoredWithoutChildren(const GEDCOMLineNode& node) {
    Stored(node);
    LogChildrenUnrecognized(node);
}

// Counts the node together with everything below it, so a caller must not go on to its children
// afterwards. The count is made even without a log.
void GedcomRecordReader::ReportUnrecognized(const GEDCOMLineNode& node) {
    m_nLinesNotUsed += CountLineNodes(node);
    if (m_pLog)
        m_pLog->AddMessageUnrecognizedTag(node);
}

// For tags the program knows but keeps no data of. The lines count just as in ReportUnrecognized;
// only the message differs.
void GedcomRecordReader::ReportUnfilled(const GEDCOMLineNode& node) {
    m_nLinesNotUsed += CountLineNodes(node);
    if (m_pLog)
        m_pLog->AddMessageUnfilledTag(node);
}

void GedcomRecordReader::Dropped(const GEDCOMLineNode& node) {
    // A line with neither value nor children carries nothing that could be lost, so it counts as
    // stored instead of filling the log.
    if (!HasValue(node) && node.Children().empty())
        Stored(node);
    else
        ReportUnrecognized(node);
}

void GedcomRecordReader::LogChildrenUnrecognized(const GEDCOMLineNode& node) {
    for (const auto& child : node.Children()) {
        Pump();
        ReportUnrecognized(*child);
    }
}

void GedcomRecordReader::WarnOfDateReadInPart(const GEDCOMLineNode& node) {
    // The message gets a new node made from the line alone, so the children are not part of it.
    // Nothing is counted here; the caller still has to account for the line.
    if (m_pLog && HasValue(node) && IsDateValueReadInPart(ValueOf(node)))
        m_pLog->AddMessageWarningForLine(GW_DATE_READ_IN_PART, GEDCOMLineNode(node.Line()));
}

void GedcomRecordReader::Pump() const {
    // Only the walk's thread pumps the window's messages.
    if (!m_pChunk)
        PumpWaitMessages();
}

// --- The walk -----------------------------------------------------------------------------

void GedcomRecordReader::ReadRecords(GEDCOMLineStore& lines) {
    // The tables of xrefs are made large enough at once: growing them step by step moves every
    // xref of a large file several times.
    if (const std::size_t records = lines.RecordXRefCount(); records != 0)
        m_pDocument->MakeRoomForXRefs(records);
    // Records that share an xref are read in order, one after the other, so that the later ones
    // are told apart as they always are.
    bool distinct = true;
    // ReserveXRef stands to the left of && on purpose: it has to run for every xref. With the
    // operands swapped, the first duplicate would keep all later xrefs from being reserved.
    lines.ForEachRecordXRef([this, &distinct](std::string_view xref) {
        // A record without an xref that comes first must not take the xref of one that follows.
        distinct = m_pDocument->ReserveXRef(xref) && distinct;
    });
    // Every pointer to a record that is not in the file is named in the log: the link it stands
    // for is lost.
    lines.CheckPointers(lines.RecordXRefs());
    const int total = m_context.GetLineCount();
    IWaitWindow* wait = ShowWaitDialog();
    // The window is handed to the context even when it is null; TagASSOToNotes tests for that
    // before it uses the window.
    m_context.SetProgressWindow(wait);
    if (wait) {
        wait->SetRange(0, total);
        wait->SetMessage(m_context.GetWaitTexts().importStart);
    }
    m_context.SetProgressTexts(m_context.GetWaitTexts().lines, m_context.GetWaitTexts().countFormat);
    // A large file's records from its first split on may be read in stretches on several threads.
    const GedcomFileReader::ReadingSplit& split = m_fileReader.m_readingSplit;
    // A header changes how the records after it are read: the stretches come after the last one.
    const bool large = split.minimumBytes <= lines.FileSize() && !lines.Splits().empty() &&
                       lines.LastHeaderLine() < lines.Splits().front().lineNumber;
    // With a single thread there is nothing to gain from stretches, and the records are then read
    // one by one.
    const bool threads = HelperThreads(split.threads, lines.Splits().size()) > 1;
    // 0 stands for "do not read apart", which no record can be mistaken for because line numbers
    // start at 1. Splits().front() is reached only when large is true, and large requires at least
    // one split.
    int apartFrom = distinct && large && threads ? lines.Splits().front().lineNumber : 0;
    // One record's lines at a time, built into the nodes of the record before.
    while (const GEDCOMLineNode* record = lines.NextRecordInPlace()) {
        int counter = record->Line().GetLineNumber() - 1;
        // Records before the first split are read here one by one. The first record at or after it
        // tries ReadApart, and apartFrom is cleared so that this happens only once. On true the
        // walk is over; on false it goes on with this same record.
        if (apartFrom != 0 && record->Line().GetLineNumber() >= apartFrom) {
            apartFrom = 0;
            if (ReadApart(lines, counter, total))
                break;
        }
        m_context.StepProgress(counter, total);
        // Counted before the handler runs, so a record that is refused, such as a duplicate, is
        // among the lines read as well.
        m_nLinesRead += static_cast<long long>(lines.RecordLineCount());
        if (m_pLog)
            lines.ReportPointersWithoutRecord(*m_pLog);
        // The next turn of the loop builds its record into these same nodes, so a handler must
        // copy what it wants to keep beyond its own call.
        ReadRecord(*record);
    }
    lines.Clear();
}

// Chooses the handler by the record's tag from a table of member functions. A new kind of record
// needs a row here; the tags all differ, so the order of the rows matters only for speed.
void GedcomRecordReader::ReadRecord(const GEDCOMLineNode& record) {
    using RecordHandler = void (GedcomRecordReader::*)(const GEDCOMLineNode&);
    // Individuals come first: most records of a file are persons.
    static constexpr TagHandler<RecordHandler> kHandlers[] = {
        {"INDI", &GedcomRecordReader::ReadIndividualRecord},
        {"FAM", &GedcomRecordReader::ReadFamilyRecord},
        {"NOTE", &GedcomRecordReader::ReadNoteRecord},
        {"SOUR", &GedcomRecordReader::ReadSourceRecord},
        {"OBJE", &GedcomRecordReader::ReadMultimediaRecord},
        {"HEAD", &GedcomRecordReader::ReadHeader},
        {"SUBN", &GedcomRecordReader::ReadSubmission},
        {"SUBM", &GedcomRecordReader::ReadSubmitterRecord},
        {"_ATTR", &GedcomRecordReader::ReadAttributeRecord},
        {"TRLR", &GedcomRecordReader::StoredWithoutChildren},
        {"REPO", &GedcomRecordReader::ReportUnfilled},
    };
    // The search gives a pointer to the table's entry, or null for a tag without a row; hence the
    // double dereference before the call.
    if (const RecordHandler* handler = FindTagHandler(kHandlers, TagOf(record))) {
        (this->*(*handler))(record);
        return;
    }
    ReportUnrecognized(record);
}

// filed tells whether the xref was taken before this record came. On true the record has been
// logged and counted in full, so the caller must return at once and neither store it nor count its
// lines. The record filed first stays.
bool GedcomRecordReader::IsDuplicate(bool filed, const GEDCOMLineNode& record) {
    if (!filed)
        return false;
    if (m_pLog)
        m_pLog->AddMessageWarningForLine(GW_DUPLICATE_XREF, GEDCOMLineNode(record.Line()));
    ReportUnrecognized(record);
    return true;
}

std::wstring GedcomRecordReader::NewXRef(const std::wstring& word, int& counter) {
    // A plain pointer is enough, because ImportGEDCOM releases the document's generator only after
    // the walk. Without a generator the first xref tried is returned.
    const IdGenerator* generator = m_pDocument->GetIdGenerator().get();
    for (;;) {
        std::wstring xref = GedcomRunContext::MakeXRef(word, counter);
        if (counter < INT_MAX)
            ++counter;
        // The generator holds the xref of every record of the file from the start, in any case.
        const bool used = generator && generator->IsUsedXRef(xref);
        // The counter belongs to the caller and moves past each number tried: if it is 3 and the
        // xref for 3 is in use, the one for 4 is returned and the counter is left at 5. Reaching
        // INT_MAX ends the search.
        if (!used || counter == INT_MAX)
            return xref;
    }
}

// Compares the whole version text, so "5.5.1" gives false, as does a missing header. The answer
// depends on the header having been read already, so records before it get false.
bool GedcomRecordReader::IsGedcom55() const {
    const auto header = m_pDocument->GetHeader();
    return header && header->GetGEDCOMVersion() == L"5.5";
}

namespace {

// The two overloads let AppendContinuation work on either kind of text: a wide one is converted
// from UTF-8, a narrow one takes the bytes as they are.
void AppendValue(std::wstring& text, std::string_view value) {
    AppendFromUtf8(text, value);
}

void AppendValue(std::string& text, std::string_view value) {
    text.append(value);
}

} // namespace

// On false neither the text nor the counts have changed, and the caller has to account for the
// line. On true the line is already counted and its children are reported.
template <class Text> bool GedcomRecordReader::AppendContinuation(const GEDCOMLineNode& line, Text& text) {
    const TagName tag = TagOf(line);
    // CONT starts a new line and CONC joins directly: after "Anna", CONT with "Berg" gives two
    // lines, while "Ber" followed by CONC with "g" gives "Berg".
    if (tag == "CONT")
        text += '\n';
    else if (tag != "CONC")
        return false;
    AppendValue(text, line.Line().ValueUtf8());
    StoredWithoutChildren(line);
    return true;
}

// The template is defined in this source file, so these two plain overloads are what code
// elsewhere can call.
bool GedcomRecordReader::ReadContinuation(const GEDCOMLineNode& line, std::wstring& text) {
    return AppendContinuation(line, text);
}

bool GedcomRecordReader::ReadContinuation(const GEDCOMLineNode& line, std::string& text) {
    return AppendContinuation(line, text);
}

// Handles only the children. The caller puts the node's own value into the text beforehand and
// counts the node itself.
void GedcomRecordReader::ReadContinuedText(const GEDCOMLineNode& node, std::wstring& text) {
    for (const auto& child : node.Children())
        if (!ReadContinuation(*child, text))
            ReportUnrecognized(*child);
}

// --- Header -------------------------------------------------------------------------------

void GedcomRecordReader::ReadHeader(const GEDCOMLineNode& record) {
    // This test comes before anything is filed or counted, so a header left alone here has no
    // effect on the document or the totals.
    if (ReadInOrder())
        return;
    // The document gets the header while it is still empty, because ReadHeaderSource fetches it
    // from there.
    const std::shared_ptr<Header> header = m_pDocument->SetHeader(m_pFactory->CreateHeader());
    Stored(record);
    for (const auto& child : record.Children()) {
        Pump();
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "SOUR") {
            header->SetSource(ValueOf(line));
            // ReadHeaderSource counts the SOUR line itself; a call of Stored here would count it
            // twice.
            ReadHeaderSource(line);
        } else if (tag == "DEST") {
            header->SetDestination(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "DATE") {
            header->SetDate(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "SUBM") {
            header->SetSubmitter(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "SUBN") {
            header->SetSubmission(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "FILE") {
            header->SetFile(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "GEDC") {
            Stored(line);
            for (const auto& part : line.Children()) {
                const TagName partTag = TagOf(*part);
                if (partTag == "VERS") {
                    // IsGedcom55 reads this value for the records that follow.
                    header->SetGEDCOMVersion(ValueOf(*part));
                    StoredWithoutChildren(*part);
                } else if (partTag == "FORM") {
                    header->SetGEDCOMForm(ValueOf(*part));
                    StoredWithoutChildren(*part);
                } else {
                    ReportUnrecognized(*part);
                }
            }
        } else if (tag == "CHAR") {
            // Only kept as information: the lines were read with the code page of the options
            // before the walk began, so this value no longer changes how they are decoded.
            header->SetCharacterSet(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "LANG") {
            header->SetLanguage(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "NOTE") {
            // A further NOTE line continues the note after a blank.
            std::wstring note = header->GetNote();
            if (!note.empty())
                note += L' ';
            note += ValueOf(line);
            ReadContinuedText(line, note);
            header->SetNote(note);
            // Counts the NOTE line alone; ReadContinuedText has accounted for the lines below it.
            Stored(line);
        } else if (tag == "_REIMPORT") {
            const std::wstring value = ValueOf(line);
            header->SetReimport(value);
            // This changes the run's options, not just the header: ReadSubmission, for one, gives
            // no warning about FAMF when the value is 1. Without this line the option stays as it
            // was.
            m_context.ChangeImportOptions().reimport = IsTrueText(value) ? 1 : 0;
            StoredWithoutChildren(line);
        } else if (tag == "PLAC") {
            Stored(line);
            for (const auto& part : line.Children()) {
                if (TagOf(*part) == "FORM") {
                    // The context gets the form first and the header then takes it from there, so
                    // both hold the same text.
                    m_context.SetPlaceForm(ValueOf(*part));
                    header->SetPlaceForm(m_context.GetPlaceForm());
                    StoredWithoutChildren(*part);
                } else {
                    ReportUnrecognized(*part);
                }
            }
        } else if (tag == "COPR") {
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
}

void GedcomRecordReader::ReadHeaderSource(const GEDCOMLineNode& node) {
    // Relies on ReadHeader having set the header; the pointer is used without a further test.
    const std::shared_ptr<Header> header = m_pDocument->GetHeader();
    Stored(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "VERS") {
            header->SetVersion(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "NAME") {
            header->SetProductName(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "CORP") {
            header->SetCorporation(ValueOf(line));
            // The corporation's name is kept, but nothing below it is. The list of tags only
            // decides which message the log gets; both ways count the lines as not used.
            Stored(line);
            for (const auto& part : line.Children()) {
                const TagName partTag = TagOf(*part);
                if (partTag == "ADDR" || partTag == "EMAIL" || partTag == "PHON" || partTag == "FAX" ||
                    partTag == "WWW")
                    ReportUnfilled(*part);
                else
                    ReportUnrecognized(*part);
            }
        } else if (tag == "DATA") {
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
}

// --- Submission, submitter and attribute records --------------------------------------------

void GedcomRecordReader::ReadSubmission(const GEDCOMLineNode& record) {
    std::shared_ptr<Submission> submission = m_pFactory->CreateSubmission();
    // While a stretch is read apart, the document is not touched here and the filing is put off.
    // Either way the submission is handed over by shared pointer before it is filled, so the
    // values set below still reach it.
    if (m_pChunk)
        FileLater(&FileSubmission, submission);
    else
        m_pDocument->SetSubmission(submission);
    submission->SetXRef(record.Line().GetXRef());
    Stored(record);
    for (const auto& child : record.Children()) {
        Pump();
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "SUBM") {
            submission->SetSubmitter(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "FAMF") {
            // The value is kept in the submission in every case; only the warning depends on the
            // reimport option, which the header may have set.
            submission->SetFamilyFile(ValueOf(line));
            // The family has no place for it; in the program's own files it is only the name the
            // file was written under.
            if (m_context.GetImportOptions().reimport != 1 && m_pLog)
                m_pLog->AddMessageWarningForLine(GW_SUBMISSION_FAMILY_FILE_NOT_KEPT,
                                                 GEDCOMLineNode(line.Line()), submission->GetXRef());
            StoredWithoutChildren(line);
        } else if (tag == "RIN") {
            submission->SetRecordId(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "TEMP" || tag == "ANCE" || tag == "DESC" || tag == "ORDI" || tag == "NOTE" ||
                   tag == "CHAN") {
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
}

void GedcomRecordReader::ReadSubmitterRecord(const GEDCOMLineNode& record) {
    // Creating the record is left to OpenRecord, which is told by the factory method what kind to
    // make. A null result means there is nothing to fill.
    const auto submitter =
        OpenRecord(record, &GEDCOMFactory::CreateSubmitterRecord);
    if (!submitter)
        return;
    for (const auto& child : record.Children()) {
        Pump();
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "NAME") {
            submitter->SetName(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_ID") {
            submitter->SetID(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "RIN") {
            submitter->SetRIN(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "CHAN") {
            ReadChangeDate(line, *submitter);
        } else if (tag == "ADDR" || tag == "PHON" || tag == "EMAIL" || tag == "FAX" || tag == "WWW" ||
                   tag == "LANG" || tag == "RFN" || tag == "NOTE" || tag == "OBJE") {
            // These tags are known, but a submitter has no place for them here. They are listed so
            // that the log does not call them unrecognized.
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
}

void GedcomRecordReader::ReadAttributeRecord(const GEDCOMLineNode& record) {
    // The record is filed by the number inside its xref "@n@".
    std::wstring number = record.Line().GetXRef();
    // Takes off the first and last character: "@12@" has four, so two are taken from position 1,
    // giving "12". An xref of two characters or fewer stays as it is.
    if (number.size() > 2)
        number = number.substr(1, number.size() - 2);
    auto attribute = m_pFactory->CreateAttributeRecord(number);
    // The records of a stretch read apart have xrefs of their own (ReadRecords).
    if (m_pChunk) {
        FileLater(&FileAttributeRecord, attribute);
    } else {
        // The look-up uses the xref of the new attribute, not that of the line, and must come
        // before the adding, or the record would be found as its own duplicate. A refused
        // attribute is simply let go.
        if (IsDuplicate(m_pDocument->GetAttributeRecords()->count(attribute->GetXRef()) != 0, record))
            return;
        m_pDocument->AddAttributeRecord(attribute);
    }
    // The attribute is already filed at this point; this value and the ones below are set through
    // the shared pointer.
    attribute->SetLineValue(ValueOf(record));
    Stored(record);
    for (const auto& child : record.Children()) {
        Pump();
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "_IDTYPE") {
            // The number is read straight from the UTF-8 bytes of the value, with no wide string
            // made first.
            attribute->SetIdType(LeadingIntText(line.Line().ValueUtf8(), nullptr));
            StoredWithoutChildren(line);
        } else if (tag == "_IDVALUE") {
            attribute->SetIdValue(LeadingIntText(line.Line().ValueUtf8(), nullptr));
            StoredWithoutChildren(line);
        } else if (tag == "_VALUE") {
            attribute->SetValue(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "_ID") {
            attribute->SetID(TextOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "CHAN") {
            // There is no Stored call beside this one: ReadChangeDate is given the line with all
            // its children and the record it belongs to.
            ReadChangeDate(line, *attribute);
        } else {
            // The last branch catches every tag not named above, so no line below the record goes
            // uncounted.
            ReportUnrecognized(line);
        }
    }
}

} // namespace GEDCOMParser
