/*
 * Shows what is known about one person in a dialog whose texts are made once, during construction,
 * and then stay as they are. The constructor makes the texts first, creates the window under their
 * title, lets CreateControls build and size the layout, and finally restores the place kept in the
 * session's options. Painting adds two separator lines, whose positions are read from the controls
 * as they stand at that moment. EndModal writes the window's rectangle back to the options, where
 * the next opening finds it.
 */
#include "views/summary/CShowPullTogetherPersonInformation.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/ui/CStaticMY.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"
#include "session/family/CFamilySession.h"

namespace {

// Shared by the dialog and the drawing of the picture, so that both keep the same colour.
const wxColour kBackground(240, 240, 240);
const wxColour kSeparator(192, 192, 192);

} // namespace

// The session is kept by reference and used again in EndModal, so it must outlive the dialog. The
// person is needed just for making the texts; the dialog keeps no reference to it.
CShowPullTogetherPersonInformation::CShowPullTogetherPersonInformation(const CPerson& person,
                                                                       CFamilySession& session,
                                                                       wxWindow* parent)
    : m_session(session), m_texts(MakePersonSummary(person, session.GetFamily())) {
    // The window is created here and not in the initializer list, because its title comes from
    // m_texts, and members are initialized after the base class.
    Create(parent, wxID_ANY, wxString(m_texts.title), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    SetDialogIcon(this);
    SetBackgroundColour(kBackground);
    // Must run before the size is read below: it leaves the window at its full laid-out size.
    CreateControls();
    // The smallest size is the laid-out size; the window reopens where it was closed.
    SetMinSize(GetSize());
    // An empty rectangle, such as all zeros, means that no place is kept, and the dialog is
    // centred. A kept one of 100, 100, 700, 500 with a smallest size of 820 x 620 opens at 100,
    // 100 with 820 x 620.
    const RECT& rect = m_session.GetOptions().m_rcInfoDlg;
    if (rect.right > rect.left && rect.bottom > rect.top)
        SetSize(rect.left, rect.top, std::max(rect.right - rect.left, GetMinSize().x),
                std::max(rect.bottom - rect.top, GetMinSize().y));
    else
        Centre();
    Bind(wxEVT_PAINT, &CShowPullTogetherPersonInformation::OnPaint, this);
}

CShowPullTogetherPersonInformation::~CShowPullTogetherPersonInformation() = default;

// Builds the page from top to bottom: picture and headline texts, the group with the details, the
// close button. The sizes come last, as they depend on everything added before.
void CShowPullTogetherPersonInformation::CreateControls() {
    const int gap = FromDIP(8);
    auto label = [](wxWindow* parent, int id, const std::wstring& text) {
        auto* control = new wxStaticText(parent, id, wxString());
        control->SetLabelText(wxString(text)); // an "&" shows as itself
        return control;
    };
    // Rich edit is asked for since a plain Windows edit control limits the length of its text. The
    // text goes in unescaped, as an edit control gives "&" no special meaning.
    auto edit = [](wxWindow* parent, int id, const std::wstring& text) {
        return new wxTextCtrl(parent, id, wxString(text), wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
    };

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    m_picture = new wxPanel(this, IDC_SUMMARY_PICTURE, wxDefaultPosition, FromDIP(wxSize(72, 72)));
    m_picture->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(m_picture);
        DrawPictureInControl(m_picture, IDB_PERSON_PLACEHOLDER, IDB_PERSON_PLACEHOLDER,
                             wxString(m_texts.picture), dc, true, true, kBackground);
    });
    top->Add(m_picture, 0, wxRIGHT, gap);
    auto* lines = new wxBoxSizer(wxVERTICAL);
    auto* heading = new CStaticMY(this, IDC_SUMMARY_HEADING, wxString());
    heading->SetParams(true, wxColour(), *wxBLACK, true, false, wxString(), 1.0);
    heading->SetLabelText(wxString(m_texts.heading));
    auto* caption = new CStaticMY(this, IDC_SUMMARY_CAPTION, wxString());
    caption->SetParams(true, wxColour(), *wxBLACK, false, false, wxString(), 1.0);
    caption->SetLabelText(wxString(m_texts.caption));
    lines->Add(heading, 0, wxBOTTOM, gap / 2);
    lines->Add(caption, 0, wxBOTTOM, gap / 2);
    // Both controls are created even for an empty text, so that they can be found by id. Hiding
    // them before the layout is computed makes the sizer leave out their space.
    wxStaticText* birth = label(this, IDC_SUMMARY_BIRTH, m_texts.birthLine);
    wxStaticText* death = label(this, IDC_SUMMARY_DEATH, m_texts.deathLine);
    lines->Add(birth, 0, wxBOTTOM, gap / 4);
    lines->Add(death, 0);
    // An empty line is hidden.
    birth->Show(!m_texts.birthLine.empty());
    death->Show(!m_texts.deathLine.empty());
    top->Add(lines, 1, wxALIGN_CENTER_VERTICAL);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxString(m_texts.groupLabel));
    group->GetStaticBox()->SetId(IDC_SUMMARY_GROUP);
    // The controls of the group are children of the static box, not of the dialog; their positions
    // are therefore relative to the box, which OnPaint has to take into account.
    wxWindow* box = group->GetStaticBox();
    auto* values = new wxFlexGridSizer(2, wxSize(gap, gap / 2));
    // The second column, with the values, takes all the spare width; the labels keep their own.
    values->AddGrowableCol(1, 1);
    // The rows refer to the strings in m_texts without copying them, which holds because they are
    // used up within this method.
    const struct {
        int labelId;
        const std::wstring& labelText;
        int valueId;
        const std::wstring& value;
    } rows[] = {
        {IDC_SUMMARY_ALIAS_LABEL, m_texts.aliasLabel, IDC_SUMMARY_ALIAS, m_texts.alias},
        {IDC_SUMMARY_PROFESSION_LABEL, m_texts.professionLabel, IDC_SUMMARY_PROFESSION, m_texts.profession},
        {IDC_SUMMARY_NATIONALITY_LABEL, m_texts.nationalityLabel, IDC_SUMMARY_NATIONALITY,
         m_texts.nationality}};
    for (const auto& row : rows) {
        values->Add(label(box, row.labelId, row.labelText), 0);
        values->Add(label(box, row.valueId, row.value), 1, wxEXPAND);
    }
    group->Add(values, 0, wxEXPAND | wxALL, gap / 2);
    group->AddSpacer(gap);
    group->Add(label(box, IDC_SUMMARY_BIOGRAPHY_LABEL, m_texts.biographyLabel), 0, wxLEFT | wxRIGHT, gap / 2);
    // The biography, the events and each pair of lists have proportion 1. Of 400 pixels left for
    // them, each gets 100, as long as that is not below its smallest height.
    group->Add(edit(box, IDC_SUMMARY_BIOGRAPHY, m_texts.biography), 1, wxEXPAND | wxALL, gap / 2);
    auto* eventsRow = new wxBoxSizer(wxHORIZONTAL);
    eventsRow->Add(label(box, IDC_SUMMARY_EVENTS_LABEL, m_texts.eventsLabel), 0, wxRIGHT, gap);
    eventsRow->Add(label(box, IDC_SUMMARY_EVENT_COUNT, m_texts.eventCount), 0);
    group->Add(eventsRow, 0, wxLEFT | wxRIGHT, gap / 2);
    group->Add(edit(box, IDC_SUMMARY_EVENTS, m_texts.events), 1, wxEXPAND | wxALL, gap / 2);
    // Two rows of two relatives' lists: each row grows by a quarter, each list by half the width.
    auto addPair = [&](int leftLabelId, const std::wstring& leftLabel, int leftId, const std::wstring& left,
                       int rightLabelId, const std::wstring& rightLabel, int rightId,
                       const std::wstring& right) {
        // The labels have a grid of their own, because all cells of a wxGridSizer are equally high
        // and labels would become as tall as the lists. Equal columns and gaps in both grids keep
        // each label above its list.
        auto* labels = new wxGridSizer(2, wxSize(gap, 0));
        labels->Add(label(box, leftLabelId, leftLabel), 0);
        labels->Add(label(box, rightLabelId, rightLabel), 0);
        group->Add(labels, 0, wxEXPAND | wxLEFT | wxRIGHT, gap / 2);
        auto* lists = new wxGridSizer(2, wxSize(gap, 0));
        lists->Add(edit(box, leftId, left), 1, wxEXPAND);
        lists->Add(edit(box, rightId, right), 1, wxEXPAND);
        group->Add(lists, 1, wxEXPAND | wxALL, gap / 2);
    };
    addPair(IDC_SUMMARY_CHILD_OF_LABEL, m_texts.childOfLabel, IDC_SUMMARY_PARENTS, m_texts.parents,
            IDC_SUMMARY_SIBLINGS_LABEL, m_texts.siblingsLabel, IDC_SUMMARY_SIBLINGS, m_texts.siblings);
    addPair(IDC_SUMMARY_PARTNERS_LABEL, m_texts.partnersLabel, IDC_SUMMARY_PARTNERS, m_texts.partners,
            IDC_SUMMARY_CHILDREN_LABEL, m_texts.childrenLabel, IDC_SUMMARY_CHILDREN, m_texts.children);
    // Needed before the sizer is fitted, which reads these sizes. FindWindow also searches inside
    // the static box, and all six edits exist by now.
    for (int id : {IDC_SUMMARY_BIOGRAPHY, IDC_SUMMARY_EVENTS, IDC_SUMMARY_PARENTS, IDC_SUMMARY_SIBLINGS,
                   IDC_SUMMARY_PARTNERS, IDC_SUMMARY_CHILDREN})
        FindWindow(id)->SetMinSize(FromDIP(wxSize(200, 60)));

    // With wxID_CANCEL the standard dialog handling ends a modal dialog for the button, Escape and
    // the close box alike, so each of them passes through EndModal.
    auto* close = new wxButton(this, wxID_CANCEL, wxString(m_texts.closeLabel));
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(top, 0, wxEXPAND | wxALL, gap);
    main->Add(group, 1, wxEXPAND | wxLEFT | wxRIGHT, gap);
    main->Add(close, 0, wxALIGN_RIGHT | wxALL, gap);
    SetSizerAndFit(main);
    // The preferred size grows in each direction to what the layout needs: a fitted size of 700 x
    // 800 gives 820 x 800 at normal scaling.
    wxSize size = FromDIP(wxSize(820, 620));
    size.IncTo(GetSize());
    SetSize(size);
}

void CShowPullTogetherPersonInformation::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetPen(wxPen(kSeparator));
    // A line across the window below the death line (or the last of the lines above it), and one
    // under the nationality.
    wxWindow* last = FindWindow(IDC_SUMMARY_DEATH);
    for (int id : {IDC_SUMMARY_DEATH, IDC_SUMMARY_BIRTH, IDC_SUMMARY_CAPTION})
        if (wxWindow* line = FindWindow(id); line && line->IsShown()) {
            last = line;
            break;
        }
    if (last) {
        // The taller of text and picture decides. A picture at 8 that is 72 high has its last row
        // at 79, so with shorter text the line is drawn at 82, within the border below this part.
        const int y = std::max(last->GetRect().GetBottom(), m_picture->GetRect().GetBottom()) + 3;
        dc.DrawLine(0, y, GetClientSize().x, y);
    }
    if (wxWindow* nationality = FindWindow(IDC_SUMMARY_NATIONALITY)) {
        // The label's own position is relative to the static box; going through screen coordinates
        // gives it in the dialog's, in which the line is drawn.
        const wxRect rect(ScreenToClient(nationality->GetScreenPosition()), nationality->GetSize());
        dc.DrawLine(rect.GetLeft(), rect.GetBottom() + 2, rect.GetRight(), rect.GetBottom() + 2);
    }
}

void CShowPullTogetherPersonInformation::EndModal(int result) {
    const wxRect rect = GetRect();
    // GetRight and GetBottom name the last pixel inside, while the kept rectangle ends one past
    // it. A window at 100 that is 820 wide has 919 as its right, is kept with 920, and gets its
    // width of 820 back in the constructor.
    const RECT kept{rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1};
    // Kept only when the summary was moved or sized; no other window shows its place.
    if (!(kept == m_session.GetOptions().m_rcInfoDlg))
        m_session.ChangeOptions([&kept](CTriboraOptions& options) { options.m_rcInfoDlg = kept; },
                                CFamilySession::EOptionsSave::WithSession,
                                CFamilySession::EOptionsScope::OwnWindow);
    // Called last, so that the rectangle is taken and stored before the modal loop is told to end.
    wxDialog::EndModal(result);
}
