#pragma once
// What one citation says of its source, and the citations of the family interned: a family cites
// the same page of a register from many owners, and each of its sources keeps its citation as a
// handle. Each distinct citation is kept once, as UTF-8 in blocks of its own, a few bytes a
// citation where the text pool would keep four bytes a character and a node of its index, and a
// one-digit quality rides in the handle, so that the citations of a large family cost little.
// Emptied with the texts when a family is closed.

#include <array>
#include <string>
#include <string_view>

// What one citation says of its source: where in it (the page of a register), how reliable it is
// (GEDCOM's QUAY, kept as written), the date and text of the entry, and a note on the citation.
struct CCitation {
    std::wstring page;
    std::wstring quality;
    std::wstring date;
    std::wstring text;
    std::wstring note;

    bool IsEmpty() const {
        return page.empty() && quality.empty() && date.empty() && text.empty() && note.empty();
    }
    bool operator==(const CCitation&) const = default;
};

// The handle of the citation, added when it is not kept yet; -1 for an empty citation. A unit
// separator (U+001F) in a part, which separates the parts, becomes a blank.
int CitationPoolAdd(const CCitation& citation);
// The same for the parts (page, quality, date, text, note) as UTF-8.
int CitationPoolAddUtf8(const std::array<std::string_view, 5>& parts);
// The citation of a handle; empty for -1 and unknown handles.
CCitation CitationPoolGet(int handle);
// The five parts (page, quality, date, text, note) as UTF-8, valid until CitationPoolFree; empty
// for -1 and unknown handles.
std::array<std::string_view, 5> CitationPoolGetUtf8(int handle);
// Forgets every citation; handles start again at 0.
void CitationPoolFree();
// One thread at a time adds to the pool and frees it (platform/core/OwnerThread.h): the calling
// thread lets go of it, so that another thread may write it next.
void CitationPoolRelease();
