/*
 * Checks EditDateWithCalendar, which turns a date phrase into two dates, lets a calendar dialog
 * edit them and writes the phrase again. The fixture registers itself as the dialog factory and
 * hands out a fake dialog driven by m_script. The test sets the answer and the edit there
 * beforehand and reads afterwards what the dialog was given.
 */
#include "model/dates/CDate.h"
#include "model/dates/ICalendarDialog.h"
#include "tests/model/dates/DateTestWords.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A calendar dialog that answers as scripted and changes the dates as told.
struct FakeCalendar {
    // The first two members are set by the test; the others are filled by the dialog, with -1
    // meaning that the call has not come.
    bool confirm = true;
    std::function<void(CDate*, CDate*)> store;
    int mode = -1;
    int loadedYear = -1;
    int shown = 0;
};

class FakeCalendarDialog : public ICalendarDialog {
public:
    explicit FakeCalendarDialog(FakeCalendar& script) : m_script(script) {}
    void SetFormatMode(int mode) override { m_script.mode = mode; }
    void LoadDates(CDate* first, CDate* /*second*/) override { m_script.loadedYear = first->m_nYear; }
    bool ShowModal() override {
        ++m_script.shown;
        return m_script.confirm;
    }
    void StoreDates(CDate* first, CDate* second) override {
        if (m_script.store)
            m_script.store(first, second);
    }

private:
    // A reference, because the caller owns the dialog and the test reads the record after the
    // call.
    FakeCalendar& m_script;
};

class CalendarEditingTest : public DateWordsTest, public ICalendarDialogFactory {
protected:
    std::unique_ptr<ICalendarDialog> CreateCalendarDialog() override {
        return std::make_unique<FakeCalendarDialog>(m_script);
    }

    FakeCalendar m_script;
    // Declared after m_script, so the registration ends before the script is destroyed.
    TScopedRegistration<ICalendarDialogFactory> m_lent{this};
};

TEST_F(CalendarEditingTest, CancelKeepsThePhrase) {
    m_script.confirm = false;
    // Would turn the phrase into 01.01.1800 if a cancelled dialog still stored its dates.
    m_script.store = [](CDate* first, CDate*) { first->SetDate(1800, 1, 1); };
    EXPECT_EQ(EditDateWithCalendar(L"13.13.1900 whatever", CALENDAR_FORMATS_ALL), L"13.13.1900 whatever");
    EXPECT_EQ(m_script.shown, 1);
    EXPECT_EQ(m_script.loadedYear, 0) << "an unparsable phrase opens on empty dates";
}

TEST_F(CalendarEditingTest, NoChangeKeepsTheWriting) {
    // Confirmed without an edit: the capitals survive, so the phrase is not written anew from the
    // dates.
    EXPECT_EQ(EditDateWithCalendar(L"FROM 1900 To 1910", CALENDAR_FORMATS_RANGE), L"FROM 1900 To 1910");
    EXPECT_EQ(m_script.mode, CALENDAR_FORMATS_RANGE);
    EXPECT_EQ(m_script.loadedYear, 1900);
}

TEST_F(CalendarEditingTest, ConfirmedRangeAndSingleDate) {
    m_script.store = [](CDate* first, CDate* second) {
        first->SetDate(1900, 5, 1);
        first->m_nDateFormatID = DATE_FORMAT_FROM;
        second->SetDate(1910, 6, 2);
        second->m_nDateFormatID = DATE_FORMAT_TO;
    };
    EXPECT_EQ(EditDateWithCalendar(L"1900", CALENDAR_FORMATS_ALL), L"from 01.05.1900 to 02.06.1910");

    // "Date" clears the second date: the phrase loses it.
    m_script.store = [](CDate* first, CDate* second) {
        first->m_nDateFormatID = DATE_FORMAT_NONE;
        second->Clear();
    };
    EXPECT_EQ(EditDateWithCalendar(L"from 1900 to 1910", CALENDAR_FORMATS_ALL), L"1900");
}

TEST_F(DateWordsTest, WithoutACalendarDialogThePhraseStays) {
    // Needs a name to last until the end of the test; a temporary would end with its statement.
    const TScopedRegistration<ICalendarDialogFactory> none(nullptr);
    EXPECT_EQ(EditDateWithCalendar(L"about 1900", CALENDAR_FORMATS_ALL), L"about 1900");
}

} // namespace
