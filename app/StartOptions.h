#pragma once
// How a start of the program can be shaped from outside, for tests and for trying the program
// on scratch data: environment values read once at start (docs/testing-the-program.md).
//
//   VELMORA_SETTINGS_DIR   folder of the settings file "Velmora_Settings.xml" (default: the
//                          application's folder in the user's documents folder)
//   VELMORA_DOCUMENTS_DIR  the user's documents folder (default: XDG_DOCUMENTS_DIR, the XDG
//                          user-dirs file, else ~/Documents)
//
// The splash window is left out with VELMORA_NO_SPLASH=1 (app/startup/StartupSwitches.h), the
// start assistant in the settings file (Settings/StartAssist="0").
// The start assistant is switched off in the settings file (Settings/StartAssist="0").

#include <string>

struct StartOptions {
    std::wstring settingsFolder;  // empty: the default
    std::wstring documentsFolder; // empty: the default

    // The values of the environment.
    static StartOptions FromEnvironment();
    // Points the user's documents folder at documentsFolder for this process, when one is given.
    void Apply() const;
};
