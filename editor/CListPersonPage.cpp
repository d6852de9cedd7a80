/*
 * Runs lists of events for an editor page, with buttons and entry fields that act on the selected
 * row. AddList makes a ListControls record that ties the widgets to a CEventListData, and its
 * handlers read the fields into that controller, let it act and then call RefreshFields. ShowList
 * goes the other way and redraws the rows from the controller, with the loading flag set so that
 * its own changes are not taken for the user's. AddList leaves read unset, so the page must supply
 * it before a handler can run: calling an empty std::function throws.
 */
#include "editor/CListPersonPage.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "editor/core/EventGroupData.h"
#include "editor/core/EventListData.h"
#include "editor/core/PersonPageData.h"
#include "editor/core/PersonSheetData.h"
#include "model/dates/ICalendarDialog.h"
#include "model/events/CEventF.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CMaskedEdit.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The three tables and the attachments array share one index: 0 witnesses, 1 notes, 2 sources, 3
// media. The same number goes to RunEventAttachments, so a change of order must be made in all of
// them.
constexpr int kCaptions[4] = {TextId::Witnesses, TextId::NotesCaption, TextId::SourcesCaption,
                              TextId::MediaCountCaption};
constexpr int kPictures[4] = {238, 181, 236, 199};
constexpr int kTips[4] = {TextId::WitnessesTip, TextId::ShowNotesTip, TextId::ShowSources,
                          TextId::ShowMediaTip};

} // namespace

void AddLabelled(wxWindow* parent, wxSizer* sizer, int textID, wxWindow* control, int proportion) {
    sizer->Add(new wxStaticText(parent, wxID_ANY, PersonText(textID)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
               parent->FromDIP(4));
    sizer->Add(control, proportion, wxALIGN_CENTER_VERTICAL | wxRIGHT, parent->FromDIP(8));
}

CListPersonPage::ListControls& CListPersonPage::AddList(wxWindow* parent, wxSizer* sizer,
                                                        CEventListData& data,
                                                        const std::vector<std::pair<int, int>>& columns,
                                                        int listID, const wxSize& size) {
    // Each record has its own heap allocation because the handlers keep its address; growing
    // m_lists moves the unique_ptrs but not the records.
    m_lists.push_back(std::make_unique<ListControls>());
    ListControls& controls = *m_lists.back();
    controls.data = &data;
    controls.columns = static_cast<int>(columns.size());
    const int gap = FromDIP(4);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    controls.list =
        new wxListCtrl(parent, listID, wxDefaultPosition, FromDIP(size), wxLC_REPORT | wxLC_SINGLE_SEL);
    // With a width of 440 at 100% scale a unit is 44 pixels, so a column with share 5 starts 220
    // wide.
    const int unit = FromDIP(size.GetWidth()) / 10;
    for (std::size_t i = 0; i < columns.size(); ++i)
        controls.list->AppendColumn(PersonText(columns[i].first),
                                    i ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_CENTRE, unit * columns[i].second);
    // The columns keep their shares of the list's width (in tenths) as the list grows.
    std::vector<int> shares;
    // The size handler outlives the columns argument, so it captures its own copy of the shares.
    for (const auto& column : columns)
        shares.push_back(column.second);
    wxListCtrl* listCtrl = controls.list;
    controls.list->Bind(wxEVT_SIZE, [listCtrl, shares](wxSizeEvent& event) {
        event.Skip();
        // Room for a vertical scroll bar is taken off first, so its appearance does not push the
        // columns past the edge. A client width of 457 with a 17 pixel bar gives a unit of 44.
        const int unit =
            (listCtrl->GetClientSize().GetWidth() - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, listCtrl)) /
            10;
        // A list too narrow for one pixel per tenth, as may happen before the first layout, keeps
        // its present column widths.
        if (unit <= 0)
            return;
        for (std::size_t i = 0; i < shares.size(); ++i)
            listCtrl->SetColumnWidth(static_cast<long>(i), unit * shares[i]);
    });
    row->Add(controls.list, 1, wxEXPAND | wxRIGHT, gap);
    ListControls* bound = &controls;
    const ListButtons buttons = MakeListButtons(
        parent, {wxID_ANY, wxID_ANY, wxID_ANY}, {0, 0, 0}, gap, true, [this, bound] { OnAdd(*bound); },
        [this, bound] { OnUpdate(*bound); }, [this, bound] { OnDelete(*bound); });
    controls.add = buttons.add;
    controls.update = buttons.update;
    controls.remove = buttons.remove;
    row->Add(buttons.column);
    sizer->Add(row, 1, wxEXPAND | wxALL, gap);

    controls.list->Bind(wxEVT_LIST_ITEM_SELECTED, [this, bound](wxListEvent& event) {
        OnRow(*bound, static_cast<int>(event.GetIndex()));
    });
    controls.list->Bind(wxEVT_LIST_COL_CLICK,
                        [this, bound](wxListEvent& event) { OnSort(*bound, event.GetColumn()); });
    // Keys other than Delete and Backspace are skipped so that the list still handles its own
    // navigation.
    controls.list->Bind(wxEVT_LIST_KEY_DOWN, [this, bound](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK)
            OnDelete(*bound);
        else
            event.Skip();
    });
    return controls;
}

// Without witnesses the loop starts at 1 and slot 0 stays null; the other buttons keep their
// index, and ShowButtons passes over the null slot.
void CListPersonPage::AddAttachmentRow(ListControls& controls, wxWindow* parent, wxSizer* sizer,
                                       bool withWitnesses, wxWindow* before) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (before)
        row->Add(before, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(12));
    ListControls* bound = &controls;
    for (int i = withWitnesses ? 0 : 1; i < 4; ++i) {
        controls.attachments[i] = AttachmentButton(parent, wxID_ANY, kCaptions[i], kPictures[i], kTips[i]);
        controls.attachments[i]->Bind(wxEVT_BUTTON,
                                      [this, bound, i](wxCommandEvent&) { RunListAttachments(*bound, i); });
        row->Add(controls.attachments[i], 0, wxRIGHT, FromDIP(4));
    }
    sizer->Add(row, 0, wxALL, FromDIP(4));
}

// The previous loading state is restored at the end, not simply cleared, so a caller that is
// itself loading stays protected. While the flag is set, OnRow ignores the selection event that
// SelectListRow may raise.
void CListPersonPage::ShowList(ListControls& controls) {
    const bool loading = IsLoading();
    SetLoading(true);
    CEventListData& data = *controls.data;
    wxListCtrl* list = controls.list;
    list->Freeze();
    list->DeleteAllItems();
    for (int row = 0; row < data.GetRowCount(); ++row) {
        list->InsertItem(row, wxString(data.CellText(row, 0)));
        for (int column = 1; column < controls.columns; ++column)
            list->SetItem(row, column, wxString(data.CellText(row, column)));
    }
    list->Thaw();
    SelectListRow(list, data.GetSelectedRow());
    // A negative sort column means there is no sort mark to show.
    if (data.GetSortColumn() >= 0)
        list->ShowSortIndicator(data.GetSortColumn(), data.IsSortAscending());
    ShowButtons(controls);
    SetLoading(loading);
}

// Add needs a filled entry that is either new or changed since its row was selected. A filled
// entry with no row selected enables Add alone, a selected row without changes enables Delete
// alone, and a selected row with pending changes enables all three.
void CListPersonPage::ShowButtons(ListControls& controls) {
    CEventListData& data = *controls.data;
    const bool selected = data.GetSelectedRow() >= 0;
    const bool empty = data.IsEntryEmpty();
    controls.add->Enable(!empty && (!selected || data.IsPending()));
    controls.update->Enable(selected && !empty && data.IsPending());
    controls.remove->Enable(selected);
    // A scratch group adopts the selected event just to use its counting methods. Without an event
    // the counts are 0 and the buttons are disabled.
    CEventGroupData counts(L"");
    CEventF* event = data.GetSelectedEvent();
    counts.Adopt(event);
    CPerson& person = Sheet().GetPerson();
    for (int i = 0; i < 4; ++i) {
        if (!controls.attachments[i])
            continue;
        const int count = !event   ? 0
                          : i == 0 ? counts.CountWitnesses(person)
                          : i == 1 ? counts.CountNotes(person)
                          : i == 2 ? counts.CountSources(person)
                                   : counts.CountMedia(person);
        controls.attachments[i]->SetLabel(wxString(FormatTextWithCount(kCaptions[i], count)));
        controls.attachments[i]->Enable(event != nullptr);
        if (i == 2)
            controls.attachments[i]->SetToolTip(wxString(counts.SourcesTip(person)));
    }
}

// The fields are read before the controller is told of the edit, so it judges the new values. Only
// the buttons are redrawn, which leaves the field being typed in alone.
void CListPersonPage::OnEntryEdited(ListControls& controls) {
    if (IsLoading())
        return;
    controls.read();
    controls.data->OnEdited();
    ShowButtons(controls);
}

void CListPersonPage::BindListDate(ListControls& controls, wxButton* calendar, wxTextCtrl* date) {
    ListControls* bound = &controls;
    auto pick = [this, bound] {
        // The other fields are read first; otherwise RefreshFields below would overwrite what the
        // controller does not yet know.
        bound->read();
        CEventListData& data = *bound->data;
        const std::wstring phrase = EditDateWithCalendar(data.m_strDate, CALENDAR_FORMATS_ALL);
        // A refused date leaves the field as it was, with the focus on what refused.
        if (DiffersIgnoringCase(phrase, data.m_strDate) && !data.TakeDate(phrase))
            FocusControl(Data().GetBadControl());
        RefreshFields();
    };
    calendar->Bind(wxEVT_BUTTON, [pick](wxCommandEvent&) { pick(); });
    date->Bind(wxEVT_LEFT_UP, [this, pick](wxMouseEvent& event) {
        event.Skip();
        // The calendar opens once the click has been fully handled, not from inside the mouse
        // event.
        CallAfter(pick);
    });
}

void CListPersonPage::BindListTime(ListControls& controls, CMaskedEdit* time) {
    ListControls* bound = &controls;
    time->Bind(wxEVT_TEXT, [this, bound, time](wxCommandEvent&) {
        // A text event that leaves the time as the controller holds it does not mark the entry as
        // edited.
        if (!IsLoading() && DiffersIgnoringCase(bound->data->m_strTime, time->GetValue().ToStdWstring()))
            OnEntryEdited(*bound);
    });
}

void CListPersonPage::OnRow(ListControls& controls, int row) {
    if (IsLoading() || row == controls.data->GetSelectedRow())
        return;
    controls.read();
    // When the controller refuses the change of row, the focus goes to the control it names, and
    // the refresh brings the list back in line with the controller's selection.
    if (!controls.data->SelectRow(row))
        FocusControl(Data().GetBadControl());
    RefreshFields();
}

void CListPersonPage::OnAdd(ListControls& controls) {
    controls.read();
    if (!controls.data->Add())
        FocusControl(Data().GetBadControl());
    RefreshFields();
}

void CListPersonPage::OnUpdate(ListControls& controls) {
    controls.read();
    if (!controls.data->Update())
        FocusControl(Data().GetBadControl());
    RefreshFields();
}

void CListPersonPage::OnDelete(ListControls& controls) {
    controls.read();
    // The Delete key also leads here while the Delete button is disabled; when the controller
    // deletes nothing, the page is not refreshed.
    if (controls.data->Delete())
        RefreshFields();
}

void CListPersonPage::OnSort(ListControls& controls, int column) {
    CEventListData& data = *controls.data;
    // A click on the column already sorted reverses the order, and another column starts
    // ascending: column 2 ascending becomes descending on a second click, and a click on column 1
    // then sorts ascending.
    const bool ascending = data.GetSortColumn() == column ? !data.IsSortAscending() : true;
    data.Sort(column, ascending);
    RefreshFields();
}

void CListPersonPage::RunListAttachments(ListControls& controls, int which) {
    CEventF* event = controls.data->GetSelectedEvent();
    if (!event)
        return;
    // The label is optional, and a page that sets none hands over an empty text.
    const std::wstring label = controls.label ? controls.label() : std::wstring();
    if (RunEventAttachments(*event, which, label, true) && m_attachmentsChanged)
        m_attachmentsChanged();
    RefreshFields();
}
