#pragma once
// The FAMS line of an individual: a family in which it is a partner.

#include "gedcom/model/FamilyLink.h"

namespace GEDCOMParser {

class SpouseToFamilyLink : public FamilyLink {
public:
    void Accept(GEDCOMVisitor* visitor) override;
};

} // namespace GEDCOMParser
