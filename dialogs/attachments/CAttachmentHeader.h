#pragma once
// The head of the attachment dialogs: the dialog's picture on the left, a bold first line and a
// regular second line beside it, and a thin grey line under all of it.

#include <wx/panel.h>

class CStaticMY;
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

// The background colour of the attachment dialogs.
wxColour AttachmentDialogColour();
