/*
 * Gives the settings tests real files in scratch folders, a small set of localised texts and a way
 * to make writing fail. SetUp points the executable folder at the scratch program folder before
 * the texts are loaded, and TearDown undoes both, since they are shared by the whole process.
 * LimitFileSize keeps the former limit and signal handler in two globals, so each call must be
 * followed by RestoreFileSize before the next.
 */
#include "tests/session/settings/SettingsTestSupport.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>

#include "platform/core/ProgramFolder.h"
#include "platform/core/Utf8.h"
#include "platform/loc/CLocalization.h"

namespace {
rlimit g_previousLimit{};
void (*g_previousHandler)(int) = SIG_DFL;
} // namespace

std::wstring W(const std::filesystem::path& path) {
    return FromUtf8(path.string());
}

std::string XmlFile(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body;
}

// The scratch folder goes out of scope on return, so the document has to be read completely while
// it is constructed.
std::unique_ptr<XMLDocument> SettingsDocument(const std::string& body) {
    ScratchFolder folder;
    const auto path = folder.WriteFile("Velmora_Settings.xml", XmlFile(body));
    auto document = std::make_unique<XMLDocument>(path.wstring());
    EXPECT_NE(document->GetRoot(), nullptr);
    return document;
}

std::unique_ptr<XMLDocument> ThroughFile(XMLDocument& document) {
    ScratchFolder folder;
    const std::wstring path = (folder / "Velmora_Settings.xml").wstring();
    EXPECT_TRUE(document.Save(path));
    return std::make_unique<XMLDocument>(path);
}

void LimitFileSize(unsigned long limit) {
    ::getrlimit(RLIMIT_FSIZE, &g_previousLimit);
    // By default SIGXFSZ ends the process; ignored, an oversized write fails with an error
    // instead.
    g_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = g_previousLimit;
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard
    // limit again.
    small.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &small);
}

void RestoreFileSize() {
    ::setrlimit(RLIMIT_FSIZE, &g_previousLimit);
    std::signal(SIGXFSZ, g_previousHandler);
}

void InstallTestTexts(const std::filesystem::path& program) {
    // The texts as the shipped localisation file has them.
    const char* const entries[][2] = {
        {"1101", "Name"},       {"1102", "Vorname(n)"}, {"1114", "Alias"},
        {"1184", "Unknown"},    {"1645", "Sosa-Nr."},   {"1659", "ID (Person number)"},
        {"2032", "Tribora"},    {"2033", "Family"},     {"7014", "Birth date"},
        {"7015", "Death date"}, {"7042", "120|130"},    {"7044", "15|15"},
        {"7045", "15|15"},      {"7046", "80|50"},
    };
    std::string body = "<Localization><Language><Messages>";
    for (const auto& entry : entries)
        body += std::string("<Text ID=\"") + entry[0] + "\" Caption=\"" + entry[1] + "\"/>";
    body += "</Messages></Language></Localization>";
    std::filesystem::create_directories(program / "Loc");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(program / "Loc" / "Tribora.xml", std::ios::binary) << XmlFile(body);
    GetLocalization().LoadLocalization();
}

void RemoveTestTexts() {
    GetLocalization().FreeLocalization();
}

void SettingsTest::SetUp() {
    user = scratch / "Documents" / "Velmora 8";
    program = scratch / "program";
    std::filesystem::create_directories(program / "Loc");
    // Must precede InstallTestTexts, whose loading call takes no path.
    SetExecutableFolderForTesting(program);
    InstallTestTexts(program);
}

void SettingsTest::TearDown() {
    RemoveTestTexts();
    SetExecutableFolderForTesting({});
}

void SettingsTest::WriteSettings(const std::string& body) const {
    // WriteFile gets the path relative to the scratch folder.
    scratch.WriteFile(SettingsFile().lexically_relative(scratch.Path()), XmlFile(body));
}

bool SettingsTest::LoadWithGroups(CTriboraOptions& options, const std::string& groups) const {
    // Groups are siblings of Settings, and each call replaces the previous file.
    WriteSettings("<Document><Settings/>" + groups + "</Document>");
    return options.Load(W(user));
}

std::unique_ptr<XMLDocument> SettingsTest::ReadSaved() const {
    return std::make_unique<XMLDocument>(W(SettingsFile()));
}
