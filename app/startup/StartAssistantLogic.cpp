/*
 * Holds the state of the start dialog as plain values: enabled and visible flags, the checked
 * option and the latest answer. ClickOption, PressOK and Close each overwrite that answer, while
 * the key functions work from the item the caller passes as focused. ApplyStartAssistantResult
 * then carries the answer into the session's options. Init comes first, because it moves the check
 * off the last-family option when that one is unusable.
 */
#include "app/startup/StartAssistantLogic.h"

#include "platform/files/PathHelpers.h"
#include "session/family/CFamilySession.h"
#include "session/settings/CTriboraOptions.h"

bool CStartAssistantLogic::IsLastFamilyUsable(const std::wstring& folder) {
    return !folder.empty() && IsFilePresent(folder);
}

void CStartAssistantLogic::Init(bool lastFamilyUsable) {
    m_enabled[START_OPEN_LAST_FAMILY] = lastFamilyUsable;
    m_nChecked = lastFamilyUsable ? START_OPEN_LAST_FAMILY : START_OPEN_FAMILY;
    // Drops an earlier answer; the other options' enabled flags and all visibility flags stay as
    // they were.
    m_result = Result();
}

bool CStartAssistantLogic::IsOptionEnabled(int option) const {
    return option >= 0 && option < kOptionCount && m_enabled[static_cast<std::size_t>(option)];
}

bool CStartAssistantLogic::IsOptionVisible(int option) const {
    return option >= 0 && option < kOptionCount && m_visible[static_cast<std::size_t>(option)];
}

void CStartAssistantLogic::SetOptionEnabled(int option, bool enabled) {
    if (option >= 0 && option < kOptionCount)
        m_enabled[static_cast<std::size_t>(option)] = enabled;
}

void CStartAssistantLogic::SetOptionVisible(int option, bool visible) {
    if (option >= 0 && option < kOptionCount)
        m_visible[static_cast<std::size_t>(option)] = visible;
}

void CStartAssistantLogic::SetChecked(int option) {
    if (option >= 0 && option < kOptionCount)
        m_nChecked = option;
}

void CStartAssistantLogic::ClickOption(int option, bool dontShowAgain) {
    // A disabled or out-of-range option leaves both the check and the earlier answer untouched.
    if (!IsOptionEnabled(option))
        return;
    m_nChecked = option;
    m_result = Result{true, option, dontShowAgain};
}

void CStartAssistantLogic::PressOK(bool dontShowAgain) {
    m_result = Result{true, m_nChecked, dontShowAgain};
}

void CStartAssistantLogic::Close() {
    m_result = Result{false, START_NOTHING, false};
}

int CStartAssistantLogic::MoveGroupCheck(int from, bool forward) {
    if (from < 0 || from >= kOptionCount)
        return -1;
    // Stepping back adds 4 modulo 5, so the index never goes negative: 0 leads to 4, and 3 to 2.
    const int step = forward ? 1 : kOptionCount - 1;
    for (int option = (from + step) % kOptionCount; option != from; option = (option + step) % kOptionCount) {
        if (!IsOptionVisible(option) || !IsOptionEnabled(option))
            continue;
        // The nearest usable option already has the check, so nothing moves.
        if (option == m_nChecked)
            return -1;
        m_nChecked = option;
        return option;
    }
    return -1;
}

bool CStartAssistantLogic::CanTakeFocus(int item) const {
    // The check box and OK have no flags, so NextTabItem finds a stop even when every option is
    // disabled.
    if (item >= kOptionCount)
        return true;
    return IsOptionVisible(item) && IsOptionEnabled(item);
}

int CStartAssistantLogic::NextTabItem(int from, bool backward) const {
    if (from < 0 || from >= ITEM_COUNT)
        return -1;
    const int step = backward ? ITEM_COUNT - 1 : 1;
    for (int item = (from + step) % ITEM_COUNT; item != from; item = (item + step) % ITEM_COUNT)
        if (CanTakeFocus(item))
            return item;
    return from;
}

int ApplyStartAssistantResult(const CStartAssistantLogic::Result& result, CFamilySession& session) {
    if (!result.ok)
        return START_NOTHING;
    // The setting is the reverse of the check box: ticked stores 0, unticked 1.
    session.ChangeOptions([show = result.dontShowAgain ? 0 : 1](CTriboraOptions& options) {
        options.m_bOptionShowStartAssistent = show;
    });
    return result.action;
}
