/*
 * Walks the siblings once from the first button, numbering radio buttons on the way, and either
 * reads the checked number or sets the checks from value.
 */
#include "platform/ui/RadioGroups.h"

#include <wx/radiobut.h>

void DDX_RadioGroup(wxWindow* first, int& value, bool saving) {
    if (saving)
        value = -1;
    if (!first || !first->GetParent())
        return;
    const wxWindowList& siblings = first->GetParent()->GetChildren();
    auto node = siblings.Find(first);
    int number = 0;
    for (; node; node = node->GetNext()) {
        wxWindow* window = node->GetData();
        if (window != first && window->HasFlag(wxRB_GROUP))
            break;
        auto* button = dynamic_cast<wxRadioButton*>(window);
        // Other controls are passed over without a number: in button, label, button the second
        // button is 1.
        if (!button)
            continue;
        if (saving) {
            if (button->GetValue())
                value = number;
        } else if (number == value) {
            button->SetValue(true);
        } else if (button->GetValue()) {
            // Clearing a GTK radio button needs another button of its group to take the check.
            button->SetValue(false);
        }
        ++number;
    }
}
