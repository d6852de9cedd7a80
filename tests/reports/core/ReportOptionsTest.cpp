// The report options dialogs without their windows, on the family Adler: the persons of the
// report's kind, the list for each filter, the persons chosen one by one kept across filter
// changes, the calendar, the header sort, the validation on OK with its messages; and what the
// text reports hand to the dialogs and take back (the stored date range, a display value the list
// has no entry for, the biography's short dialog).

#include <gtest/gtest.h>

#include <optional>

#include "model/dates/CDate.h"
#include "model/dates/DateTexts.h"
#include "model/dates/ICalendarDialog.h"
#include "platform/core/Registry.h"
#include "platform/core/Utf8.h"
#include "reports/core/CReportOptionsController.h"
#include "reports/core/CReportView.h"
#include "reports/core/CShortReportOptionsController.h"
#include "reports/core/IReportServices.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CReportOptions.h"
#include "tests/reports/support/CAdlerFamily.h"
#include "tests/support/RecordingUserInterface.h"

namespace {

using EFocus = CReportOptionsController::EFocus;

// A calendar dialog that gives back the dates of a phrase set by the test.
class CFakeCalendar : public ICalendarDialog {
public:
    explicit CFakeCalendar(std::wstring phrase) : m_phrase(std::move(phrase)) {}
    void SetFormatMode(int mode) override { lastMode = mode; }
    void LoadDates(CDate*, CDate*) override {}
    bool ShowModal() override { return true; }
    void StoreDates(CDate* first, CDate* second) override { DatePhraseToDates(m_phrase, first, second); }
    static inline int lastMode = -1;

private:
    std::wstring m_phrase;
};

class ReportOptions : public ::testing::Test, public ICalendarDialogFactory {
protected:
    std::unique_ptr<ICalendarDialog> CreateCalendarDialog() override {
        return m_calendarPhrase ? std::make_unique<CFakeCalendar>(*m_calendarPhrase) : nullptr;
    }

    std::vector<std::string> Names(const CReportOptionsController& dialog) {
        std::vector<std::string> names;
        for (const auto& item : dialog.Items())
            names.push_back(ToUtf8(item.text) + (item.checked ? "+" : "-"));
        return names;
    }
    // The calendar dialog gives the phrase from now on.
    void Calendar(const std::wstring& phrase) { m_calendarPhrase = phrase; }
    std::optional<std::wstring> m_calendarPhrase;
    TScopedRegistration<ICalendarDialogFactory> m_lentCalendar{this};
    std::wstring LastMessage() const { return ui.messages.empty() ? L"" : ui.messages.back().text; }

    RecordingUserInterface ui;
    CAdlerFamily adler;
};

TEST_F(ReportOptions, TheListShowsThePersonsOfTheReportsKindByName) {
    using List = std::vector<std::string>;
    const std::pair<int, List> kinds[] = {
        {0, {"Erna Adler+", "Otto Adler+", "Lena Kurz+"}},
        {1, {"Eva Adler+", "Jan Adler+"}},
        {2, {"Eva Adler+", "Jan Adler+"}},
        {3,
         {"Erna Adler+", "Eva Adler+", "Hans Adler+", "Jan Adler+", "Maria Adler+", "Otto Adler+",
          "Lena Kurz+"}},
        {10, {}},
    };
    for (const auto& [type, names] : kinds) {
        CReportOptionsController dialog(type, &adler.Document());
        dialog.Initialize();
        EXPECT_EQ(Names(dialog), names) << type;
        EXPECT_EQ(dialog.HidesSortingBand(), type == 2);
    }
    CReportOptionsController dialog(3, &adler.Document());
    EXPECT_EQ(dialog.FamilyHeading(), L"Familie Adler");
}

TEST_F(ReportOptions, FiltersAndThePersonsChosenOneByOne) {
    CReportOptionsController dialog(3, &adler.Document());
    dialog.m_nFilter = 5;
    dialog.m_arrSelected = {adler.otto, adler.lena};
    dialog.Initialize();
    // The persons chosen before are checked, the list can be changed.
    EXPECT_EQ(Names(dialog),
              (std::vector<std::string>{"Erna Adler-", "Eva Adler-", "Hans Adler-", "Jan Adler-",
                                        "Maria Adler-", "Otto Adler+", "Lena Kurz+"}));
    EXPECT_TRUE(dialog.IsListEditable());
    EXPECT_EQ(dialog.ListToolTip(), L"Check required persons in list");
    dialog.SetChecked(0, true);
    // Filters 0 to 4 show every person of the filter checked, and the list only shows them.
    dialog.OnFilterChanged(1);
    EXPECT_EQ(Names(dialog),
              (std::vector<std::string>{"Hans Adler+", "Jan Adler+", "Maria Adler+", "Lena Kurz+"}));
    EXPECT_FALSE(dialog.IsListEditable());
    EXPECT_FALSE(dialog.IsDateRangeEnabled());
    EXPECT_EQ(dialog.ListToolTip(), L"");
    dialog.ResetAll();
    dialog.SetChecked(0, false);
    EXPECT_TRUE(dialog.Items()[0].checked);
    dialog.OnFilterChanged(2);
    EXPECT_EQ(Names(dialog), (std::vector<std::string>{"Erna Adler+", "Eva Adler+", "Otto Adler+"}));
    // Back at the chosen persons: the choice made before the switch is still there.
    dialog.OnFilterChanged(5);
    EXPECT_EQ(Names(dialog),
              (std::vector<std::string>{"Erna Adler+", "Eva Adler-", "Hans Adler-", "Jan Adler-",
                                        "Maria Adler-", "Otto Adler+", "Lena Kurz+"}));
    dialog.SelectAll();
    EXPECT_EQ(dialog.Items().back().checked, true);
    // A click on the header sorts by surname and given names, the next one turns the order round.
    dialog.OnHeaderClick(0);
    EXPECT_EQ(dialog.Items().front().text, L"Lena Kurz");
    dialog.OnHeaderClick(0);
    EXPECT_EQ(dialog.Items().front().text, L"Erna Adler");
}

TEST_F(ReportOptions, TheDateRangeOfTheFiltersByDate) {
    CReportOptionsController dialog(3, &adler.Document());
    dialog.m_nFilter = 3;
    dialog.Initialize();
    EXPECT_TRUE(dialog.IsDateRangeEnabled());
    EXPECT_EQ(dialog.Items().size(), 7u) << "an empty range lets everybody pass";
    EFocus focus = EFocus::None;
    EXPECT_FALSE(dialog.OnOK(&focus));
    EXPECT_EQ(LastMessage(), L"Date is not correct");
    EXPECT_EQ(focus, EFocus::DateRange);

    // The calendar gives a single date: refused, the field is emptied.
    Calendar(L"01.01.1950");
    EXPECT_EQ(dialog.OnCalendar(), EFocus::DateRange);
    EXPECT_EQ(CFakeCalendar::lastMode, 4);
    EXPECT_EQ(LastMessage(), L"Bitte geben Sie im Datumsfeld einen Zeitraum an");
    EXPECT_EQ(dialog.m_strDateRange, L"");

    // A period: the list holds the persons born in it.
    Calendar(L"from 01.01.1920 to 31.12.1950");
    EXPECT_EQ(dialog.OnCalendar(), EFocus::None);
    EXPECT_EQ(Names(dialog), (std::vector<std::string>{"Erna Adler+", "Hans Adler+", "Otto Adler+"}));
    const std::size_t messages = ui.messages.size();
    EXPECT_TRUE(dialog.OnOK(&focus));
    EXPECT_EQ(ui.messages.size(), messages);
    EXPECT_EQ(dialog.m_arrSelected.size(), 3u);

    // A single date typed into the phrase (as a stored range might hold it) fails on OK.
    dialog.m_strDateRange = L"01.01.1950";
    dialog.FillPersonList();
    EXPECT_FALSE(dialog.OnOK(&focus));
    EXPECT_EQ(LastMessage(), L"Bitte geben Sie im Datumsfeld einen Zeitraum an");
    // Died within a period.
    dialog.OnFilterChanged(4);
    dialog.m_strDateRange = L"from 2000 to 2010";
    dialog.FillPersonList();
    EXPECT_EQ(Names(dialog), (std::vector<std::string>{"Erna Adler+", "Eva Adler+"}));
}

TEST_F(ReportOptions, AnEmptyListOrNothingCheckedKeepsTheDialogOpen) {
    CReportOptionsController cousins(10, &adler.Document());
    cousins.Initialize();
    EFocus focus = EFocus::None;
    EXPECT_FALSE(cousins.OnOK(&focus));
    EXPECT_EQ(focus, EFocus::PersonList);
    EXPECT_NE(LastMessage().find(L"Es konnte kein Bericht erstellt werden"), std::wstring::npos);

    CReportOptionsController dialog(0, &adler.Document());
    dialog.m_nFilter = 5;
    dialog.Initialize();
    EXPECT_FALSE(dialog.OnOK(&focus));
    EXPECT_EQ(LastMessage(), L"No person select");
    dialog.SetChecked(1, true);
    EXPECT_TRUE(dialog.OnOK(&focus));
    ASSERT_EQ(dialog.m_arrSelected.size(), 1u);
    EXPECT_EQ(dialog.m_arrSelected[0], adler.otto);
    // Every message is an OK box without an icon.
    for (const auto& message : ui.messages)
        EXPECT_EQ(message.flags & (MB_TYPEMASK | MB_ICONMASK), 0u);
}

// Dialogs that record what the view handed over and answer as the test says.
class CScriptedDialogs : public IReportServices {
public:
    bool RunReportOptions(CReportOptionsController& controller) override {
        controller.Initialize();
        seenRange = controller.m_strDateRange;
        seenDisplay = controller.DisplaySelection();
        controller.SetDisplaySelection(-1); // the list shows no selection for the value it got
        if (script)
            script(controller);
        return answer;
    }
    bool RunShortReportOptions(CShortReportOptionsController& controller) override {
        seenDisplay = controller.DisplaySelection();
        if (shortScript)
            shortScript(controller);
        return answer;
    }
    bool DrawPicture(gfx::IDrawingSurface&, const std::wstring&, int, const gfx::Rect&) override {
        return false;
    }
    std::wstring PictureToRtf(const std::wstring&, int, int, int) override { return {}; }

    std::function<void(CReportOptionsController&)> script;
    std::function<void(CShortReportOptionsController&)> shortScript;
    bool answer = true;
    std::wstring seenRange;
    int seenDisplay = -2;

private:
    TScopedRegistration<IReportServices> m_lend{this};
};

TEST_F(ReportOptions, TheViewHandsItsOptionsToTheDialogAndTakesThemBack) {
    CScriptedDialogs dialogs;
    dialogs.script = [](CReportOptionsController& dialog) {
        dialog.m_strTitle = L"Mein Titel";
        dialog.OnFilterChanged(3);
        dialog.m_strDateRange = L"from 1920 to 1930";
        dialog.FillPersonList();
        dialog.m_nGrouping = 2;
        dialog.m_nSorting = 3;
        dialog.m_nDirection = 1;
        EFocus focus;
        ASSERT_TRUE(dialog.OnOK(&focus));
    };
    CReportView view(&adler.Document());
    ASSERT_TRUE(view.SetReportType(CReportView::TYPE_ALL_PERSONS, true));
    EXPECT_EQ(view.m_strTitle, L"Mein Titel");
    EXPECT_EQ(view.m_nFilter, 3);
    EXPECT_EQ(view.m_nGrouping, 2);
    EXPECT_EQ(view.m_nSortKey, 3);
    EXPECT_EQ(view.m_bSortDescending, 1);
    EXPECT_EQ(view.m_dateFilterFrom.m_nYear, 1920);
    EXPECT_EQ(view.m_dateFilterTo.m_nYear, 1930);
    const CReportOptions& stored = adler.Options().m_ReportOptions;
    EXPECT_EQ(stored.m_strReportFilterRange, L"from 1920 to 1930");

    // The next report gets the stored range into its dialog, so OK passes without typing it again.
    dialogs.script = [](CReportOptionsController& dialog) {
        EFocus focus;
        EXPECT_TRUE(dialog.OnOK(&focus));
    };
    CReportView next(&adler.Document());
    ASSERT_TRUE(next.SetReportType(CReportView::TYPE_ANCESTORS, true));
    EXPECT_EQ(dialogs.seenRange, L"from 1920 to 1930");
    EXPECT_EQ(next.m_nFilter, 3);

    // A display value the list has no entry for (the full entries) comes back unchanged.
    adler.Session().ChangeOptions(
        [&](CTriboraOptions& options) { options.m_ReportOptions.m_nReportDisplay = 2; });
    CReportView full(&adler.Document());
    ASSERT_TRUE(full.SetReportType(CReportView::TYPE_ANCESTORS, true));
    EXPECT_EQ(dialogs.seenDisplay, -1);
    EXPECT_EQ(full.m_nDisplay, 2);

    // Cancelled: false, and nothing is stored.
    dialogs.answer = false;
    dialogs.script = [](CReportOptionsController& dialog) { dialog.m_nGrouping = 4; };
    CReportView cancelled(&adler.Document());
    EXPECT_FALSE(cancelled.SetReportType(CReportView::TYPE_ANCESTORS, true));
    EXPECT_EQ(stored.m_nReportGrouping, 2);
}

TEST_F(ReportOptions, TheChosenPersonsSurviveTheFamilyBeingClosed) {
    CScriptedDialogs dialogs;
    dialogs.script = [](CReportOptionsController& dialog) {
        dialog.OnFilterChanged(5);
        dialog.SetChecked(5, true); // Otto, in the list by name
        EFocus focus;
        ASSERT_TRUE(dialog.OnOK(&focus));
    };
    CReportView view(&adler.Document());
    ASSERT_TRUE(view.SetReportType(CReportView::TYPE_ALL_PERSONS, true));
    ASSERT_EQ(view.m_arrFilterPersons.size(), 1u);
    EXPECT_EQ(adler.Options().m_ReportOptions.m_arrReportFilterPersons, std::vector<int>{adler.otto->m_nID});
    // Only the identifiers are kept: a report of the next family finds its own persons by them.
    CReportView again(&adler.Document());
    again.SetReportType(CReportView::TYPE_ALL_PERSONS, false);
    ASSERT_EQ(again.m_arrFilterPersons.size(), 1u);
    EXPECT_EQ(again.m_arrFilterPersons[0], adler.otto);
}

TEST_F(ReportOptions, TheBiographysShortDialogSwitchesBetweenTheTwoFullerDisplays) {
    CScriptedDialogs dialogs;
    // A stored short list shows as the list's entry and becomes 1 on OK.
    adler.Session().ChangeOptions(
        [&](CTriboraOptions& options) { options.m_ReportOptions.m_nReportDisplay = 0; });
    CReportView first(&adler.Document());
    ASSERT_TRUE(first.SetReportType(CReportView::TYPE_BIOGRAPHY, true));
    EXPECT_EQ(dialogs.seenDisplay, 0);
    EXPECT_EQ(first.m_nDisplay, 1);
    EXPECT_EQ(adler.Options().m_ReportOptions.m_nReportDisplay, 1);
    // The full entries show no selection and stay full.
    adler.Session().ChangeOptions(
        [&](CTriboraOptions& options) { options.m_ReportOptions.m_nReportDisplay = 2; });
    CReportView second(&adler.Document());
    ASSERT_TRUE(second.SetReportType(CReportView::TYPE_BIOGRAPHY, true));
    EXPECT_EQ(dialogs.seenDisplay, -1);
    EXPECT_EQ(second.m_nDisplay, 2);
    // Choosing the short list gives 1; the title and subtitle come back.
    dialogs.shortScript = [](CShortReportOptionsController& dialog) {
        dialog.SetDisplaySelection(0);
        dialog.m_strSubtitle = L"Lebenslauf";
    };
    CReportView third(&adler.Document());
    ASSERT_TRUE(third.SetReportType(CReportView::TYPE_BIOGRAPHY, true));
    EXPECT_EQ(third.m_nDisplay, 1);
    EXPECT_EQ(third.m_strSubtitle, L"Lebenslauf");

    CShortReportOptionsController plain(&adler.Document());
    EXPECT_EQ(plain.m_bShowSubtitle + plain.m_bShowDisplay + plain.m_bShowOptionsButton, 3);
    plain.SetOptionGroups(1, 0, 1);
    EXPECT_EQ(plain.m_bShowSubtitle, 0);
    EXPECT_EQ(plain.m_bShowDisplay, 1);
    EXPECT_EQ(plain.m_bShowOptionsButton, 0);
}

} // namespace
