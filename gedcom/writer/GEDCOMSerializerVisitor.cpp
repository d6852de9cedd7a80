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
#include "platform/core/Utf8.h"

#include <ostream>

namespace GEDCOMParser {

namespace {

// Every line end of a written file is CR LF.
std::wstring WithFileLineEnds(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size() + text.size() / 16);
    for (wchar_t c : text) {
        if (c == L'\n')
            out += L'\r';
        out += c;
    }
    return out;
}

} // namespace

void GEDCOMSerializerVisitor::Flush(std::ostream* out) {
    const std::wstring& text = m_pWriter->GetText();
    if (out && !text.empty()) {
        if (m_nCodePage == CP_UTF8) {
            // No character of UTF-8 holds the byte of a line feed, so the line ends are made in
            // the bytes, without a copy of the text.
            const std::string bytes = ToUtf8(text);
            m_bytes.clear();
            m_bytes.reserve(bytes.size() + bytes.size() / 16 + 2);
            std::size_t start = 0;
            for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
                m_bytes.append(bytes, start, end - start);
                m_bytes += "\r\n";
            }
            m_bytes.append(bytes, start);
        } else {
            m_bytes = CStringToBytes(WithFileLineEnds(text), m_nCodePage);
            // The conversion ends its bytes with a NUL, which is no part of the file.
            if (!m_bytes.empty() && m_bytes.back() == '\0')
                m_bytes.pop_back();
        }
        out->write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
    }
    m_pWriter->Clear();
}

void GEDCOMSerializerVisitor::Begin(std::ostream* out, int codePage) {
    if (!m_pWriter)
        m_pWriter = std::make_shared<GEDCOMWriter>();
    m_pWriter->Clear();
    m_nLevel = 0;
    m_nCodePage = codePage;
    m_pOut = out;
}

void GEDCOMSerializerVisitor::WriteElement(GEDCOMElement& element) {
    element.Accept(this);
    Flush(m_pOut);
}

void GEDCOMSerializerVisitor::End() {
    m_pWriter->WriteLine(0, L" TRLR", L"", true);
    Flush(m_pOut);
    m_nCodePage = 0;
    m_pOut = nullptr;
}

void GEDCOMSerializerVisitor::VisitDocument(LineageLinkageGedcom* document, IWaitWindow* progress,
                                            std::ostream* out, int codePage) {
    if (!document)
        return;
    Begin(out, codePage);
    const auto failed = [out] { return out && !*out; };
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
    if (failed()) {
        m_nCodePage = 0;
        m_pOut = nullptr;
        return;
    }
    End();
}

void GEDCOMSerializerVisitor::VisitHeader(Header* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    w.WriteLine(n, L" HEAD", L"", true);
    if (w.WriteLine(n + 1, L" SOUR", element->GetSource(), false)) {
        w.WriteLine(n + 2, L" VERS", element->GetVersion(), false);
        w.WriteLine(n + 2, L" NAME", element->GetProductName(), false);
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
    if (charSet.empty())
        charSet = element->GetCharacterSet();
    if (w.WriteLine(n + 1, L" CHAR", charSet, false))
        w.WriteLine(n + 2, L" VERS", element->GetCharacterSetVersion(), false);
    w.WriteLine(n + 1, L" LANG", element->GetLanguage(), false);
    w.WriteLine(n + 1, L" _REIMPORT", element->GetReimport(), false);
    const std::wstring placeForm = element->GetPlaceForm();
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
    const std::wstring tag = xref.empty() ? L" " + recordTag : L" " + xref + L" " + recordTag;
    m_pWriter->WriteLine(level, tag, L"", true);
}

} // namespace GEDCOMParser
