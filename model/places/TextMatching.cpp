/*
 * Both folds end in the in-place one, so their keys cannot differ.
 */
#include "model/places/TextMatching.h"

#include "platform/text/Collation.h"

std::wstring FoldCase(std::wstring_view text) {
    std::wstring folded(text);
    FoldCaseInPlace(folded);
    return folded;
}

void FoldCaseInPlace(std::wstring& text) {
    MakeUpperAll(text);
}
