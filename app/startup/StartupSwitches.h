#pragma once
// How automated runs start the program without the windows that wait for the user at start:
// the environment value VELMORA_NO_SPLASH=1 leaves the splash window out, and a settings file
// with StartAssist="0" leaves the start assistant out (docs/testing-the-program.md).

// The environment asks to leave the splash window out: VELMORA_NO_SPLASH is set to anything but
// empty or "0".
bool IsSplashScreenSkipped();
