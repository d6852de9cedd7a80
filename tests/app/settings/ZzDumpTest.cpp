/*
 * Loads the options from the user folder, saves them and copies the settings file to /tmp,
 * replacing an earlier copy.
 */
#include <filesystem>
#include "tests/app/settings/SettingsTestSupport.h"
using Dump = SettingsTest;
TEST_F(Dump, Dump) {
    CTriboraOptions options;
    options.Load(W(user));
    options.Save();
    std::filesystem::copy_file(SettingsFile(), "/tmp/settings-dump.xml", std::filesystem::copy_options::overwrite_existing);
}
