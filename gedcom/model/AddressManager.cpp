/*
 * Holds one shared address per element; setting another replaces it here, while other owners of
 * the earlier one keep it alive.
 */
#include "gedcom/model/AddressManager.h"

#include "gedcom/model/Address.h"
#include "gedcom/model/GEDCOMFactory.h"

namespace GEDCOMParser {

AddressManager::AddressManager() = default;
AddressManager::~AddressManager() = default;

std::shared_ptr<Address> AddressManager::SetAddress(std::shared_ptr<Address> address) {
    address = GivenOrNew(std::move(address), &GEDCOMFactory::CreateAddress);
    m_pAddress = address;
    return address;
}

} // namespace GEDCOMParser
