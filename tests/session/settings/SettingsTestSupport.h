#pragma once
// Fixture of the settings tests: a private user folder for the settings file, a private
// program folder with the localised texts the settings take their defaults from, and helpers
// to write and inspect settings files.

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "session/settings/CTriboraOptions.h"
#include "platform/xml/XMLDocument.h"
#include "tests/support/ScratchFolder.h"

std::wstring W(const std::filesystem::path& path);

// Prefixes the XML declaration that every readable file starts with.
std::string XmlFile(const std::string& body);

// A settings document read from a file with the body as its text (the XML declaration added).
std::unique_ptr<XMLDocument> SettingsDocument(const std::string& body);
// Saves the document into a file and reads it back, as the program's next start does.
std::unique_ptr<XMLDocument> ThroughFile(XMLDocument& document);

// Makes the localised texts that the settings read come from the localisation file in
// program/Loc, as the shipped file has them; RemoveTestTexts drops them again.
void InstallTestTexts(const std::filesystem::path& program);
void RemoveTestTexts();

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path SettingsFile() const { return user / "Velmora_Settings.xml"; }
    std::filesystem::path BackupFile() const { return user / "Velmora_Settings.bak"; }
    // Writes the settings file with the given root element text.
    void WriteSettings(const std::string& body) const;
    // Writes a settings file holding an empty Settings element and the given group elements,
    // and loads it into options.
    bool LoadWithGroups(CTriboraOptions& options, const std::string& groups) const;
    // The settings file as it is on disk now.
    std::unique_ptr<XMLDocument> ReadSaved() const;

    ScratchFolder scratch;
    std::filesystem::path user;    // the user's folder, where the settings file lives
    std::filesystem::path program; // the program folder, with Loc/Tribora.xml
};

// Limits the size of the files the process writes (SIGXFSZ ignored meanwhile), so that a
// write beyond limit bytes fails; RestoreFileSize lifts the limit again.
void LimitFileSize(unsigned long limit);
void RestoreFileSize();

// Runs f under LimitFileSize(limit) and returns its result.
template <class F> auto WithFileSizeLimit(unsigned long limit, F&& f) -> decltype(f()) {
    LimitFileSize(limit);
    auto result = f();
    RestoreFileSize();
    return result;
}
