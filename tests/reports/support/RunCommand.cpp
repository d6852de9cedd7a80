/*
 * Runs a shell command through popen and collects its standard output; a pipe that cannot be
 * opened gives an empty string.
 */
#include "tests/reports/support/RunCommand.h"

#include <cstdio>

std::string RunCommandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}
