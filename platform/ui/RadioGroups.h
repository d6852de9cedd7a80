#pragma once
// The data exchange of a group of radio buttons as one index: the group runs from the first
// button through its following siblings up to the next control that starts a group; only
// radio buttons take a number, from 0.

class wxWindow;

// Saving: value becomes the number of the checked button, -1 for none. Loading: the button of
// that number is checked and the others cleared (a value of no button clears them all).
void DDX_RadioGroup(wxWindow* first, int& value, bool saving);
