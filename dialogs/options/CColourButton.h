#pragma once
// A colour button: it shows the chosen colour and, when clicked, offers the automatic colour, a
// palette of common colours and the system's colour dialog for any other. A choice sends
// wxEVT_COLOURPICKER_CHANGED. Colours are kept as 0x00BBGGRR values, as the settings store them.

#include <wx/button.h>
#include <wx/string.h>

class CColourButton : public wxButton {
public:
    CColourButton(wxWindow* parent, wxWindowID id, int colour = 0);

    // The automatic colour and the texts of the two extra entries ("&Automatic",
    // "&More Colors...").
    void SetAutomatic(int colour, const wxString& automaticText, const wxString& otherText);
    int GetAutomaticColour() const { return m_crAutomatic; }

    // Shows a colour without sending an event.
    void SetColour(int colour);
    int GetColour() const { return m_crColour; }

    // What the palette's entries do: take the colour and send the event when it changed.
    void ChooseColour(int colour);
    void ChooseAutomatic() { ChooseColour(m_crAutomatic); }
    // Opens the system's colour dialog on the current colour.
    void ChooseOtherColour();

    // The palette's colours, in their order.
    static const int* PaletteColours(int* count);

private:
    void OnClick(wxCommandEvent& event);
    void UpdatePicture();

    int m_crColour;
    int m_crAutomatic = 0;
    wxString m_strAutomatic;
    wxString m_strOther;
};
