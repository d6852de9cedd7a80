#pragma once
// What the file and album helpers need of the application, which lives above them: its name
// and the localised texts. The application registers both at start; until then the built-in
// name and texts serve.

#include <string>

// The application name: the name of the user's folder in the documents folder and the
// caption of the album's question. An empty name restores the built-in one.
void SetFilesApplicationName(const std::wstring& name);
std::wstring GetFilesApplicationName();

// The look-up of localised texts by id; it gives an empty text for an unknown id. Null
// restores the built-in texts.
using FilesTextLookup = std::wstring (*)(unsigned id);
void SetFilesTextLookup(FilesTextLookup lookup);
// The built-in text of id; empty for an id these helpers do not use.
std::wstring BuiltInFilesText(unsigned id);
// The localised text of id, or its built-in text when the look-up has none.
std::wstring LoadFilesText(unsigned id);
