#pragma once
// The tooltip of the person lists: a bold title with a picture beside it (one image of a picture
// resource, or an image file drawn into 48 x 48) and a description under a separator.

#include <wx/bitmap.h>
#include <wx/popupwin.h>

#include "platform/ui/CToolTipInfo.h"

class CCustomToolTipCtrl : public wxPopupWindow {
public:
    CCustomToolTipCtrl();
    ~CCustomToolTipCtrl() override;
    bool Create(wxWindow* parent);

    void SetParams(const CToolTipInfo& params) { m_params = params; }
    const CToolTipInfo& GetParams() const { return m_params; }
    // The picture: image index of a picture resource (the file is forgotten), or a file (the
    // resource is forgotten); a file that does not exist gives no picture.
    void SetImageResource(int resourceId, int imageIndex);
    void SetImageFile(const wxString& path);
    // The picture's size; 0 x 0 for none.
    wxSize GetIconSize() const { return m_sizeImage; }
    int GetImageResource() const { return m_nImageResource; }
    const wxString& GetImageFile() const { return m_strImageFile; }

    void SetLabel(const wxString& label) override { m_strLabel = label; }
    wxString GetLabel() const override { return m_strLabel; }
    void SetDescription(const wxString& text) { m_strDescription = text; }
    const wxString& GetDescription() const { return m_strDescription; }

    // Sizes the tip for its texts and picture and shows it below and right of the cursor, or
    // above and left of it where the work area ends.
    void ShowAt(const wxPoint& cursor);
    // The tip's size for its texts and picture.
    wxSize CalculateSize();
    // Where a tip of size at position goes for the cursor inside the work area: above the cursor
    // when it would reach below the bottom, left of it (or against the right edge) when it would
    // reach beyond the right edge. moved tells whether it was placed anew.
    static wxPoint PlaceTip(const wxPoint& position, const wxSize& size, const wxPoint& cursor,
                            int cursorHeight, const wxRect& workArea, bool* moved);

private:
    void OnPaint(wxPaintEvent& event);
    bool DrawIcon(wxDC& dc, const wxRect& rect);
    wxSize Margins() const;
    wxFont LabelFont() const;
    wxRect DescriptionRect(wxDC& dc, int width) const;

    CToolTipInfo m_params;
    wxString m_strLabel;
    wxString m_strDescription;
    wxSize m_sizeImage{0, 0};
    int m_nImageResource = 0;
    int m_nImageIndex = -1;
    wxBitmap m_bmpResource;
    wxString m_strImageFile;
};
