#pragma once
// A person's picture with the name in bold and the caption line beside it, as the couple pages
// and the children dialog show the partner (and the dialog the edited person too).

#include <wx/panel.h>

class CStaticMY;

class CPartnerHeader : public wxPanel {
public:
    // pictureID, nameID, captionID: the control numbers of the three parts; rightAligned puts the
    // picture after the texts.
    CPartnerHeader(wxWindow* parent, int pictureID, int nameID, int captionID, bool rightAligned);

    void SetPerson(const wxString& name, const wxString& caption, const wxString& picturePath);
    wxString GetName() const;
    wxString GetCaption() const;

private:
    void OnPaintPicture(wxPaintEvent& event);

    wxPanel* m_pPicture = nullptr;
    CStaticMY* m_pName = nullptr;
    CStaticMY* m_pCaption = nullptr;
    wxString m_strPicture;
};
