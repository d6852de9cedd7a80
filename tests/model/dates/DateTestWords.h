#pragma once
// Test setup of date phrases: the keyword lists of a family (qualifier and relation words in
// English, the "none" entries without a word) registered as the open family's dates, and a
// fixed "today" (15 June 2024).

#include "model/dates/CDates.h"
#include "model/dates/IDateContext.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

class DateTestWords : public IDateContext {
public:
    DateTestWords() {
        const wchar_t* qualifiers[] = {L"", L"about", L"estimated", L"calculated"};
        const wchar_t* relations[] = {L"", L"from", L"to", L"after", L"before"};
        for (int i = 0; i < 4; ++i)
            m_types.push_back(new CType(i + 1, qualifiers[i]));
        for (int i = 0; i < 5; ++i)
            m_formats.push_back(new CType(i + 1, relations[i]));
        m_dates.m_pDateTypes = &m_types;
        m_dates.m_pDateFormats = &m_formats;
        SetLocalNowForTesting({2024, 6, 15, 12, 0, 0});
    }
    ~DateTestWords() override {
        SetClockForTesting({});
        m_dates.RemoveAll();
        for (CType* type : m_types)
            delete type;
        for (CType* type : m_formats)
            delete type;
    }
    CDates* GetCurrentDates() override { return &m_dates; }

    CDates m_dates;
    IFamilyGroup::TypeArray m_types;
    IFamilyGroup::TypeArray m_formats;

private:
    TScopedRegistration<IDateContext> m_lent{this};
};

// A test fixture with the words in place.
class DateWordsTest : public ::testing::Test {
protected:
    DateTestWords m_words;
};
