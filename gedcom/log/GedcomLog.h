#pragma once
// The log of one GEDCOM import or export run.

#include "gedcom/format/IGedcomLineLog.h"
#include "gedcom/log/EGedcomWarning.h"
#include "gedcom/log/SLogMessage.h"

#include <string>
#include <unordered_map>

namespace GEDCOMParser {

// The record counts of a run's statistics.
struct SLogRecordCounts {
    int families = 0;
    int persons = 0;
    int multimedia = 0;
    int pictures = 0;
    int videos = 0;
    int audios = 0;
    int documents = 0;
    int unknownMedia = 0;
    int notes = 0;
    int sources = 0;
    int submitters = 0;
};

// What a run has to tell the user: warnings, lines the reader did not use, values the mapping
// did not place, missing media files, the statistics, the header lines and the end message. In
// the detailed mode (mode 1) every entry is kept; in the short mode only the statistics, the
// header lines and the end message. The problems are counted in both modes, so that the end
// message of a short log still says when something was not used.
class GedcomLog : public IGedcomLineLog {
public:
    explicit GedcomLog(int mode);
    ~GedcomLog() override;
    GedcomLog(const GedcomLog&) = delete;
    GedcomLog& operator=(const GedcomLog&) = delete;

    bool IsDetailedMode() const { return m_nMode == 1; }
    int GetMode() const { return m_nMode; }

    // A warning by its code; a code without a text adds nothing.
    void AddMessageWarning(int code);
    // A warning that names what it is about (a record's xref, for one).
    void AddMessageWarning(int code, const std::wstring& subject);
    // A line the reader did not recognise or knows and does not store, with the lines below it.
    void AddMessageUnrecognizedTag(const GEDCOMLineNode& node);
    void AddMessageUnfilledTag(const GEDCOMLineNode& node);
    // A value the mapping did not place; an empty value adds nothing.
    void AddMessageExtraTag(const std::wstring& value);
    void AddMessageMissingFile(const std::wstring& path);
    // The statistics lines; without all, lines whose count is 0 are left out.
    void AddMessageStatistics(const SLogRecordCounts& counts, bool all);
    // "Import completed." (with "Some fields could not be recognized." after problems); for a
    // family that is not whole (the file cut off, pointers to records it lacks) a headline that
    // says so and a line for each loss.
    void AddMessageImportEnd();
    // The end message of an import that failed, with the reason.
    void AddMessageImportFailed(const std::wstring& reason);
    void AddMessageExportEnd();
    void AddHeaderString(const SLogHeaderString& header);
    // A line the line reader changed or dropped: a warning that names the line.
    void AddLineWarning(EGedcomLineWarning code, const GEDCOMLine& line) override;
    // A warning that names a line, with a copy of the line and the lines below it.
    void AddMessageWarningForLine(int code, const GEDCOMLineNode& node);
    // The same, naming first what the line belongs to (a record's xref, for one) when subject is
    // not empty.
    void AddMessageWarningForLine(int code, const GEDCOMLineNode& node, const std::wstring& subject);
    // A written line of the record that holds characters the export's character set cannot hold.
    // The export then never ends as plainly completed.
    void AddMessageCharactersLost(const std::wstring& record, const std::wstring& line);

    // The warnings, unrecognised, unfilled and extra tags (detailed mode), then the statistics
    // and the end message; the missing files stay apart.
    LogMessageListPtr MakeLogMessages();
    // Empties every list.
    void Clear();
    // Adds what another log of the same mode holds after what this one holds, list by list, as
    // if it had been reported here after this log's entries; other is left empty.
    void Append(GedcomLog& other);

    LogMessageListPtr GetWarnings() const { return m_pWarnings; }
    LogMessageListPtr GetUnrecognizedTags() const;
    LogMessageListPtr GetUnfilledTags() const;
    LogMessageListPtr GetExtraTags() const { return m_pExtraTags; }
    LogMessageListPtr GetStatistics() const { return m_pStatistics; }
    LogMessageListPtr GetEndMessage() const { return m_pEndMessage; }
    LogMessageListPtr GetMissingFiles() const { return m_pMissingFiles; }
    LogMessageListPtr GetLogMessages() const { return m_pLogMessages; }
    LogHeaderListPtr GetHeaderStrings() const { return m_pHeaderStrings; }

    // How many problems were reported, whatever the mode.
    int GetWarningCount() const { return m_nWarnings; }
    int GetUnrecognizedCount() const { return m_nUnrecognized; }
    int GetUnfilledCount() const { return m_nUnfilled; }
    int GetExtraCount() const { return m_nExtra; }
    int GetMissingFileCount() const { return m_nMissingFiles; }
    // How many written lines lost characters, whatever the mode.
    int GetCharactersLostCount() const { return m_nCharactersLost; }
    // The line after which the file was cut off (0: it was not), and the pointers it holds to
    // records it lacks, whatever the mode.
    int GetCutAfterLine() const { return m_nCutAfterLine; }
    int GetPointersWithoutRecordCount() const { return m_nPointersWithoutRecord; }
    // Records or links were lost: the family made of the file is not whole.
    bool IsFamilyIncomplete() const { return m_nCutAfterLine != 0 || m_nPointersWithoutRecord != 0; }

    // The text of a line in the log: "line", "level", "tag", "xref" and "value" parts, each a
    // label, a blank, the value in double quotes, ";" and a blank. The line number is left out
    // when it is 0, the tag, xref and value when they are empty.
    static std::wstring FormatTagLineForLog(const GEDCOMLine& line, const std::wstring& lineLabel,
                                            const std::wstring& levelLabel, const std::wstring& tagLabel,
                                            const std::wstring& valueLabel, const std::wstring& xrefLabel);
    // The same with the log's labels.
    std::wstring FormatTagLineForLog(const GEDCOMLine& line) const;
    // One part of such a text: the label, a blank, the value in double quotes, ";" and a blank.
    static void AppendLabelledValue(std::wstring& out, const std::wstring& label, const std::wstring& value);

private:
    // The lines of the entries of one list about lines the reader did not use, each where its
    // packed lines start, kept so until the list is asked for: a detailed log of a large file
    // reports hundreds of thousands of lines, and most logs are never shown line by line.
    struct PendingLineEntries {
        std::vector<const char*> lines;
        // How many of them were made into entries of the list.
        std::size_t made = 0;
    };

    std::shared_ptr<SLogMessage> MakeEntry(int kind, LogLabel label, std::wstring message) const;
    // An entry about the line and the lines below it: its message is text and the line's text.
    void AddLineEntry(LogMessageList& list, int labelText, std::wstring text, const GEDCOMLineNode& node);
    // Makes the pending lines into entries of the list with that label; each message is the
    // line's text.
    void MakePendingEntries(PendingLineEntries& pending, LogMessageList& list, int labelText) const;
    const std::shared_ptr<const SLogLineLabels>& LineLabels() const;
    void AddEndMessage(int textId);
    std::wstring WarningText(int code);
    const std::wstring& Text(int id) const;
    const std::shared_ptr<const std::wstring>& SharedText(int id) const;
    // The text as a label shared by the entries.
    LogLabel Label(int id) const;

    // The twenty label texts.

    LogMessageListPtr m_pWarnings;
    LogMessageListPtr m_pUnrecognizedTags;
    LogMessageListPtr m_pUnfilledTags;
    LogMessageListPtr m_pExtraTags;
    LogMessageListPtr m_pStatistics;
    LogMessageListPtr m_pEndMessage;
    LogMessageListPtr m_pMissingFiles;
    LogMessageListPtr m_pLogMessages;
    LogHeaderListPtr m_pHeaderStrings;
    int m_nMode;
    std::unordered_map<int, std::wstring> m_mapWarningTexts;
    // The texts of the log's labels and statistics by identifier, looked up when first needed;
    // the entries share them.
    mutable std::unordered_map<int, std::shared_ptr<const std::wstring>> m_texts;
    // The labels of a line's text, shared by the entries about lines; made when first needed.
    mutable std::shared_ptr<const SLogLineLabels> m_pLineLabels;
    // Where the entries about lines keep their lines.
    std::shared_ptr<LogLineStore> m_pLineStore;
    mutable PendingLineEntries m_unrecognizedLines;
    mutable PendingLineEntries m_unfilledLines;

    int m_nWarnings = 0;
    int m_nUnrecognized = 0;
    int m_nUnfilled = 0;
    int m_nExtra = 0;
    int m_nMissingFiles = 0;
    int m_nCutAfterLine = 0;
    int m_nPointersWithoutRecord = 0;
    int m_nCharactersLost = 0;
};

} // namespace GEDCOMParser
