/*
 * Checks the change dates an exporter gives to records and the export run as a user meets it, from
 * the dialog to the log. The run tests lend the fixture to the run as its IGedcomRunHost, set
 * dialogOptions as the answer of the dialog and then look at the shown logs, the messages and the
 * disk.
 */
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/run/GedcomExportRun.h"
#include "platform/core/Utf8.h"
#include "platform/loc/Localization.h"
#include "tests/gedcom/export/ExportFixture.h"

using namespace GEDCOMParser;

namespace {

TEST_F(ExportTest, ChangeDatesAreTheStoredOnesNowOnlyWithout) {
    ASSERT_EQ(Open(), 1);
    GedcomRunContext context(family.get());
    GedcomExporter exporter(context, &familyName);
    // The clock stands in 2011 while the stored date is made and is then moved to 2024, so the
    // year in a text tells whether it came from the record or from now.
    const CChangeDate stored = [] {
        SetLocalNowForTesting({2011, 3, 5, 10, 0, 0});
        return CChangeDate::Now();
    }();
    SetLocalNowForTesting({2024, 3, 1, 8, 0, 0});
    // A valid stored date wins in each state. Without one, new and changed records get today's
    // date, while an unchanged record gets none: the call returns false, yet still hands out a
    // ChangeDate whose text is empty.
    const struct {
        int state;
        CChangeDate date;
        const wchar_t* text;
    } rows[] = {
        {STATE_UNCHANGED, stored, L"5 MAR 2011"},
        {STATE_CHANGED, stored, L"5 MAR 2011"},
        {STATE_NEW, stored, L"5 MAR 2011"},
        {STATE_UNCHANGED, CChangeDate(), L""},
        {STATE_NEW, CChangeDate(), L"1 MAR 2024"},
        {STATE_CHANGED, CChangeDate(0, CChangeDate::invalid), L"1 MAR 2024"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        std::shared_ptr<ChangeDate> changeDate;
        EXPECT_EQ(exporter.MakeChangeDate(row.state, row.date.m_dt, row.date.m_status, changeDate),
                  *row.text != 0);
        ASSERT_NE(changeDate, nullptr);
        EXPECT_EQ(changeDate->GetDateText(), row.text);
        EXPECT_EQ(exporter.ChangeDateText(row.state, row.date.m_dt, row.date.m_status), row.text);
    }
}

GedcomExportOptions OptionsFor(const std::filesystem::path& path) {
    GedcomExportOptions options;
    options.pathParts = SplitFilePath(path.wstring());
    options.submitterName = L"Tester";
    options.mediaFlag = 1;
    options.statisticsMode = 1;
    return options;
}

TEST_F(ExportTest, TheRunWritesTheFileAndShowsItsLog) {
    BuildFamily();
    RecordingUserInterface ui;
    // Has to stand before the run is used and to outlive it, since the run finds its host through
    // this registration.
    const TScopedRegistration<IGedcomRunHost> lent(this);
    GedcomExportRun run(family.get(), &familyName, &folderText);

    // Cancelled: nothing happens.
    run.OnExportGEDCOM();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(shownLogs.empty());

    dialogOptions = OptionsFor(folder.Path() / "family.ged");
    run.OnExportGEDCOM();
    ASSERT_EQ(shownLogs.size(), 1u);
    EXPECT_EQ(waitCursor, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "family.ged"));
    const std::wstring end = shownLogs[0]->GetEndMessage()->back()->Message();
    EXPECT_EQ(end.rfind(L"Export completed", 0), 0u) << ToUtf8(end);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(ui.waits.size(), 1u);
    // The wait dialog has to end at its full range, not stop short of it.
    EXPECT_EQ(ui.waits[0].positions.back(), ui.waits[0].rangeMax);
    EXPECT_EQ(GetWaitDialog(), nullptr);
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsNeverReportedAsExported) {
    BuildFamily();
    RecordingUserInterface ui;
    const TScopedRegistration<IGedcomRunHost> lent(this);
    GedcomExportRun run(family.get(), &familyName, &folderText);
    // The missing folder makes the write fail. The last check shows that the run does not create
    // the folder to get round that.
    dialogOptions = OptionsFor(folder.Path() / "no such folder" / "family.ged");
    run.OnExportGEDCOM();
    ASSERT_EQ(shownLogs.size(), 1u);
    for (const auto& entry : *shownLogs[0]->GetLogMessages())
        EXPECT_EQ(entry->Message().find(L"Export completed"), std::wstring::npos);
    // The end message has to be the failure text, and the user gets exactly one message, marked as
    // an error.
    EXPECT_EQ(shownLogs[0]->GetEndMessage()->back()->Message(), LoadLocalizedString(6360));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].flags & MB_ICONERROR, 0u);
    EXPECT_EQ(waitCursor, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "no such folder"));
}

} // namespace
