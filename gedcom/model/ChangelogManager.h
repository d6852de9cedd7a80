#pragma once
// Mix-in of the records that carry a CHAN structure.

#include <memory>

namespace GEDCOMParser {

class ChangeDate;

class ChangelogManager {
public:
    // The given change date, or a new one from the factory when none is given, replaces the held one.
    std::shared_ptr<ChangeDate> SetChangeDate(std::shared_ptr<ChangeDate> changeDate = nullptr);
    // Empty until a change date was set.
    std::shared_ptr<ChangeDate> GetChangeDate() const { return m_pChangeDate; }
    // Frees the change date: GetChangeDate is empty again.
    void ReleaseChangeDate() { m_pChangeDate.reset(); }

protected:
    ChangelogManager();
    ~ChangelogManager();

private:
    std::shared_ptr<ChangeDate> m_pChangeDate;
};

} // namespace GEDCOMParser
