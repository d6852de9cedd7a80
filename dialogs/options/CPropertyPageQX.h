#pragma once
// The base of the options pages: the band with the page's description at the top, the page's
// own controls below it on the dialog's face colour, and the link to the page's data. The page
// only moves values between its controls and its data; the data does the rest.

#include <functional>

#include <wx/panel.h>

class CColourButton;
class COptionsPageData;
class wxCheckBox;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

class CPropertyPageQX : public wxPanel {
public:
    CPropertyPageQX(wxWindow* parent, int pageIndex, COptionsPageData& data);

    int GetPageIndex() const { return m_nPageIndex; }
    COptionsPageData& GetData() { return m_data; }

    // The height of the description band in pixels; 0 hides it.
    void SetHeaderHeight(int height);
    wxWindow* GetHeaderBand() const { return m_pHeader; }

    // The data has just taken its values from the settings: the controls show them.
    virtual void ShowValues() = 0;
    // The controls' values go into the data (before Apply).
    virtual void ReadValues() = 0;

    // Called whenever the page marks itself modified (the sheet enables Apply then).
    void SetModifiedHandler(std::function<void()> handler) { m_onModified = std::move(handler); }
    // Marks the page modified.
    void NotifyModified();
    // Puts the focus on the control of a refused value and selects its text.
    void FocusControl(int controlId);

protected:
    // The sizer the page adds its controls to.
    wxSizer* GetContentSizer() const { return m_pContent; }
    // A label, check box and so on with the localised text id.
    wxString Text(int id) const;
    // A check box whose clicks mark the page modified.
    wxCheckBox* MakeCheckBox(wxWindow* parent, int controlId, int textId);
    // A field of digits (the range is checked on Apply) whose changes mark the page modified.
    wxTextCtrl* MakeNumberField(wxWindow* parent, int controlId);
    // A colour button with its automatic colour; a chosen colour goes to chosen and marks the
    // page modified.
    CColourButton* MakeColourButton(wxWindow* parent, int controlId, int automatic,
                                    std::function<void(int colour)> chosen);
    // While the page fills its controls, the controls' change events do not mark it modified.
    bool IsFilling() const { return m_bFilling; }
    class FillGuard {
    public:
        explicit FillGuard(CPropertyPageQX& page) : m_page(page) { m_page.m_bFilling = true; }
        ~FillGuard() { m_page.m_bFilling = false; }

    private:
        CPropertyPageQX& m_page;
    };

private:
    int m_nPageIndex;
    COptionsPageData& m_data;
    wxWindow* m_pHeader = nullptr;
    wxSizer* m_pContent = nullptr;
    std::function<void()> m_onModified;
    bool m_bFilling = false;
};
