#pragma once
// The readers of the attribute type and value tables, which the family's attributes and the
// reference database share.

#include <string>
#include <vector>

class CAttributeType;
class CAttributeValue;
class CDatabaseCommon;
class IWaitWindow;

// Append one entry per row of Attribute_Types or Attribute_Values of the database to the list,
// with the given shared flag. False without a database; a missing or empty table gives true.
bool LoadAttributeTypes(CDatabaseCommon* database, std::vector<CAttributeType*>& types, int shared,
                        IWaitWindow* wait, int* counter, int total, const std::wstring& caption,
                        const wchar_t* countFormat);
bool LoadAttributeValues(CDatabaseCommon* database, std::vector<CAttributeValue*>& values, int shared,
                         IWaitWindow* wait, int* counter, int total, const std::wstring& caption,
                         const wchar_t* countFormat);
