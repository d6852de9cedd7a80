#pragma once
// The head of the attachment dialogs: the dialog's picture on the left, a bold first line and a
// regular second line beside it, and a thin grey line under all of it.

#include <wx/panel.h>

#include <array>
#include <functional>

class CStaticMY;
class wxBoxSizer;
class wxButton;
class wxListCtrl;
class wxSizerItem;

class CAttachmentHeader : public wxPanel {
public:
    CAttachmentHeader(wxWindow* parent, int pictureId, const wxString& name, const wxString& object);

    CStaticMY* GetNameLabel() const { return m_pName; }
    CStaticMY* GetObjectLabel() const { return m_pObject; }

private:
    void OnPaint(wxPaintEvent& event);

    int m_nPictureId;
    wxSizerItem* m_pPicture = nullptr;
    CStaticMY* m_pName;
    CStaticMY* m_pObject;
};

// What the attachment dialogs share beside their head.
// Their background colour.
wxColour AttachmentDialogColour();
// A localised text.
wxString AttachmentText(int id);
// A push button with a text (none: a narrow button), its picture when the program has one, and
// a tool tip (0: none).
wxButton* AttachmentButton(wxWindow* parent, int id, int textId, int pictureId, int tipId);
// Makes row the only selected row of the list and scrolls it into view (-1: none selected).
void SelectListRow(wxListCtrl* list, int row);

// Add, Update and Delete one below the other in a column, on parent: their ids, tool tips (0:
// none) and what each does; `gap` below each, the last too when gapAfterLast.
struct ListButtons {
    wxButton* add = nullptr;
    wxButton* update = nullptr;
    wxButton* remove = nullptr;
    wxBoxSizer* column = nullptr;
};
ListButtons MakeListButtons(wxWindow* parent, const std::array<int, 3>& ids, const std::array<int, 3>& tips,
                            int gap, bool gapAfterLast, std::function<void()> onAdd,
                            std::function<void()> onUpdate, std::function<void()> onDelete);
