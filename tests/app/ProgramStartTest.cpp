// The program binary started as a user starts it, on this test's display, with its settings
// and documents in a scratch folder and without splash and start assistant: its windows are
// watched and closed through the X server, as a window manager would.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/session/family/DocumentTestSupport.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestData.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Last: the X headers define names such as None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A limit for a program that hangs; the waits below end on events, long before it.
constexpr auto kHangGuard = std::chrono::seconds(240);

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// The program these tests start: the one built beside them, or the file VELMORA_TEST_PROGRAM
// names (scripts/test-install.sh starts an installed program this way).
fs::path ProgramFile() {
    const char* other = std::getenv("VELMORA_TEST_PROGRAM");
    return other && *other ? fs::path(other) : ProgramFolder() / "velmora";
}

// The program's top-level windows as the X server sees them.
class XWindows {
public:
    XWindows() : m_display(XOpenDisplay(nullptr)) {
        if (!m_display)
            return;
        m_protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
        m_deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
        m_netName = XInternAtom(m_display, "_NET_WM_NAME", False);
        m_utf8 = XInternAtom(m_display, "UTF8_STRING", False);
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    }
    ~XWindows() {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XWindows(const XWindows&) = delete;
    XWindows& operator=(const XWindows&) = delete;

    bool IsOpen() const { return m_display != nullptr; }

    struct Shown {
        Window window;
        std::string title;
    };
    // The mapped top-level windows with their titles; each is watched for title changes.
    std::vector<Shown> Windows() {
        std::vector<Shown> shown;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
            return shown;
        for (unsigned i = 0; i < count; ++i) {
            if (m_watched.insert(children[i]).second)
                XSelectInput(m_display, children[i], PropertyChangeMask | StructureNotifyMask);
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                shown.push_back({children[i], Title(children[i])});
        }
        if (children)
            XFree(children);
        return shown;
    }

    // Waits, on every change of the windows, until done says so of the mapped windows. False
    // when the program ended or hung first.
    bool WaitUntil(const std::function<bool(const std::vector<Shown>&)>& done,
                   const std::function<bool()>& programRuns) {
        const auto end = std::chrono::steady_clock::now() + kHangGuard;
        while (std::chrono::steady_clock::now() < end && programRuns()) {
            if (done(Windows()))
                return true;
            XFlush(m_display);
            if (!XPending(m_display)) {
                pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
                ::poll(&connection, 1, 1000);
            }
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
            }
        }
        return false;
    }
    // The first window found picks; each window is shown to seen (may be empty) on the way. 0
    // when the program ended or hung first.
    Window WaitFor(const std::function<bool(const Shown&)>& found,
                   const std::function<void(const Shown&)>& seen, const std::function<bool()>& programRuns) {
        Window result = 0;
        WaitUntil(
            [&](const std::vector<Shown>& windows) {
                for (const Shown& window : windows) {
                    if (found(window)) {
                        result = window.window;
                        return true;
                    }
                    if (seen)
                        seen(window);
                }
                return false;
            },
            programRuns);
        return result;
    }

    // The window a dialog belongs to (its transient-for hint); 0 for a window of its own.
    Window OwnerOf(Window window) {
        Window owner = 0;
        if (!XGetTransientForHint(m_display, window, &owner))
            return 0;
        return owner;
    }

    // What the window manager sends when the user clicks a window's close box.
    void Close(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = m_protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(m_deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

private:
    std::string Title(Window window) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(m_display, window, m_netName, 0, 1024, False, m_utf8, &type, &format, &items,
                               &after, &data) == Success &&
            data) {
            title.assign(reinterpret_cast<char*>(data), items);
            XFree(data);
        }
        return title;
    }

    Display* m_display;
    Atom m_protocols = 0, m_deleteWindow = 0, m_netName = 0, m_utf8 = 0;
    std::set<Window> m_watched;
};

// The program as a child process with the environment of a test start.
class Program {
public:
    Program(const ScratchFolder& folder, const std::vector<std::string>& arguments) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            if (text.rfind("VELMORA_", 0) != 0 && text.rfind("TMPDIR=", 0) != 0 &&
                text.rfind("ASAN_OPTIONS=", 0) != 0 && text.rfind("LSAN_OPTIONS=", 0) != 0)
                environment.push_back(text);
        }
        environment.push_back("VELMORA_SETTINGS_DIR=" + (folder / "settings").string());
        environment.push_back("VELMORA_DOCUMENTS_DIR=" + (folder / "documents").string());
        environment.push_back("VELMORA_NO_SPLASH=1");
        environment.push_back("TMPDIR=" + (folder / "tmp").string());
        // The program's leaks end it with a failing status; the caches of the libraries outside
        // the project are not its leaks.
        environment.push_back("ASAN_OPTIONS=detect_leaks=1");
        // Quoted: the checkout's path may hold blanks.
        environment.push_back("LSAN_OPTIONS=suppressions='" +
                              (fs::path(TestSourceDir()) / "tests/support/lsan/lsan-suppressions.txt").string() +
                              "'");
        fs::create_directories(folder / "tmp");

        const std::string program = ProgramFile().string();
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        if (::posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
    }
    ~Program() {
        if (Runs())
            ::kill(m_pid, SIGKILL);
        Wait();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return m_pid > 0; }
    bool Runs() {
        if (m_pid <= 0 || m_bEnded)
            return false;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_bEnded = true;
            m_nStatus = status;
        }
        return !m_bEnded;
    }
    // Waits for the end of the program (a hang is ended by the guard); its exit status.
    int Wait() {
        if (m_pid <= 0)
            return -1;
        if (!m_bEnded) {
            const int handle = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0));
            const auto end = std::chrono::steady_clock::now() + kHangGuard;
            while (Runs() && std::chrono::steady_clock::now() < end) {
                pollfd process{handle, POLLIN, 0};
                ::poll(&process, 1, handle >= 0 ? 1000 : 50);
            }
            if (handle >= 0)
                ::close(handle);
            if (Runs()) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &m_nStatus, 0);
                m_bEnded = true;
                return -1;
            }
        }
        return WIFEXITED(m_nStatus) ? WEXITSTATUS(m_nStatus) : -1;
    }

private:
    pid_t m_pid = -1;
    bool m_bEnded = false;
    int m_nStatus = 0;
};

void WriteTestSettings(const ScratchFolder& folder, const std::string& attributes = "StartAssist=\"0\"") {
    folder.WriteFile("settings/Velmora_Settings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                      "<Document><Settings " +
                                                          attributes + "/></Document>\n");
}

// The start assistant's window, in its English or its built-in words.
bool IsStartAssistant(const std::string& title) {
    return title == "Getting started" || title == "Help for program start";
}

// The windows an import of a given file ends with: its log, and the date conflicts it found.
bool IsImportReport(const std::string& title) {
    std::string lower = title;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "gedcom log" || lower == "verification information";
}

TEST(ProgramStart, StartsWithoutAFamilyAndEndsWhenItsWindowIsClosed) {
    ScratchFolder folder;
    WriteTestSettings(folder);
    XWindows x;
    ASSERT_TRUE(x.IsOpen()) << "no display";
    Program program(folder, {});
    ASSERT_TRUE(program.Started());
    const Window main = x.WaitFor([](const XWindows::Shown& shown) { return shown.title == "Velmora 8"; }, {},
                                  [&] { return program.Runs(); });
    ASSERT_NE(main, 0u) << "the main window did not come up";
    x.Close(main);
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_EQ(XmlAttribute(SettingsFileIn(folder / "settings"), "Settings", "StartAssist"), "0");
    EXPECT_TRUE(fs::is_empty(folder / "tmp")) << "nothing is left in the temporary folder";
}

TEST(ProgramStart, ImportsTheCommandLinesGedcomFileIntoANewFamily) {
    const fs::path royal = GedcomTestFile("royal92.ged");
    ScratchFolder folder;
    WriteTestSettings(folder);
    XWindows x;
    ASSERT_TRUE(x.IsOpen()) << "no display";
    Program program(folder, {royal.string()});
    ASSERT_TRUE(program.Started());

    // The import ends with its log and the date conflicts of the sample; once they are closed,
    // the main window shows the imported family.
    std::set<std::string> closedReports;
    std::set<Window> closed;
    const Window main =
        x.WaitFor([](const XWindows::Shown& shown) { return shown.title == "royal92 - Velmora 8"; },
                  [&](const XWindows::Shown& shown) {
                      if (IsImportReport(shown.title) && closed.insert(shown.window).second) {
                          closedReports.insert(shown.title);
                          x.Close(shown.window);
                      }
                  },
                  [&] { return program.Runs(); });
    ASSERT_NE(main, 0u) << "no window with the family's name";
    EXPECT_EQ(closedReports, (std::set<std::string>{"GEDCOM log", "Verification information"}));

    // The imported family has no folder of its own yet: closing the window asks first, and
    // the close box of the question (Cancel) keeps the program running with the family.
    x.Close(main);
    const Window question = x.WaitFor([](const XWindows::Shown& shown) { return shown.title == "Velmora 8"; },
                                      {}, [&] { return program.Runs(); });
    ASSERT_NE(question, 0u) << "no question before the imported family was closed";
    x.Close(question);
    EXPECT_TRUE(x.WaitUntil(
        [&](const std::vector<XWindows::Shown>& windows) {
            return std::none_of(windows.begin(), windows.end(),
                                [&](const XWindows::Shown& shown) { return shown.window == question; });
        },
        [&] { return program.Runs(); }))
        << "the question stayed, or the program ended";
    const std::vector<XWindows::Shown> left = x.Windows();
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [&](const XWindows::Shown& shown) {
        return shown.window == main && shown.title == "royal92 - Velmora 8";
    }));
    EXPECT_TRUE(program.Runs());
}

// A message comes up over the main window, which shows no family once it is closed; the program
// then ends as usual when its window is closed.
void ExpectAMessageOverTheMainWindowWithoutFamily(XWindows& x, Program& program) {
    Window main = 0;
    const Window message = x.WaitFor(
        [&](const XWindows::Shown& shown) {
            if (shown.title == "Velmora 8" && x.OwnerOf(shown.window) == 0)
                main = shown.window;
            return main != 0 && shown.window != main && x.OwnerOf(shown.window) == main;
        },
        {}, [&] { return program.Runs(); });
    ASSERT_NE(message, 0u) << "no message over the main window";
    x.Close(message);
    EXPECT_TRUE(x.WaitUntil(
        [&](const std::vector<XWindows::Shown>& windows) {
            return std::none_of(windows.begin(), windows.end(),
                                [&](const XWindows::Shown& shown) { return shown.window == message; });
        },
        [&] { return program.Runs(); }));
    const std::vector<XWindows::Shown> left = x.Windows();
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [&](const XWindows::Shown& shown) {
        return shown.window == main && shown.title == "Velmora 8";
    })) << "the main window shows no family";
    x.Close(main);
    EXPECT_EQ(program.Wait(), 0);
}

// The start assistant, when it is on, does not stand in the way of a file named at start.
TEST(ProgramStart, ImportsTheCommandLinesGedcomFileWithTheStartAssistantOn) {
    const fs::path royal = GedcomTestFile("royal92.ged");
    ScratchFolder folder;
    WriteTestSettings(folder, "StartAssist=\"1\"");
    XWindows x;
    ASSERT_TRUE(x.IsOpen()) << "no display";
    Program program(folder, {royal.string()});
    ASSERT_TRUE(program.Started());
    bool assistant = false;
    std::set<Window> closed;
    const Window main =
        x.WaitFor([](const XWindows::Shown& shown) { return shown.title == "royal92 - Velmora 8"; },
                  [&](const XWindows::Shown& shown) {
                      assistant = assistant || IsStartAssistant(shown.title);
                      if ((IsImportReport(shown.title) || IsStartAssistant(shown.title)) &&
                          closed.insert(shown.window).second)
                          x.Close(shown.window);
                  },
                  [&] { return program.Runs(); });
    EXPECT_NE(main, 0u) << "no window with the family's name";
    EXPECT_FALSE(assistant) << "the start assistant was shown";
}

// A path named at start that is no readable GEDCOM file - a folder, nothing at all, an empty
// file - is reported in a message over the main window, which stays without a family; the
// program goes on and ends as usual.
TEST(ProgramStart, APathNamedAtStartThatIsNoGedcomFileIsReported) {
    ScratchFolder folder;
    WriteTestSettings(folder);
    fs::create_directories(folder / "dir.ged");
    folder.WriteFile("empty.ged", "");
    for (const std::string name : {"dir.ged", "missing.ged", "empty.ged"}) {
        SCOPED_TRACE(name);
        XWindows x;
        ASSERT_TRUE(x.IsOpen()) << "no display";
        Program program(folder, {(folder / name).string()});
        ASSERT_TRUE(program.Started());
        ExpectAMessageOverTheMainWindowWithoutFamily(x, program);
    }
}

// The last family reopened at start has a damaged database: a message over the main window, no
// family, and the file is the same byte for byte when the program has ended.
TEST(ProgramStart, ADamagedLastFamilyIsReportedAndLeftAsItWas) {
    ScratchFolder folder;
    const fs::path family = folder / "families" / "Berg";
    fs::create_directories(family);
    fs::copy_file(ProgramFolder() / "Databases" / "velmora_template.mdb", family / "Triborie.mdb");
    {
        const std::string bytes = ReadFileBytes(family / "Triborie.mdb");
        ASSERT_GT(bytes.size(), 8192u);
        // A copy that stopped halfway.
        fs::resize_file(family / "Triborie.mdb", bytes.size() / 2 / 4096 * 4096);
    }
    const std::string before = ReadFileBytes(family / "Triborie.mdb");
    WriteTestSettings(folder,
                      "StartAssist=\"0\" LoadLastFamily=\"1\" LastFamily=\"" + family.string() + "\"");
    XWindows x;
    ASSERT_TRUE(x.IsOpen()) << "no display";
    Program program(folder, {});
    ASSERT_TRUE(program.Started());
    ExpectAMessageOverTheMainWindowWithoutFamily(x, program);
    EXPECT_EQ(ReadFileBytes(family / "Triborie.mdb"), before);
    EXPECT_FALSE(fs::exists(family / "Info")) << "nothing was written into the family's folder";
}

} // namespace
