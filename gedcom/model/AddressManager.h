#pragma once
// Mix-in of the elements that carry an ADDR structure.

#include <memory>

namespace GEDCOMParser {

class Address;

class AddressManager {
public:
    // The given address, or a new one from the factory when none is given, replaces the held one.
    std::shared_ptr<Address> SetAddress(std::shared_ptr<Address> address = nullptr);
    // Empty until an address was set.
    std::shared_ptr<Address> GetAddress() const { return m_pAddress; }

protected:
    AddressManager();
    ~AddressManager();

private:
    std::shared_ptr<Address> m_pAddress;
};

} // namespace GEDCOMParser
