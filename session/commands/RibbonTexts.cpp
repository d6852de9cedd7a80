/*
 * Gathers the caption, description and tooltip of a command. The localisation entry is read first,
 * and the built-in string table is asked only when that leaves the caption empty. Two small
 * helpers turn written line breaks into real ones and cut a text at its first break.
 */
#include "session/commands/RibbonTexts.h"

#include "platform/core/TextLookup.h"
#include "platform/loc/CLocalization.h"
#include "platform/xml/XMLNode.h"

namespace {

void ReplaceLineBreaks(std::wstring& text) {
    // Two characters become one, so the search goes on just behind the new line feed.
    for (std::size_t at = text.find(L"\\n"); at != std::wstring::npos; at = text.find(L"\\n", at + 1))
        text.replace(at, 2, L"\n");
}

std::wstring UpToLineBreak(const std::wstring& text) {
    return text.substr(0, text.find(L'\n'));
}

} // namespace

RibbonTexts LoadLocalizedRibbonTexts(int id) {
    RibbonTexts texts;
    // The localisation keeps the first entry of each identifier.
    if (XMLNode* entry = GetLocalization().FindEntry(id)) {
        texts.caption = entry->GetAttribute(L"Caption", L"");
        ReplaceLineBreaks(texts.caption);
        texts.description = entry->GetAttribute(L"Description", L"");
        const std::wstring more = entry->GetAttribute(L"AddDescriptionS", L"");
        if (!more.empty())
            texts.description = texts.description.empty() ? more : texts.description + L" " + more;
        ReplaceLineBreaks(texts.description);
        texts.tooltip = entry->GetAttribute(L"Tooltip", L"");
        ReplaceLineBreaks(texts.tooltip);
        // The caption's breaks must be real line feeds by now, or the cut would not find them.
        if (texts.tooltip.empty())
            texts.tooltip = UpToLineBreak(texts.caption);
    }
    if (texts.caption.empty()) {
        const std::wstring builtIn = LoadBuiltInString(id);
        if (!builtIn.empty()) {
            // "Open a file<line feed>Open" gives the description "Open a file" and the caption
            // "Open".
            if (const std::size_t lineFeed = builtIn.find(L'\n'); lineFeed != std::wstring::npos) {
                texts.description = builtIn.substr(0, lineFeed);
                texts.caption = builtIn.substr(lineFeed + 1);
            } else {
                texts.description.clear();
                texts.caption = builtIn;
            }
            // A text that ends at its line feed has no caption, so the entry's tooltip stays.
            if (!texts.caption.empty())
                texts.tooltip = texts.caption;
        }
    }
    return texts;
}
