#pragma once
// A settings object over a settings file in a scratch folder, and a second one read back from
// that file, for the tests of the options pages.

#include <memory>

#include "session/settings/CTriboraOptions.h"
#include "platform/core/Utf8.h"
#include "tests/support/ScratchFolder.h"

struct OptionsFixture {
    OptionsFixture() { options.Load(Folder()); }

    std::wstring Folder() const { return FromUtf8(scratch.Path().string()); }
    std::filesystem::path SettingsFile() const { return scratch / "Velmora_Settings.xml"; }
    // The settings as the file on disk holds them now.
    std::unique_ptr<CTriboraOptions> ReadBack() const {
        auto saved = std::make_unique<CTriboraOptions>();
        saved->Load(Folder());
        return saved;
    }

    ScratchFolder scratch;
    CTriboraOptions options;
};
