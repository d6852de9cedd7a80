#pragma once
// The engine of one GEDCOM import or export run.

#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/format/GedcomDate.h"
#include "gedcom/format/GedcomExportOptions.h"
#include "gedcom/format/GedcomImportOptions.h"
#include "gedcom/format/IGedcomLineLog.h"

#include <memory>
#include <string>

class CDate;
class CFamily;
class IWaitWindow;

namespace GEDCOMParser {

class GEDCOMFactory;
class GedcomLog;
class GedcomRecordReader;
class IndividualRecord;
class LineageLinkageGedcom;
class MultimediaLink;

// The document, log, factory, options, header constants, record-type words, counters and
// progress window of one run, with the reading, mapping and writing passes of the run as its
// methods. The family document creates one for each import or export command and deletes it
// afterwards; every run starts with ResetRun. The vocabulary and date conversions are methods
// without state.
class GedcomParser {
public:
    // The program's values in the GEDCOM header of an export.
    struct HeaderConstants {
        std::wstring sourceSystem;    // SOUR
        std::wstring productName;     // SOUR NAME
        std::wstring receivingSystem; // DEST
        std::wstring version;         // SOUR VERS
        std::wstring gedcomVersion;   // GEDC VERS
        std::wstring gedcomForm;      // GEDC FORM
        std::wstring corporation;     // SOUR CORP
        std::wstring language;        // LANG
    };
    // The words from which the export makes cross-reference identifiers (MakeXRef).
    struct XRefPrefixes {
        std::wstring individual;
        std::wstring submitter;
        std::wstring submission;
        std::wstring note;
        std::wstring multimedia;
        std::wstring source;
        std::wstring family;
        std::wstring witness;
        std::wstring attribute;
    };

    // Import form.
    GedcomParser();
    // Export form: the family to export and two texts of the document that the export dialog
    // reads and writes back (not owned).
    GedcomParser(CFamily* family, std::wstring* familyName, std::wstring* exportFolder);
    virtual ~GedcomParser();
    GedcomParser(const GedcomParser&) = delete;
    GedcomParser& operator=(const GedcomParser&) = delete;

    // --- Run set-up ------------------------------------------------------------------------

    // Counters, document, factory, constants, options, progress window and line count as at
    // the start of a run.
    void ResetRun();
    void SetHeaderConstants();
    void SetXRefPrefixes();
    void ResetImportOptions();
    void ResetExportOptions();
    void SetImportOptions(const GedcomImportOptions& options);
    void SetExportOptions(const GedcomExportOptions& options);
    const GedcomImportOptions& GetImportPathParts() const { return m_importOptions; }
    const GedcomImportOptions& GetImportOptions() const { return m_importOptions; }
    const GedcomExportOptions& GetExportOptions() const { return m_exportOptions; }
    const HeaderConstants& GetHeaderConstants() const { return m_headerConstants; }
    const XRefPrefixes& GetXRefPrefixes() const { return m_xrefPrefixes; }

    // A new, empty document replaces the run's document.
    void CreateGedcomDocument();
    // Makes a new global factory and keeps it.
    void AttachFactory();
    std::shared_ptr<LineageLinkageGedcom> GetDocument() const { return m_pDocument; }
    std::shared_ptr<GEDCOMFactory> GetFactory() const { return m_pFactory; }
    std::shared_ptr<GedcomLog> GetLog() const { return m_pLog; }
    // Where the line reader reports the lines it changes or drops; the run log registers here
    // when a run creates it. Not owned; may be null.
    void SetLineLog(IGedcomLineLog* log) { m_pLineLog = log; }

    CFamily* GetFamily() const { return m_pFamily; }
    void SetFamily(CFamily* family) { m_pFamily = family; }

    // "@" + word + number + "@": the individual numbered 1000 is @INDIVIDUAL1000@.
    static std::wstring MakeXRef(const std::wstring& word, int number);

    // One step of a pass: advances counter, moves the progress bar to it, writes the detail
    // line when total is not 0, and lets the window repaint. Returns the counter without a
    // progress window, else what the message pump returns.
    int StepProgress(int& counter, int total);
    IWaitWindow* GetProgressWindow() const { return m_pProgress; }
    void SetProgressWindow(IWaitWindow* window) { m_pProgress = window; }
    // The prefix and the two-number format of the progress detail line.
    void SetProgressTexts(const std::wstring& prefix, const std::wstring& format);

    // --- Reading the file ------------------------------------------------------------------

    // Reads the file into the tag-line tree with the import's code page and stores the line
    // total. A file that cannot be opened leaves the records and the line total as they were.
    void ReadGEDCOMFile(const std::wstring& path, GEDCOMRecordList& records);
    int GetLineCount() const { return m_nLineCount; }

    // --- Reading into the object model -----------------------------------------------------

    // The import of the run's file (the import options' full path): the tag-line tree, the
    // records into the document, the associations as notes. A code page the program does not
    // know (no CHAR or an unknown one) gives way, for the whole file, to UTF-8 when the file is
    // valid UTF-8 and to Windows-1252 otherwise, with a warning in the log. False when the
    // file cannot be read; the document then stays empty and the caller must not report the
    // import as completed.
    bool ImportGEDCOM(GEDCOMRecordList& records);
    // The record walk: every record of the list into the document; the list is emptied.
    void GEDCOMRecordsToLineageLinkageGedcom(GEDCOMRecordList& records);
    // A note for every association of every individual, attached to the individual.
    void TagASSOToNotes();
    // Fills the link's FORM from the path's extension and its media type from the FORM where
    // they are still empty.
    static void CompleteMultimediaFormat(MultimediaLink& link, const std::wstring& path);
    // The header's PLAC FORM of the file read.
    const std::wstring& GetPlaceForm() const { return m_strPlaceForm; }
    // The lines of the last file read: all of them, those stored in the document and those
    // reported to the log as not used (dropped by the line reader included).
    long long GetLinesRead() const { return m_nLinesRead; }
    long long GetLinesStored() const { return m_nLinesStored; }
    long long GetLinesNotUsed() const { return m_nLinesNotUsed; }

    // --- Run log ---------------------------------------------------------------------------

    // A new log in the mode (1 detailed) replaces the run's log and receives the line reader's
    // reports.
    void CreateLog(int mode);
    // The record counts of the document into the log's statistics.
    void GEDCOMStatisticToLog();
    // The filled fields of the document's header into the log's header lines.
    void GEDCOMHeaderToLog();
    void AddHeaderLine(const std::wstring& name, const std::wstring& value);

    // --- Vocabulary ------------------------------------------------------------------------

    // 1 "M", 2 "F", anything else "U".
    static std::wstring GenderToSexTag(int gender);
    // 1 "birth", 2 "maiden", 3 "married", 4 "immigrant", 5 "aka", anything else empty.
    static std::wstring NameTypeToText(unsigned nameType);
    // Code to tag; empty for a code outside the table.
    static std::wstring FamilyEventTypeToTag(unsigned code);
    static std::wstring IndividualEventTypeToTag(unsigned code);
    static std::wstring AttributeTypeToTag(unsigned code);
    // Tag to code (exact, case-sensitive); 0 for a tag outside the table.
    static int FamilyEventTagToType(const std::wstring& tag);
    static int IndividualEventTagToType(const std::wstring& tag);
    static int AttributeTagToType(const std::wstring& tag);

    // --- Dates -----------------------------------------------------------------------------

    // The DATE value of one date: relation and qualifier words and the date, or INT with the
    // phrase, or the phrase alone.
    static std::wstring DateToGEDCOMText(const GedcomDate& date);
    // The DATE value of a range or period: BET ... AND ..., FROM ... TO ...
    static std::wstring DateRangeToGEDCOMText(const GedcomDate& first, const GedcomDate& second);
    // The TIME value: empty when the date has no time ("" or "00:00").
    static std::wstring GetDateTimeText(const GedcomDate& date);
    // The same for the family model's dates.
    static std::wstring DateToGEDCOMText(const CDate& date);
    static std::wstring DateRangeToGEDCOMText(const CDate& first, const CDate& second);
    static std::wstring GetDateTimeText(const CDate& date);

    // --- Import run ------------------------------------------------------------------------
    // (import run: begin)
    // (import run: end)

    // --- Import mapping: identifier pass and records ---------------------------------------
    // (import records: begin)
    // (import records: end)

    // --- Import mapping: links --------------------------------------------------------------
    // (import links: begin)
    // (import links: end)

    // --- Export run and export mapping -------------------------------------------------------
    // (export: begin)
    // (export: end)

protected:
    // Export only: texts of the document, not owned; null for an import.
    std::wstring* m_pFamilyName = nullptr;
    std::wstring* m_pExportFolder = nullptr;
    // The family exported or imported into; not owned.
    CFamily* m_pFamily = nullptr;
    std::shared_ptr<LineageLinkageGedcom> m_pDocument;
    std::shared_ptr<GEDCOMFactory> m_pFactory;
    std::shared_ptr<GedcomLog> m_pLog;
    IGedcomLineLog* m_pLineLog = nullptr;
    // Pre-incremented for every number the export draws: the first is 1000.
    int m_nRecordNumberCounter = 999;
    // Identifiers of the witnesses the import makes.
    int m_nWitnessCounter = 1000;
    GedcomExportOptions m_exportOptions;
    GedcomImportOptions m_importOptions;
    HeaderConstants m_headerConstants;
    XRefPrefixes m_xrefPrefixes;
    // Numbers of the multimedia, note and source records the reader makes from structures
    // written inline (post-incremented).
    int m_nMultimediaCounter = 1000;
    int m_nNoteRecordCounter = 1000;
    int m_nSourceCounter = 1000;
    // The identifier the next new note of the family would take, as the reset found it.
    int m_nNoteCounter = 1000;
    // The wait window of the run; not owned; null outside a run.
    IWaitWindow* m_pProgress = nullptr;
    int m_nLineCount = 0;
    // The header's PLAC FORM.
    std::wstring m_strPlaceForm;
    // Texts of the wait window.
    std::wstring m_strWaitImportStart; // 937
    std::wstring m_strWaitLines;       // 942
    std::wstring m_strWaitCountFormat; // 943
    std::wstring m_strWaitObjects;     // 952
    std::wstring m_strProgressPrefix;
    std::wstring m_strProgressFormat;

    // (import run state: begin)
    // (import run state: end)
    // (import records state: begin)
    // (import records state: end)
    // (import links state: begin)
    // (import links state: end)
    // (export state: begin)
    // (export state: end)

private:
    friend class GedcomRecordReader;

    void LoadWaitTexts();
    void AssociationsToNotes(IndividualRecord& individual, int& counter);

    long long m_nLinesRead = 0;
    long long m_nLinesStored = 0;
    long long m_nLinesNotUsed = 0;
};

} // namespace GEDCOMParser
