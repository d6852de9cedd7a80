#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/core/TextLookup.h"
#include "platform/core/Utf8.h"
#include "platform/system/SystemHelpers.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(SystemHelpers, ApplicationNameAndVersionCode) {
    EXPECT_EQ(GetApplicationName(), L"Velmora 8");
    EXPECT_EQ(GetAppName(), L"Velmora 8");
    EXPECT_GT(GetWindowsVersionCode(), 9);
}

TEST(SystemErrorText, AppendsCodeAndSystemTextOnlyForKnownCodes) {
    std::wstring text = L"File x is not found";
    GetSystemErrorText(0, text);
    EXPECT_EQ(text, L"File x is not found");
    GetSystemErrorText(987654, text);
    EXPECT_EQ(text, L"File x is not found");
    GetSystemErrorText(ENOENT, text);
    EXPECT_EQ(text, L"File x is not found\n\nError " + std::to_wstring(ENOENT) + L": " +
                        FromUtf8(strerror(ENOENT)));
}

std::wstring g_localFormat;
std::wstring LocalTexts(int id) {
    return id == 1666 ? g_localFormat : std::wstring();
}

// A format from the localisation file is used only when it has the built-in conversions.
TEST(SystemErrorText, LocalisedFormatUsedOnlyWhenItsConversionsMatch) {
    const std::wstring system = FromUtf8(strerror(EACCES));
    const std::wstring code = std::to_wstring(EACCES);
    const std::wstring builtIn = L"\n\nError " + code + L": " + system;
    struct Case {
        const wchar_t* format;
        std::wstring expected;
    };
    const Case cases[] = {
        {L"Fehler %d: %s", L"\n\nFehler " + code + L": " + system},
        {L"100%% %i - %s", L"\n\n100% " + code + L" - " + system},
        {L"", builtIn},
        {L"%s %d", builtIn},
        {L"%d %s %s", builtIn},
        {L"%d", builtIn},
        {L"%d %n %s", builtIn},
        {L"%5d %s", builtIn},
        {L"%d %s %", builtIn},
    };
    SetLocalizedTextLookup(LocalTexts);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.format));
        g_localFormat = c.format;
        std::wstring text;
        GetSystemErrorText(EACCES, text);
        EXPECT_EQ(text, c.expected);
    }
    SetLocalizedTextLookup(nullptr);
}

// Stands in for the desktop's opener: records its arguments, one a line, in "out".
class ShellOpen : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path script = scratch.WriteFile(
            "opener",
            "#!/bin/sh\nd=$(dirname \"$0\")\n"
            "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done; } > \"$d/out.tmp\"\n"
            "mv \"$d/out.tmp\" \"$d/out\"\n");
        fs::permissions(script, fs::perms::owner_all);
        SetShellOpenProgramForTesting(script.string());
    }
    void TearDown() override { SetShellOpenProgramForTesting({}); }

    // What the opener received; empty when it did not run within a generous while.
    std::string WaitForOpener() {
        const fs::path out = scratch / "out";
        for (int i = 0; i < 1000 && !fs::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string received = ReadFileBytes(out);
        fs::remove(out);
        return received;
    }

    ScratchFolder scratch;
};

TEST_F(ShellOpen, TextReachesTheOpenerAsOneArgumentUnchanged) {
    const std::string texts[] = {
        "/home/user/My Photos/a b.jpg",
        "/tmp/x; touch pwned; $(touch pwned2) `touch pwned3` 'q' \"d\" | & > y",
        "https://example.org/?a=1&b=2",
        "/tmp/Müller\nzweite Zeile.pdf",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(ShellOpenAsync(FromUtf8(text)));
        EXPECT_EQ(WaitForOpener(), "1\n<" + text + ">\n");
    }
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(ShellOpen, LeadingDashIsNotTakenAsAnOption) {
    ASSERT_TRUE(ShellOpenAsync(L"--help"));
    EXPECT_EQ(WaitForOpener(), "1\n<./--help>\n");
}

TEST(ShellOpenMissingOpener, StillStartsTheThreadAndReportsNothing) {
    SetShellOpenProgramForTesting("/no/such/opener");
    EXPECT_TRUE(ShellOpenAsync(L"/tmp/a.pdf"));
    SetShellOpenProgramForTesting({});
}

} // namespace
