#pragma once
// The checks of a GEDCOM run: field sizes and value lists of the GEDCOM object model, and links
// of the family model that an export cannot express.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CFamily;
class IWaitWindow;

namespace GEDCOMParser {

class Address;
class AttachmentManager;
class ChangelogManager;
class Event;
class FamilyRecord;
class GedcomLog;
class Header;
class IndividualAttribute;
class IndividualRecord;
class LineageLinkageGedcom;
class MultimediaRecord;
class NoteRecord;
class SourceRecord;
class Submission;
class SubmitterRecord;

// Adds one numbered warning to the run's log for every finding; it changes neither the document
// nor the family and never stops a run. Media files named in the document are tested with the
// file system's status only: a file is never opened, so a pipe or a device cannot stall a run.
class GedcomValidator {
public:
    // The document and the log are shared with the run; the family is not owned (may be null).
    GedcomValidator(std::shared_ptr<LineageLinkageGedcom> document, std::shared_ptr<GedcomLog> log,
                    CFamily* family);

    // Every check of the document: header, submission, then the records kind by kind, with one
    // progress step per record. The records of a large document are checked on several threads
    // (at most threads, 0 for the machine's cores); the log gets the findings in the same order.
    void CheckGEDCOMFormat(IWaitWindow* progress);
    // Among how many threads at most the checks share the work, and from how many records on.
    static constexpr std::size_t kRecordsApart = 20000;
    void SetThreads(unsigned threads, std::size_t minimumRecords = kRecordsApart) {
        m_nThreads = threads;
        m_nRecordsApart = minimumRecords;
    }
    // The family's partnerships, child links, person names and events.
    void CheckFamilyDatabase();

    // The checks of one part of the document, for a writer that checks each record as it makes it.
    void CheckHeader(const Header& header);
    void CheckSubmission(const Submission& submission);
    void CheckFamily(const FamilyRecord& family);
    void CheckIndividual(const IndividualRecord& individual);
    void CheckSubmitter(const SubmitterRecord& submitter);
    void CheckNote(const NoteRecord& note);
    void CheckMultimedia(const MultimediaRecord& multimedia);
    void CheckSource(const SourceRecord& source);

    // The folder a relative media path is taken from (the folder of the file read); without
    // one a relative path is taken as it stands.
    void SetFileFolder(const std::wstring& folder) { m_strFileFolder = folder; }

private:
    void Warn(int code);
    // The field test: an empty text passes unless required, any other must be min to max long.
    void CheckField(int code, const std::wstring& text, bool required, int minimum, int maximum);
    // The same on the length of a text, where the model gives it without a copy.
    void CheckLength(int code, std::size_t length, bool required, int minimum, int maximum);
    // The field test, then the value list (only when the length passed); the empty text is in
    // every list of an optional field.
    void CheckListField(int code, const std::wstring& text, bool required, int minimum, int maximum,
                        std::initializer_list<std::wstring_view> values, bool ignoreCase);
    // The xrefs of an element's multimedia links, source citations or note structures.
    void CheckMediaXRefs(int code, const AttachmentManager& element);
    void CheckSourceXRefs(int code, const AttachmentManager& element);
    void CheckNoteXRefs(int code, const AttachmentManager& element);
    void CheckChangeDate(int code, const ChangelogManager& record);
    void CheckAddress(const Address* address);
    void CheckEventDetail(const Event* event);
    void CheckAttributeValue(const IndividualAttribute& attribute);
    void CheckMediaFile(const std::wstring& path);

    void StepProgress();
    // A record of the document as the checks take them in turn: the kind is the place of its
    // list in the order of the checks.
    struct RecordToCheck {
        int kind;
        const void* record;
    };
    void CheckRecord(const RecordToCheck& item);
    // The checks of the records in parts on several threads, each part with a log of its own that
    // follows the parts before it into the run's log.
    void CheckRecordsApart(const std::vector<RecordToCheck>& records);

    std::shared_ptr<LineageLinkageGedcom> m_pDocument;
    std::shared_ptr<GedcomLog> m_pLog;
    CFamily* m_pFamily;
    std::wstring m_strProgressLabel;
    std::wstring m_strProgressFormat;
    IWaitWindow* m_pProgress = nullptr;
    int m_nCounter = 0;
    int m_nTotal = 0;
    std::wstring m_strFileFolder;
    std::size_t m_nRecordsApart = kRecordsApart;
    unsigned m_nThreads = 0;
};

} // namespace GEDCOMParser
