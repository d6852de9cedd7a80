// Records made from inline structures, and the reading of a large file's records in stretches on
// several threads. A stretch's reader files nothing: it keeps the records it read in file order,
// and the walk files them, stretch after stretch, as it would have filed them reading the file
// record by record. The xrefs of records made from inline structures are numbered then, the log
// entries of each stretch follow those of the stretches before, and the document and log come
// out the same as from one thread.

#include "gedcom/reader/GedcomRecordReader.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/TagLines.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/AttributeRecord.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/Submission.h"
#include "gedcom/reader/GedcomFileReader.h"
#include "gedcom/reader/ReaderChunk.h"
#include "platform/core/PartsInOrder.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace GEDCOMParser {

GedcomRecordReader::GedcomRecordReader(GedcomFileReader& fileReader, ReaderChunk& chunk)
    : GedcomRecordReader(fileReader) {
    m_pLog = chunk.log;
    m_pChunk = &chunk;
}

// --- Records made from inline structures ----------------------------------------------------

void GedcomRecordReader::AddInlineRecord(InlineKind kind, std::shared_ptr<void> record, void* reference,
                                         std::size_t index) {
    if (!m_pChunk) {
        FileInlineRecord(kind, record, reference, index);
        return;
    }
    ReaderChunk::Filing filing;
    filing.record = std::move(record);
    filing.reference = reference;
    filing.index = static_cast<std::uint32_t>(std::min<std::size_t>(index, UINT32_MAX));
    filing.inlineKind = static_cast<std::uint8_t>(kind);
    m_pChunk->filings.push_back(std::move(filing));
}

void GedcomRecordReader::FileInlineRecord(InlineKind kind, const std::shared_ptr<void>& record, void* reference,
                                          std::size_t index) {
    const GedcomRunContext::XRefPrefixes& prefixes = m_context.GetXRefPrefixes();
    switch (kind) {
    case InlineKind::Note: {
        const std::wstring xref = NewXRef(prefixes.note, m_context.GetCounters().noteRecord);
        static_cast<NoteStructure*>(reference)->SetNoteRecord(xref);
        const auto note = std::static_pointer_cast<NoteRecord>(record);
        note->SetXRef(xref);
        m_pDocument->AddNoteRecord(note);
        break;
    }
    case InlineKind::Source: {
        const std::wstring xref = NewXRef(prefixes.source, m_context.GetCounters().source);
        static_cast<SourceCitation*>(reference)->SetSource(xref);
        const auto source = std::static_pointer_cast<SourceRecord>(record);
        source->SetXRef(xref);
        m_pDocument->AddSourceRecord(source);
        break;
    }
    case InlineKind::Multimedia: {
        const std::wstring xref = NewXRef(prefixes.multimedia, m_context.GetCounters().multimedia);
        static_cast<MultimediaLink*>(reference)->SetRecord(xref);
        const auto multimedia = std::static_pointer_cast<MultimediaRecord>(record);
        multimedia->SetXRef(xref);
        m_pDocument->AddMultimediaRecord(multimedia);
        break;
    }
    case InlineKind::Witness: {
        const std::wstring xref = NewXRef(L"EVENWITNESS", m_context.GetCounters().witness);
        static_cast<Event*>(reference)->SetWitnessReference(index, xref);
        const auto witness = std::static_pointer_cast<IndividualRecord>(record);
        witness->SetXRef(xref);
        m_pDocument->AddIndividualRecord(witness);
        break;
    }
    }
}

// --- Reading apart --------------------------------------------------------------------------

void GedcomRecordReader::FileLater(FileFunction file, std::shared_ptr<void> made) {
    ReaderChunk::Filing filing;
    filing.file = file;
    filing.record = std::move(made);
    m_pChunk->filings.push_back(std::move(filing));
}

void GedcomRecordReader::FileSubmission(LineageLinkageGedcom& document, const std::shared_ptr<void>& record) {
    document.SetSubmission(std::static_pointer_cast<Submission>(record));
}

void GedcomRecordReader::FileAttributeRecord(LineageLinkageGedcom& document, const std::shared_ptr<void>& record) {
    document.AddAttributeRecord(std::static_pointer_cast<AttributeRecord>(record));
}

bool GedcomRecordReader::ReadInOrder() {
    if (!m_pChunk)
        return false;
    m_pChunk->apart = false;
    return true;
}

void GedcomRecordReader::ReadChunk(ReaderChunk& chunk) {
    GedcomRecordReader reader(m_fileReader, chunk);
    while (const GEDCOMLineNode* record = chunk.lines.NextRecordInPlace()) {
        const auto count = static_cast<long long>(chunk.lines.RecordLineCount());
        reader.m_nLinesRead += count;
        if (chunk.log)
            chunk.lines.ReportPointersWithoutRecord(*chunk.log);
        reader.ReadRecord(*record);
        chunk.linesDone.fetch_add(count, std::memory_order_relaxed);
    }
    chunk.lines.Clear();
    chunk.linesRead = reader.m_nLinesRead;
    chunk.linesStored = reader.m_nLinesStored;
    chunk.linesNotUsed = reader.m_nLinesNotUsed;
}

void GedcomRecordReader::FileChunk(ReaderChunk& chunk) {
    for (ReaderChunk::Filing& filing : chunk.filings) {
        if (filing.file)
            filing.file(*m_pDocument, filing.record);
        else
            FileInlineRecord(static_cast<InlineKind>(filing.inlineKind), filing.record, filing.reference,
                             filing.index);
    }
    if (m_pLog && chunk.log)
        m_pLog->Append(*chunk.log);
    m_nLinesRead += chunk.linesRead;
    m_nLinesStored += chunk.linesStored;
    m_nLinesNotUsed += chunk.linesNotUsed;
}

bool GedcomRecordReader::ReadApart(GEDCOMLineStore& lines, int progressStart, int total) {
    const std::vector<RecordSplit>& splits = lines.Splits();
    if (splits.empty())
        return false;
    // Each stretch runs from its split to the next; the file is opened for each before any is read.
    std::vector<std::unique_ptr<ReaderChunk>> chunks;
    chunks.reserve(splits.size());
    for (std::size_t i = 0; i < splits.size(); ++i) {
        auto chunk = std::make_unique<ReaderChunk>();
        const std::uint64_t end = i + 1 < splits.size() ? splits[i + 1].offset : UINT64_MAX;
        if (!chunk->lines.ReadRange(m_context.GetImportOptions().Source(), lines.CodePage(), splits[i], end))
            return false;
        chunk->lines.CheckPointers(lines.RecordXRefs());
        if (m_pLog)
            chunk->log = std::make_shared<GedcomLog>(m_pLog->GetMode());
        chunks.push_back(std::move(chunk));
    }

    // The threads share one arena of the program's allocator (AllocatorOptions.cpp): what they make
    // shares the pages of the run's other objects. Each stretch is filed as soon as it and those
    // before it are read, while the threads read on; meanwhile the wait window moves on with the
    // lines read and keeps painting.
    long long filedLines = 0;
    std::size_t filed = 0;
    RunPartsInOrder(
        chunks.size(), HelperThreads(m_fileReader.m_readingSplit.threads, chunks.size()),
        [&](std::size_t i) { ReadChunk(*chunks[i]); },
        [&](std::size_t i) {
            ReaderChunk& chunk = *chunks[i];
            // A header is never in a stretch (ReadRecords), so no stretch is read again.
            if (!chunk.apart)
                throw std::logic_error("a header in a stretch of records read apart");
            FileChunk(chunk);
            filedLines += chunk.linesDone.load(std::memory_order_relaxed);
            // What the stretch kept is not needed any more.
            chunks[i].reset();
            filed = i + 1;
        },
        [&] {
            long long done = 0;
            for (std::size_t i = filed; i < chunks.size(); ++i)
                done += chunks[i]->linesDone.load(std::memory_order_relaxed);
            int counter = static_cast<int>(std::min<long long>(progressStart + filedLines + done, INT_MAX - 1));
            m_context.StepProgress(counter, total);
        });
    m_fileReader.m_nStretchesReadApart = splits.size();
    return true;
}

} // namespace GEDCOMParser
