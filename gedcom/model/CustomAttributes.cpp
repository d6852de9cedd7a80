/*
 * Keeps attributes in insertion order under sole ownership; lookups lend raw pointers that stay
 * valid as the vector grows, since its unique_ptrs move but their objects don't.
 */
#include "gedcom/model/CustomAttributes.h"

#include <stdexcept>

namespace GEDCOMParser {

void CustomAttributes::Add(std::unique_ptr<CustomAttribute> attribute) {
    if (attribute)
        m_attributes.push_back(std::move(attribute));
}

CustomAttribute* CustomAttributes::At(int index) const {
    if (index < 0)
        throw std::invalid_argument("negative custom attribute index");
    if (index >= GetCount())
        return nullptr;
    return m_attributes[static_cast<size_t>(index)].get();
}

} // namespace GEDCOMParser
