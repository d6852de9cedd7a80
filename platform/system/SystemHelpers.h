#pragma once
// Helpers between the program and the operating system: the application name, opening a
// file or address with the desktop's default application, and the system's error texts.

#include <string>

// The fixed application name, "Velmora 8".
std::wstring GetApplicationName();
// The application name the program runs under (message-box captions, the settings folder).
std::wstring GetAppName();

// Opens a file path or web address with the desktop's default application on a thread of its
// own; the caller does not wait. True when that thread was started; whether the desktop could
// open the text is not reported. The text is handed over as one argument and never run itself.
bool ShellOpenAsync(const std::wstring& text);
// The program that ShellOpenAsync starts (tests); an empty text restores "xdg-open".
void SetShellOpenProgramForTesting(const std::string& program);

// The system version as the ribbon reads it; every system this program runs on counts as the
// newest (10).
int GetWindowsVersionCode();

// Appends two line feeds and "Error <code>: <system text>" to text; nothing for the code 0 or
// a code that the system has no text for. code is an errno value.
void GetSystemErrorText(int code, std::wstring& text);

