/*
 * Manages a list of user references that is made only when the first one is added.
 */
#include "gedcom/model/UserReferenceManager.h"

#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/UserReference.h"

namespace GEDCOMParser {

UserReferenceManager::UserReferenceManager() = default;
UserReferenceManager::~UserReferenceManager() = default;

ConstElementListPtr<UserReference> UserReferenceManager::GetUserReferences() const {
    // Without a list of its own the object gives a shared empty one, so callers can loop without a
    // null test.
    return m_pUserReferences ? m_pUserReferences : SharedEmpty<ElementList<UserReference>>();
}

std::shared_ptr<UserReference>
UserReferenceManager::AddUserReference(std::shared_ptr<UserReference> reference) {
    reference = GivenOrNew(std::move(reference), &GEDCOMFactory::CreateUserReference);
    if (!m_pUserReferences)
        m_pUserReferences = std::make_shared<ElementList<UserReference>>();
    m_pUserReferences->push_back(reference);
    // The result is the listed reference itself, so a newly made one can be filled in after the
    // call.
    return reference;
}

} // namespace GEDCOMParser
