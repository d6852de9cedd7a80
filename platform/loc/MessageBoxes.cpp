/*
 * ShowMessageBoxById looks up its text and goes through ShowMessageBox, so a single place picks
 * the caption and adds the system-modal, foreground and topmost flags to those of the caller.
 */
#include "platform/loc/MessageBoxes.h"

#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/system/SystemHelpers.h"

int ShowMessageBox(unsigned flags, const std::wstring& text, int captionId) {
    std::wstring caption = captionId != 0 ? LoadLocalizedString(captionId) : GetAppName();
    return GetUserInterface().ShowMessageBoxEx(flags | MB_SYSTEMMODAL | MB_SETFOREGROUND | MB_TOPMOST, text,
                                               caption);
}

int ShowMessageBoxById(unsigned flags, int textId, int captionId) {
    return ShowMessageBox(flags, LoadLocalizedString(textId), captionId);
}
