#pragma once
// One entry of a GEDCOM run log and one line of the GEDCOM header shown with it.

#include "gedcom/format/GEDCOMLineNode.h"
#include "gedcom/log/LogLines.h"

#include <memory>
#include <string>
#include <vector>

namespace GEDCOMParser {

// The labels of the parts of a line's text in the log ("line", "level", "tag", "value", "xref").
struct SLogLineLabels {
    std::wstring line;
    std::wstring level;
    std::wstring tag;
    std::wstring value;
    std::wstring xref;
};

// An entry: a warning, a tag the reader did not use, a statistics line or the end message.
struct SLogMessage {
    enum Kind : int { END_MESSAGE = 0, WARNING = 1, STATISTICS = 2 };

    int kind = WARNING;
    // The group the entry belongs to ("Warning tag", "Unrecognized tag" ...); empty for the end
    // message.
    LogLabel label;
    // The entry's text; for an entry that ends with the text of its line, the part before it.
    std::wstring text;
    // The line the entry is about, with every line below it, for the entries about lines.
    PackedLogLines lines;
    // Set when the entry's message ends with the text of its line in these labels. The text is
    // made when the message is asked for: a detailed log of a large file has an entry for
    // hundreds of thousands of lines, and most logs are never shown line by line.
    std::shared_ptr<const SLogLineLabels> lineLabels;

    // The text shown for the entry.
    std::wstring Message() const;
};

// A field of the GEDCOM header with its value.
struct SLogHeaderString {
    std::wstring name;
    std::wstring value;
};

using LogMessageList = std::vector<std::shared_ptr<SLogMessage>>;
using LogMessageListPtr = std::shared_ptr<LogMessageList>;
using LogHeaderList = std::vector<std::shared_ptr<SLogHeaderString>>;
using LogHeaderListPtr = std::shared_ptr<LogHeaderList>;

} // namespace GEDCOMParser
