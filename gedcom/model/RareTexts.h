#pragma once
// Texts of an element that most elements of a file leave empty, kept in a part of their own that
// the first non-empty text makes: a file of a hundred thousand persons holds millions of
// elements, and an empty text still takes its full size in each of them.

#include "gedcom/model/CompactText.h"

#include <memory>
#include <string>
#include <utility>

namespace GEDCOMParser {

template <class Texts> class RareTexts {
public:
    std::wstring Get(CompactText Texts::*text) const {
        return m_pTexts ? ((*m_pTexts).*text).Get() : std::wstring();
    }
    std::size_t Length(CompactText Texts::*text) const { return m_pTexts ? ((*m_pTexts).*text).Length() : 0; }
    // The text itself; an empty one when none was set.
    const CompactText& Text(CompactText Texts::*text) const {
        static const CompactText kNone;
        return m_pTexts ? (*m_pTexts).*text : kNone;
    }
    void Set(CompactText Texts::*text, CompactText value) {
        if (m_pTexts || !value.empty())
            Make().*text = std::move(value);
    }

    // The block itself, for a part of it that is not a text; made when asked for.
    Texts& Block() { return Make(); }
    const Texts* BlockOrNull() const { return m_pTexts.get(); }

    // Frees every text.
    void Clear() { m_pTexts.reset(); }
    // True while no text was set since the last Clear (a text set empty again still counts).
    bool IsEmpty() const { return !m_pTexts; }

private:
    Texts& Make() {
        if (!m_pTexts)
            m_pTexts = std::make_unique<Texts>();
        return *m_pTexts;
    }

    std::unique_ptr<Texts> m_pTexts;
};

} // namespace GEDCOMParser
