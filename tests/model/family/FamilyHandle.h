#pragma once
// The family of an open family in a fixture, read like the owning pointer that fixtures kept
// before: family->, *family, family.get(), family.reset() releases it.

#include "model/family/COpenFamily.h"

#include <cstddef>
#include <ostream>

class FamilyHandle {
public:
    explicit FamilyHandle(COpenFamily& open) : m_open(open) {}
    CFamily* get() const { return m_open.GetFamily(); }
    CFamily* operator->() const { return get(); }
    CFamily& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { m_open.ReleaseFamily(); }
    friend bool operator==(const FamilyHandle& handle, std::nullptr_t) { return !handle.get(); }
    friend std::ostream& operator<<(std::ostream& out, const FamilyHandle& handle) {
        return out << static_cast<const void*>(handle.get());
    }

private:
    COpenFamily& m_open;
};
