/*
 * Keeps one change date, shared with the caller, so what is later set on the returned object shows
 * in the record too.
 */
#include "gedcom/model/ChangelogManager.h"

#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/GEDCOMFactory.h"

namespace GEDCOMParser {

ChangelogManager::ChangelogManager() = default;
ChangelogManager::~ChangelogManager() = default;

std::shared_ptr<ChangeDate> ChangelogManager::SetChangeDate(std::shared_ptr<ChangeDate> changeDate) {
    changeDate = GivenOrNew(std::move(changeDate), &GEDCOMFactory::CreateChangeDate);
    m_pChangeDate = changeDate;
    return changeDate;
}

} // namespace GEDCOMParser
