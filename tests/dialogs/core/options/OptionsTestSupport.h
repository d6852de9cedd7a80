#pragma once
// A family session over a settings file in a scratch folder, and a second settings object read
// back from that file, for the tests of the options pages.

#include <memory>

#include "platform/core/Utf8.h"
#include "session/family/CFamilySession.h"
#include "session/settings/CTriboraOptions.h"
#include "tests/support/ScratchFolder.h"

struct OptionsFixture {
    std::wstring Folder() const { return FromUtf8(scratch.Path().string()); }
    std::filesystem::path SettingsFile() const { return scratch / "Velmora_Settings.xml"; }
    // The settings as the file on disk holds them now.
    std::unique_ptr<CTriboraOptions> ReadBack() const {
        auto saved = std::make_unique<CTriboraOptions>();
        saved->Load(Folder());
        return saved;
    }
    // What another part of the program changes in the settings meanwhile.
    void Change(const std::function<void(CTriboraOptions&)>& change) { session.ChangeOptions(change); }

    ScratchFolder scratch;
    CFamilySession session{Folder()};
    const CTriboraOptions& options = session.GetOptions();
};
