#pragma once
// Common base of the three kinds of element that can be attached to another element (multimedia
// links, note structures, source citations), so that one list can hold all three.

namespace GEDCOMParser {

class Attachment {
public:
    virtual ~Attachment() = 0;
};

} // namespace GEDCOMParser
