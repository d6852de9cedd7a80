/*
 * Translates between stored media words, kind numbers and list icons by scanning one constant
 * table, with a fallback where no row matches.
 */
#include "model/attachments/MediaKinds.h"

#include "model/base/TextComparison.h"

namespace {

struct KindWord {
    int kind;
    const wchar_t* word;
    int icon;
};

constexpr KindWord kWords[] = {
    {MEDIA_KIND_PICTURE, L"pic", 252},
    {MEDIA_KIND_VIDEO, L"vid", 243},
    {MEDIA_KIND_AUDIO, L"aud", 244},
    {MEDIA_KIND_DOCUMENT, L"doc", 245},
};

const KindWord* FindWord(const std::wstring& text) {
    for (const KindWord& word : kWords)
        if (EqualTextNoCase(text, word.word))
            return &word;
    return nullptr;
}

} // namespace

int MediaKindFromText(const std::wstring& text) {
    const KindWord* word = FindWord(text);
    return word ? word->kind : MEDIA_KIND_OTHER;
}

// Not a full inverse of MediaKindFromText: an unknown word reads as MEDIA_KIND_OTHER, which
// becomes "doc" here and then reads back as a document.
std::wstring MediaKindToText(int kind) {
    for (const KindWord& word : kWords)
        if (word.kind == kind)
            return word.word;
    return L"doc";
}

int MediaKindIconFromText(const std::wstring& text) {
    const KindWord* word = FindWord(text);
    // The fallback repeats the icon of the "doc" row in kWords, so the two must change together.
    return word ? word->icon : 245;
}
