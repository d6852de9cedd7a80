/*
 * Runs the options pages as one sheet over the session's settings. ShowPage loads a page the first
 * time it is shown, and m_shown remembers this for the later steps. Apply first validates the
 * shown pages and only then lets them store, inside a single ChangeOptions call; ApplyAndReport
 * adds the message for a refused field or a failed save.
 */
#include "dialogs/core/options/COptionsSheetData.h"

#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilySession.h"
#include "session/settings/CTriboraOptions.h"

#include <algorithm>

// The order here is the page number, since m_pages and m_shown share one index.
COptionsSheetData::COptionsSheetData(CFamilySession& session)
    : m_session(session), m_pages{&m_general, &m_view,       &m_report,     &m_reportFonts,
                                  &m_chart,   &m_chartFonts, &m_personCard, &m_tree} {}

const CTriboraOptions& COptionsSheetData::GetOptions() const {
    return m_session.GetOptions();
}

COptionsPageData& COptionsSheetData::GetPage(int page) {
    return *m_pages[static_cast<std::size_t>(ClampOptionsPage(page))];
}

bool COptionsSheetData::ShowPage(int page) {
    if (page < 0 || page >= OPTIONS_PAGE_COUNT || m_shown[static_cast<std::size_t>(page)])
        return false;
    // Loading happens once, so coming back to a page keeps the edits made on it.
    m_shown[static_cast<std::size_t>(page)] = true;
    GetPage(page).Load(GetOptions());
    return true;
}

bool COptionsSheetData::WasShown(int page) const {
    return page >= 0 && page < OPTIONS_PAGE_COUNT && m_shown[static_cast<std::size_t>(page)];
}

bool COptionsSheetData::IsAnyModified() const {
    for (int page = 0; page < OPTIONS_PAGE_COUNT; ++page)
        if (m_shown[static_cast<std::size_t>(page)] && m_pages[static_cast<std::size_t>(page)]->IsModified())
            return true;
    return false;
}

COptionsSheetData::ApplyResult COptionsSheetData::Apply() {
    ApplyResult result;
    // Checking is finished before any page stores, so a refusal on the last page leaves the
    // settings untouched by the earlier ones.
    for (int page = 0; page < OPTIONS_PAGE_COUNT; ++page) {
        // A page that was not shown has not loaded the settings, so storing it would overwrite
        // them with its initial values.
        if (!m_shown[static_cast<std::size_t>(page)])
            continue;
        if (auto error = GetPage(page).Validate()) {
            result.page = page;
            result.error = std::move(*error);
            return result;
        }
    }
    result.applied = true;
    // With nothing to write the result counts as saved, so ApplyAndReport shows no failure
    // message.
    if (std::none_of(m_shown.begin(), m_shown.end(), [](bool shown) { return shown; })) {
        result.saved = true;
        return result;
    }
    // One save holds what every page wrote; the backup then keeps the settings from before.
    result.saved = m_session.ChangeOptions(
        [this](CTriboraOptions& options) {
            for (int page = 0; page < OPTIONS_PAGE_COUNT; ++page)
                if (m_shown[static_cast<std::size_t>(page)])
                    GetPage(page).Store(options);
        },
        CFamilySession::EOptionsSave::Now);
    return result;
}

COptionsSheetData::ApplyResult COptionsSheetData::ApplyAndReport() {
    ApplyResult result = Apply();
    if (!result.applied) {
        ShowMessageBox(MB_OK | MB_ICONEXCLAMATION, result.error.message);
    } else if (!result.saved) {
        std::wstring text = LoadLocalizedString(TextId::SettingsNotSaved);
        // The 2 below is the length of the %s that gives way to the settings file path; a text
        // without it is shown unchanged.
        const std::size_t at = text.find(L"%s");
        if (at != std::wstring::npos)
            text.replace(at, 2, GetOptions().GetSettingsFilePath());
        ShowMessageBox(MB_OK | MB_ICONEXCLAMATION, text);
    }
    return result;
}
