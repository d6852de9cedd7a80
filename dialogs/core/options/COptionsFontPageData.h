#pragma once
// The font page of the options, once for the reports and once for the charts: part by part the
// face, size, emphasis, alignment and colour of the text styles. The values of every part are
// kept while the user moves between parts; Apply writes the parts that changed.

#include <array>
#include <vector>

#include "dialogs/core/options/COptionsPageData.h"

struct TextStyle;

// The page's working copy of one text style.
struct FontPartValues {
    int left = 0;
    int centre = 0;
    int right = 0;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    int sizeIndex = -1; // position in the size list; -1 when the stored size is not in it
    std::wstring face;
    int colour = 0; // 0x00BBGGRR
    int dirty = 0;  // changed here and not yet written to the settings

    // The same face (with regard to case), size, emphasis, alignment and colour.
    bool SameValuesAs(const FontPartValues& other) const;
    // The stored alignment code: 0 left, 2 right, otherwise 6 (centred).
    int AlignmentCode() const;
};

class COptionsFontPageData : public COptionsPageData {
public:
    // The sizes the size list offers, in points, in list order.
    static constexpr std::array<int, 16> kFontSizes = {8,  9,  10, 11, 12, 14, 16, 18,
                                                       20, 22, 24, 26, 28, 36, 48, 72};
    // The position of a size in the list; -1 when the list does not offer it.
    static int SizeIndexOf(int points);

    explicit COptionsFontPageData(bool chart);

    bool IsChart() const { return m_bChart; }
    int GetPartCount() const;
    // The text id of a part's entry in the part list.
    int GetPartTextId(int part) const;
    // The index of the style a part edits in its option group.
    int GetStyleIndex(int part) const;
    // Only the title and heading parts keep an alignment; the alignment buttons show for them.
    bool PartHasAlignment(int part) const;
    // The comment, date and page-number parts keep their stored bold value.
    bool PartStoresBold(int part) const;
    // The part shown when the page opens: "Text".
    int GetInitialPart() const { return m_bChart ? 2 : 5; }

    void Load(const CTriboraOptions& options) override;
    void Store(CTriboraOptions& options) override;

    // The values the controls show; the page writes every change of a control here.
    FontPartValues& Controls() { return m_controls; }
    const FontPartValues& Controls() const { return m_controls; }
    int GetShownPart() const { return m_nShownPart; }
    const FontPartValues& GetPart(int part) const { return m_parts[static_cast<std::size_t>(part)]; }

    // Shows another part; what the controls hold goes with the part shown so far (marking the
    // page modified when it changed). False when the part is already shown or is no part.
    bool SelectPart(int part);
    // An alignment button (0 left, 1 centre, 2 right) was clicked and is now set or clear: a set
    // button clears the other two. Marks the page modified.
    void ClickAlignment(int which, bool nowSet);

private:
    // Takes the controls' values into the part shown when they differ from it.
    void KeepControls();
    TextStyle& StyleOf(CTriboraOptions& options, int part) const;
    const TextStyle& StyleOf(const CTriboraOptions& options, int part) const;

    bool m_bChart;
    std::vector<FontPartValues> m_parts;
    FontPartValues m_controls;
    int m_nShownPart = 0;
};
