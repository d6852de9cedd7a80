// The file frame, the header, the submission and the helpers that every visit shares.

#include "gedcom/writer/GEDCOMSerializerVisitor.h"

#include "gedcom/format/CharacterSets.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Data.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/RepositoryRecord.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/Submission.h"
#include "gedcom/model/SubmitterRecord.h"
#include "gedcom/writer/GEDCOMWriter.h"
#include "platform/core/UserInterface.h"

#include <ostream>

namespace GEDCOMParser {

namespace {

// Every line end of a written file is CR LF.
std::wstring WithFileLineEnds(const std::wstring& text) {
    std::wstring out;
    // The extra sixteenth leaves room for the added carriage returns: 1600 characters reserve
    // 1700, enough for 100 lines without growing the string.
    out.reserve(text.size() + text.size() / 16);
    for (wchar_t c : text) {
        if (c == L'\n')
            out += L'\r';
        out += c;
    }
    return out;
}

// The text in UTF-8 at the start of bytes, each line feed as CR LF, in one pass over the text
// (the lines of a whole file go through here); returns the number of bytes. The buffer only
// grows, so that it is not cleared for every record. An unpaired surrogate or a value beyond
// U+10FFFF becomes U+FFFD, as everywhere else.
std::size_t Utf8WithFileLineEnds(std::string& bytes, std::wstring_view text) {
    // Four bytes per character is the worst case, since a line feed takes two bytes and the
    // longest UTF-8 sequence four. The loop below relies on this and writes through out without a
    // bounds check.
    if (bytes.size() < text.size() * 4)
        bytes.resize(text.size() * 4);
    char* out = bytes.data();
    for (const wchar_t wc : text) {
        // Each wchar_t is taken as one whole code point. A negative one becomes a huge value in
        // this cast and is caught by the upper limit below.
        auto c = static_cast<char32_t>(wc);
        if (c < 0x80) {
            if (c == U'\n')
                *out++ = '\r';
            *out++ = static_cast<char>(c);
            continue;
        }
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
        // The lead byte carries the length and the top bits, and each following byte six more.
        // U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (c >> 18));
            *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    // The count has to be returned, because bytes may be longer and still hold the tail of an
    // earlier, larger record.
    return static_cast<std::size_t>(out - bytes.data());
}

} // namespace

// The writer is cleared even when out is null or has failed, so the text of one element never runs
// into the next. The stream itself is not flushed here.
void GEDCOMSerializerVisitor::Flush(std::ostream* out) {
    const std::wstring& text = m_pWriter->GetText();
    if (out && !text.empty()) {
        std::size_t size;
        // UTF-8 takes the direct path and notes no unwritten lines; other code pages go through
        // the conversion, which counts the characters it could not hold.
        if (m_nCodePage == CP_UTF8) {
            size = Utf8WithFileLineEnds(m_bytes, text);
        } else {
            std::size_t unwritten = 0;
            m_bytes = CStringToBytes(WithFileLineEnds(text), m_nCodePage, unwritten);
            if (unwritten != 0)
                NoteUnwrittenLines(text);
            // The conversion ends its bytes with a NUL, which is no part of the file.
            if (!m_bytes.empty() && m_bytes.back() == '\0')
                m_bytes.pop_back();
            size = m_bytes.size();
        }
        out->write(m_bytes.data(), static_cast<std::streamsize>(size));
    }
    m_pWriter->Clear();
}

// Finds the record's name first, then converts the text again line by line to learn which lines
// lost characters. The text is the writer's own, before the line ends are changed, so a lone line
// feed parts the lines.
void GEDCOMSerializerVisitor::NoteUnwrittenLines(std::wstring_view text) {
    // Rare: only a record that lost characters is taken apart into its lines.
    auto lineAt = [&text](std::size_t start) {
        // The last line may have no line feed after it; it then runs to the end of the text.
        const std::size_t end = text.find(L'\n', start);
        return text.substr(start, end == std::wstring_view::npos ? text.size() - start : end - start);
    };
    std::wstring_view record;
    // Takes the first line that is not empty as the record's name. An empty line has size 0, so
    // the step of one moves just past its line feed.
    for (std::size_t start = 0; record.empty() && start < text.size(); start += record.size() + 1)
        record = lineAt(start);
    // "0 @I1@ INDI" is noted as "@I1@ INDI". A first line at another level keeps its number.
    if (record.size() >= 2 && record[0] == L'0' && record[1] == L' ')
        record.remove_prefix(2);
    for (std::size_t start = 0; start < text.size();) {
        const std::wstring_view line = lineAt(start);
        std::size_t unwritten = 0;
        // Only the count matters here; the converted bytes are dropped.
        CStringToBytes(line, m_nCodePage, unwritten);
        if (unwritten != 0)
            m_unwritten.push_back({std::wstring(record), std::wstring(line)});
        start += line.size() + 1;
    }
}

// The line writer is made on first use and kept for later files. Text and level left from an
// earlier file are reset, but the noted unwritten lines stay until TakeUnwrittenLines collects
// them. It has to come before WriteElement and End, which use the writer without a test.
void GEDCOMSerializerVisitor::Begin(std::ostream* out, int codePage) {
    if (!m_pWriter)
        m_pWriter = std::make_shared<GEDCOMWriter>();
    m_pWriter->Clear();
    m_nLevel = 0;
    m_nCodePage = codePage;
    m_pOut = out;
}

// Accept leads back to the visit for the element's type, which only fills the line writer.
// Flushing after each element keeps no more than one record's text in memory.
void GEDCOMSerializerVisitor::WriteElement(GEDCOMElement& element) {
    element.Accept(this);
    Flush(m_pOut);
}

// The trailer goes out through the same path as a record, so it must be flushed before the stream
// and code page are forgotten. The caller still has to flush the stream itself, as only write is
// called on it.
void GEDCOMSerializerVisitor::End() {
    m_pWriter->WriteLine(0, L" TRLR", L"", true);
    Flush(m_pOut);
    m_nCodePage = 0;
    m_pOut = nullptr;
}

// Drives the same Begin, WriteElement and End steps that a caller can take one by one. A null
// document returns before Begin and writes nothing.
void GEDCOMSerializerVisitor::VisitDocument(LineageLinkageGedcom* document, IWaitWindow* progress,
                                            std::ostream* out, int codePage) {
    if (!document)
        return;
    Begin(out, codePage);
    // Without a stream this is false throughout, so the whole document is still visited and
    // progress still steps.
    const auto failed = [out] { return out && !*out; };
    // The stream is tested before each record, so a failure ends the current list at once and the
    // lists after it at their first entry. An entry without a record still counts as a progress
    // step.
    const auto writeRecords = [&](const auto& records) {
        if (!records)
            return;
        for (const auto& [xref, record] : *records) {
            if (failed())
                return;
            ProgressStepIt(progress);
            if (record)
                WriteElement(*record);
        }
    };

    if (auto header = document->GetHeader())
        WriteElement(*header);
    if (auto submission = document->GetSubmission())
        WriteElement(*submission);
    // Attribute records are the program's reading aid and are never written.
    writeRecords(document->GetFamilyRecords());
    writeRecords(document->GetIndividualRecords());
    writeRecords(document->GetMultimediaRecords());
    writeRecords(document->GetNoteRecords());
    writeRecords(document->GetRepositoryRecords());
    writeRecords(document->GetSourceRecords());
    writeRecords(document->GetSubmitterRecords());
    // A failed stream gets no trailer, but the state is reset just as End does it.
    if (failed()) {
        m_nCodePage = 0;
        m_pOut = nullptr;
        return;
    }
    End();
}

// WriteLine tells whether it wrote the line, and its last argument forces a line that has no
// value. The nested tests rest on this: without a source value, the version, product name,
// corporation, address and data are all left out.
void GEDCOMSerializerVisitor::VisitHeader(Header* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    w.WriteLine(n, L" HEAD", L"", true);
    if (w.WriteLine(n + 1, L" SOUR", element->GetSource(), false)) {
        w.WriteLine(n + 2, L" VERS", element->GetVersion(), false);
        w.WriteLine(n + 2, L" NAME", element->GetProductName(), false);
        // CORP stands at n + 2, so the address under it is visited three levels down. DATA belongs
        // to SOUR at n + 1 and therefore gets a depth of two.
        if (w.WriteLine(n + 2, L" CORP", element->GetCorporation(), false))
            AcceptAt(3, element->GetAddress());
        AcceptAt(2, element->GetData());
    }
    w.WriteLine(n + 1, L" DEST", element->GetDestination(), false);
    if (w.WriteDate(n + 1, L" DATE", element->GetDateValue()))
        w.WriteLine(n + 2, L" TIME", element->GetTime(), false);
    w.WriteXRef(n + 1, L" SUBM", element->GetSubmitter(), false);
    w.WriteXRef(n + 1, L" SUBN", element->GetSubmission(), false);
    w.WriteLine(n + 1, L" FILE", element->GetFile(), false);
    w.WriteLine(n + 1, L" COPR", element->GetRightsNotice(), false);
    w.WriteLine(n + 1, L" GEDC", L"", true);
    w.WriteLine(n + 2, L" VERS", element->GetGEDCOMVersion(), false);
    w.WriteLine(n + 2, L" FORM", element->GetGEDCOMForm(), false);
    // The file is encoded in the code page it is written with, so CHAR names that one, whatever
    // the header was given.
    std::wstring charSet = CharSetNameOfCodePage(m_nCodePage);
    // A code page without a known name falls back to the name the header was given.
    if (charSet.empty())
        charSet = element->GetCharacterSet();
    if (w.WriteLine(n + 1, L" CHAR", charSet, false))
        w.WriteLine(n + 2, L" VERS", element->GetCharacterSetVersion(), false);
    w.WriteLine(n + 1, L" LANG", element->GetLanguage(), false);
    w.WriteLine(n + 1, L" _REIMPORT", element->GetReimport(), false);
    const std::wstring placeForm = element->GetPlaceForm();
    // PLAC has no value of its own and must be forced, so the test keeps a bare PLAC line out of
    // the file when there is no form.
    if (!placeForm.empty()) {
        w.WriteLine(n + 1, L" PLAC", L"", true);
        w.WriteLine(n + 2, L" FORM", placeForm, false);
    }
    w.WriteText(n + 1, L" NOTE", element->GetNote(), false);
}

void GEDCOMSerializerVisitor::VisitData(Data* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    if (!w.WriteLine(n, L" DATA", element->GetName(), false))
        return;
    w.WriteDate(n + 1, L" DATE", element->GetDateValue());
    w.WriteLine(n + 1, L" COPR", element->GetRightsNotice(), false);
}

void GEDCOMSerializerVisitor::VisitSubmission(Submission* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    // The record line is forced, so a submission with no filled field still appears as a single
    // line.
    WriteRecordLine(n, element->GetXRef(), L"SUBN");
    w.WriteXRef(n + 1, L" SUBM", element->GetSubmitter(), false);
    w.WriteLine(n + 1, L" FAMF", element->GetFamilyFile(), false);
    w.WriteLine(n + 1, L" TEMP", element->GetTemple(), false);
    w.WriteLine(n + 1, L" ANCE", element->GetAncestorGenerations(), false);
    w.WriteLine(n + 1, L" DESC", element->GetDescendantGenerations(), false);
    w.WriteLine(n + 1, L" ORDI", element->GetOrdinanceProcessFlag(), false);
    w.WriteLine(n + 1, L" RIN", element->GetRecordId(), false);
}

void GEDCOMSerializerVisitor::WriteRecordLine(int level, const std::wstring& xref,
                                              const std::wstring& recordTag) {
    // The writer is handed tags with a leading blank, which is added here; callers pass the bare
    // tag. "@F1@" with "FAM" becomes " @F1@ FAM".
    const std::wstring tag = xref.empty() ? L" " + recordTag : L" " + xref + L" " + recordTag;
    m_pWriter->WriteLine(level, tag, L"", true);
}

} // namespace GEDCOMParser
