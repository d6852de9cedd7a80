#pragma once
// The built-in string table, generated at build time from texts.tsv: the text the program
// shows for an identifier when the localisation file has none.

#include <span>

struct BuiltInString {
    int id;
    const char* text; // UTF-8, line breaks as line feeds
};

// Every entry, in ascending order of id.
std::span<const BuiltInString> BuiltInStrings();
