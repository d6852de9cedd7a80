#pragma once
// Runs a command line of the tests (a reader of the exported files) and gives what it printed.

#include <string>

std::string RunCommandOutput(const std::string& command);
