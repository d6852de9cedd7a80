/*
 * Runs command-line tools as child processes and builds on that to decode pictures and make
 * videos. Both media helpers put together an argument list, wait for the tool to end, and take
 * exit status 0 as success before they use its output file.
 */
#include "tests/support/MediaTools.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "tests/support/ScratchFolder.h"

extern char** environ;

int RunProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return -1;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The spawned program finds the end of its arguments by this null. The pointers refer to the
    // caller's strings, which outlive the call.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Returns an error number directly instead of setting errno; 0 means that the child was
    // started.
    int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    // A signal can interrupt the wait, which is then repeated. Other errors give up.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A child killed by a signal has no exit status and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::uint8_t> DecodeWithImageMagick(const std::filesystem::path& picture) {
    ScratchFolder folder;
    const std::filesystem::path raw = folder / "decoded.rgba";
    // The rgba: prefix makes convert write bare samples without a header, four bytes per pixel at
    // depth 8.
    if (RunProgram({"convert", picture.string(), "-depth", "8", "rgba:" + raw.string()}) != 0)
        return {};
    std::ifstream in(raw, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool MakeColourVideo(const std::filesystem::path& path, int width, int height,
                     const std::vector<unsigned>& colours, const std::string& codec,
                     const std::string& pixelFormat, const std::vector<std::string>& moreArguments,
                     double frameSeconds) {
    std::vector<std::string> arguments{"ffmpeg", "-nostdin", "-loglevel", "error", "-y"};
    std::string graph;
    char colour[160];
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Red at 64x48 for 0.2 seconds becomes "color=c=0xFF0000:s=64x48:r=25:d=0.2[v0];", which
        // is 5 frames at 25 per second.
        std::snprintf(colour, sizeof colour, "color=c=0x%06X:s=%dx%d:r=25:d=%g[v%zu];", colours[i], width,
                      height, frameSeconds, i);
        graph += colour;
    }
    for (std::size_t i = 0; i < colours.size(); ++i)
        graph += "[v" + std::to_string(i) + "]";
    // Joins the labelled sources in order: two colours end in "[v0][v1]concat=n=2:v=1:a=0[out]".
    graph += "concat=n=" + std::to_string(colours.size()) + ":v=1:a=0[out]";
    for (const std::string& part :
         {std::string("-filter_complex"), graph, std::string("-map"), std::string("[out]"),
          std::string("-c:v"), codec, std::string("-pix_fmt"), pixelFormat})
        arguments.push_back(part);
    // ffmpeg applies options to the file named after them, so these must precede the output path.
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    arguments.push_back(path.string());
    return RunProgram(arguments) == 0 && std::filesystem::exists(path);
}
