#pragma once
// What the list pages of the person editor share as windows: a list of events with Add, Update
// and Delete beside it, the entry's attachment buttons, the header click that sorts, and the
// entry's fields read into the controller before it acts.

#include "editor/CPersonPage.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CEventF;
class CEventListData;
class wxListCtrl;
class wxListEvent;

class CListPersonPage : public CPersonPage {
public:
    using CPersonPage::CPersonPage;

protected:
    // One list with its buttons and the entry's attachment buttons.
    struct ListControls {
        CEventListData* data = nullptr;
        wxListCtrl* list = nullptr;
        wxButton* add = nullptr;
        wxButton* update = nullptr;
        wxButton* remove = nullptr;
        wxButton* attachments[4] = {nullptr, nullptr, nullptr, nullptr}; // witnesses, notes, sources, media
        // Reads the entry's fields into the controller.
        std::function<void()> read;
        // The label handed to the attachment dialogs.
        std::function<std::wstring()> label;
        int columns = 0;
    };

    // The list (columns: title text and width in tenths) with its three buttons, into sizer.
    ListControls& AddList(wxWindow* parent, wxSizer* sizer, CEventListData& data,
                          const std::vector<std::pair<int, int>>& columns, int listID, const wxSize& size);
    // The row of the entry's attachment buttons (without witnesses when asked), into sizer.
    void AddAttachmentRow(ListControls& controls, wxWindow* parent, wxSizer* sizer, bool withWitnesses,
                          wxWindow* before = nullptr);
    // Rows, selection, sort mark, buttons.
    void ShowList(ListControls& controls);
    // Only the buttons (while a field is typed in).
    void ShowButtons(ListControls& controls);
    // A field of the entry changed.
    void OnEntryEdited(ListControls& controls);
    // The entry's date field opens the calendar on a click, as its calendar button does; the
    // entry's time field marks the entry edited when its time changed.
    void BindListDate(ListControls& controls, wxButton* calendar, wxTextCtrl* date);
    void BindListTime(ListControls& controls, CMaskedEdit* time);
    // The controller's attachment change is reported through changed.
    void SetAttachmentsChanged(std::function<void()> changed) { m_attachmentsChanged = std::move(changed); }

    ListControls& Lists(int index) { return *m_lists[static_cast<std::size_t>(index)]; }

private:
    void OnRow(ListControls& controls, int row);
    void OnAdd(ListControls& controls);
    void OnUpdate(ListControls& controls);
    void OnDelete(ListControls& controls);
    void OnSort(ListControls& controls, int column);
    void RunListAttachments(ListControls& controls, int which);

    std::vector<std::unique_ptr<ListControls>> m_lists;
    std::function<void()> m_attachmentsChanged;
};

// A row of labelled fields: adds the label (text id) and the control to the sizer.
void AddLabelled(wxWindow* parent, wxSizer* sizer, int textID, wxWindow* control, int proportion = 0);
