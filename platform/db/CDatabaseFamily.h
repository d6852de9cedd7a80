#pragma once
// The database of one family (the file Triborie.mdb in the family folder), opened for reading
// and writing by the family aggregate.

#include "platform/db/CDatabaseCommon.h"

class CDatabaseFamily : public CDatabaseCommon {
public:
    explicit CDatabaseFamily(std::wstring_view path = {});
};
