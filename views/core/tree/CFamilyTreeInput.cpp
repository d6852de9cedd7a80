// The family tree's drawing, hit tests and what the user does with it: hovering, clicking, the
// person menu and the view's commands, and the change hints of the document.

#include "views/core/tree/CFamilyTree.h"

#include "model/base/TextComparison.h"
#include "model/family/CFamily.h"
#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"
#include "session/commands/CommandIds.h"
#include "session/commands/PersonContextMenu.h"
#include "session/commands/SessionCommandContext.h"
#include "session/family/CFamilySession.h"
#include "session/family/IPersonCommands.h"
#include "session/family/PersonTexts.h"

#include <algorithm>

namespace {

constexpr int kEventsOfCoupleTitle = TextId::EventsOfCoupleTitle;
constexpr int kEventsOfCoupleHeaders = TextId::EventsOfCoupleColumns;
constexpr int kEventsOfCouplePicture = 230;
constexpr int kEditorLastPage = 99;
constexpr int kEditorPartnersPage = 4;

// Commands of the tree's orientation and density.

IPersonCommands* Commands() {
    // The registry is asked on each call and may have no commands registered, so the callers below
    // test the result for null before they use it.
    return TRegistry<IPersonCommands>::Get();
}

} // namespace

// --- Drawing and hit tests -----------------------------------------------------------------------------

void CFamilyTree::Draw(gfx::IDrawingSurface& surface, const gfx::Rect& client) {
    // White goes down before the early returns, so a tree without a document or boxes still wipes
    // what the window showed before.
    surface.FillRect(client, gfx::kWhite);
    if (!m_bCanUpdate || !GetDocument() || m_arrPersonObjects.empty())
        return;
    const gfx::FontSpec base = TreeFont(m_dZoom, TREE_FONT_NORMAL, surface.GetDpiY());
    if (base.pixelHeight <= 0)
        return;
    // Save and Restore bracket everything that changes the surface's font and colours. There is no
    // return between them; the loops skip with continue, and a return added here would have to
    // restore first.
    surface.Save();
    surface.SetFont(base);
    surface.SetTextColour(gfx::kBlack);
    surface.SetTextBackground(std::nullopt);
    // Boxes are kept in tree coordinates, and the window shows them shifted by the scroll
    // position. With a client area from 0 to 800 and a scroll position of 300, the visible part of
    // the tree runs from 300 to 1100.
    const int sx = m_ptScroll.x;
    const int sy = m_ptScroll.y;
    // Only what reaches into the window is drawn; the marker reaches below its box.
    const gfx::Rect visible = client.Offset(sx, sy);
    for (const auto& box : m_arrPersonObjects) {
        if (!box->IsPlaced() || box->m_rcBox.Inflated(0, m_metrics.markerSize).Intersect(visible).IsEmpty())
            continue;
        box->Draw(surface, sx, sy, m_metrics, m_dZoom);
    }
    const bool compact = IsCompact();
    // Connector lines run through the gaps between boxes, so the larger gap is the distance by
    // which a connector's bounds are widened before it is judged to be out of view.
    const int reach = std::max(m_metrics.spaceX, m_metrics.spaceY);
    for (const auto& connection : m_arrConnections) {
        // The bounds enclose the placed boxes a connector joins. A line between two boxes on
        // opposite sides of the window is therefore still drawn, although neither box is visible
        // itself.
        gfx::Rect bounds;
        bool any = false;
        const auto add = [&](const CPersonObject* box) {
            if (!box || !box->IsPlaced())
                return;
            // The first placed box sets the bounds and later ones extend them. Joining it with the
            // default rectangle instead would pull the tree's origin into every connector's
            // bounds.
            bounds = any ? gfx::Rect{std::min(bounds.left, box->m_rcBox.left),
                                     std::min(bounds.top, box->m_rcBox.top),
                                     std::max(bounds.right, box->m_rcBox.right),
                                     std::max(bounds.bottom, box->m_rcBox.bottom)}
                         : box->m_rcBox;
            any = true;
        };
        add(connection->FirstBox());
        add(connection->SecondBox());
        for (const CPersonObject* target : connection->m_arrTargets)
            add(target);
        // Without a placed box there is nothing to draw a line to, so the connector is left out.
        if (!any || bounds.Inflated(reach, reach).Intersect(visible).IsEmpty())
            continue;
        connection->Draw(surface, sx, sy, m_metrics.boxWidth, m_metrics.boxHeight, m_metrics.spaceX,
                         m_metrics.spaceY, compact);
    }
    surface.Restore();
}

CPersonObject* CFamilyTree::HitTestObject(gfx::Point point) const {
    // The point comes in window coordinates, so the scroll position is added before it is compared
    // with the boxes. Where boxes overlap, the earlier one in the list wins.
    const gfx::Point tree{point.x + m_ptScroll.x, point.y + m_ptScroll.y};
    for (const auto& box : m_arrPersonObjects)
        if (box->HasPerson() && box->m_rcBox.Contains(tree))
            return box.get();
    return nullptr;
}

CPersonConnections* CFamilyTree::HitTestCoupleMarker(gfx::Point point) const {
    for (const auto& connection : m_arrConnections)
        if (connection->HitTestMarker(point.x, point.y, m_ptScroll.x, m_ptScroll.y))
            return connection.get();
    return nullptr;
}

// --- Hover and clicks -----------------------------------------------------------------------------------

CFamilyTree::HoverResult CFamilyTree::ShowHoverInfo(gfx::Point point) {
    HoverResult result;
    std::wstring text;
    const void* object = nullptr;
    // The result starts as Hide, so the returns that find nothing to show need only forget the
    // hover object.
    if (!Family()) {
        m_pHoverObject = nullptr;
        return result;
    }
    if (CPersonObject* box = HitTestObject(point)) {
        // Checked before the text is made, so moving the mouse within one box costs a hit test and
        // no new look-up. Boxes are asked before couple markers, as in OnLeftClick.
        if (box == m_pHoverObject) {
            result.action = HoverResult::EAction::Keep;
            return result;
        }
        GetPersonInfoText(box->m_pPerson, &text, nullptr, box->m_bTextCut != 0);
        object = box;
    } else if (CPersonConnections* couple = HitTestCoupleMarker(point)) {
        if (couple == m_pHoverObject) {
            result.action = HoverResult::EAction::Keep;
            return result;
        }
        text = GetCoupleInfoText(couple->FirstBox()->m_pPerson, couple->SecondBox()->m_pPerson);
        object = couple;
    }
    // Reached with nothing under the point, and also with an object that has no text. The object
    // is not remembered then, so the next mouse move over it asks for its text again.
    if (text.empty()) {
        m_pHoverObject = nullptr;
        return result;
    }
    const HoverText split = SplitHoverText(text);
    // Kept for comparison with the next hit only. It may point to a box or to a connector, which
    // is why it has no type.
    m_pHoverObject = object;
    result.action = HoverResult::EAction::Show;
    result.heading = split.heading;
    result.body = split.body;
    return result;
}

CPerson* CFamilyTree::OnLeftClick(gfx::Point point, bool doubleClick) {
    CFamilySession* doc = GetDocument();
    if (!doc || !Family())
        return nullptr;
    if (CPersonObject* box = HitTestObject(point)) {
        CPerson* person = box->m_pPerson;
        SetSelectedObject(box, true);
        if (doubleClick) {
            // The photo rectangle is compared with the window point as it stands, while
            // HitTestObject adds the scroll position for m_rcBox. The two rectangles must not be
            // mixed in one calculation.
            if (!box->m_rcPhoto.IsEmpty() && box->m_rcPhoto.Contains(point))
                return person;
            if (IPersonCommands* commands = Commands())
                commands->EditPerson(person, kEditorLastPage);
            return nullptr;
        }
        // Setting the person in the document can tell its listeners, so a click on the person
        // already selected there leaves the document alone.
        if (person != doc->GetSelectedPerson())
            doc->SetSelectedPerson(person);
        return nullptr;
    }
    CPersonConnections* couple = HitTestCoupleMarker(point);
    if (!couple)
        return nullptr;
    CPersonObject* first = couple->FirstBox();
    CPersonObject* second = couple->SecondBox();
    IPersonCommands* commands = Commands();
    if (doubleClick) {
        SetSelectedObject(first, true);
        if (commands)
            commands->EditPerson(first->m_pPerson, kEditorPartnersPage);
        return nullptr;
    }
    std::vector<std::wstring> rows;
    GetCoupleEventRows(first->m_pPerson, second->m_pPerson, rows);
    // A couple without recorded events opens no empty list; the click then has no effect.
    if (!rows.empty() && commands)
        commands->ShowList(LoadLocalizedString(kEventsOfCoupleTitle),
                           LoadLocalizedString(kEventsOfCoupleHeaders), kEventsOfCouplePicture, 3, rows);
    return nullptr;
}

bool CFamilyTree::EditBoxPhoto(CPerson* person) {
    IPersonCommands* commands = Commands();
    CPersonObject* box = FindObjectByPerson(person);
    if (!commands || !box)
        return false;
    // A copy that the dialog may change, so that the comparison afterwards can tell the old photo
    // from the new one.
    std::wstring path = box->m_strPhoto;
    commands->EditPersonMedia(person, path);
    // The dialog may have rebuilt the tree.
    box = FindObjectByPerson(person);
    // Paths that differ only in upper and lower case count as the same photo. False also comes
    // back when the dialog rebuilt the tree and the new box already carries the new path.
    if (!box || EqualTextNoCase(path, box->m_strPhoto))
        return false;
    // Only the path in the box changes. The size of the boxes does not depend on which photo is
    // shown, so a repaint is enough and no layout follows.
    box->m_strPhoto = path;
    Invalidate(true);
    return true;
}

// --- The person menu ------------------------------------------------------------------------------------

std::optional<CMenuModel> CFamilyTree::MenuFor(CPersonObject* box) {
    CFamilySession* doc = GetDocument();
    // ContextMenuForSelection passes on whatever its look-up gives, so the case of no box is
    // settled here.
    if (!doc || !box || !box->m_pPerson)
        return std::nullopt;
    CPerson* person = box->m_pPerson;
    IPersonCommands* commands = Commands();
    CommandContext context;
    FillDocumentState(context, doc);
    // Without registered commands the person counts as having no picture. The start person is the
    // tree's own, the main person the document's; the menu is told about each separately.
    SetMenuPerson(context, box->m_bUnknown != 0, commands && commands->HasPersonPicture(person),
                  person == m_pStartPerson, person == doc->GetMainPerson());
    return MakePersonContextMenu(context);
}

std::optional<CMenuModel> CFamilyTree::ContextMenuAt(gfx::Point point) {
    CPersonObject* box = HitTestObject(point);
    CFamilySession* doc = GetDocument();
    if (!box || !doc)
        return std::nullopt;
    CPerson* person = box->m_pPerson;
    SetSelectedObject(box, true);
    doc->SetSelectedPerson(person);
    // Selecting the person tells the document, which may lead to a rebuild that destroys the box
    // found above. The person is therefore kept across the call and its box looked up anew.
    return MenuFor(FindObjectByPerson(person));
}

std::optional<CMenuModel> CFamilyTree::ContextMenuForSelection() {
    return MenuFor(FindObjectByPerson(m_pSelectedPerson));
}

// --- Commands ---------------------------------------------------------------------------------------------

bool CFamilyTree::OnCommand(int id) {
    switch (id) {
    case Cmd::TreeVertical:
    case Cmd::TreeHorizontal:
        // The lambda captures the result of the comparison, not the id, so one piece of code
        // serves both commands of the pair: 1 is stored for vertical and 0 for horizontal.
        ChangeLayout([vertical = id == Cmd::TreeVertical](CTriboraOptions& options) {
            options.m_nTreeDirection = vertical ? 1 : 0;
        });
        return true;
    case Cmd::TreeCompact:
    case Cmd::TreeExpand:
        ChangeLayout([compact = id == Cmd::TreeCompact](CTriboraOptions& options) {
            options.m_nTreeDensity = compact ? 0 : 1;
        });
        return true;
    default:
        return false;
    }
}

void CFamilyTree::ChangeLayout(const std::function<void(CTriboraOptions&)>& change) {
    CFamilySession* doc = GetDocument();
    if (!doc)
        return;
    // The main window builds the tree anew when it hears of the settings; a tree without one
    // builds itself.
    const unsigned long long builds = m_nBuilds;
    doc->ChangeOptions(change, CFamilySession::EOptionsSave::WithSession,
                       CFamilySession::EOptionsScope::TreeLayout);
    // An unchanged counter means that nobody built the tree during ChangeOptions. Comparing it
    // avoids laying out a large tree twice for one command.
    if (m_nBuilds == builds)
        UpdateView();
}

// --- Change hints ----------------------------------------------------------------------------------------

void CFamilyTree::OnFamilyChange(const CFamilyChange& change) {
    // Kinds that end in break reach the Invalidate below and so ask for a paint; those that return
    // leave the window as it is.
    switch (change.kind) {
    case EFamilyChange::Reload: {
        // The persons of the family that was open are gone. The main window, told first, resets
        // the tree and builds it with the family's generations and zoom: that tree stays, and
        // a reset already done is not done again.
        const CFamilySession* doc = GetDocument();
        const unsigned long long reload = doc ? doc->ReloadBeingTold() : 0;
        if (reload != 0 && m_nBuiltForReload == reload)
            return;
        // Suppose reload 7 is being told. If the tree was built for 7, the hint was dropped above;
        // if it was only reset for 7, it is just marked for a build; if neither, it is reset here
        // first. Outside of a reload the number is 0 and the tree is reset each time.
        if (reload == 0 || m_nResetForReload != reload)
            ResetView();
        m_bNeedsUpdate = true;
        break;
    }
    case EFamilyChange::PersonChanged:
    case EFamilyChange::PersonAdded:
    case EFamilyChange::PersonRemoved:
    case EFamilyChange::MainPerson:
    case EFamilyChange::Relationships:
        InvalidateFamilyData();
        m_bNeedsUpdate = true;
        break;
    case EFamilyChange::TreePerson:
        // A hint without a person keeps the present start person and still asks for a rebuild.
        if (change.person)
            m_pStartPerson = change.person;
        m_bNeedsUpdate = true;
        break;
    case EFamilyChange::SelectedPerson:
        // With a rebuild pending, the present boxes are about to be replaced, so no box is
        // selected among them.
        if (!m_bNeedsUpdate)
            SelectPerson(change.person);
        return;
    case EFamilyChange::FamilyInfo:
    case EFamilyChange::Individuals:
    case EFamilyChange::Places:
    case EFamilyChange::Generations:
    case EFamilyChange::Zoom:
    case EFamilyChange::SearchCriteria:
    case EFamilyChange::LastFolders:
    case EFamilyChange::Options:
    case EFamilyChange::TreeLayout:
    case EFamilyChange::WindowSetting:
        // Nothing the tree draws of the family: the main window passes generations, zoom and
        // settings on to it.
    case EFamilyChange::CurrentPartnership:
        // The tree chose it for its next build.
        return;
    }
    Invalidate(false);
}

void CFamilyTree::UpdateIfNeeded() {
    // Hints only set the flag, so several of them before one paint lead to a single build.
    if (m_bNeedsUpdate)
        UpdateView();
}

std::wstring CFamilyTree::GetHelpTopic() {
    return LoadLocalizedString(TextId::TreeHelpTopic);
}
