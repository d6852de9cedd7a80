#pragma once
// Test setup of events: the date words and today of DateTestWords, the family's addresses
// registered as the open family's places, an empty list of event types before and after each
// test, and fresh identifier counters.

#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/places/CAddresses.h"
#include "model/places/IPlaceContext.h"
#include "tests/model/dates/DateTestWords.h"

#include <gtest/gtest.h>

class EventTestPlaces : public IPlaceContext {
public:
    CAddresses* GetCurrentAddresses() override { return &m_addresses; }

    CAddresses m_addresses;

private:
    TScopedRegistration<IPlaceContext> m_lent{this};
};

class EventsTest : public ::testing::Test {
protected:
    EventsTest() {
        FreeEventTypes();
        ResetDateIDs();
        ResetEventIDs();
        ResetAddressIDs();
    }
    ~EventsTest() override { FreeEventTypes(); }

    DateTestWords m_words;
    EventTestPlaces m_places;
};
