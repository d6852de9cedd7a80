#include "gedcom/model/UserReferenceManager.h"

#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/UserReference.h"

namespace GEDCOMParser {

UserReferenceManager::UserReferenceManager()
    : m_pUserReferences(std::make_shared<ElementList<UserReference>>()) {}
UserReferenceManager::~UserReferenceManager() = default;

std::shared_ptr<UserReference>
UserReferenceManager::AddUserReference(std::shared_ptr<UserReference> reference) {
    reference = GivenOrNew(std::move(reference), &GEDCOMFactory::CreateUserReference);
    m_pUserReferences->push_back(reference);
    return reference;
}

} // namespace GEDCOMParser
