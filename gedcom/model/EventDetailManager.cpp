#include "gedcom/model/EventDetailManager.h"

#include "gedcom/model/Event.h"
#include "platform/core/IsolatedAllocator.h"

namespace GEDCOMParser {

// An import frees the details of a file's events in its link pass (see IsolatedAllocator.h).
EventDetailManager::EventDetailManager() : m_pEvent(std::allocate_shared<Event>(IsolatedAllocator<Event>())) {}
EventDetailManager::~EventDetailManager() = default;

std::shared_ptr<Event> EventDetailManager::SetEvent(std::shared_ptr<Event> event) {
    m_pEvent = std::move(event);
    return m_pEvent;
}

} // namespace GEDCOMParser
