#pragma once
// What the help commands make of a help topic and of an address, without starting anything: the
// views answer F1 with "<help file>.pdf <destination>", or with another document of the program
// folder; the support command names a web address or a document.

#include <string>

struct HelpRequest {
    enum class Kind {
        PlainHelp, // the help file itself (no topic, or a web address)
        PdfTopic,  // a PDF file of the program folder at a destination
        Document,  // another document of the program folder
    };
    Kind kind = Kind::PlainHelp;
    std::wstring file;        // as the topic names it (relative to the program folder)
    std::wstring destination; // of a PdfTopic, blanks trimmed
};

// The file part runs up to and including the first ".pdf" (any letter case); the rest, trimmed,
// is the destination.
HelpRequest ParseHelpTopic(const std::wstring& topic);

// Only addresses with the scheme http or https (any letter case) go to the browser.
bool IsWebAddress(const std::wstring& text);
