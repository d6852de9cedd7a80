/*
 * Shared base of the chart views: it holds their options, collects the people and texts for the
 * boxes, computes the page rectangles and draws the sheets. PrepareDiagram is the centre: it
 * refreshes the document pointers, has BuildDiagram fill m_arrBoxes through BuildBoxes, creates
 * the fonts and then runs RecalcLayout, in that order, because the layout measures with those
 * fonts. OnDraw later paints one sheet of the finished graphic by shifting it under the body
 * rectangle. Event queries scan the family at first and change to an index once there are many of
 * them.
 */
#include "charts/core/CDiagramView.h"

#include <algorithm>

#include "charts/core/CDiagramOptionsController.h"
#include "charts/core/ChartOptions.h"
#include "charts/core/IChartServices.h"
#include "model/checks/CFamilyLookup.h"
#include "model/dates/DateTexts.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/Registry.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "reports/core/CReportDevice.h"
#include "reports/core/ReportFormat.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CDiagramOptions.h"
#include "session/settings/CTriboraOptions.h"
#include "charts/core/ChartCommon.h"

namespace {

using chart_common::kBirthEvent;
using chart_common::kDeathEvent;
using chart_common::Ref;
using chart_common::Tag;

constexpr int kMarriageEvent = 29;
constexpr gfx::Colour kHeaderRule{192, 192, 192};
// Event look-ups of a chart before the family's events are indexed.
constexpr int kScansBeforeIndex = 64;

// Text id of the chart's title; 0 makes BuildTitle leave the title empty.
int TitleTextOf(int type) {
    switch (type) {
    case CDiagramView::CHART_ANCESTORS:
        return 3005;
    case CDiagramView::CHART_DESCENDANTS:
        return 3006;
    case CDiagramView::CHART_BOTH:
        return 3065;
    case CDiagramView::CHART_FAMILY:
        return 3166;
    default:
        return 0;
    }
}

} // namespace

CDiagramView::CDiagramView(IReportDocument* document) : CReportViewBase(document) {
    m_pDiagramOptions = m_pOptions ? &m_pOptions->m_DiagramOptions : nullptr;
    m_bClipToDrawRect = 1;
    m_nPresentationKind = KIND_CHART;
    // Needs m_pDiagramOptions, set above, to work out the zoom.
    LoadOptions();
    m_nGenerationsEachWay = 1;
    InitMetrics();
    m_pFamily = nullptr;
    m_pRootPerson = nullptr;
}

CDiagramView::~CDiagramView() {
    RemoveAllBoxes();
}

void CDiagramView::InitMetrics() {
    m_nBoxWidth = 200;
    m_nBoxHeight = 100;
    m_nMarginX = 10;
    m_nMarginY = 20;
    m_nPictureSize = 50;
}

int CDiagramView::Compression() const {
    return m_pDiagramOptions ? m_pDiagramOptions->m_bCompression : 0;
}

// Copies the shared option fields into this view; StoreOptions writes them back, so another view
// loading them later starts with the last accepted choices. Compression forces the zoom to 100,
// whatever scale is stored.
void CDiagramView::LoadOptions() {
    const ChartOptionFields& f = GetChartOptionFields();
    m_bAllGenerations = f.m_bAllGenerations;
    m_bThreeGenerations = f.m_bThreeGenerations;
    m_nDenseBoxes = f.m_nDenseBoxes;
    m_bVertical = f.m_nArrangement;
    m_bMirror = f.m_nDirection;
    m_bNoPartners = f.m_nPartners;
    m_bPictures = f.m_nPictures;
    m_nDisplay = f.m_nDisplay;
    m_nZoom = Compression() ? 100 : (m_pDiagramOptions ? m_pDiagramOptions->m_nScale : 100);
}

void CDiagramView::StoreOptions() {
    ChartOptionFields& f = GetChartOptionFields();
    f.m_bAllGenerations = m_bAllGenerations;
    f.m_bThreeGenerations = m_bThreeGenerations;
    f.m_nDenseBoxes = m_nDenseBoxes;
    f.m_nArrangement = m_bVertical;
    f.m_nDirection = m_bMirror;
    f.m_nPartners = m_bNoPartners;
    f.m_nPictures = m_bPictures;
    f.m_nDisplay = m_nDisplay;
    // With compression on, m_nZoom is a forced 100, and storing it would overwrite the scale the
    // user had chosen.
    if (!Compression())
        ChangeOptions(
            [zoom = m_nZoom](CTriboraOptions& options) { options.m_DiagramOptions.m_nScale = zoom; });
}

// Without options, or with a style outside 0 to PAGE, the outputs are left untouched. Callers
// therefore preset them, and a background still at -1 means that none is set. Either pointer may
// be null.
void CDiagramView::GetStyleColors(int style, int* text, int* back) const {
    if (!m_pDiagramOptions || style < 0 || style > CDiagramOptions::PAGE)
        return;
    const TextStyle& s = m_pDiagramOptions->m_Styles[static_cast<std::size_t>(style)];
    if (text)
        *text = s.crText;
    if (back)
        *back = s.crBack;
}

// Drops the boxes together with the connectors and the maps that refer to them, so that no map
// keeps a pointer to a deleted box. The event index goes too, and its query count restarts,
// because the next build may use another family or changed events.
void CDiagramView::RemoveAllBoxes() {
    m_pLookup.reset();
    m_nEventQueries = 0;
    m_arrBoxes.clear();
    m_arrConnectors.clear();
    m_firstBoxOf.clear();
    m_childConnectorOf.clear();
    m_laneCounts.clear();
    m_fansOf.clear();
}

void CDiagramView::ResetObjects() {
    CReportViewBase::ResetObjects();
    RemoveAllBoxes();
}

void CDiagramView::Refresh() {
    RemoveAllBoxes();
    m_nGenerationsEachWay = 1;
    m_nGenerationRows = 1;
    InitMetrics();
    m_pFamily = nullptr;
    m_pRootPerson = nullptr;
    CReportViewBase::Refresh();
}

// Sets the type, reloads the options and builds a title before the dialog opens, so that the
// dialog can start from them. False means that there is no dialog service or the dialog was not
// accepted; the dialog's values are then dropped, but the new type and title stay. Accepted values
// are copied back and stored, yet no boxes are rebuilt here.
bool CDiagramView::SetReportType(int type, bool showOptions) {
    RefreshDocumentPointers();
    m_pDiagramOptions = m_pOptions ? &m_pOptions->m_DiagramOptions : nullptr;
    m_nReportType = type;
    m_nPresentationKind = KIND_CHART;
    LoadOptions();
    BuildTitle();
    if (!showOptions)
        return true;
    IChartServices* services = TRegistry<IChartServices>::Get();
    if (!services)
        return false;
    CDiagramOptionsController dialog(type, m_pDoc);
    dialog.m_strTitle = m_strTitle;
    dialog.m_nDisplay = m_nDisplay;
    dialog.m_bAllGenerations = m_bAllGenerations;
    dialog.m_bThreeGenerations = m_bThreeGenerations;
    dialog.m_nDenseBoxes = m_nDenseBoxes;
    dialog.m_nArrangement = m_bVertical;
    dialog.m_nDirection = m_bMirror;
    dialog.m_nPartners = m_bNoPartners;
    dialog.m_nPictures = m_bPictures;
    dialog.m_bOnePage = Compression();
    if (!services->RunDiagramOptions(dialog))
        return false;
    m_strTitle = dialog.m_strTitle;
    m_nDisplay = dialog.m_nDisplay;
    m_bAllGenerations = dialog.m_bAllGenerations;
    m_bThreeGenerations = dialog.m_bThreeGenerations;
    m_nDenseBoxes = dialog.m_nDenseBoxes;
    m_bVertical = dialog.m_nArrangement;
    m_bMirror = dialog.m_nDirection;
    m_bNoPartners = dialog.m_nPartners;
    m_bPictures = dialog.m_nPictures;
    // The one-page choice is written first because the zoom rule below and StoreOptions both ask
    // Compression().
    ChangeOptions([onePage = dialog.m_bOnePage](CTriboraOptions& options) {
        options.m_DiagramOptions.m_bCompression = onePage;
    });
    if (Compression())
        m_nZoom = 100;
    StoreOptions();
    return true;
}

void CDiagramView::BuildTitle() {
    CPerson* selected = m_pDoc ? m_pDoc->GetSelectedPerson() : nullptr;
    const std::wstring name = selected ? m_pDoc->GetPersonDisplayName(selected, true, false) : std::wstring();
    const int id = TitleTextOf(m_nReportType);
    m_strTitle = id ? FormatReportTextId(id, {name}) : std::wstring();
}

bool CDiagramView::OnGetHelp(std::wstring* topic) {
    if (topic)
        *topic = LoadLocalizedString(TextId::ChartHelpTopic);
    return true;
}

// Kinds 0 and 2 discard the boxes and build them anew from the document; kind 1 keeps them and
// just repeats the layout. Other kinds do no more than remember the device.
void CDiagramView::OnRecalcPreview(CReportDevice& dc, int kind) {
    m_pPreviewDC = &dc;
    if (kind == 0 || kind == 2) {
        Refresh();
        PrepareDiagram(*m_pPreviewDC, m_pPreviewInfo, m_nReportType);
    } else if (kind == 1) {
        RecalcLayout(dc, m_pPreviewInfo, 1, 1);
    }
}

bool CDiagramView::CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int type) {
    return PrepareDiagram(dc, info, type);
}

// m_bRecalcOnly is a one-time request: the existing boxes are laid out again with new fonts, and
// the flag is cleared so that the next call builds from the document. The result is true even when
// there was nothing to build.
bool CDiagramView::PrepareDiagram(CReportDevice& dc, CPrintInfo* info, int type) {
    if (m_bRecalcOnly) {
        CreateFonts(dc);
        RecalcLayout(dc, info, 1, 1);
        m_bRecalcOnly = 0;
        return true;
    }
    RefreshDocumentPointers();
    m_pDiagramOptions = m_pOptions ? &m_pOptions->m_DiagramOptions : nullptr;
    if (BuildDiagram(type)) {
        CreateFonts(dc);
        RecalcLayout(dc, info, 1, 1);
    }
    return true;
}

// The old boxes are removed before the checks, so a missing document, family or selected person
// leaves an empty chart and not the previous one. The family and root must be set before
// BuildBoxes, which reads them.
bool CDiagramView::BuildDiagram(int) {
    RemoveAllBoxes();
    if (!m_pDoc || !m_pDoc->GetFamily() || !m_pDoc->GetSelectedPerson())
        return false;
    m_pFamily = m_pDoc->GetFamily();
    m_pRootPerson = m_pDoc->GetSelectedPerson();
    BuildBoxes();
    return true;
}

void CDiagramView::CreateFonts(CReportDevice&) {
    RemoveAllObjects();
    const CDiagramOptions defaults;
    const CDiagramOptions& o = m_pDiagramOptions ? *m_pDiagramOptions : defaults;
    for (int style = CDiagramOptions::TITLE; style <= CDiagramOptions::PAGE; ++style) {
        gfx::FontSpec font = MakeStyleFont(o.m_Styles[static_cast<std::size_t>(style)], 34);
        if (style >= CDiagramOptions::COPYRIGHT)
            font.bold = false;
        m_arrFonts.push_back(font);
    }
}

// --- Box texts ------------------------------------------------------------------------------------

const CFamilyLookup* CDiagramView::Lookup(bool force) {
    // Building the index costs a pass over the family's records, so a small chart does without it.
    // Unforced calls are counted while there is no index: the first 64 return null, which tells
    // the caller to scan the family itself, and the 65th builds the index. With force it is built
    // at once. Without a family the result stays null.
    if (!m_pLookup && m_pFamily && (force || ++m_nEventQueries > kScansBeforeIndex)) {
        CFamily& f = *m_pFamily;
        m_pLookup = std::make_unique<CFamilyLookup>(
            FamilyRecords{&f, &f.m_Events, &f.m_Dates, &f.m_Addresses, &f.m_Witnesses});
    }
    return m_pLookup.get();
}

// Longest line of descendants below a person: 0 without children, 2 when there are grandchildren
// but nobody further down. The memo keeps finished results, so a person reached by several paths
// is computed once. Children with a partner and single-parent children both count.
int CDiagramView::DescendantDepth(CPerson* person, std::unordered_map<const CPerson*, int>& memo) {
    if (const auto it = memo.find(person); it != memo.end())
        return it->second;
    memo[person] = 0; // cyclic data ends the line here
    int depth = 0;
    for (unsigned id : PartnersByDate(person)) {
        CPerson* partner = m_pFamily->GetPersonByID(static_cast<int>(id));
        std::vector<CPerson*> children =
            partner ? ChildrenOfCouple(person, partner) : std::vector<CPerson*>{};
        const std::vector<CPerson*> single = SingleParentChildren(person, children);
        children.insert(children.end(), single.begin(), single.end());
        for (CPerson* child : children)
            depth = std::max(depth, 1 + DescendantDepth(child, memo));
    }
    // The loop above does not run for a person without partners, so the single-parent children are
    // counted here.
    if (PartnersByDate(person).empty())
        for (CPerson* child : SingleParentChildren(person, {}))
            depth = std::max(depth, 1 + DescendantDepth(child, memo));
    return memo[person] = depth;
}

int CDiagramView::AvailableGenerations(int type) {
    if (!m_pFamily || !m_pRootPerson)
        return 0;
    CFamily& family = *m_pFamily;
    // The ancestors are few; the descendants may be the whole family, so their count goes through
    // the index of the family's events (the family's own count sorts every partner list by
    // scanning all events).
    if (type == CHART_ANCESTORS)
        return family.CalculateNumberGenerations(m_pRootPerson, 1, 1, 1, 0, nullptr);
    Lookup(true);
    // The visited map belongs to the family and outlives this call, so it is emptied on both sides
    // of the ancestor count to keep entries of one walk out of another.
    family.m_mapVisited.clear();
    const int ancestors = type == CHART_DESCENDANTS ? 0 : family.GetAncestorDepth(m_pRootPerson, nullptr);
    family.m_mapVisited.clear();
    std::unordered_map<const CPerson*, int> memo;
    int descendants = DescendantDepth(m_pRootPerson, memo);
    // A descendants chart also counts the line of the current partner, who may have children from
    // another partnership. The shared memo saves walking common children twice.
    if (type == CHART_DESCENDANTS)
        if (CPerson* partner =
                family.GetPersonByID(family.m_Relationships.GetActualPartner(m_pRootPerson->m_nID)))
            descendants = std::max(descendants, DescendantDepth(partner, memo));
    // Counts the root and the same number of generations on both sides of it: 3 up and 2 down give
    // 2 * 3 + 1 = 7.
    return 2 * std::max(ancestors, descendants) + 1;
}

// This and the other family queries below ask Lookup() first, which counts the call and may build
// the index, and scan the family while it returns null. The result is null when there is no
// family.
const CEventF* CDiagramView::PersonEvent(int eventType, int personID) {
    if (!m_pFamily)
        return nullptr;
    return Lookup() ? m_pLookup->FindPersonEvent(eventType, personID)
                    : m_pFamily->GetPersonEvent(eventType, personID);
}

std::vector<unsigned> CDiagramView::PartnersByDate(CPerson* person) {
    std::vector<unsigned> out;
    if (!m_pFamily || !person)
        return out;
    if (Lookup())
        return m_pLookup->PartnersByDate(person, false);
    m_pFamily->GetPartnersByDate(person, out, 0);
    return out;
}

std::vector<CPerson*> CDiagramView::ChildrenOfCouple(CPerson* person, CPerson* partner) {
    std::vector<CPerson*> out;
    if (!m_pFamily || !person || !partner)
        return out;
    if (Lookup()) {
        out = m_pLookup->ChildrenOfCouple(person, partner);
        // The index can list null or unknown persons; they are removed here so that callers can
        // use the pointers directly.
        std::erase_if(out, [](const CPerson* c) { return !c || c->m_bUnknownPerson; });
        return out;
    }
    m_pFamily->GetChildrenOfCouple(person, partner, out);
    return out;
}

const CEventF* CDiagramView::PartnershipEvent(int eventType, int personID, int otherID) {
    if (!m_pFamily)
        return nullptr;
    if (!Lookup())
        return m_pFamily->GetPartnershipEvent(eventType, personID, otherID);
    // With the index this takes two steps: find the partnership of the two persons, then the event
    // attached to that partnership's id. No partnership means no event.
    const CRelationship* partnership =
        m_pLookup->PartnershipOf(m_pFamily->GetPersonByID(personID), m_pFamily->GetPersonByID(otherID));
    return partnership ? m_pLookup->FindEvent(eventType, 2, partnership->m_nID) : nullptr;
}

// Leaves a link in m_strPhoto just when the person's current medium has one and the file is
// present. A missing file is treated like no picture, so the box does not reserve room for it. The
// box's flag is not raised for a found photo; it keeps the value it came with.
void CDiagramView::SetBoxPicture(CPerson* person, CPersonObjectDiagram* box) {
    box->m_strPhoto.clear();
    if (m_bPictures != 1 || !m_pFamily) {
        box->m_bShowPicture = 0;
        return;
    }
    CMedia* media = m_pFamily->m_Multimedia.GetPersonActualMedia(person->m_nID, 1);
    if (!media) {
        box->m_bShowPicture = 0;
    } else {
        box->m_strPhoto = media->GetLink();
        if (!box->m_strPhoto.empty() && !IsFilePresent(box->m_strPhoto)) {
            box->m_strPhoto.clear();
            box->m_bShowPicture = 0;
        }
    }
    // With m_bFantom set, a box without a photo still shows its picture area. The early return
    // above skips this when pictures are switched off.
    if (m_pDiagramOptions && m_pDiagramOptions->m_bFantom && box->m_strPhoto.empty())
        box->m_bShowPicture = 1;
}

void CDiagramView::SetBoxCaption(CPerson* person, CPersonObjectDiagram* box) {
    box->m_strName = Tag(1, EscapeMarkup(person->GetSosaText())) + L"\n" + FormatNameBlock(person);
}

// Joins the parts in a fixed order: prefix, given names, surname prefix, surname, suffix, then the
// extra names in brackets. "Dr.", "Anna" and "Berg" become "Dr. Anna Berg", with a line break
// after "Anna" if breakAfterGiven is set. The prefix is written along with the given names, so it
// is left out when those are empty. A null name yields just the closing break, if one is wanted.
std::wstring CDiagramView::FormatNameParts(const CPersonNames* name, bool breakAfterGiven, bool breakAtEnd) {
    std::wstring out;
    if (!name)
        return breakAtEnd ? L"\n" : L"";
    const std::wstring given = name->GetGivenNames();
    if (!given.empty()) {
        const std::wstring prefix = name->GetPrefix();
        out += prefix.empty() ? Tag(2, EscapeMarkup(given)) + L" "
                              : Tag(1, EscapeMarkup(prefix)) + L" " + Tag(2, EscapeMarkup(given)) + L" ";
        if (breakAfterGiven)
            out += L"\n";
    }
    if (!name->GetSurnamePrefix().empty())
        out += Tag(1, EscapeMarkup(name->GetSurnamePrefix())) + L" ";
    if (!name->GetSurname().empty())
        out += Tag(2, EscapeMarkup(name->GetSurname()));
    if (!name->GetSuffix().empty())
        out += L" " + Tag(1, EscapeMarkup(name->GetSuffix()));
    if (m_pDiagramOptions && m_pDiagramOptions->m_bAllNames) {
        std::wstring extra;
        // Empty parts are skipped, so a comma appears just between names that exist.
        for (const std::wstring& part : {name->GetNickname(), name->GetOtherNames(), name->GetAlias()})
            if (!part.empty())
                extra += (extra.empty() ? L"" : L", ") + EscapeMarkup(part);
        if (!extra.empty()) {
            if (breakAfterGiven)
                out += L"\n";
            out += Tag(1, L"( ") + extra + L")";
        }
    }
    if (breakAtEnd)
        out += L"\n";
    return out;
}

std::wstring CDiagramView::FormatNameBlock(CPerson* person) {
    CPersonNames* actual = person->GetActualName();
    std::wstring out = FormatNameParts(actual, true, false);
    if (!m_pDiagramOptions || m_pDiagramOptions->m_bOnlyName)
        return out + L"\n";
    CPersonNames* birth = nullptr;
    for (int i = 0; CPersonNames* n = person->GetNameAt(i); ++i)
        if (n->m_nNameTypeID == 1) {
            birth = n;
            break;
        }
    // The birth name is added when its surname does not occur within the current one. Birth "Berg"
    // is shown beside "Hoffmann" but not beside "Berg-Hoffmann", since a partial match is enough
    // to leave it out.
    if (birth && !birth->GetSurname().empty() &&
        (!actual || actual->GetSurname().find(birth->GetSurname()) == std::wstring::npos)) {
        const std::wstring t = m_nDisplay == 1 ? FormatNameParts(birth, false, false)
                                               : Tag(2, EscapeMarkup(birth->GetSurname()));
        out += L",\n<f1>" + FormatReportTextId(TextId::BirthName, {t}) + L"\n";
    }
    std::wstring lines;
    for (int i = 0; CPersonNames* n = person->GetNameAt(i); ++i) {
        // The current name already stands at the top and the birth name was dealt with above, so
        // both are left out of this list.
        if (n->m_nNameTypeID == 1 || n == actual)
            continue;
        const std::wstring t = FormatNameParts(n, false, false);
        if (!t.empty()) {
            const std::wstring type =
                m_pFamily ? m_pFamily->m_Names.GetTypeName(n->m_nNameTypeID) : std::wstring();
            lines += Tag(1, EscapeMarkup(type)) + L": " + Tag(2, L"") + t + L"\n";
        }
    }
    if (!lines.empty())
        out += L"\n" + Tag(1, EscapeMarkup(LoadLocalizedString(TextId::OtherNames))) + L"\n" + lines;
    return out;
}

// Writes either the long text with places and marriages (m_nDisplay 1) or a short line with the
// dates. The person must not be null. The date and place helpers return escaped text, so their
// results go into the markup as they are.
void CDiagramView::SetBoxLifeText(CPerson* person, CPersonObjectDiagram* box) {
    if (!m_pFamily)
        return;
    auto dateText = [&](const CEventF* e) {
        if (!e)
            return std::wstring();
        const CDate* first = m_pFamily->GetDateByID(e->date1_id);
        if (!first)
            return std::wstring();
        std::wstring t = FormatDatePair(first, m_pFamily->GetDateByID(e->date2_id));
        if (!first->IsTimeEmpty())
            t += L" " + first->GetTimeText();
        return EscapeMarkup(t);
    };
    auto placeText = [](const CEventF* e) { return e ? EscapeMarkup(e->GetPlaceText()) : std::wstring(); };
    const CEventF* birth = PersonEvent(kBirthEvent, person->m_nID);
    const CEventF* death = PersonEvent(kDeathEvent, person->m_nID);
    const std::wstring t = dateText(birth), o = placeText(birth), m = dateText(death), l = placeText(death);
    if (m_nDisplay == 1) {
        std::wstring out;
        const std::wstring born = EscapeMarkup(LoadLocalizedString(TextId::ChartBorn));
        if (!t.empty() || !o.empty()) {
            if (!t.empty())
                out += Tag(1, born) + L" " + t;
            // A place without a date brings its own label; after a date it follows a comma. A
            // birth with both ends in two line breaks, one with a single part in one.
            if (!o.empty())
                out += t.empty() ? Tag(1, born) + L" " + o : L", " + o + L"\n";
            out += L"\n";
        }
        CFamily::RelationshipArray partnerships;
        m_pFamily->GetPersonPartnerships(person, partnerships, 1);
        const std::wstring married = EscapeMarkup(LoadLocalizedString(TextId::ChartMarriage));
        for (CRelationship* partnership : partnerships) {
            const int other = partnership->GetOtherPerson(person->m_nID);
            const CEventF* e = PartnershipEvent(kMarriageEvent, person->m_nID, other);
            const std::wstring g = dateText(e), place = placeText(e);
            if (g.empty() && place.empty())
                continue;
            if (!g.empty())
                out += Tag(1, married) + L" " + g;
            std::wstring d;
            // The event's place text decides whether a place is wanted, but what is printed is the
            // city of its address, or the country if the city is empty. This text is not escaped
            // yet, unlike the date.
            if (!place.empty() && e->address_id) {
                d = m_pFamily->m_Addresses.GetCityName(e->address_id);
                if (d.empty())
                    d = m_pFamily->m_Addresses.GetCountryName(e->address_id);
            }
            if (!d.empty())
                out += g.empty() ? Tag(1, married) + L" " + EscapeMarkup(d) + L"\n"
                                 : L", " + EscapeMarkup(d) + L"\n";
            out += L"\n";
        }
        const std::wstring died = EscapeMarkup(LoadLocalizedString(TextId::ChartDeath));
        if (!m.empty() || !l.empty()) {
            if (!m.empty())
                out += Tag(1, died) + L" " + m;
            if (!l.empty())
                out += m.empty() ? Tag(1, died) + L" " + l : L", " + l;
        }
        box->m_strInfo = out + L"\n";
    } else if (!t.empty() || !m.empty()) {
        if (t.empty())
            box->m_strInfo = Tag(1, L"(\u2020" + m + L")");
        else if (m.empty())
            box->m_strInfo = Tag(1, L"(*" + t + L")");
        else
            box->m_strInfo = Tag(1, L"(*" + t + L" \u2020" + m + L")");
    }
}

// --- Pages --------------------------------------------------------------------------------------

void CDiagramView::CalcPageRects(CReportDevice& dc, CPrintInfo* info) {
    // A layout without print information falls back on that of the running preview, and without
    // either the whole device area is used.
    CPrintInfo* pageInfo = info ? info : m_pPreviewInfo;
    CalcPrintableRect(dc, pageInfo, false);
    const int m = TenthMmToPixels(dc.DpiX(), 40);
    const gfx::Rect drawn =
        pageInfo ? pageInfo->m_rectDraw : gfx::Rect{0, 0, dc.Caps().horzRes, dc.Caps().vertRes};
    m_rcPage = drawn.Deflated(m, m);
    // Header and footer both start as the full page height; the next calls pull the header's
    // bottom up and the footer's top down. The body then takes the space between them, with 10 mm
    // below a title and 4 mm above the footer.
    m_rcHeader = gfx::Rect{m_rcPage.left + m, m_rcPage.top, m_rcPage.right - m, m_rcPage.bottom};
    CalcHeaderRect(dc, &m_rcHeader);
    m_rcFooter = gfx::Rect{m_rcPage.left + m, m_rcPage.top, m_rcPage.right - m, m_rcPage.bottom};
    CalcFooterRect(dc, &m_rcFooter, pageInfo);
    // Without a title the body starts at the page's top, not inside its margin.
    const int below = m_rcHeader.bottom > m_rcHeader.top ? TenthMmToPixels(dc.DpiY(), 100) : 0;
    m_rcBody =
        gfx::Rect{m_rcPage.left + m, m_rcHeader.bottom + below, m_rcPage.right - m, m_rcFooter.top - m};
    // Shortened last, because the footer was measured from the old bottom edge. The background and
    // the frame therefore end above the footer.
    m_rcPage.bottom = m_rcFooter.top;
}

void CDiagramView::CalcHeaderRect(CReportDevice& dc, gfx::Rect* rect) {
    if (!rect)
        return;
    if (m_strTitle.empty() || m_arrFonts.empty()) {
        rect->bottom = rect->top;
        return;
    }
    rect->bottom = rect->top + dc.TextExtent(m_arrFonts[0], m_strTitle).cy;
}

void CDiagramView::CalcFooterRect(CReportDevice& dc, gfx::Rect* rect, CPrintInfo* info) {
    if (!rect)
        return;
    m_strPageFormat = L"(%i, %i)";
    if (info)
        info->m_strPageDesc = m_strPageFormat;
    // Without fonts the top is not moved and the footer would fill the page, leaving no body, so
    // CreateFonts has to run before a layout.
    if (m_arrFonts.size() <= CDiagramOptions::PAGE)
        return;
    const int h = dc.TextExtent(m_arrFonts[CDiagramOptions::PAGE], m_strPageFormat).cy;
    rect->top = rect->bottom - 2 * h;
}

void CDiagramView::DrawHeader(CReportDevice& dc) {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || m_strTitle.empty() || m_arrFonts.empty())
        return;
    int text = 0, back = -1;
    GetStyleColors(0, &text, &back);
    surface->Save();
    surface->SetFont(m_arrFonts[0]);
    surface->SetTextColour(Ref(text));
    if (back != -1)
        surface->SetTextBackground(Ref(back));
    surface->DrawTextInRect(m_strTitle, m_rcHeader, gfx::DT_CENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX);
    surface->SetPen(gfx::Pen::Solid(kHeaderRule, 1));
    surface->DrawLine(gfx::Point{m_rcHeader.left, m_rcHeader.bottom},
                      gfx::Point{m_rcHeader.right, m_rcHeader.bottom});
    surface->Restore();
}

void CDiagramView::DrawFooter(CReportDevice& dc) {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || m_arrFonts.size() <= CDiagramOptions::PAGE || !m_pDiagramOptions)
        return;
    const gfx::FontSpec& font = m_arrFonts[CDiagramOptions::PAGE];
    int text = 0, back = -1;
    GetStyleColors(CDiagramOptions::PAGE, &text, &back);
    surface->Save();
    surface->SetFont(font);
    surface->SetTextColour(Ref(text));
    if (back != -1)
        surface->SetTextBackground(Ref(back));
    const int y = m_rcFooter.top;
    // The label gives row and column of the sheet, both counted from 1: with 3 sheets across,
    // sheet 5 is "(2, 2)". A chart on one page gets none, and the test for more than 0 across
    // guards the division.
    if (!m_strPageFormat.empty() && m_pDiagramOptions->m_bPage && m_nPages != 1 && m_nPagesAcross > 0) {
        const int sheet = SheetOfPage(m_nCurPage);
        const int r = (sheet - 1) / m_nPagesAcross;
        const int c = (sheet - 1) % m_nPagesAcross;
        const std::wstring label =
            FormatReportText(m_strPageFormat, {std::to_wstring(r + 1), std::to_wstring(c + 1)});
        surface->DrawText(label, gfx::Point{m_rcFooter.right - dc.TextExtent(font, label).cx, y});
    }
    if (m_pDiagramOptions->m_bFooter) {
        const std::wstring family = m_pDoc ? m_pDoc->GetFamilyName() : std::wstring();
        const std::wstring line = FormatReportTextId(
            TextId::ChartFooter, {L"Velmora", TodayDateText(), family, std::to_wstring(m_nGenerationRows)});
        surface->DrawText(line, gfx::Point{m_rcFooter.left, y});
    }
    surface->Restore();
}

// Translates a page number, counted from 1, into its sheet in the grid. Pages outside m_arrSheets
// map to themselves, so an empty list means that both numberings agree.
int CDiagramView::SheetOfPage(int page) const {
    if (page >= 1 && static_cast<std::size_t>(page) <= m_arrSheets.size())
        return m_arrSheets[static_cast<std::size_t>(page) - 1];
    return page;
}

// Draws just the outer edges of the whole grid, so that sheets laid side by side show one common
// frame. With 3 across and 2 down, sheet 3 gets the top and right lines. Here row counts from 0
// but column from 1.
void CDiagramView::DrawPageFrame(CReportDevice& dc, CPrintInfo*) {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || !m_pDiagramOptions || !m_pDiagramOptions->m_bFrame)
        return;
    const int a = std::max(1, m_nPagesAcross);
    const int sheet = SheetOfPage(m_nCurPage);
    const int row = (sheet - 1) / a;
    const int column = (sheet - 1) % a + 1;
    const int lastRow = std::max(1, m_nPagesDown) - 1;
    const gfx::Rect& r = m_rcPage;
    surface->Save();
    surface->SetPen(gfx::Pen::Solid(gfx::Colour{0, 0, 0}, 1));
    if (row == 0)
        surface->DrawLine(gfx::Point{r.left, r.top}, gfx::Point{r.right, r.top});
    if (row == lastRow)
        surface->DrawLine(gfx::Point{r.left, r.bottom}, gfx::Point{r.right, r.bottom});
    if (column == 1)
        surface->DrawLine(gfx::Point{r.left, r.top}, gfx::Point{r.left, r.bottom});
    if (column == a)
        surface->DrawLine(gfx::Point{r.right, r.top}, gfx::Point{r.right, r.bottom});
    surface->Restore();
}

// Paints the current page in layers: background, frame, title, footer, then the chart clipped to
// the body. Without boxes the page is still drawn; without fonts nothing is. The title appears on
// the first page alone.
void CDiagramView::OnDraw(CReportDevice& dc) {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || m_arrFonts.empty())
        return;
    const int background = m_pDiagramOptions ? m_pDiagramOptions->m_crTreeBackground : 0xFFFFFF;
    surface->Save();
    surface->SetPen(gfx::Pen::Solid(Ref(background), 1));
    surface->SetBrush(gfx::Brush::Solid(Ref(background)));
    surface->DrawRectangle(m_rcPage);
    surface->Restore();
    DrawPageFrame(dc, nullptr);
    if (m_nCurPage == 1)
        DrawHeader(dc);
    DrawFooter(dc);
    if (m_arrBoxes.empty())
        return;
    surface->Save();
    surface->SetClipRect(m_rcBody);
    // Finds the part of the graphic that belongs to this sheet. With 3 sheets across and a body of
    // 1000 by 700, sheet 5 has row 1 and column 1, so the graphic is shifted by 1000 and 700.
    const int a = std::max(1, m_nPagesAcross);
    const int sheet = SheetOfPage(m_nCurPage);
    const int row = (sheet - 1) / a;
    const int column = (sheet - 1) - a * row;
    const int dx = column * m_rcBody.Width();
    const int dy = row * m_rcBody.Height();
    surface->SetFont(m_arrFonts.size() > 1 ? m_arrFonts[1] : m_arrFonts[0]);
    // A zoom below 100 sets the scale unless compression is on; then, and from 100 upwards,
    // m_dScale applies.
    double s = m_dScale;
    if (m_nZoom < 100 && !Compression())
        s = m_nZoom / 100.0;
    // Only what lies on this sheet: the body's window onto the graphic.
    const gfx::Rect window = m_rcBody.Offset(dx, dy);
    auto onSheet = [&](const gfx::Rect& r) {
        return r.left < window.right && r.right > window.left && r.top < window.bottom &&
               r.bottom > window.top;
    };
    // A box that crosses a sheet edge is drawn on both sheets and cut by the clip rectangle, so
    // its page range and its rectangle are both tested.
    for (auto& box : m_arrBoxes)
        if (box->m_nFirstPage <= sheet && sheet <= box->m_nLastPage && onSheet(box->m_rcBox))
            box->DrawBox(dc, dx, dy, sheet, s);
    if (m_bDrawConnectors) {
        const int density = m_pOptions ? m_pOptions->m_nTreeDensity : 0;
        for (auto& c : m_arrConnectors) {
            c->m_dScale = m_dScale;
            c->DrawConnector(dc, m_pFamily, density, dx, dy, static_cast<int>(s * m_nBoxWidth),
                             static_cast<int>(s * m_nBoxHeight), static_cast<int>(s * m_nGapX),
                             static_cast<int>(s * m_nGapY));
        }
    }
    surface->Restore();
}

// The preview pointers are set for a preview and cleared for real printing, so that a later layout
// does not fall back on stale preview information. The chart is then prepared for this device,
// since text sizes depend on it.
void CDiagramView::OnBeginPrinting(CReportDevice& dc, CPrintInfo* info) {
    const bool preview = info && info->m_bPreview;
    m_pPreviewDC = preview ? &dc : nullptr;
    m_pPreviewInfo = preview ? info : nullptr;
    OnPrepareDC(dc, info);
    PrepareDiagram(dc, info, m_nReportType);
}

void CDiagramView::OnPrint(CReportDevice& dc, CPrintInfo* info) {
    if (!info)
        return;
    gfx::IDrawingSurface* surface = dc.Surface();
    if (surface)
        surface->Save();
    // Remembered and put back after drawing, so that each page starts from the same origin.
    const gfx::Point origin = dc.GetViewportOrigin();
    CalcPrintableRect(dc, info, true);
    m_nCurPage = static_cast<int>(info->m_nCurPage);
    // The number of pages is known only after the layout, so the print job's last page is
    // corrected here when it is open or differs.
    if (info->GetMaxPage() == kOpenPageCount || info->GetMaxPage() != static_cast<unsigned>(m_nPages))
        info->SetMaxPage(static_cast<unsigned>(m_nPages));
    OnDraw(dc);
    dc.SetViewportOrigin(origin);
    if (surface)
        surface->Restore();
}
