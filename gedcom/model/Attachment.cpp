/*
 * A pure virtual destructor still needs this body, because derived destructors call it.
 */
#include "gedcom/model/Attachment.h"

namespace GEDCOMParser {

Attachment::~Attachment() = default;

} // namespace GEDCOMParser
