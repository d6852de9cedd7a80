#pragma once
// What the file and album helpers need of the application, which lives above them: its name
// and the localised texts.

#include <string>

// The application name: the name of the user's folder in the documents folder and the
// caption of the album's question. An empty name restores the built-in one.
void SetFilesApplicationName(const std::wstring& name);
std::wstring GetFilesApplicationName();

// The localised text of id (see platform/core/TextLookup.h).
std::wstring LoadFilesText(unsigned id);
