#include "gedcom/model/EventDetailManager.h"

#include "gedcom/model/Event.h"

namespace GEDCOMParser {

EventDetailManager::EventDetailManager() : m_pEvent(std::make_shared<Event>()) {}
EventDetailManager::~EventDetailManager() = default;

std::shared_ptr<Event> EventDetailManager::SetEvent(std::shared_ptr<Event> event) {
    m_pEvent = std::move(event);
    return m_pEvent;
}

} // namespace GEDCOMParser
