/*
 * Shows a message with an optional picture above a sortable list, for reading only. SetItems gives
 * the texts to m_data and then builds all controls from it, so it must run once, after
 * construction and before ShowModal; a second call would add a second set of controls. Each click
 * on a header sorts m_data, and ShowRows fills the list again from there.
 */
#include "dialogs/lists/CDialogList.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "platform/loc/Localization.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"

CDialogList::CDialogList(const wxString& caption, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    SetBackgroundColour(wxColour(240, 240, 240));
    SetDialogIcon(this);
}

void CDialogList::SetItems(const std::vector<std::wstring>& texts, int columns, const std::wstring& headers,
                           int picture) {
    m_data.SetItems(texts, columns, headers, picture);
    const int gap = FromDIP(8);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    // Without a picture (or one that cannot be read) the message starts at the left edge.
    const wxBitmap bitmap = picture != 0 ? LoadBitmapResource(picture, nullptr, nullptr) : wxBitmap();
    if (bitmap.IsOk()) {
        m_picture = new wxPanel(this, IDC_PICTURE, wxDefaultPosition, bitmap.GetSize());
        // The handler keeps its own copy of the bitmap, because it paints long after SetItems has
        // returned.
        m_picture->Bind(wxEVT_PAINT, [this, bitmap](wxPaintEvent&) {
            wxPaintDC dc(m_picture);
            DrawBitmapFit(dc, wxRect(m_picture->GetClientSize()), bitmap, true, true, true);
        });
        top->Add(m_picture, 0, wxRIGHT | wxALIGN_TOP, gap);
    }
    wxString message(m_data.GetMessage());
    // Trim cuts white space at the right end only, so trailing line breaks add no empty lines
    // below the message.
    message.Trim();
    m_message = new CStaticMY(this, IDC_MESSAGE, wxString());
    m_message->SetParams(true, wxNullColour, *wxBLACK, true, false, message, 1.0);
    top->Add(m_message, 1, wxALIGN_CENTER_VERTICAL);

    m_list = new wxListCtrl(this, IDC_LIST, wxDefaultPosition, FromDIP(wxSize(520, 220)),
                            wxLC_REPORT | wxLC_SINGLE_SEL);
    // At least one column is assumed, so the division below cannot be by zero. At 96 DPI, three
    // columns get 518 / 3 = 172 pixels each, and two pixels stay unused.
    const int n = std::max(m_data.ColumnCount(), 1);
    const int width = (FromDIP(520) - 2) / n;
    for (const CListDialogData::Column& column : m_data.Columns())
        m_list->AppendColumn(wxString(column.title), wxLIST_FORMAT_LEFT, width);
    ShowRows();
    m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumnClick(event.GetColumn()); });

    auto* close = new wxButton(this, wxID_CANCEL, wxString(LoadLocalizedString(TextId::Close)));
    close->SetDefault();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, 0, wxEXPAND | wxALL, gap);
    sizer->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, gap);
    sizer->Add(close, 0, wxALIGN_RIGHT | wxALL, gap);
    SetSizerAndFit(sizer);
    // Esc ends the dialog the same way as the Close button, which carries this id.
    SetEscapeId(wxID_CANCEL);
    m_list->SetFocus();
}

void CDialogList::ShowRows() {
    m_list->DeleteAllItems();
    const int rows = static_cast<int>(m_data.Rows().size());
    for (int row = 0; row < rows; ++row) {
        // InsertItem sets the first column only; the loop below starts at column 1 to fill the
        // others.
        const long item = m_list->InsertItem(row, wxString(m_data.CellText(row, 0)));
        for (int column = 1; column < m_data.ColumnCount(); ++column)
            m_list->SetItem(item, column, wxString(m_data.CellText(row, column)));
    }
}

void CDialogList::OnColumnClick(int column) {
    m_data.SortByColumn(column);
    // The arrow is touched only when the data did sort by this column; the rows are filled again
    // in either case.
    if (m_data.GetSortColumn() == column)
        m_list->ShowSortIndicator(column, !m_data.IsDescending());
    ShowRows();
}

void CListDialogService::ShowList(const std::wstring& caption, const std::wstring& headers, int picture,
                                  int columns, const std::vector<std::wstring>& rows) {
    // The dialog lives on the stack: ShowModal returns when the user closes it, and its result is
    // dropped because there is nothing to choose.
    CDialogList dialog(wxString(caption), DialogParent());
    dialog.SetItems(rows, columns, headers, picture);
    dialog.ShowModal();
}
