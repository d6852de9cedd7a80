#pragma once
// How the bytes of a file are encoded, for files that name no character set the program knows.

#include "gedcom/format/GedcomSource.h"

namespace GEDCOMParser {

enum class EFileEncoding {
    NotReadable, // not a regular file, or it cannot be opened
    Utf8,        // well-formed UTF-8 up to the end or an end-of-file byte 0x1A
    Other,       // any other bytes
};

// Reads the file once in blocks; memory does not grow with the file.
EFileEncoding SniffFileEncoding(const GedcomSource& source);

} // namespace GEDCOMParser
