#pragma once
// The program's message boxes as the lower layers call them: the caption is worked out here,
// the box itself is shown by the installed user interface, always topmost and in front.

#include <string>

// Shows text with the flags (MB_*) and returns the button pressed (ID*). The caption is the
// localised text captionId, or the application name for 0.
int ShowMessageBox(unsigned flags, const std::wstring& text, int captionId = 0);
// ShowMessageBox with the localised text textId.
int ShowMessageBoxById(unsigned flags, int textId, int captionId = 0);
