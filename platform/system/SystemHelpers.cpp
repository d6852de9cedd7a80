#include "platform/system/SystemHelpers.h"

#include "platform/core/TextLookup.h"

#include <spawn.h>
#include <string.h>
#include <sys/wait.h>

#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/core/Utf8.h"
#include "resources/texts/TextIds.h"

extern char** environ;

namespace {

constexpr int kErrorFormatId = TextId::SystemError;
constexpr const wchar_t* kBuiltInErrorFormat = L"Error %d: %s";


std::mutex g_openerMutex;
std::string g_opener = "xdg-open";

std::string ShellOpener() {
    std::lock_guard lock(g_openerMutex);
    return g_opener;
}

// Fills an "Error %d: %s" format with the code and the text. A format from the localisation
// file is only trusted with exactly these two conversions in this order ("%%" aside); anything
// else gives an empty result, so that the caller falls back to the built-in format.
std::wstring FormatErrorText(const std::wstring& format, int code, const std::wstring& message) {
    std::wstring out;
    int conversions = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%') {
            out += format[i];
            continue;
        }
        if (i + 1 >= format.size())
            return {};
        const wchar_t spec = format[++i];
        if (spec == L'%') {
            out += L'%';
        } else if ((spec == L'd' || spec == L'i') && conversions == 0) {
            out += std::to_wstring(code);
            ++conversions;
        } else if (spec == L's' && conversions == 1) {
            out += message;
            ++conversions;
        } else {
            return {};
        }
    }
    return conversions == 2 ? out : std::wstring();
}

// Runs the opener with the text as its one argument and waits for it, so that no child is left
// unreaped. The opener returns as soon as the desktop has taken the request.
void RunShellOpen(const std::string& program, const std::string& argument) {
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

std::wstring GetApplicationName() {
    return L"Velmora 8";
}

// The application object sets the toolkit's name from GetApplicationName at start, so both agree.
std::wstring GetAppName() {
    return GetApplicationName();
}

bool ShellOpenAsync(const std::wstring& text) {
    std::string argument = ToUtf8(text);
    // A leading '-' would be read as an option of the opener; "./-x" names the same file.
    if (!argument.empty() && argument.front() == '-')
        argument.insert(0, "./");
    try {
        std::thread(RunShellOpen, ShellOpener(), std::move(argument)).detach();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void SetShellOpenProgramForTesting(const std::string& program) {
    std::lock_guard lock(g_openerMutex);
    g_opener = program.empty() ? "xdg-open" : program;
}

int GetWindowsVersionCode() {
    return 10;
}

void GetSystemErrorText(int code, std::wstring& text) {
    if (code == 0)
        return;
    // strerrordesc_np tells a known code from an unknown one; strerror_r gives the text in the
    // user's language.
    if (strerrordesc_np(code) == nullptr)
        return;
    char buffer[256];
    const std::wstring message = FromUtf8(strerror_r(code, buffer, sizeof buffer));

    std::wstring formatted = FormatErrorText(LookupLocalizedText(kErrorFormatId), code, message);
    if (formatted.empty())
        formatted = FormatErrorText(kBuiltInErrorFormat, code, message);
    text += L"\n\n";
    text += formatted;
}

