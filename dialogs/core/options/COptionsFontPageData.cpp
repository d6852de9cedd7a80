/*
 * Keeps a working copy of each text style while the user moves between parts, and writes back only
 * the parts that changed. Load fills m_parts from the settings and copies the part shown into
 * m_controls, which the page edits. SelectPart and Store first call KeepControls, which takes the
 * edits into m_parts and marks that part dirty; Store then writes the dirty parts. Until Load has
 * run m_parts is empty, and SelectPart and Store do nothing. The flag given at construction
 * decides between report and chart styles.
 */
#include "dialogs/core/options/COptionsFontPageData.h"

#include "resources/texts/TextIds.h"
#include "session/settings/CTriboraOptions.h"

namespace {

// The order must match the style order of the report group, since GetStyleIndex returns a report
// part unchanged: part 3 is StylePartHeading1 and edits style 3.
const int kReportPartTexts[CReportOptions::STYLE_COUNT] = {
    TextId::StylePartTitle,      TextId::StylePartSubtitle, TextId::StylePartSubtitle2,
    TextId::StylePartHeading1,   TextId::StylePartHeading2, TextId::StylePartText,
    TextId::StylePartEmphasised, TextId::StylePartComment,  TextId::StylePartDateCopyright,
    TextId::StylePartPageNumber};
// Same order as kChartStyles: entry 3 names the emphasised part here and picks TEXTBOLD there, so
// the two tables change together.
const int kChartPartTexts[CDiagramOptions::STYLE_COUNT] = {
    TextId::StylePartTitle,      TextId::StylePartSubtitle,      TextId::StylePartText,
    TextId::StylePartEmphasised, TextId::StylePartDateCopyright, TextId::StylePartPageNumber};
// The chart page lists its parts in another order than the chart group keeps its styles.
const int kChartStyles[CDiagramOptions::STYLE_COUNT] = {
    CDiagramOptions::TITLE,    CDiagramOptions::SUBTITLE1, CDiagramOptions::TEXT,
    CDiagramOptions::TEXTBOLD, CDiagramOptions::COPYRIGHT, CDiagramOptions::PAGE};

enum : int { ALIGN_LEFT = 0, ALIGN_RIGHT = 2, ALIGN_CENTRE = 6 };

} // namespace

// dirty is left out, since it tells whether a part waits to be written, not what it looks like.
bool FontPartValues::SameValuesAs(const FontPartValues& other) const {
    return face == other.face && sizeIndex == other.sizeIndex && bold == other.bold &&
           italic == other.italic && underline == other.underline && left == other.left &&
           centre == other.centre && right == other.right && colour == other.colour;
}

// Left wins over right, and with no button set the result is 6, so a part whose three buttons are
// all clear is stored as centred.
int FontPartValues::AlignmentCode() const {
    if (left)
        return ALIGN_LEFT;
    if (right)
        return ALIGN_RIGHT;
    return ALIGN_CENTRE;
}

// For example, 12 gives 4 and 13 gives -1.
int COptionsFontPageData::SizeIndexOf(int points) {
    for (std::size_t i = 0; i < kFontSizes.size(); ++i)
        if (kFontSizes[i] == points)
            return static_cast<int>(i);
    return -1;
}

COptionsFontPageData::COptionsFontPageData(bool chart) : m_bChart(chart) {
    m_nShownPart = GetInitialPart();
}

int COptionsFontPageData::GetPartCount() const {
    return m_bChart ? static_cast<int>(CDiagramOptions::STYLE_COUNT)
                    : static_cast<int>(CReportOptions::STYLE_COUNT);
}

int COptionsFontPageData::GetPartTextId(int part) const {
    if (part < 0 || part >= GetPartCount())
        return 0;
    return m_bChart ? kChartPartTexts[part] : kReportPartTexts[part];
}

int COptionsFontPageData::GetStyleIndex(int part) const {
    if (part < 0 || part >= GetPartCount())
        return -1;
    if (m_bChart)
        return kChartStyles[part];
    return part;
}

bool COptionsFontPageData::PartHasAlignment(int part) const {
    return m_bChart ? part == 0 : part >= 0 && part <= CReportOptions::GROUP2;
}

// On a chart parts 0 to 3 store it; parts 4 and 5, the date and page number, do not.
bool COptionsFontPageData::PartStoresBold(int part) const {
    if (m_bChart)
        return part >= 0 && part < 4;
    return part >= 0 && part < static_cast<int>(CReportOptions::COMMENTARY);
}

// The part must be valid: for others GetStyleIndex gives -1, which the cast turns into a huge
// index.
TextStyle& COptionsFontPageData::StyleOf(CTriboraOptions& options, int part) const {
    const auto index = static_cast<std::size_t>(GetStyleIndex(part));
    return m_bChart ? options.m_DiagramOptions.m_Styles[index] : options.m_ReportOptions.m_Styles[index];
}

const TextStyle& COptionsFontPageData::StyleOf(const CTriboraOptions& options, int part) const {
    const auto index = static_cast<std::size_t>(GetStyleIndex(part));
    return m_bChart ? options.m_DiagramOptions.m_Styles[index] : options.m_ReportOptions.m_Styles[index];
}

void COptionsFontPageData::Load(const CTriboraOptions& options) {
    m_parts.clear();
    for (int part = 0; part < GetPartCount(); ++part) {
        const TextStyle& style = StyleOf(options, part);
        FontPartValues values;
        values.face = style.strName;
        values.sizeIndex = SizeIndexOf(style.nSize);
        values.bold = style.bBold;
        values.italic = style.bItalic;
        values.underline = style.bUnderline;
        // A stored code other than 0, 2 or 6 leaves all three clear.
        values.left = style.nAlign == ALIGN_LEFT;
        values.right = style.nAlign == ALIGN_RIGHT;
        values.centre = style.nAlign == ALIGN_CENTRE;
        values.colour = style.crText;
        m_parts.push_back(values);
    }
    m_nShownPart = GetInitialPart();
    m_controls = m_parts[static_cast<std::size_t>(m_nShownPart)];
    SetModified(false);
}

void COptionsFontPageData::KeepControls() {
    FontPartValues& shown = m_parts[static_cast<std::size_t>(m_nShownPart)];
    if (m_controls.SameValuesAs(shown))
        return;
    // The copy also brings the dirty value of m_controls, which may be 0, so the flag is set after
    // it.
    shown = m_controls;
    shown.dirty = 1;
    SetModified();
}

bool COptionsFontPageData::SelectPart(int part) {
    if (m_parts.empty() || part < 0 || part >= GetPartCount() || part == m_nShownPart)
        return false;
    // Must come before m_nShownPart moves, or the edits would land in the new part.
    KeepControls();
    m_nShownPart = part;
    m_controls = m_parts[static_cast<std::size_t>(part)];
    return true;
}

void COptionsFontPageData::ClickAlignment(int which, bool nowSet) {
    int* buttons[3] = {&m_controls.left, &m_controls.centre, &m_controls.right};
    if (which < 0 || which > 2)
        return;
    *buttons[which] = nowSet ? 1 : 0;
    // Clearing a button leaves the other two as they are, so all three can end up clear.
    if (nowSet)
        for (int other = 0; other < 3; ++other)
            if (other != which)
                *buttons[other] = 0;
    SetModified();
}

void COptionsFontPageData::Store(CTriboraOptions& options) {
    if (m_parts.empty())
        return;
    // The part on screen may hold edits that no SelectPart has taken over yet.
    KeepControls();
    for (int part = 0; part < GetPartCount(); ++part) {
        FontPartValues& values = m_parts[static_cast<std::size_t>(part)];
        if (!values.dirty)
            continue;
        values.dirty = 0;
        TextStyle& style = StyleOf(options, part);
        style.strName = values.face;
        // A size the list does not offer has no entry to choose; the stored size stays.
        if (values.sizeIndex >= 0 && values.sizeIndex < static_cast<int>(kFontSizes.size()))
            style.nSize = kFontSizes[static_cast<std::size_t>(values.sizeIndex)];
        style.bItalic = values.italic;
        style.bUnderline = values.underline;
        style.nAlign = values.AlignmentCode();
        style.crText = values.colour;
        if (PartStoresBold(part))
            style.bBold = values.bold;
    }
    SetModified(false);
}
