#pragma once
// The reading stage of an import run: the file into the run's GEDCOM document.

#include "gedcom/format/GEDCOMLineNode.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace GEDCOMParser {

class GEDCOMLineStore;
class GedcomRecordReader;
class GedcomRunContext;
class IndividualRecord;
class MultimediaLink;

// Reads the file of the run's import options into the run's document, and counts the lines it
// read, stored and reported as not used.
class GedcomFileReader {
public:
    explicit GedcomFileReader(GedcomRunContext& context) : m_context(context) {}
    GedcomFileReader(const GedcomFileReader&) = delete;
    GedcomFileReader& operator=(const GedcomFileReader&) = delete;

    GedcomRunContext& GetContext() const { return m_context; }

    // Reads the file into the tag-line tree with the import's code page and stores the line
    // total. A file that cannot be opened leaves the records and the line total as they were.
    void ReadGEDCOMFile(const std::wstring& path, GEDCOMRecordList& records);
    // How the reading of a file's records may share the work among threads: stretches of the file
    // at least spacing bytes long are read apart and filed in file order, so that the document and
    // the log come out as from one thread. A file of fewer than minimumBytes is read in one piece,
    // as is any file when threads is 1; threads 0 takes the machine's cores, at most eight.
    struct ReadingSplit {
        std::uint64_t minimumBytes = 4u << 20;
        std::uint64_t spacing = 1u << 20;
        unsigned threads = 0;
    };
    void SetReadingSplit(const ReadingSplit& split) { m_readingSplit = split; }
    // How many stretches the last reading read apart; 0 when it read the records one by one.
    std::size_t GetStretchesReadApart() const { return m_nStretchesReadApart; }

    // The import of the run's file (the import options' full path): the file's lines, the
    // records into the document one at a time, the associations as notes. A code page the program does not
    // know (no CHAR or an unknown one) gives way, for the whole file, to UTF-8 when the file is
    // valid UTF-8 and to Windows-1252 otherwise, with a warning in the log. False when the
    // file cannot be read; the document then stays empty and the caller must not report the
    // import as completed.
    bool ImportGEDCOM();
    // The same for callers that hold a record list: the list is left empty.
    bool ImportGEDCOM(GEDCOMRecordList& records);
    // The record walk: every record of the lines into the document; the lines are freed.
    void GEDCOMRecordsToLineageLinkageGedcom(GEDCOMLineStore& lines);
    // A note for every association of every individual, attached to the individual.
    void TagASSOToNotes();
    // Fills the link's FORM from the path's extension and its media type from the FORM where
    // they are still empty.
    static void CompleteMultimediaFormat(MultimediaLink& link, const std::wstring& path);
    // The lines of the last file read: all of them, those stored in the document and those
    // reported to the log as not used (dropped by the line reader included).
    long long GetLinesRead() const { return m_nLinesRead; }
    long long GetLinesStored() const { return m_nLinesStored; }
    long long GetLinesNotUsed() const { return m_nLinesNotUsed; }

private:
    friend class GedcomRecordReader;

    void AssociationsToNotes(IndividualRecord& individual, int& counter);

    GedcomRunContext& m_context;
    long long m_nLinesRead = 0;
    long long m_nLinesStored = 0;
    long long m_nLinesNotUsed = 0;
    ReadingSplit m_readingSplit;
    std::size_t m_nStretchesReadApart = 0;
};

} // namespace GEDCOMParser
