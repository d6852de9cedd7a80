#pragma once
// The state of one GEDCOM import or export run, which its stages share.

#include "gedcom/format/GedcomExportOptions.h"
#include "gedcom/format/GedcomImportOptions.h"
#include "gedcom/format/IGedcomLineLog.h"

#include <memory>
#include <string>

class CFamily;
class IWaitWindow;

namespace GEDCOMParser {

class GEDCOMFactory;
class GedcomLog;
class LineageLinkageGedcom;
class MultimediaRecord;
struct SLogRecordCounts;

// The document, log, factory, options, header constants, record-type words, counters and
// progress window of one run. The stages of the run (the file reader, the importer, the
// exporter) work on one context each; the runs own it. Every run starts with ResetRun.
class GedcomRunContext {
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
    // The numbers a run draws, as ResetRun sets them.
    struct Counters {
        // Pre-incremented for every record number the export draws: the first is 1000.
        int recordNumber = 999;
        // Identifiers of the witnesses the import makes.
        int witness = 1000;
        // Numbers of the multimedia, note and source records the reader makes from structures
        // written inline (post-incremented).
        int multimedia = 1000;
        int noteRecord = 1000;
        int source = 1000;
        // The identifier the next new note of the family would take; the export numbers the
        // notes it makes from here.
        int note = 1000;
    };
    // Texts of the wait window, looked up with the first window a run shows.
    struct WaitTexts {
        std::wstring importStart; // 937
        std::wstring lines;       // 942
        std::wstring countFormat; // 943
        std::wstring objects;     // 952
    };

    // The family exported or imported into (not owned); may be null.
    explicit GedcomRunContext(CFamily* family = nullptr);
    ~GedcomRunContext();
    GedcomRunContext(const GedcomRunContext&) = delete;
    GedcomRunContext& operator=(const GedcomRunContext&) = delete;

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
    // The options as the reading changes them (code page, re-import mark).
    GedcomImportOptions& ChangeImportOptions() { return m_importOptions; }
    const GedcomExportOptions& GetExportOptions() const { return m_exportOptions; }
    const HeaderConstants& GetHeaderConstants() const { return m_headerConstants; }
    const XRefPrefixes& GetXRefPrefixes() const { return m_xrefPrefixes; }
    Counters& GetCounters() { return m_counters; }
    const Counters& GetCounters() const { return m_counters; }

    // A new, empty document replaces the run's document.
    void CreateGedcomDocument();
    // Makes a new global factory and keeps it.
    void AttachFactory();
    const std::shared_ptr<LineageLinkageGedcom>& GetDocument() const { return m_pDocument; }
    const std::shared_ptr<GEDCOMFactory>& GetFactory() const { return m_pFactory; }
    const std::shared_ptr<GedcomLog>& GetLog() const { return m_pLog; }
    // Where the line reader reports the lines it changes or drops; the run log registers here
    // when a run creates it. Not owned; may be null.
    void SetLineLog(IGedcomLineLog* log) { m_pLineLog = log; }
    IGedcomLineLog* GetLineLog() const { return m_pLineLog; }

    CFamily* GetFamily() const { return m_pFamily; }
    void SetFamily(CFamily* family) { m_pFamily = family; }

    // "@" + word + number + "@": the individual numbered 1000 is @INDIVIDUAL1000@.
    static std::wstring MakeXRef(const std::wstring& word, int number);

    // The lines of the file read, as the reading counted them.
    int GetLineCount() const { return m_nLineCount; }
    void SetLineCount(int count) { m_nLineCount = count; }
    // The header's PLAC FORM of the file read.
    const std::wstring& GetPlaceForm() const { return m_strPlaceForm; }
    void SetPlaceForm(const std::wstring& form) { m_strPlaceForm = form; }

    // --- Progress --------------------------------------------------------------------------

    // One step of a pass: advances counter, moves the progress bar to it, writes the detail
    // line when total is not 0 (about 500 times a pass), and lets the window repaint. Returns the counter
    // without a progress window, else what the message pump returns.
    int StepProgress(int& counter, int total);
    IWaitWindow* GetProgressWindow() const { return m_pProgress; }
    // The texts of the window are looked up with the first window a run shows.
    void SetProgressWindow(IWaitWindow* window);
    // The prefix and the two-number format of the progress detail line.
    void SetProgressTexts(const std::wstring& prefix, const std::wstring& format);
    const WaitTexts& GetWaitTexts() const { return m_waitTexts; }

    // --- Run log ---------------------------------------------------------------------------

    // A new log in the mode (1 detailed) replaces the run's log and receives the line reader's
    // reports.
    void CreateLog(int mode);
    // The record counts of the document (of the file an export wrote record by record) into the
    // log's statistics.
    void GEDCOMStatisticToLog();
    // One multimedia record into the counts of its kind of medium.
    static void CountMultimedia(SLogRecordCounts& counts, const MultimediaRecord& record);
    // The filled fields of the document's header into the log's header lines.
    void GEDCOMHeaderToLog();
    void AddHeaderLine(const std::wstring& name, const std::wstring& value);
    // The records the last export wrote, by kind; null when the run wrote none record by record.
    void SetWrittenCounts(std::shared_ptr<SLogRecordCounts> counts) { m_pWrittenCounts = std::move(counts); }
    // The kinds of media of the document's multimedia records that an import freed, counted
    // before they went; made with the first one. The records keep their slots in the list, so
    // the count of the records stays as it was.
    SLogRecordCounts& FreedMediaKinds();

private:
    void LoadWaitTexts();

    // The family exported or imported into; not owned.
    CFamily* m_pFamily = nullptr;
    std::shared_ptr<LineageLinkageGedcom> m_pDocument;
    std::shared_ptr<GEDCOMFactory> m_pFactory;
    std::shared_ptr<GedcomLog> m_pLog;
    IGedcomLineLog* m_pLineLog = nullptr;
    Counters m_counters;
    GedcomExportOptions m_exportOptions;
    GedcomImportOptions m_importOptions;
    HeaderConstants m_headerConstants;
    XRefPrefixes m_xrefPrefixes;
    // The wait window of the run; not owned; null outside a run.
    IWaitWindow* m_pProgress = nullptr;
    int m_nLineCount = 0;
    // The header's PLAC FORM.
    std::wstring m_strPlaceForm;
    WaitTexts m_waitTexts;
    bool m_bWaitTextsLoaded = false;
    std::wstring m_strProgressPrefix;
    std::wstring m_strProgressFormat;
    // The count line is written again at this position, or when the count goes back (a new pass).
    int m_nNextProgressText = 0;
    int m_nLastProgressText = 0;
    // See SetWrittenCounts and FreedMediaKinds; null when there are none.
    std::shared_ptr<SLogRecordCounts> m_pWrittenCounts;
    std::shared_ptr<SLogRecordCounts> m_pFreedMediaKinds;
};

} // namespace GEDCOMParser
