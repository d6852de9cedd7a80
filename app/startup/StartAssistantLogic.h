#pragma once
// The start assistant without its window: the five start actions, which option is checked, the
// arrow keys that move the check over the usable options, the Tab order, and what the answer
// does to the setting that shows the assistant.

#include <array>
#include <string>

class CFamilySession;

// What the program does first. The values are those the document's start action takes.
enum StartAction : int {
    START_OPEN_LAST_FAMILY = 0,
    START_OPEN_FAMILY = 1,
    START_IMPORT_GEDCOM = 2,
    START_NEW_FAMILY = 3,
    START_NOTHING = 4,
};

class CStartAssistantLogic {
public:
    static constexpr int kOptionCount = 5;
    // The stops of the Tab key: the five options, then the check box, then OK.
    enum Item : int { ITEM_CHECK_BOX = kOptionCount, ITEM_OK, ITEM_COUNT };

    struct Result {
        bool ok = false;            // ended with OK (a click on an option counts as OK)
        int action = START_NOTHING; // the start action
        bool dontShowAgain = false; // the check box, as it was at OK
    };

    // The last family can be reopened: its folder is known and exists.
    static bool IsLastFamilyUsable(const std::wstring& folder);

    // Without a usable last family its option is greyed out and "Select family" is checked.
    void Init(bool lastFamilyUsable);

    bool IsOptionEnabled(int option) const;
    bool IsOptionVisible(int option) const;
    void SetOptionEnabled(int option, bool enabled);
    void SetOptionVisible(int option, bool visible);
    int GetChecked() const { return m_nChecked; }
    void SetChecked(int option);

    // A click on an option, or Space on it: its action, at once, as with OK.
    void ClickOption(int option, bool dontShowAgain);
    // OK and Enter: the action of the checked option.
    void PressOK(bool dontShowAgain);
    // The window's close box: no action, and the setting stays as it was.
    void Close();
    const Result& GetResult() const { return m_result; }

    // The arrow keys: the check moves to the next (or previous) option that is visible and
    // enabled, round the group. The option it moved to, or -1 when it stays.
    int MoveGroupCheck(int from, bool forward);
    // The Tab key: the next stop of the cycle, backwards with Shift; options that cannot take
    // the focus are passed over.
    int NextTabItem(int from, bool backward) const;

private:
    bool CanTakeFocus(int item) const;

    std::array<bool, kOptionCount> m_enabled{true, true, true, true, true};
    std::array<bool, kOptionCount> m_visible{true, true, true, true, true};
    int m_nChecked = 0;
    Result m_result;
};

// Takes the answer of the assistant into the settings: after OK the assistant is shown at the
// next start unless its check box was ticked; the close box changes nothing. Returns the start
// action to carry out. The settings change through the session (the settings file receives the
// change at its next save).
int ApplyStartAssistantResult(const CStartAssistantLogic::Result& result, CFamilySession& session);
