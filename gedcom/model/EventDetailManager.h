#pragma once
// Mix-in of the individual events, family events and individual attributes: their event detail,
// made together with the owner.

#include <memory>

namespace GEDCOMParser {

class Event;

class EventDetailManager {
public:
    std::shared_ptr<Event> GetEvent() const { return m_pEvent; }
    // Keeps the given pointer as it is; an empty one leaves the owner without detail.
    std::shared_ptr<Event> SetEvent(std::shared_ptr<Event> event);

protected:
    EventDetailManager();
    ~EventDetailManager();

private:
    std::shared_ptr<Event> m_pEvent;
};

} // namespace GEDCOMParser
