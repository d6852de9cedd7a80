#pragma once
// The custom attributes that an event or a family record owns, in the order they were added.

#include "gedcom/model/CustomAttribute.h"

#include <memory>
#include <vector>

namespace GEDCOMParser {

class CustomAttributes {
public:
    // Takes the attribute over; a null one is not kept.
    void Add(std::unique_ptr<CustomAttribute> attribute);
    // Null at or beyond the count; a negative index throws std::invalid_argument.
    CustomAttribute* At(int index) const;
    int GetCount() const { return static_cast<int>(m_attributes.size()); }

private:
    std::vector<std::unique_ptr<CustomAttribute>> m_attributes;
};

} // namespace GEDCOMParser
