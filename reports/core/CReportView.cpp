/*
 * Takes a text report from its settings to its titles, fonts and RTF. SetReportType comes first:
 * it loads the stored options into the members, fills the titles and, if asked, lets a dialog edit
 * both before they are stored again. CreatePersonReport then makes the style fonts, chooses the
 * persons and lays out the pages. BuildRtfParts reads those same fonts, titles and paragraphs, so
 * it needs a created report that ResetObjects has not emptied. Option members are working copies;
 * the settings change only through ChangeOptions.
 */
#include "reports/core/CReportView.h"

#include "model/dates/DateTexts.h"
#include "model/family/CFamily.h"
#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "reports/core/CPersonEntryTexts.h"
#include "reports/core/CReportOptionsController.h"
#include "reports/core/CShortReportOptionsController.h"
#include "reports/core/IReportServices.h"
#include "reports/core/PageUnits.h"
#include "reports/core/ReportFormat.h"
#include "reports/core/ReportMarkup.h"
#include "reports/core/RtfWriter.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CReportOptions.h"
#include "session/settings/CTriboraOptions.h"

namespace {

constexpr int kStylePitchAndFamily = 34; // variable pitch, Swiss family
constexpr int kPictureTenthMm = 300;     // the portraits: 30 mm square

// The subtitle format of a report type: its second header line.
int SubtitleFormat(int type) {
    // The result also tells SetReportType what to put into the text: ReportFamilyHeading takes the
    // family name, the other formats take the selected person's name. A new type without a case
    // here gets the family heading.
    switch (type) {
    case CReportView::TYPE_ANCESTORS:
        return TextId::SubtitleAncestors;
    case CReportView::TYPE_DESCENDANTS:
    case CReportView::TYPE_HIERARCHY:
        return TextId::SubtitleDescendants;
    case CReportView::TYPE_ALL_PERSONS:
        return TextId::SubtitleAllPersons;
    case CReportView::TYPE_BIOGRAPHY:
        return TextId::SubtitleBiography;
    case CReportView::TYPE_COUSINS:
        return TextId::SubtitleCousins;
    default:
        return TextId::ReportFamilyHeading;
    }
}

} // namespace

CReportView::CReportView(IReportDocument* document) : CReportViewBase(document) {
    m_nPresentationKind = KIND_TEXT_REPORT;
}

CReportView::~CReportView() = default;

// --- Options ---------------------------------------------------------------------------------------

void CReportView::LoadOptions() {
    // Without settings the members keep the values they have.
    if (!m_pReportOptions)
        return;
    const CReportOptions& o = *m_pReportOptions;
    m_bShowUnknown = o.m_bShowUnknown;
    m_nSortKey = o.m_nReportSortKey;
    m_bSortDescending = o.m_bReportSortDescending;
    m_nGrouping = o.m_nReportGrouping;
    m_nFilter = o.m_nReportFilter;
    m_strFilterRange = o.m_strReportFilterRange;
    // Both dates are cleared before the phrase is read, so an empty phrase leaves no range from an
    // earlier load.
    m_dateFilterFrom.Clear();
    m_dateFilterTo.Clear();
    if (!m_strFilterRange.empty())
        DatePhraseToDates(m_strFilterRange, &m_dateFilterFrom, &m_dateFilterTo);
    m_nDisplay = o.m_nReportDisplay;
    // The chosen persons are kept by identifier: a family closed in between leaves no pointer.
    m_arrFilterPersons.clear();
    if (m_pFamily)
        for (int id : o.m_arrReportFilterPersons)
            if (CPerson* person = m_pFamily->GetPersonByID(id))
                m_arrFilterPersons.push_back(person);
}

void CReportView::StoreOptions() {
    if (!m_pReportOptions)
        return;
    // The reverse of LoadOptions: the members are written back field by field, and the chosen
    // persons go out as identifiers. An option added to one of the two methods has to be added to
    // the other, or it is lost at the next load. The two filter dates are not written, since the
    // phrase is enough to derive them again.
    ChangeOptions([this](CTriboraOptions& options) {
        CReportOptions& o = options.m_ReportOptions;
        o.m_bShowUnknown = m_bShowUnknown;
        o.m_nReportSortKey = m_nSortKey;
        o.m_bReportSortDescending = m_bSortDescending;
        o.m_nReportGrouping = m_nGrouping;
        o.m_nReportFilter = m_nFilter;
        o.m_strReportFilterRange = m_strFilterRange;
        o.m_nReportDisplay = m_nDisplay;
        o.m_arrReportFilterPersons.clear();
        for (const CPerson* person : m_arrFilterPersons)
            if (person)
                o.m_arrReportFilterPersons.push_back(person->m_nID);
    });
}

bool CReportView::SetReportType(int type, bool showOptions) {
    // The pointers are renewed first because LoadOptions reads both the settings and the family
    // through them.
    RefreshDocumentPointers();
    m_nReportType = type;
    m_nPresentationKind = KIND_TEXT_REPORT;
    LoadOptions();
    const std::wstring family = m_pDoc ? m_pDoc->GetFamilyName() : std::wstring();
    m_strTitle = FormatReportTextId(TextId::ReportFamilyHeading, {family});
    CPerson* selected = m_pDoc ? m_pDoc->GetSelectedPerson() : nullptr;
    const std::wstring name = selected && m_pDoc ? m_pDoc->GetPersonDisplayName(selected, true, false) : L"";
    // The format decides the argument: the family name for the family heading, otherwise the
    // display name of the selected person, which is empty when nobody is selected.
    m_strSubtitle = SubtitleFormat(type) == TextId::ReportFamilyHeading
                        ? FormatReportTextId(TextId::ReportFamilyHeading, {family})
                        : FormatReportTextId(SubtitleFormat(type), {name});
    // Without the dialog the loaded options and the titles just made are final.
    if (!showOptions)
        return true;
    // From here on, false means that no dialog ran or that it was not confirmed. The type, the
    // default titles and the loaded options are already set by then.
    IReportServices* services = TRegistry<IReportServices>::Get();
    if (!services || !m_pDoc)
        return false;
    if (type == TYPE_BIOGRAPHY) {
        CShortReportOptionsController dialog(m_pDoc);
        dialog.m_strTitle = m_strTitle;
        dialog.m_strSubtitle = m_strSubtitle;
        // The short dialog knows two states where the view has three. Display 2 goes in as 1, and
        // 0 or 1 go in as 0; on return 1 becomes 2 and 0 becomes 1. A stored 0 therefore comes
        // back as 1 when the dialog is confirmed unchanged, and a confirmed biography has a
        // nonzero display, which HasPictureColumn requires.
        dialog.m_nDisplay = m_nDisplay == 2 ? 1 : 0;
        if (!services->RunShortReportOptions(dialog))
            return false;
        m_strTitle = dialog.m_strTitle;
        m_strSubtitle = dialog.m_strSubtitle;
        m_nDisplay = dialog.m_nDisplay != 0 ? 2 : 1;
        // Only the display is stored, because this dialog edits no other option. The value is
        // captured by copy.
        ChangeOptions([display = m_nDisplay](CTriboraOptions& options) {
            options.m_ReportOptions.m_nReportDisplay = display;
        });
        return true;
    }
    CReportOptionsController dialog(type, m_pDoc);
    dialog.m_strTitle = m_strTitle;
    dialog.m_strSubtitle = m_strSubtitle;
    dialog.m_nDisplay = m_nDisplay;
    dialog.m_nSorting = m_nSortKey;
    dialog.m_nFilter = m_nFilter;
    dialog.m_nGrouping = m_nGrouping;
    dialog.m_nDirection = m_bSortDescending ? 1 : 0;
    dialog.m_arrSelected = m_arrFilterPersons;
    // The dialog asks whether to exclude unknown persons while the view holds whether to show
    // them, so the flag is inverted here and again on return.
    dialog.m_bExcludeUnknown = m_bShowUnknown ? 0 : 1;
    // The range chosen before comes back into the dialog, so a filter by dates stays usable.
    dialog.m_strDateRange = m_strFilterRange;
    if (!services->RunReportOptions(dialog))
        return false;
    m_strTitle = dialog.m_strTitle;
    m_strSubtitle = dialog.m_strSubtitle;
    m_nDisplay = dialog.m_nDisplay;
    m_nSortKey = dialog.m_nSorting;
    m_nFilter = dialog.m_nFilter;
    m_nGrouping = dialog.m_nGrouping;
    m_bSortDescending = dialog.m_nDirection != 0 ? 1 : 0;
    m_bShowUnknown = dialog.m_bExcludeUnknown ? 0 : 1;
    // The range is taken over only when the filter uses it. With another filter the earlier phrase
    // and dates stay, and StoreOptions writes that phrase back, so it is offered again next time.
    if (m_nFilter == FILTER_BORN_IN_RANGE || m_nFilter == FILTER_DIED_IN_RANGE) {
        m_strFilterRange = dialog.m_strDateRange;
        m_dateFilterFrom.Clear();
        m_dateFilterTo.Clear();
        DatePhraseToDates(m_strFilterRange, &m_dateFilterFrom, &m_dateFilterTo);
    }
    // The same holds for the chosen persons: under another filter the previous choice is kept.
    if (m_nFilter == FILTER_CHOSEN)
        m_arrFilterPersons = dialog.m_arrSelected;
    StoreOptions();
    return true;
}

// --- Fonts and styles ------------------------------------------------------------------------------

void CReportView::CreateFonts(CReportDevice& dc) {
    // The base empties the list first, so repeated calls do not lengthen it and the index of a
    // font is its style number. Header, footer and RTF code index the list by style and rely on
    // this order.
    CReportViewBase::CreateFonts(dc);
    if (!m_pReportOptions)
        return;
    for (int style = 0; style < CReportOptions::STYLE_COUNT; ++style)
        m_arrFonts.push_back(
            MakeStyleFont(m_pReportOptions->m_Styles[static_cast<std::size_t>(style)], kStylePitchAndFamily));
}

void CReportView::GetStyleFont(int style, int* size, int* bold, int* italic, int* underline) const {
    // For an unknown style, or without settings, the outputs are left untouched, so callers set
    // their defaults before the call.
    if (!m_pReportOptions || style < 0 || style >= CReportOptions::STYLE_COUNT)
        return;
    const TextStyle& s = m_pReportOptions->m_Styles[static_cast<std::size_t>(style)];
    if (size)
        *size = s.nSize;
    if (bold)
        *bold = s.bBold;
    if (italic)
        *italic = s.bItalic;
    if (underline)
        *underline = s.bUnderline;
}

int CReportView::TextAlignment() const {
    return m_pReportOptions ? m_pReportOptions->m_Styles[CReportOptions::TEXT].nAlign : 0;
}

bool CReportView::HasPictureColumn() const {
    // The column needs a nonzero display as well as a picture setting other than 2, which switches
    // the portraits off.
    return m_nDisplay != 0 && m_pReportOptions && m_pReportOptions->m_nFotos != 2;
}

bool CReportView::OnGetHelp(std::wstring* topic) {
    if (topic)
        *topic = LoadLocalizedString(TextId::HelpTextReport);
    return false;
}

// --- Building ----------------------------------------------------------------------------------------

bool CReportView::CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int type) {
    // The order matters: the fonts must exist before the layout measures text with them, and the
    // persons must be chosen before there is anything to paginate. Entries may still be pending
    // after PrepareReport; they are composed when the layout reaches them.
    RefreshDocumentPointers();
    m_nPages = 1;
    CreateFonts(dc);
    PrepareReport(type);
    RecalcLayout(dc, info, 1, 1);
    return true;
}

void CReportView::ResetObjects() {
    // Paragraphs go first, then the base drops the fonts. CreatePersonReport has to run again
    // before anything can be drawn or exported.
    RemoveAllParagraphs();
    CReportViewBase::ResetObjects();
}

// --- RTF -----------------------------------------------------------------------------------------------

int CReportView::BuildRtfParts(std::wstring* fontTable, std::wstring* colorTable, std::wstring* header,
                               std::wstring* objects, std::wstring* footer) {
    if (fontTable) {
        *fontTable += FormatRtfFontEntry(0, gfx::FontSpec{});
        // Entry 0 is a default font, so style i stands at entry i + 1. BuildRtfFooter relies on
        // this when it writes f10 for style 9.
        for (std::size_t i = 0; i < m_arrFonts.size(); ++i)
            *fontTable += FormatRtfFontEntry(static_cast<int>(i) + 1, m_arrFonts[i]);
    }
    if (colorTable)
        BuildRtfColorTable(colorTable);
    if (header) {
        // Formats one header line in its style and hands back the alignment too, since the
        // enclosing paragraph group needs the same letter after its q. The presets, size 10 and
        // plain, hold when there are no settings.
        const auto run = [this](const std::wstring& text, int style, int* align) {
            int size = 10, bold = 0, italic = 0, underline = 0;
            GetStyleFont(style, &size, &bold, &italic, &underline);
            *align =
                m_pReportOptions ? m_pReportOptions->m_Styles[static_cast<std::size_t>(style)].nAlign : 0;
            return FormatRtfRun(text, style, size, style, bold, italic, underline, *align);
        };
        int titleAlign = 0, subtitleAlign = 0;
        const std::wstring title = run(m_strTitle, 0, &titleAlign);
        const std::wstring subtitle = run(m_strSubtitle, 1, &subtitleAlign);
        *header +=
            L"{\\header\\pard\\plain\\li0{\\trowd\\trgaph0\\trleft-540\\clbrdrb\\brdrs\\brdrw10 \\cellx10780 "
            L"\\intbl{{\\q";
        *header += static_cast<wchar_t>(RtfAlignChar(titleAlign));
        *header += L"\\li0\\ri0{" + title + L"\\par\\par}}{\\q";
        *header += static_cast<wchar_t>(RtfAlignChar(subtitleAlign));
        *header += L"\\li0\\ri0{" + subtitle + L"\\par}}\\cell}\\row}\\par}";
    }
    if (footer)
        BuildRtfFooter(footer);
    // The result is the paper width that BuildRtfDocument writes, so it is returned even when no
    // body is wanted.
    if (!objects)
        return 11909;
    // The layout may have stopped before the last entry, and the export needs every one, so the
    // pending entries are composed now.
    ComposeAllParagraphs();

    std::wstring body;
    int s = 5; // the style stays in effect from one paragraph to the next
    const auto styleRun = [this, &s](const std::wstring& text) {
        int size = 10, bold = 0, italic = 0, underline = 0;
        GetStyleFont(s, &size, &bold, &italic, &underline);
        return FormatRtfRun(text, s, size, s, bold, italic, underline, 0);
    };
    IReportServices* services = TRegistry<IReportServices>::Get();
    // At 96 dpi the 30 mm come to about 113 pixels; the same number serves as width and height.
    const int picturePixels = TenthMmToPixels(RtfDpiX(), kPictureTenthMm);
    for (const auto& paragraph : m_arrParagraphs) {
        // Separators and spacers have no counterpart in the table, so only text paragraphs become
        // rows.
        if (paragraph->kind != CReportParagraph::TEXT)
            continue;
        std::wstring cell;
        for (const CReportLine& line : paragraph->lines) {
            if (line.text.empty()) {
                cell += L"\\par ";
                continue;
            }
            std::wstring indent;
            std::wstring out;
            const std::wstring& text = line.text;
            // Each round consumes a line break, a tag or a run of plain text, so p moves forward
            // every time.
            for (std::size_t p = 0; p < text.size();) {
                if (text[p] == L'\n') {
                    out += L"\\par ";
                    ++p;
                    continue;
                }
                if (text[p] == L'<') {
                    const std::optional<markup::Tag> tag = markup::ReadTag(text, p);
                    // The x tag is text, not formatting: it stands for a literal less-than sign
                    // and is left to the run loop below. Other tags are consumed here, and those
                    // with an unknown letter or a style out of range have no effect.
                    if (tag && tag->letter != L'x') {
                        if (tag->letter == L'f' && tag->argument >= 0 &&
                            tag->argument < CReportOptions::STYLE_COUNT)
                            s = tag->argument;
                        else if (tag->letter == L'l') {
                            for (int i = 0; i < tag->argument; ++i)
                                indent += L"\t";
                            out += styleRun(indent);
                        } else if (tag->letter == L'a') {
                            // A negative argument counts as 0; converted to an unsigned size
                            // directly, it would ask for an enormous string.
                            indent.assign(static_cast<std::size_t>(std::max(0, tag->argument)), L' ');
                            out += styleRun(indent);
                        }
                        p = tag->end;
                        continue;
                    }
                }
                std::wstring run;
                // Collects text up to the next line break or formatting tag, so that one style
                // covers the whole run. A less-than sign that starts no readable tag is kept as a
                // character and passed by one place, while an x tag is replaced by the sign and
                // passed whole.
                while (p < text.size() && text[p] != L'\n') {
                    if (text[p] == L'<') {
                        const std::optional<markup::Tag> tag = markup::ReadTag(text, p);
                        if (tag && tag->letter != L'x')
                            break;
                        run += L'<';
                        p = tag ? tag->end : p + 1;
                        continue;
                    }
                    run += text[p++];
                }
                out += styleRun(run);
            }
            cell += out + L"\\par ";
        }
        std::wstring picture;
        if (paragraph->person && HasPictureColumn() && services) {
            // With setting 0 each person gets a picture, the placeholder number being passed along
            // for those without a file. With 1 only persons who have a picture path get one.
            const int fotos = m_pReportOptions ? m_pReportOptions->m_nFotos : 2;
            if (fotos == 0 || (fotos == 1 && !paragraph->picturePath.empty()))
                picture = services->PictureToRtf(paragraph->picturePath, kPlaceholderPicture, picturePixels,
                                                 picturePixels);
        }
        // A paragraph without line records gives no row. One with only empty records still does,
        // as each of them adds a paragraph mark.
        if (cell.empty())
            continue;
        // The number of cells in a row must match the table definition written below: one without
        // the picture column, two with it. In the second form the cell is closed even when the
        // picture is empty.
        if (m_nDisplay == 0)
            body += L"{\\intbl " + cell + L"\\cell\\row}";
        else
            body += L"{\\intbl {\\par" + cell + L"\\cell \\par" + picture + L"\\cell\\row}}";
    }
    // The cellx values are right edges in twips. With pictures the text ends at 7970 and the
    // second column at 10440, which leaves 2470 twips, about 44 mm, for a portrait of 30 mm.
    // Without rows no table is opened.
    if (!body.empty()) {
        if (m_nDisplay == 0)
            *objects += L"{\\trowd\\trgaph108\\trleft5\\cellx10440\\pard{" + body + L"}}";
        else
            *objects += L"{\\trowd\\trgaph108\\trleft5 \\clbrdrb\\brdrs\\brdrw10 "
                        L"\\cellx7970\\clbrdrb\\brdrs\\brdrw10 "
                        L"\\cellx10440\\pard{" +
                        body + L"}}\\pard\\plain";
    }
    return 11909;
}
