#pragma once
// One entry of a GEDCOM run log and one line of the GEDCOM header shown with it.

#include "gedcom/format/GEDCOMLineNode.h"

#include <memory>
#include <string>
#include <vector>

namespace GEDCOMParser {

// An entry: a warning, a tag the reader did not use, a statistics line or the end message.
struct SLogMessage {
    enum Kind : int { END_MESSAGE = 0, WARNING = 1, STATISTICS = 2 };

    int kind = WARNING;
    // The group the entry belongs to ("Warning tag", "Unrecognized tag" ...); empty for the end
    // message.
    std::wstring label;
    std::wstring message;
    // The line the entry is about, with every line below it, for the entries about lines.
    std::shared_ptr<GEDCOMLineNode> lines;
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
