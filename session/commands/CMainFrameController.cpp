/*
 * Holds the state behind the main window (sliders, panes, preview, relatives' lists, look and
 * workspace) and carries each change to the view, the panes, the tree and the session. Changes in
 * the family arrive through OnFamilyChange, which picks the parts to refresh. A presentation runs
 * in a fixed order: BeginPresentation saves the sliders, ViewReady puts in the presentation's
 * values, and PreviewClosed brings the saved ones back. The session, the tree and the panes may
 * each be absent, so their pointers are tested before use. FillCommandContext and
 * GetOwnCommandState derive the command states from the same fields.
 */
#include "session/commands/CMainFrameController.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>

#include "platform/core/FileSystemPath.h"
#include "session/commands/CommandIds.h"
#include "session/commands/HelpTopics.h"
#include "session/commands/Looks.h"
#include "session/commands/SessionCommandContext.h"
#include "session/family/CFamilySession.h"
#include "session/settings/CTriboraOptions.h"
#include "model/family/CFamily.h"
#include "platform/core/Registry.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "resources/texts/TextIds.h"

namespace {

// A slider's state as its control keeps it: the maximum not below the minimum, the position
// within the range.
Sliders::SliderState Normalised(Sliders::SliderState state) {
    // The maximum is raised first because std::clamp needs a lower bound not above the upper one.
    // A range of 0 to -1 with position 5 becomes 0 to 0 with position 0.
    state.max = std::max(state.min, state.max);
    state.position = std::clamp(state.position, state.min, state.max);
    return state;
}

// A file of the program folder that may be handed to the desktop: present, and not a program.
bool IsOpenableDocument(const std::wstring& path) {
    std::error_code ec;
    const std::filesystem::path file = ToFileSystemPath(path);
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    // A single execute bit, whoever it is for, rules the file out. If the status cannot be read,
    // the permissions are perms::unknown, which has these bits set, so the file is refused as
    // well.
    const auto permissions = std::filesystem::status(file, ec).permissions();
    using std::filesystem::perms;
    return (permissions & (perms::owner_exec | perms::group_exec | perms::others_exec)) == perms::none;
}

// Handed to the recent list's Load and Save as their test for a folder.
bool Exists(const std::wstring& path) {
    return IsFilePresent(path);
}

} // namespace

CMainFrameController::CMainFrameController(IMainFrameView& view) : m_view(view) {}

// The session would otherwise keep calling a destroyed observer. It must still exist here, or
// SetSession(nullptr) must have been called before it went.
CMainFrameController::~CMainFrameController() {
    if (m_pSession)
        m_pSession->RemoveObserver(this);
}

// --- The family session -------------------------------------------------------------------------

void CMainFrameController::SetSession(CFamilySession* session) {
    // Setting the same session again must not register this observer twice.
    if (session == m_pSession)
        return;
    if (m_pSession)
        m_pSession->RemoveObserver(this);
    m_pSession = session;
    // The last presentation was the other family's.
    m_nLastKind = -1;
    m_view.CommandStatesChanged(false);
    // A new session is only observed here; the panes and the tree fill with Reload. Without a
    // session no such change can come, so the lists, the title and the family text are emptied at
    // once.
    if (m_pSession) {
        m_pSession->AddObserver(this);
    } else {
        m_relatives.Clear();
        ShowTitle();
        ShowFamilyInfo();
    }
}

void CMainFrameController::Reload() {
    CFamilySession* session = m_pSession;
    if (session && session->GetPersons()) {
        // The family's own values, taken before the reset below overwrites them.
        const int maxGenerations = session->GetMaxGenerations();
        const int generations = session->GetGenerations();
        const int zoom = session->GetZoom();
        ResetPersons();
        // The maximum goes first because SetGenerationPosition clamps to the range. With a range
        // still ending at 2, a position of 5 would be cut to 2 and stay there after the range
        // grew.
        ChangeMaxGenerations(maxGenerations, false);
        SetGenerationPosition(generations, false);
        SetZoom(zoom);
        UpdatePersons(true);
    } else {
        // Without persons the sliders go back to their start and the range shrinks to a single
        // generation.
        ResetPersons();
        ChangeMaxGenerations(1, false);
        ShowFamilyInfo();
    }
    ShowTitle();
    UpdateRelativeLists();
}

// Sorts the changes into two groups: those that break go on to rebuild the relatives' lists at the
// end, and those that return leave the lists alone. A new kind has to be put in the right group.
void CMainFrameController::OnFamilyChange(const CFamilyChange& change) {
    m_view.CommandStatesChanged(false);
    CFamilySession* session = m_pSession;
    switch (change.kind) {
    case EFamilyChange::Reload:
        // Reload rebuilds the relatives' lists itself, so going on to the end would do it twice.
        Reload();
        return;
    case EFamilyChange::PersonChanged:
    case EFamilyChange::PersonAdded:
    case EFamilyChange::PersonRemoved:
    case EFamilyChange::MainPerson:
        if (session) {
            // The session's generations are taken before the range change applies the slider.
            const int generations = session->GetGenerations();
            ChangeMaxGenerations(session->GetMaxGenerations(), false);
            // A new family shows all its generations until the user moves the slider.
            if (session->IsNewFamily())
                SetGenerationPosition(generations, false);
        }
        UpdatePersons(true);
        break;
    case EFamilyChange::Relationships:
        // Nobody's number changed: the panes show what they showed.
        UpdateTreeView();
        break;
    case EFamilyChange::Individuals:
        if (m_pIndividualPane)
            m_pIndividualPane->UpdateDocument(false);
        break;
    case EFamilyChange::TreePerson:
        if (change.person)
            SetTreeViewPerson(change.person);
        break;
    // The panes and the tree are left as they are; only the relatives' lists below depend on the
    // selection.
    case EFamilyChange::SelectedPerson:
        break;
    case EFamilyChange::Options:
        // The panes' columns and the tree's look follow the settings; a preview lays out anew.
        UpdatePersons(true);
        if (m_bPreviewMode)
            m_view.RefreshPreview(false);
        break;
    case EFamilyChange::TreeLayout:
        // Only the tree draws its layout: the panes, their rows and the focus stay.
        UpdateTreeView();
        return;
    case EFamilyChange::WindowSetting:
        // Shown by the window that chose it alone.
    case EFamilyChange::Generations:
    case EFamilyChange::Zoom:
        // The controller's sliders set these values; they show them already.
    case EFamilyChange::Places:
    case EFamilyChange::SearchCriteria:
    case EFamilyChange::LastFolders:
        // The tree chose the partnership for its next build.
    case EFamilyChange::CurrentPartnership:
        return;
    case EFamilyChange::FamilyInfo:
        ShowFamilyInfo();
        ShowTitle();
        return;
    }
    // The selected person's relatives may have changed with it.
    UpdateRelativeLists();
}

// --- The tree view and the person panes ---------------------------------------------------------

void CMainFrameController::SetPersonPane(int paneId, IFramePersonPane* pane) {
    // The panes are not owned: the controller keeps plain pointers and does not delete them.
    // Passing null takes a pane out again, which must happen before it is destroyed. Other
    // identifiers are ignored.
    if (paneId == kPersonPaneId)
        m_pPersonPane = pane;
    else if (paneId == kIndividualPaneId)
        m_pIndividualPane = pane;
}

IFramePersonPane* CMainFrameController::GetPersonPane(int paneId) const {
    return paneId == kPersonPaneId       ? m_pPersonPane
           : paneId == kIndividualPaneId ? m_pIndividualPane
                                         : nullptr;
}

void CMainFrameController::UpdateTreeView() {
    if (m_pTreeView)
        m_pTreeView->UpdateView();
}

// The view is told only when the tree reports that the command took effect.
void CMainFrameController::RunTreeCommand(int command) {
    // The command that was given is disabled now, its opposite enabled.
    if (m_pTreeView && m_pTreeView->RunTreeCommand(command))
        m_view.CommandStatesChanged(true);
}

bool CMainFrameController::IsPersonInTree(const CPerson* person) const {
    return m_pTreeView && m_pTreeView->ContainsPerson(person);
}

void CMainFrameController::SetTreeViewPerson(CPerson* person) {
    if (m_pTreeView)
        m_pTreeView->SetStartPerson(person);
}

void CMainFrameController::SelectPerson(CPerson* person, bool show) {
    // At most one pane gets the selection. The person pane is chosen only while it is visible and
    // in front; otherwise it is the individual pane, also while the panes are hidden. The tree
    // follows in either case.
    const bool listShown = m_bPanesShown && m_nFrontPane == kPersonPaneId;
    if (IFramePersonPane* pane = listShown ? m_pPersonPane : m_pIndividualPane)
        pane->SelectPerson(person, show);
    if (m_pTreeView)
        m_pTreeView->SelectPerson(person, show);
}

void CMainFrameController::SelectIndividualObject(IFamilyObject* object, int paneId) {
    if (paneId == kIndividualPaneId && m_pIndividualPane)
        m_pIndividualPane->SelectObject(object);
}

void CMainFrameController::UpdatePersonObject(IFamilyObject* object, int kind) {
    // The kind selects who redraws: 0 the tree alone, 1 both panes and the tree, 2 the person
    // pane, and any other value the individual pane.
    switch (kind) {
    case 0:
        if (m_pTreeView)
            m_pTreeView->RedrawObject(object);
        break;
    case 1:
        for (IFramePersonPane* pane : {m_pPersonPane, m_pIndividualPane})
            if (pane)
                pane->UpdateObject(object);
        UpdateTreeView();
        break;
    case 2:
        if (m_pPersonPane)
            m_pPersonPane->UpdateObject(object);
        break;
    default:
        if (m_pIndividualPane)
            m_pIndividualPane->UpdateObject(object);
        break;
    }
}

void CMainFrameController::RebasePhotoPaths(const std::wstring& oldFolder, const std::wstring& newFolder) {
    if (m_pTreeView)
        m_pTreeView->RebasePhotoPaths(oldFolder, newFolder);
}

void CMainFrameController::UpdatePersons(bool keepSelection) {
    for (IFramePersonPane* pane : {m_pPersonPane, m_pIndividualPane})
        if (pane)
            pane->UpdateDocument(keepSelection);
    UpdateTreeView();
    // Visible panes take the focus after the refresh. Changes that must not move the focus
    // therefore call UpdateTreeView on its own.
    if (m_bPanesShown)
        m_view.FocusPane(m_nFrontPane);
    ShowFamilyInfo();
}

void CMainFrameController::ResetPersons() {
    // The generations are set back without ApplyGenerationsSlider, so the session keeps its own
    // number. The tree answers with the generations it shows; without a tree the number is
    // computed from the position.
    m_sliders.generations.position = m_sliders.generations.min;
    m_sliders.generationsShown =
        m_pTreeView ? m_pTreeView->SetGenerations(0, false) : Sliders::PositionToGenerations(0);
    ShowSliders();
    for (IFramePersonPane* pane : {m_pPersonPane, m_pIndividualPane})
        if (pane)
            pane->ResetList();
    if (m_pTreeView)
        m_pTreeView->ResetView();
    // Unlike the generations, this reaches the session when no preview is shown, so a caller that
    // needs the family's zoom must read it beforehand.
    SetZoom(Sliders::kZoomDefault);
}

void CMainFrameController::ShowFamilyInfo() {
    m_view.ShowFamilyInfo(m_pSession ? m_pSession->GetFamilyInfoText() : std::wstring());
}

void CMainFrameController::ShowTitle() {
    // A session whose family has no persons loaded gets the program's title, as if there were no
    // session.
    m_view.ShowTitle(m_pSession && m_pSession->GetPersons() ? m_pSession->GetCaptionText()
                                                            : LoadLocalizedString(TextId::AppTitle));
}

// --- The panes and the status bar -------------------------------------------------------------------

void CMainFrameController::ShowPane(int paneId) {
    if (paneId != kPersonPaneId && paneId != kIndividualPaneId)
        return;
    // Both conditions are needed: hidden panes must be shown even when the wanted tab is already
    // the one in front.
    if (m_bPanesShown && m_nFrontPane == paneId)
        return;
    m_nFrontPane = paneId;
    m_bPanesShown = true;
    m_view.ShowPanes(true, paneId);
    m_view.CommandStatesChanged(false);
}

void CMainFrameController::TogglePanes() {
    // The tab in front is remembered for when the panes come back.
    m_bPanesShown = !m_bPanesShown;
    m_view.ShowPanes(m_bPanesShown, m_nFrontPane);
    m_view.CommandStatesChanged(false);
}

// Only notes what the window has already done. It does not call ShowPanes, so the report does not
// turn into a new order to the window.
void CMainFrameController::PaneBroughtToFront(int paneId) {
    if (paneId == kPersonPaneId || paneId == kIndividualPaneId)
        m_nFrontPane = paneId;
}

void CMainFrameController::PanesClosed() {
    // The tab in front is left as it is, so TogglePanes brings the panes back with the same one.
    m_bPanesShown = false;
    m_view.CommandStatesChanged(false);
}

void CMainFrameController::ToggleStatusBar() {
    m_bStatusBarShown = !m_bStatusBarShown;
    m_view.ShowStatusBar(m_bStatusBarShown);
    m_view.CommandStatesChanged(false);
}

// --- Sliders -----------------------------------------------------------------------------------------

void CMainFrameController::ShowSliders() {
    m_view.ShowSliders(m_sliders, m_bChartScale);
}

void CMainFrameController::ApplySliders(const SliderSnapshot& sliders) {
    // The whole snapshot is copied first for the values without a range, then both sliders are put
    // into range. The tree and the session are not told; that is left to the caller.
    m_sliders = sliders;
    m_sliders.generations = Normalised(sliders.generations);
    m_sliders.zoom = Normalised(sliders.zoom);
    ShowSliders();
}

void CMainFrameController::ApplyGenerationsSlider(bool update) {
    const Sliders::SliderState& generations = m_sliders.generations;
    // The tree counts from zero, while a slider may start higher: with a minimum of 1, position 3
    // is passed on as 2.
    const int position = generations.position - generations.min;
    const int shown = m_pTreeView ? m_pTreeView->SetGenerations(position, update)
                                  : Sliders::PositionToGenerations(position);
    // The session gets the number the tree says it shows, not the one asked for. SetGenerations
    // takes both values, so the maximum is handed back unchanged.
    if (m_pSession)
        m_pSession->SetGenerations(shown, m_pSession->GetMaxGenerations());
    m_sliders.generationsShown = shown;
    ShowSliders();
    // The presentation shown follows the generations.
    if (m_bPreviewMode)
        m_view.RefreshPreview(true);
}

void CMainFrameController::SetGenerationPosition(int generations, bool update) {
    // The number of generations is turned into a position first and then clamped, so a number
    // beyond the range ends up at the nearest end.
    m_sliders.generations.position = Sliders::GenerationsToPosition(generations);
    m_sliders.generations = Normalised(m_sliders.generations);
    ApplyGenerationsSlider(update);
}

void CMainFrameController::ChangeMaxGenerations(int generations, bool update) {
    const bool moved = Sliders::ChangeMaxGenerations(m_sliders.generations, generations);
    m_sliders.generations = Normalised(m_sliders.generations);
    // The tree is asked again only if the slider had to move. This step still passes the session's
    // old maximum.
    if (moved)
        ApplyGenerationsSlider(update);
    // The generations are read again because the step above may have changed them; the new maximum
    // is stored with them.
    if (m_pSession)
        m_pSession->SetGenerations(m_pSession->GetGenerations(), generations);
    m_sliders.maxGenerations = generations;
    ShowSliders();
}

void CMainFrameController::MoveGenerationsSlider(int position) {
    m_sliders.generations.position = position;
    m_sliders.generations = Normalised(m_sliders.generations);
    // In a preview the slider belongs to the presentation: its value is applied, but not kept as
    // the user's choice for the family.
    if (m_bPreviewMode) {
        ApplyGenerationsSlider(false);
        return;
    }
    ApplyGenerationsSlider(true);
    // Comes after the slider was applied, when the session already holds the new number.
    if (m_pSession)
        m_pSession->KeepChosenGenerations();
}

void CMainFrameController::SetZoom(int percent) {
    Sliders::SliderState& zoom = m_sliders.zoom;
    // The zoom never leaves the slider's range, so the tree never shrinks to nothing.
    zoom.position = std::clamp(percent, zoom.min, zoom.max);
    ShowSliders();
    if (m_bPreviewMode)
        return; // the preview's own zoom is the presentation's
    // The session and the tree get the clamped position, not the percentage asked for.
    if (m_pSession)
        m_pSession->SetZoom(zoom.position);
    if (m_pTreeView)
        m_pTreeView->SetZoom(zoom.position);
}

void CMainFrameController::ZoomIn() {
    SetZoom(Sliders::ZoomInPosition(m_sliders.zoom));
}

void CMainFrameController::ZoomOut() {
    SetZoom(Sliders::ZoomOutPosition(m_sliders.zoom));
}

bool CMainFrameController::TypeZoom(const std::wstring& text) {
    int percent = 0;
    // Text that cannot be read as a zoom leaves the slider alone, and the caller learns of it by
    // the false.
    if (!Sliders::ParseTypedZoom(text, m_sliders.zoom, percent))
        return false;
    SetZoom(percent);
    return true;
}

bool CMainFrameController::WheelZoom(int rotation) {
    // False means that the wheel was not used here: a preview is shown, or there is no tree to
    // zoom.
    if (m_bPreviewMode || !m_pTreeView)
        return false;
    const Sliders::SliderState& zoom = m_sliders.zoom;
    // A step that would leave the range is dropped, not cut to the end: with a maximum of 200 and
    // a step of 25, 190 stays 190. The wheel still counts as used. A rotation of 0 zooms in.
    const int percent = rotation < 0 ? zoom.position - zoom.step : zoom.position + zoom.step;
    if (percent >= zoom.min && percent <= zoom.max)
        SetZoom(percent);
    return true;
}

void CMainFrameController::SetPreviewZoomSlider() {
    const CDiagramOptions* diagram = m_pSession ? &m_pSession->GetOptions().m_DiagramOptions : nullptr;
    // Without a session the slider is built from the largest preview scale and no compression.
    m_sliders.zoom = Sliders::PreviewZoomSlider(diagram ? diagram->m_nScale : Sliders::kPreviewScaleMax,
                                                diagram && diagram->m_bCompression);
    m_bChartScale = true;
    ShowSliders();
}

void CMainFrameController::SaveSliders() {
    // The saved snapshot also serves as a mark: PreviewClosed takes it as the sign that a
    // presentation was shown and not a plain print preview.
    m_savedSliders.Save(m_sliders);
}

void CMainFrameController::RestoreSliders() {
    const std::optional<SliderSnapshot> saved = m_savedSliders.Restore();
    // With nothing saved the sliders are the tree's already.
    if (!saved)
        return;
    SliderSnapshot tree = *saved;
    tree.generations.min = 0;
    tree.generations.step = 1;
    // The lower end and the step are the tree's constants, while the upper end and the position
    // come from the snapshot. The tree's own zoom needs no restoring, because SetZoom does not
    // pass values to it during a preview.
    tree.zoom =
        Sliders::SliderState{Sliders::kZoomMin, saved->zoom.max, saved->zoom.position, Sliders::kZoomStep};
    // Must be cleared before ApplySliders, which shows the sliders together with this flag.
    m_bChartScale = false;
    ApplySliders(tree);
    // Uses the position after ApplySliders has put it into range. The tree is told without an
    // update; PreviewClosed redraws it afterwards.
    if (m_pTreeView)
        m_pTreeView->SetGenerations(m_sliders.generations.position, false);
    // The presentation's generations were the document's while it was shown.
    if (m_pSession)
        m_pSession->SetGenerations(Sliders::PositionToGenerations(m_sliders.generations.position),
                                   m_sliders.maxGenerations);
}

// --- The print preview and the presentations ------------------------------------------------------

void CMainFrameController::SetPreviewMode(bool preview) {
    // A second call with true would record the hidden panes as the earlier state, and they would
    // not come back after the preview.
    if (m_bPreviewMode == preview)
        return;
    m_bPreviewMode = preview;
    m_view.CommandStatesChanged(false);
    m_view.ShowPreviewParts(preview);
    // The person panes give the preview their room while it is shown.
    if (preview) {
        m_bPanesBeforePreview = m_bPanesShown;
        m_bPanesShown = false;
    } else {
        m_bPanesShown = m_bPanesBeforePreview;
    }
    m_view.ShowPanes(m_bPanesShown, m_nFrontPane);
}

void CMainFrameController::SetPresentationAvailable(int kind, bool available) {
    // The kinds form a set, so reporting the same state twice changes nothing. GetOwnCommandState
    // disables a presentation whose kind is not in it.
    if (available)
        m_presentations.insert(kind);
    else
        m_presentations.erase(kind);
    m_view.CommandStatesChanged(false);
}

bool CMainFrameController::BeginPresentation(const PresentationCommand& presentation) {
    // Refused while a preview is shown, since saving now would store that preview's sliders in
    // place of the tree's.
    if (!BeginReportPreview())
        return false;
    m_nPreviewKind = presentation.kind;
    m_nReportType = presentation.reportType;
    // Only the address is kept, so the command must live until ViewReady, PresentationNotShown or
    // PreviewClosed clears it.
    m_pPending = &presentation;
    return true;
}

bool CMainFrameController::BeginReportPreview() {
    if (m_bPreviewMode)
        return false;
    // The sliders carry the presentation's values until its preview ends.
    SaveSliders();
    return true;
}

// Undoes BeginPresentation when no preview came of it: the pending command, the kind and the saved
// sliders all go back.
void CMainFrameController::PresentationNotShown() {
    m_pPending = nullptr;
    m_nPreviewKind = -1;
    m_nReportType = -1;
    RestoreSliders();
    m_view.CommandStatesChanged(true);
}

void CMainFrameController::ViewReady(int reportType) {
    if (!m_pPending)
        return;
    const PresentationCommand& presentation = *m_pPending;
    // Cleared before the presentation is entered, so a second call finds nothing pending. The
    // reference above is to the command itself and stays valid.
    m_pPending = nullptr;
    EnterPresentation(presentation, reportType);
}

void CMainFrameController::EnterPresentation(const PresentationCommand& presentation, int reportType) {
    // Unlike m_nPreviewKind, the last kind outlives the preview; SetSession sets it back to -1.
    m_nLastKind = presentation.kind;
    m_nLastReportType = reportType;
    const CDiagramOptions* diagram = m_pSession ? &m_pSession->GetOptions().m_DiagramOptions : nullptr;
    // A count of 0 is raised to 1, so the sliders get at least one generation.
    const int generations = std::max(1, PresentationGenerations(presentation, reportType));
    const SliderSnapshot shown = PreviewSliders(presentation, m_sliders, generations,
                                                diagram ? diagram->m_nScale : Sliders::kPreviewScaleMax,
                                                diagram && diagram->m_bCompression);
    ApplySliders(shown);
    // Follows ApplySliders, which would otherwise overwrite the chart's zoom slider with the one
    // from the snapshot.
    if (presentation.chartZoom)
        SetPreviewZoomSlider();
    // For the time of the preview the session holds the presentation's generations and maximum;
    // RestoreSliders puts the tree's values back.
    if (m_pSession)
        m_pSession->SetGenerations(Sliders::PositionToGenerations(m_sliders.generations.position),
                                   generations);
}

void CMainFrameController::PreviewClosed() {
    // Asked at the start, while the snapshot is still in place; RestoreSliders below takes it.
    const bool presentation = m_savedSliders.IsSaved();
    m_pPending = nullptr;
    // Does nothing if the preview had not been entered yet, since SetPreviewMode returns when the
    // mode is the same.
    SetPreviewMode(false);
    if (presentation) {
        // The print commands print the last presentation with the generations it showed.
        m_nPreviewGenerationPos = m_sliders.generations.position;
        m_nPreviewKind = -1;
        m_nReportType = -1;
        // The zoom's label names the slider again, also when it had been hidden.
        m_view.ShowZoomLabel();
        RestoreSliders();
        UpdateTreeView();
    }
    m_view.CommandStatesChanged(true);
}

void CMainFrameController::PrepareReprint() {
    // The sliders show the tree's values again by now, so the number comes from the position noted
    // when the preview closed. The session's maximum is kept.
    if (m_pSession)
        m_pSession->SetGenerations(Sliders::PositionToGenerations(m_nPreviewGenerationPos),
                                   m_pSession->GetMaxGenerations());
}

int CMainFrameController::PresentationGenerations(const PresentationCommand& presentation,
                                                  int reportType) const {
    CFamilySession* session = m_pSession;
    if (!session)
        return 1;
    // The first two sources both count from the tree's person but differ in the report type: the
    // first uses the command's own, the second the one handed in by the caller.
    switch (presentation.generations) {
    case EGenerationSource::TreePerson:
        return session->CalculateNumberGenerations(session->GetTreePerson(), presentation.reportType);
    case EGenerationSource::TreePersonAfterOptions:
        return session->CalculateNumberGenerations(session->GetTreePerson(), reportType);
    case EGenerationSource::MainPerson:
        return session->CalculateNumberGenerations(session->GetFamily() ? session->GetMainPerson() : nullptr,
                                                   presentation.reportType);
    case EGenerationSource::FamilyCount:
        return session->GetFamilyGenerationCount();
    case EGenerationSource::Fixed:
        return presentation.fixedGenerations;
    }
    return 1;
}

// --- The relatives' lists ------------------------------------------------------------------------

void CMainFrameController::UpdateRelativeLists() {
    CFamilySession* session = m_pSession;
    // Without a session both arguments are null, and the lists are rebuilt from a source that has
    // neither family nor person.
    CFamilyRelativeSource source(session ? session->GetFamily() : nullptr,
                                 session ? session->GetSelectedPerson() : nullptr);
    m_relatives.Rebuild(source);
    m_view.CommandStatesChanged(false);
}

void CMainFrameController::OnRelativeListItem(int commandId) {
    const RelativeEntry* found = m_relatives.FindEntry(commandId);
    CFamilySession* session = m_pSession;
    if (!found || !session)
        return;
    const RelativeEntry entry = *found; // the lists are rebuilt below
    // Kind 1 leads to the relative; kinds 2 to 6 ask for a removal.
    if (entry.kind == 1) {
        // The qualified name calls the version of GetFamily that COpenFamily provides, even if a
        // derived class has its own.
        CFamily* family = session->COpenFamily::GetFamily();
        CPerson* person = family ? family->GetPersonByID(entry.personId) : nullptr;
        if (!person)
            return;
        if (m_pPersonPane)
            m_pPersonPane->ShowPersonAsCurrent(entry.personId, true);
        // Asked before SetTreePerson, so the answer is about the tree the user chose from. A
        // person who was in it is only selected; for another one the tree starts anew from that
        // person.
        const bool inTree = IsPersonInTree(person);
        session->SetTreePerson(entry.personId);
        if (inTree)
            SelectPerson(person, true);
        else
            SetTreeViewPerson(person);
        return;
    }
    // Other kinds are ignored. Without a registered IRelativeRemoval nothing is removed either.
    if (entry.kind < 2 || entry.kind > 6)
        return;
    // The removal's change hint rebuilds the tree and the lists.
    if (IRelativeRemoval* removal = TRegistry<IRelativeRemoval>::Get())
        removal->RemoveRelative(entry.personId, entry.kind);
}

// --- Recent families, looks, help -------------------------------------------------------------------

void CMainFrameController::AddRecentFamily(const std::wstring& folder) {
    m_recent.Add(folder);
    m_view.CommandStatesChanged(false);
}

bool CMainFrameController::OpenRecentFamily(int command) {
    if (m_bPreviewMode || !m_pSession)
        return false;
    // A copy, so the text survives the removal from the list below. An empty one means that the
    // command has no entry.
    const std::wstring folder = m_recent.EntryOfCommand(command, Cmd::RecentFamilyFirst);
    if (folder.empty())
        return false;
    // A folder that went since it was listed leaves the list.
    if (!IsFilePresent(folder)) {
        m_recent.Remove(folder);
        m_view.CommandStatesChanged(false);
    }
    // A folder that has gone is still passed to the session, whose answer becomes the result.
    return m_pSession->OpenFamilyFolder(folder);
}

void CMainFrameController::ChooseLook(int look) {
    // While m_nLook is 0 the choice is carried out even if it is 0 too, so the first call reaches
    // the view.
    if (m_nLook != 0 && m_nLook == look)
        return;
    m_nLook = EffectiveLook(look);
    m_view.ShowLook(m_nLook);
    m_view.CommandStatesChanged(false);
}

void CMainFrameController::LocateHelpFiles(const std::wstring& folder) {
    // OnContextHelp and OnWebsite look for their files in this folder, so this method has to run
    // before them.
    m_strProgramFolder = folder;
    const std::wstring reader = LoadLocalizedString(TextId::HelpReaderFile);
    const std::wstring help = LoadLocalizedString(TextId::HelpFile);
    // Cleared first, so that files found in an earlier folder do not remain when this one lacks
    // them.
    m_strHelpReader.clear();
    m_strHelpFile.clear();
    if (!reader.empty() && IsFilePresent(JoinPath(reader, folder)))
        m_strHelpReader = JoinPath(reader, folder);
    // The reader is started as a program and only has to be present. The help file is opened as a
    // document and must not be executable.
    if (!help.empty() && IsOpenableDocument(JoinPath(help, folder)))
        m_strHelpFile = JoinPath(help, folder);
    m_view.CommandStatesChanged(false);
}

void CMainFrameController::OnHelp() {
    if (m_strHelpFile.empty())
        return;
    // The reader beside the program, else the desktop's reader of PDF files.
    if (!m_strHelpReader.empty())
        m_view.StartProgram({m_strHelpReader, m_strHelpFile});
    else
        m_view.OpenDocument(m_strHelpFile);
}

void CMainFrameController::OnContextHelp(const std::wstring& topic) {
    const HelpRequest request = ParseHelpTopic(topic);
    switch (request.kind) {
    case HelpRequest::Kind::PlainHelp:
        OnHelp();
        return;
    case HelpRequest::Kind::PdfTopic: {
        const std::wstring file = JoinPath(request.file, m_strProgramFolder);
        // Tested at each call, because the file name comes from the topic and not from
        // LocateHelpFiles.
        if (!IsOpenableDocument(file))
            return;
        if (!m_strHelpReader.empty())
            m_view.StartProgram({m_strHelpReader, file, request.destination});
        else
            m_view.OpenDocument(file); // the desktop's reader knows no destination
        return;
    }
    case HelpRequest::Kind::Document: {
        // A document of the program folder is opened, never run.
        const std::wstring file = JoinPath(request.file, m_strProgramFolder);
        if (IsOpenableDocument(file))
            m_view.OpenDocument(file);
        return;
    }
    }
}

void CMainFrameController::OnWebsite() {
    const std::wstring address = LoadLocalizedString(TextId::SupportAddress);
    // The localised text is tried as a web address first. If it is no URL at all, it is taken as
    // the name of a document in the program folder.
    if (IsWebAddress(address)) {
        m_view.OpenWebAddress(address);
        return;
    }
    if (IsUrlPath(address))
        return; // other schemes are not handed to the desktop
    const std::wstring file = JoinPath(address, m_strProgramFolder);
    if (!address.empty() && IsOpenableDocument(file))
        m_view.OpenDocument(file);
}

// --- Workspace ---------------------------------------------------------------------------------------

void CMainFrameController::SetAccelerators(const std::vector<Workspace::Accelerator>& accelerators) {
    m_accelerators = accelerators;
    m_view.ShowAccelerators(m_accelerators);
}

XMLNode* CMainFrameController::GetWorkspaceStateNode(bool make) const {
    XMLDocument* document = m_pSession ? m_pSession->GetOptions().GetSettingsDocument() : nullptr;
    XMLNode* root = document ? document->GetRoot() : nullptr;
    if (!root)
        return nullptr;
    XMLNode* state = root->FindChild(L"State");
    // An existing element is returned whatever the flag says; a missing one is added only on
    // request. Null also stands for no session, no settings document or no root.
    return state || !make ? state : root->AddChild(L"State", XML_NODE_ELEMENT);
}

XMLNode* CMainFrameController::SaveWorkspace() {
    XMLNode* state = GetWorkspaceStateNode();
    if (!state)
        return nullptr;
    const PaneDocking& docking = m_docking;
    Workspace::DockingLayout layout;
    layout.perspective = docking.perspective;
    // The person panes are always the two tabs of their container; a pane is seen when its tab
    // is in front.
    layout.panesTabbed = true;
    layout.container = docking.container;
    layout.container.id = kPaneContainerId;
    // The container says whether the panes are shown, and the two tabs say which is in front; just
    // one of them is marked visible. Hidden panes with the individual tab in front give container
    // 0, person 0 and individual 1, which LoadWorkspace turns back into the same state.
    layout.container.isVisible = m_bPanesShown ? 1 : 0;
    // Copied after the container is complete, because both tabs take its docking values and then
    // change only their own visibility and pin state.
    layout.personPane = layout.container;
    layout.personPane.isVisible = m_nFrontPane == kIndividualPaneId ? 0 : 1;
    layout.personPane.pinState = 0;
    layout.individualPane = layout.container;
    layout.individualPane.isVisible = layout.personPane.isVisible ? 0 : 1;
    layout.individualPane.pinState = 0;
    XMLNode* node = Workspace::SaveDockingLayout(state, layout);
    // The status bar's element goes under the docking layout, as the bar was last told.
    if (node && m_statusBar)
        SaveStatusBarState(node, *m_statusBar, m_statusBar->pane.id);
    // The keys, the recent families and the window's place are saved even if the docking layout
    // gave no element.
    Workspace::SaveAccelerators(state, m_accelerators);
    m_recent.Save(state, Exists);
    if (m_placement)
        Workspace::SaveWindowPlacement(state, *m_placement);
    return node;
}

std::optional<Workspace::DockingLayout> CMainFrameController::LoadWorkspace() {
    if (m_bWorkspaceLoaded || !m_pSession || !m_pSession->GetOptions().GetSettingsDocument())
        return std::nullopt;
    // Set only once there is a settings document, so a call that comes too early can be repeated.
    // After that the workspace is read a single time.
    m_bWorkspaceLoaded = true;
    const XMLNode* state = GetWorkspaceStateNode();
    if (!state)
        return std::nullopt; // the first start: the layout the window built, no recent families
    std::optional<Workspace::DockingLayout> kept;
    Workspace::DockingLayout layout;
    layout.container.id = kPaneContainerId;
    // A version of -1 in either part means the layout is not used, and the panes stay as the
    // window built them.
    if (Workspace::LoadDockingLayout(state, layout) && layout.versionMajor != -1 &&
        layout.versionMinor != -1) {
        if (layout.panesTabbed) {
            m_bPanesShown = layout.container.isVisible != 0;
            // The individual pane comes to the front only if it alone is marked visible. If both
            // or neither are marked, it is the person pane.
            m_nFrontPane = layout.individualPane.isVisible == 1 && layout.personPane.isVisible == 0
                               ? kIndividualPaneId
                               : kPersonPaneId;
        }
        kept = layout;
    }
    std::vector<Workspace::Accelerator> keys;
    // The test passed in accepts only command numbers that FindCommand knows.
    if (Workspace::LoadAccelerators(state, keys, [](int command) { return FindCommand(command) != nullptr; }))
        SetAccelerators(keys);
    m_recent.Load(state, Exists);
    m_view.CommandStatesChanged(false);
    return kept;
}

// --- What the user changed in the window ----------------------------------------------------------

void CMainFrameController::SetIndividualListFocused(bool focused) {
    if (m_bIndividualListFocused == focused)
        return;
    m_bIndividualListFocused = focused;
    m_view.CommandStatesChanged(false);
}

void CMainFrameController::QuickAccessChanged(const std::vector<int>& commands, bool onTop) {
    // Only noted for SaveRibbonSettings: the change came from the window, so nothing is sent back
    // to it.
    m_ribbon.quickAccessCommands = commands;
    m_ribbon.quickAccessOnTop = onTop ? 1 : 0;
}

void CMainFrameController::RibbonMinimized(bool minimized) {
    m_ribbon.isMinimized = minimized ? 1 : 0;
}

void CMainFrameController::RibbonPlaced(const RECT& rect) {
    m_ribbon.pane.rectRecentDocked = rect;
    // From now on LoadRibbonSettings keeps this rectangle and not the one from the file.
    m_bRibbonPlaced = true;
}

void CMainFrameController::PanesDocked(const PaneDocking& docking) {
    m_docking = docking;
}

void CMainFrameController::WindowPlaced(const Workspace::WindowPlacement& placement) {
    // Until the window has reported a place, m_placement is empty and SaveWorkspace writes none.
    m_placement = placement;
}

void CMainFrameController::StatusBarChanged(const StatusBarState& state) {
    m_statusBar = state;
}

std::optional<RibbonSettingsState> CMainFrameController::LoadRibbonSettings() {
    XMLDocument* document = m_pSession ? m_pSession->GetOptions().GetSettingsDocument() : nullptr;
    if (m_bRibbonSettingsRead || !document)
        return std::nullopt;
    // Set before the reading, so settings that could not be read are not tried again.
    m_bRibbonSettingsRead = true;
    RibbonSettingsState state;
    // The leading colons are needed: inside this method the plain name would find the member
    // function and not the free one.
    if (!::LoadRibbonSettings(document, state))
        return std::nullopt;
    m_nLook = state.applicationLook;
    // The pane values the window has no counterpart for go back as they were read; the
    // rectangle is the ribbon's own once it is placed. Without commands in the file the toolbar
    // keeps those it has.
    RibbonSettingsState taken = state;
    if (m_bRibbonPlaced)
        taken.pane.rectRecentDocked = m_ribbon.pane.rectRecentDocked;
    if (!state.hasQuickAccessCommands)
        taken.quickAccessCommands = m_ribbon.quickAccessCommands;
    m_ribbon = taken;
    // The caller gets the values as they were read, while m_ribbon holds them merged with what the
    // window has already reported.
    return state;
}

bool CMainFrameController::SaveRibbonSettings() const {
    XMLDocument* document = m_pSession ? m_pSession->GetOptions().GetSettingsDocument() : nullptr;
    if (!document)
        return false;
    // Changes are made to a copy, and the look comes from m_nLook, so a look chosen since the
    // settings were read is the one saved.
    RibbonSettingsState state = m_ribbon;
    state.applicationLook = m_nLook;
    // The ribbon is always shown, and named by its control id.
    state.pane.isVisible = 1;
    state.pane.id = kRibbonPaneId;
    return ::SaveRibbonSettings(document, state);
}

// --- Command states --------------------------------------------------------------------------------

void CMainFrameController::FillCommandContext(CommandContext& context) const {
    FillDocumentState(context, m_pSession);
    context.preview = m_bPreviewMode;
    context.previewIsReport = m_nPreviewKind == PRESENTATION_TEXT_REPORT;
    context.previewKind = m_nPreviewKind;
    context.reportType = m_nReportType;
    context.helpFiles = !m_strHelpFile.empty();
    // Left at the context's own value when there is no tree or no session to compare.
    if (m_pTreeView && m_pSession)
        context.selectedIsTreePerson = m_pTreeView->GetSelectedPerson() == m_pSession->GetTreePerson();
    context.zoomPosition = m_sliders.zoom.position;
    context.zoomMin = m_sliders.zoom.min;
    context.zoomMax = m_sliders.zoom.max;
    context.statusBarVisible = m_bStatusBarShown;
    context.applicationLook = m_nLook;
    context.panesVisible = m_bPanesShown;
    context.individualListFocused = m_bIndividualListFocused;
    // A pointer to the controller's own lists, so the context must not outlive the controller, and
    // it sees each later rebuild.
    context.relatives = &m_relatives;
}

// An empty result means that the command is none of those handled here, and the caller has to find
// its state elsewhere.
std::optional<CommandState> CMainFrameController::GetOwnCommandState(int id,
                                                                     const CommandContext& context) const {
    if (const PresentationCommand* presentation = FindPresentationCommand(id)) {
        // A presentation whose kind has no view yet stays disabled.
        CommandState state = EvaluateCommand(id, context);
        // The general rule can only be narrowed: an unset value counts as disabled, and a missing
        // view disables a command the rule would allow.
        state.enabled = state.enabled.value_or(false) && IsPresentationAvailable(presentation->kind);
        return state;
    }
    if (id == Cmd::RecentFamilies) {
        CommandState state = EvaluateCommand(id, context);
        state.enabled = state.enabled.value_or(false) && !m_recent.Entries().empty();
        return state;
    }
    if (id >= Cmd::RecentFamilyFirst && id <= Cmd::RecentFamilyLast) {
        CommandState state;
        // Places in the menu beyond the end of the list have an empty entry and are disabled.
        state.enabled = !m_bPreviewMode && !m_recent.EntryOfCommand(id, Cmd::RecentFamilyFirst).empty();
        return state;
    }
    return std::nullopt;
}

// --- Dropped files -----------------------------------------------------------------------------------

std::wstring DroppedGedcomFile(const std::vector<std::wstring>& files, const std::wstring& workingFolder,
                               const std::wstring& programFolder) {
    // Only a single GEDCOM file is taken; anything else is no family.
    if (files.size() != 1)
        return std::wstring();
    std::wstring path = files[0];
    // The upper-case copy serves the comparison alone, so .ged and .Ged are both recognised.
    std::wstring upper = path;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    if (upper.find(L".GED") == std::wstring::npos)
        return std::wstring();
    if (!PathFromText(path).is_absolute()) {
        // A relative name is looked for in the working folder first, then in the program folder.
        const std::wstring working = workingFolder.empty() ? std::wstring() : JoinPath(path, workingFolder);
        // If "a.ged" is missing from the working folder, or there is no such folder, the path
        // becomes that of "a.ged" in the program folder. The test at the end then decides for
        // absolute paths as well, and an empty result means no file.
        path = !working.empty() && IsFilePresent(working) ? working : JoinPath(path, programFolder);
    }
    // The path keeps its letter case: the file system tells them apart.
    return IsFilePresent(path) ? path : std::wstring();
}
