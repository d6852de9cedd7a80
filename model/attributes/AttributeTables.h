#pragma once
// The readers of the attribute type and value tables, which the family's attributes and the
// reference database share.

#include "platform/core/UserInterface.h"

#include <string>
#include <vector>

class CAttributeType;
class CAttributeValue;
class CDatabaseCommon;

// Append one entry per row of Attribute_Types or Attribute_Values of the database to the list,
// with the given shared flag. False without a database; a missing or empty table gives true.
bool LoadAttributeTypes(CDatabaseCommon* database, std::vector<CAttributeType*>& types, int shared,
                        const Progress& progress);
bool LoadAttributeValues(CDatabaseCommon* database, std::vector<CAttributeValue*>& values, int shared,
                         const Progress& progress);
