#pragma once
// The find dialog without its window: its options (match case, whole word, direction), the text,
// the row at which the next search starts, and its options and position in the settings file
// (element "Find" under the root: MatchCase, WholeWord, FindWhat, DialogLeft, DialogTop). The
// history of searched texts lives in the same file through the dialog's combo box ("Find MRU").

#include "views/core/search/FindRequest.h"

#include <string>

class XMLDocument;

class CFindDialogLogic {
public:
    // The options and position stored in the settings; missing values give 0 and the empty text.
    // Nothing without a settings document.
    void ReadSettings(const XMLDocument* settings);
    // The options, the text (unless empty) and the position (each unless -1) into "Find", which is
    // made when missing. Nothing without a settings document.
    void WriteSettings(XMLDocument* settings) const;

    // The request of the next search step with the text.
    FindRequest MakeRequest(const std::wstring& text) const;
    // The owner's answer: a row moves the start one past it (down) or before it (up) and gives
    // true; -1 starts the next search at row 0 again and gives false (the dialog says so).
    bool TakeAnswer(int row);

    bool m_bMatchCase = false;
    bool m_bWholeWord = false;
    int m_nDirection = 1;
    std::wstring m_strFindWhat;
    // The dialog's screen position; (0, 0) while it was never placed.
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nStart = 0;
};
