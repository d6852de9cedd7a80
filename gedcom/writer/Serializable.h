#pragma once
// Mix-in of the objects that write the GEDCOM object model: the line writer they write into.

#include "gedcom/writer/Writer.h"

#include <memory>

namespace GEDCOMParser {

class Serializable {
public:
    void SetWriter(std::shared_ptr<Writer> writer) { m_pWriter = std::move(writer); }
    std::shared_ptr<Writer> GetWriter() const { return m_pWriter; }

protected:
    Serializable() = default;
    ~Serializable() = default;

    std::shared_ptr<Writer> m_pWriter;
};

} // namespace GEDCOMParser
