#pragma once
// What the pages of the person editor share as windows: the header (the person's picture, the
// name in bold and the caption line), the protocol the sheet calls (made on first show, shown,
// left, values shown after an Apply), the block of one event (date from the calendar, time,
// place, attachment buttons) and the attachment dialogs run on the person's working records.

#include <functional>
#include <string>
#include <vector>

#include <wx/panel.h>

class CMaskedEdit;
class CPersonPageData;
class CPersonSheetData;
class CEventF;
class CEventGroupData;
class wxButton;
class wxSizer;
class wxStaticBoxSizer;
class wxTextCtrl;
enum class EAttachmentKind;

class CPersonPage : public wxPanel {
public:
    CPersonPage(wxWindow* parent, CPersonSheetData& sheet);

    virtual CPersonPageData& Data() = 0;
    bool IsBuilt() const { return m_bBuilt; }
    // The page comes to the front: the first time its controls are made and the controller
    // loads (until then the page is an empty panel); what other pages changed is taken over.
    void Activate();
    // The least size of a page: the room of the largest page, so that the sheet opens at the
    // size its pages need before they are made.
    wxSize LargestPageRoom() const;
    // The fields show the controller's values (events from doing so are ignored).
    void RefreshFields();
    // Gives the control of that number the focus.
    void FocusControl(int control);

protected:
    // Makes the page's controls under the header (once, when the page is first shown).
    virtual void BuildControls() = 0;
    // Shows the controller's values in the controls.
    virtual void ShowValues() = 0;
    // The header and the sizer that takes the page's controls.
    wxSizer* Body() const { return m_pBody; }
    CPersonSheetData& Sheet() const { return m_sheet; }
    bool IsLoading() const { return m_bLoading; }

    // The block of one event: a date field filled from the calendar, its time and its place,
    // with the four attachment buttons when withButtons.
    struct EventControls {
        wxTextCtrl* date = nullptr;
        wxButton* calendar = nullptr;
        CMaskedEdit* time = nullptr;
        wxTextCtrl* place = nullptr;
        wxButton* buttons[4] = {nullptr, nullptr, nullptr, nullptr}; // witnesses, notes, sources, media
        wxSizer* extra = nullptr; // a row for what the page adds (kind of birth)
    };
    // dateID and timeID: the control numbers the controller names when they refuse.
    EventControls AddEventBlock(wxWindow* parent, wxSizer* sizer, const wxString& title, int dateID,
                                int timeID, bool withButtons, wxStaticBoxSizer** box = nullptr);
    // Shows the group's texts and the counts on its buttons (disabled without an event).
    void ShowEventGroup(const EventControls& controls, CEventGroupData& group);
    // The calendar on the group's date; the new phrase goes to take (which may refuse it).
    void PickDate(CEventGroupData& group, const std::function<bool(const std::wstring&)>& take);
    // Runs the attachment dialog of the kind for one owner on the person's working records;
    // true when it reported a change.
    bool RunAttachments(EAttachmentKind kind, int objectType, int objectID, int titleID,
                        const std::wstring& label, void* event = nullptr);
    bool RunWitnesses(int eventID, const std::wstring& label, const std::wstring& date, bool hideGodparent);
    // The witnesses (0), notes (1), sources (2) or media (3) of an event, headed by the label;
    // true when the dialog reported a change.
    bool RunEventAttachments(CEventF& event, int which, const std::wstring& label, bool hideGodparent);

    void SetLoading(bool loading) { m_bLoading = loading; }
    // A date field whose tool tip (the input hint with today's date) is renewed when shown.
    void AddDateField(wxWindow* field);
    // A double click on the person's picture.
    virtual void OnPictureDoubleClick() {}

private:
    // The header, the body and the page's own controls.
    void Build();
    void OnPaintHeader(wxPaintEvent& event);

    CPersonSheetData& m_sheet;
    wxPanel* m_pPicture = nullptr;
    wxSizer* m_pBody = nullptr;
    bool m_bLoading = false;
    bool m_bBuilt = false;
    std::vector<wxWindow*> m_dateFields;
};

// A time field of the person pages ("hh:mm", digits only).
CMaskedEdit* MakeTimeField(wxWindow* parent, int id);
// A localised text.
wxString PersonText(int id);
