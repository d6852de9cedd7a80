#pragma once
// Mix-in of the records that carry REFN lines.

#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class UserReference;

class UserReferenceManager {
public:
    // Appends the given reference, or a new one from the factory when none is given.
    std::shared_ptr<UserReference> AddUserReference(std::shared_ptr<UserReference> reference = nullptr);
    // Read-only; AddUserReference adds to it. Empty and shared until the first reference.
    ConstElementListPtr<UserReference> GetUserReferences() const;

protected:
    UserReferenceManager();
    ~UserReferenceManager();

private:
    ElementListPtr<UserReference> m_pUserReferences;
};

} // namespace GEDCOMParser
