#pragma once
// What every page of the options dialog does without its window: it copies the values it edits
// from the settings when it is first shown, checks them, and writes them back on Apply and OK.

#include <optional>
#include <string>

#include "dialogs/core/options/NumberField.h"

class CTriboraOptions;

class COptionsPageData {
public:
    virtual ~COptionsPageData() = default;

    // Copies the values the page edits from the settings.
    virtual void Load(const CTriboraOptions& options) = 0;
    // The first field that refuses its value, or none.
    virtual std::optional<OptionsFieldError> Validate() const { return std::nullopt; }
    // Writes every value the page edits into the settings.
    virtual void Store(CTriboraOptions& options) = 0;

    // A change on the page that Apply has not written yet.
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified = true) { m_bModified = modified; }

private:
    bool m_bModified = false;
};
