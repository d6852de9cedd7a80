#pragma once
// A source: a citation attached to an owner record, with title, short title, author,
// publisher, agency and the cited text (each a handle into the text pool), its submitter, and
// what the owner's citation says of the source: page, quality, date, text and note.

#include "model/attachments/CAttachment.h"
#include "model/attachments/CitationPool.h"

#include <string>

class CSource : public CAttachment {
public:
    // A non-zero takeNewID draws the next source identifier; zero leaves it 0.
    explicit CSource(int takeNewID = 0);
    ~CSource() override;

    // No texts, owner or submitter, no change date; the source counts as changed.
    void Clear() override;
    void SetID(int id) override;
    // Identifier, the six text handles, the citation, owner, submitter and change date, then the
    // other's state.
    void CopyFrom(const IFamilyObject* other) override;
    // Forgets the six handles and the citation (pooled texts are never freed by a source).
    void FreeStrings() override;

    // The texts; empty when the source has none. The setters pool the text (an empty text
    // gives none) and leave the state to the caller.
    std::wstring GetTitle() const { return Get(m_nTitle); }
    std::wstring GetShortTitle() const { return Get(m_nShortTitle); }
    std::wstring GetAuthor() const { return Get(m_nAuthor); }
    std::wstring GetPublisher() const { return Get(m_nPublisher); }
    std::wstring GetAgency() const { return Get(m_nAgency); }
    std::wstring GetText() const { return Get(m_nText); }
    void SetTitle(const std::wstring& text) { m_nTitle = Pool(text); }
    void SetShortTitle(const std::wstring& text) { m_nShortTitle = Pool(text); }
    void SetAuthor(const std::wstring& text) { m_nAuthor = Pool(text); }
    void SetPublisher(const std::wstring& text) { m_nPublisher = Pool(text); }
    void SetAgency(const std::wstring& text) { m_nAgency = Pool(text); }
    void SetText(const std::wstring& text) { m_nText = Pool(text); }
    // The citation; empty when the owner cites the source without details. Interned in the
    // citation pool, so that the many citations of one page share it; the state stays.
    CCitation GetCitation() const { return CitationPoolGet(m_nCitation); }
    void SetCitation(const CCitation& citation) { m_nCitation = CitationPoolAdd(citation); }
    void SetCitationUtf8(const std::array<std::string_view, 5>& parts) {
        m_nCitation = CitationPoolAddUtf8(parts);
    }
    std::wstring GetPage() const { return GetCitation().page; }
    bool HasCitation() const { return m_nCitation != -1; }

    int m_nTitle = -1;
    int m_nShortTitle = -1;
    int m_nAuthor = -1;
    int m_nPublisher = -1;
    int m_nAgency = -1;
    int m_nText = -1;
    int m_nSubmitterID = 0;
    // The citation's handle in the citation pool; -1 for none.
    int m_nCitation = -1;

private:
    static std::wstring Get(int handle);
    static int Pool(const std::wstring& text);
};

// The next source identifier back to 1000 (a family was closed).
void ResetSourceIDs();
