#pragma once
// The picture viewer: one picture file with a read-only comment beside it (the notes of the
// picture), enlarged one to five times with a slider; the dialog grows with the picture. Nothing
// is written back.

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/image.h>

#include "dialogs/core/media/PictureViewerLayout.h"

class wxButton;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

class CDialogShowPortret : public wxDialog {
public:
    // Control identifiers.
    enum : int {
        IDC_PICTURE = 1491,
        IDC_COMMENT_LABEL = 1493,
        IDC_ZOOM_LABEL = 1495,
        IDC_ZOOM_100 = 1806,
        IDC_ZOOM_500 = 1807,
        IDC_COMMENT = 8605,
        IDC_ZOOM = 9011,
    };

    // The picture path may be empty (no picture); the comment's lines are separated by line breaks.
    CDialogShowPortret(const wxString& picturePath, const wxString& comment, wxWindow* parent);

    // Sets the zoom factor (1 to 5) as the slider does.
    void Zoom(int factor);
    int GetZoom() const;

    // The layout as it stands and as it was at the opening.
    PictureViewerLayout GetCurrentLayout() const;
    const PictureViewerLayout& GetOpeningLayout() const { return m_opening; }
    // What the picture area shows: 0 the picture, else the number of the picture drawn instead.
    int GetShownResource() const;

    wxWindow* GetPictureWindow() const { return m_pPicture; }
    wxTextCtrl* GetCommentControl() const { return m_pComment; }
    wxSlider* GetSlider() const { return m_pSlider; }

private:
    void OnSlider(wxCommandEvent& event);
    void OnPaintPicture(wxPaintEvent& event);
    void ApplyLayout(const PictureViewerLayout& layout);

    wxString m_strPicturePath;
    wxImage m_picture;
    wxBitmap m_scaled; // the picture at the size it was last drawn at
    wxWindow* m_pPicture = nullptr;
    wxStaticText* m_pCommentLabel = nullptr;
    wxTextCtrl* m_pComment = nullptr;
    wxStaticText* m_pZoomLabel = nullptr;
    wxSlider* m_pSlider = nullptr;
    wxStaticText* m_pLabel100 = nullptr;
    wxStaticText* m_pLabel500 = nullptr;
    wxButton* m_pOk = nullptr;
    PictureViewerLayout m_opening;
};
