#pragma once
// A medium: a file (picture, video, audio or document) attached to an owner, with its kind
// word, title, dates and place. The link, kind word and title are handles into the text pool;
// the date and place texts are the medium's own display copies.

#include "model/attachments/CAttachment.h"

#include <string>

class CMedia : public CAttachment {
public:
    // A non-zero takeNewID draws the next medium identifier; zero leaves it 0. A new medium is
    // unchanged until its maker marks it.
    explicit CMedia(int takeNewID = 0);
    ~CMedia() override;

    // No owner, dates, place or texts, no change date, not actual; the medium counts as changed.
    void Clear() override;
    void SetID(int id) override;
    // Every field (own copies of the display texts), then the other's state.
    void CopyFrom(const IFamilyObject* other) override;
    // Forgets the three handles and frees the display texts.
    void FreeStrings() override;

    // The pooled texts; empty when the medium has none.
    std::wstring GetLink() const { return Get(m_nLink); }
    std::wstring GetFormat() const { return Get(m_nFormat); }
    std::wstring GetTitle() const { return Get(m_nTitle); }
    // Pool the text and keep its handle (an empty text gives none).
    void SetLink(const std::wstring& link) { m_nLink = Pool(link); }
    void SetFormat(const std::wstring& format) { m_nFormat = Pool(format); }
    void SetTitle(const std::wstring& title) { m_nTitle = Pool(title); }
    // The format a file named the medium's file with (a GEDCOM FORM such as "IMAGE/BMP"), given
    // back by an export; empty when none was given. It belongs to that file: a new file drops it.
    std::wstring GetFileFormat() const { return Get(m_nFileFormat); }
    void SetFileFormat(const std::wstring& format) { m_nFileFormat = Pool(format); }

    // The display texts of the dates and the place; empty when there are none.
    std::wstring GetDateText() const { return m_pszDateText ? m_pszDateText : L""; }
    std::wstring GetPlaceText() const { return m_pszPlaceText ? m_pszPlaceText : L""; }
    // A copy of the text (null leaves none).
    void SetDateText(const wchar_t* text);
    void SetPlaceText(const wchar_t* text);

    int m_nLink = -1;
    int m_nFormat = -1;
    int m_nTitle = -1;
    int m_nDateFromID = 0;
    int m_nDateToID = 0;
    int m_nAddressID = 0;
    // The kind of the format word (MEDIA_KIND_*); not stored.
    int m_nKind = 0;
    // Handle of the file's own format; -1 for none.
    int m_nFileFormat = -1;

private:
    static std::wstring Get(int handle);
    static int Pool(const std::wstring& text);

    wchar_t* m_pszDateText = nullptr;
    wchar_t* m_pszPlaceText = nullptr;
};

// The next medium identifier back to 1000 (a family was closed).
void ResetMediaIDs();
