#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

void GEDCOMElement::Accept(GEDCOMVisitor*, IWaitWindow*, std::ostream*, int) {}

} // namespace GEDCOMParser
