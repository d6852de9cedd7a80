// The program itself on a large family, driven as a user drives it: mouse and key input go
// through the X server into the program's own event loop (XTest), and every step is timed until
// the window is idle and drawn, and until the process's processor time has been quiet for
// 300 ms ("busy"), as a user with a processor meter sees it. Needs a display:
//     xvfb-run -a -s "-screen 0 1600x1200x24" ./build-bench/bin/LargeFamilyProgramBench [persons]
//
// The steps, in the order a user takes them:
//   1. the program started with a generated GEDCOM file of that many persons on its command line
//      (a process of its own, this program again) until the import log shows; the log closed
//      until the family is shown; the resident memory then and its peak; Save (Ctrl+S) through
//      the folder dialog, with the peak of the resident memory while saving;
//   2. a new process: the saved family opened from the recent list; one click on a row of the
//      person list; Ctrl+Home; Page Down steps; 30 notches of the mouse wheel; single notches, each
//      timed on its own until the list is drawn (the list is scrolled back after them); the generations
//      slider clicked from 5 to 15 generations, to its end and back; the person editor opened with
//      Return and closed with OK after one change; Save (Ctrl+S) with the date check's report,
//      which is closed with its OK button; the editor once more; Save As after a change with 15
//      generations shown until its folder picker is up; the family opened again from the recent
//      list.
// Where a step is not given as input (the ribbon page brought to front before a ribbon button is
// clicked, the folder typed into the folder dialog, the change typed into the editor) the window
// is set directly and the step's own input stays real.
//
// With --generated the family of step 2 is written directly in the program's database form
// (SyntheticFamily) instead of being imported, and step 1 is left out.
//
// With --keep=FOLDER the family saved in step 1 is copied to FOLDER (for benchmarks of its own,
// such as DocumentOpenCloseBench --family=FOLDER).
//
// The toolkit's overlay scrollbars are switched off (GTK_OVERLAY_SCROLLING=0) unless
// --overlay-scrolling is given: their indicator fades in and out over a second or more after
// each scroll and each move of the pointer, redrawing the pane sixty times a second, which would
// count as busy in every step that scrolls or moves the pointer.

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "app/CMainFrame.h"
#include "app/CRibbonBar.h"
#include "app/CRibbonStatusBar.h"
#include "app/CTriboraDoc.h"
#include "session/commands/CommandIds.h"
#include "session/commands/Sliders.h"
#include "session/family/CFamilySession.h"
#include "bench/support/PeakMemory.h"
#include "bench/support/SyntheticFamily.h"
#include "bench/support/SyntheticGedcom.h"
#include "bench/support/gui/ProgramDriver.h"
#include "editor/CPagePersonData.h"
#include "editor/CPersonData.h"
#include "gedcom/ui/GedcomLogDialog.h"
#include "platform/core/Utf8.h"
#include "platform/ui/CDlgMessageBig.h"
#include "views/core/panes/CPaneModel.h"
#include "views/core/tree/CFamilyTree.h"
#include "views/panes/CPersonListCtrl.h"
#include "views/panes/CPersonViewBase.h"
#include "views/tree/CTriboraTreeView.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

// The folder dialog is GTK's own; the driver answers it through GTK (declared here: the project
// installs no GTK development files).
extern "C" {
int gtk_file_chooser_set_current_folder(void* chooser, const char* folder);
void gtk_dialog_response(void* dialog, int response);
}

namespace fs = std::filesystem;
using BusyMeter::Clock;

namespace {

enum : int { kGtkResponseAccept = -3, kGtkResponseCancel = -6 };

// --- Figures ------------------------------------------------------------------------------------

// The figures of a run, in the order they were taken, written as "name<TAB>value" lines (the
// child process hands its figures to the parent this way).
class CFigures {
public:
    void Step(const std::string& name, const StepTime& step) {
        if (!step.ok) {
            Add(name, "did not end");
            return;
        }
        char text[160];
        std::snprintf(text, sizeof text, "%8.1f ms drawn, %8.1f ms busy, processor %8.1f ms", step.drawnMs,
                      step.busyMs, step.cpuMs);
        Add(name, text);
        std::fprintf(stderr, "(%s: from %.6f to %.6f s)\n", name.c_str(), step.fromSeconds, step.toSeconds);
    }
    void Memory(const std::string& name) {
        char text[120];
        std::snprintf(text, sizeof text, "%6.0f MiB now, %6.0f MiB peak (%4.0f MB)", CurrentMemoryMiB(),
                      PeakMemoryMiB(), PeakMemoryMiB() * 1.048576);
        Add(name, text);
    }
    void Add(const std::string& name, const std::string& value) {
        m_lines.emplace_back(name, value);
        std::fprintf(stderr, "(%s: %s)\n", name.c_str(), value.c_str());
    }
    void Write(std::FILE* out) const {
        for (const auto& [name, value] : m_lines)
            std::fprintf(out, "%-44s %s\n", name.c_str(), value.c_str());
    }
    void WriteFile(const fs::path& path) const {
        std::ofstream out(path);
        for (const auto& [name, value] : m_lines)
            out << name << '\t' << value << '\n';
    }
    void ReadFile(const fs::path& path) {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            const auto tab = line.find('\t');
            if (tab != std::string::npos)
                m_lines.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> m_lines;
};

// --- What the driver asks the program (main thread only) ----------------------------------------

CMainFrame* Frame() {
    return dynamic_cast<CMainFrame*>(wxTheApp->GetTopWindow());
}

CFamilySession* Session() {
    CTriboraDoc* document = static_cast<CTriboraApp*>(wxTheApp)->GetDocument();
    return document ? &document->GetSession() : nullptr;
}

CPersonViewBase* PersonPane() {
    CMainFrame* frame = Frame();
    return frame ? dynamic_cast<CPersonViewBase*>(frame->GetPaneWindow(CMainFrame::kPersonPaneId)) : nullptr;
}

// A family is open and shown in the person list.
bool FamilyShown() {
    CFamilySession* session = Session();
    CPersonViewBase* pane = PersonPane();
    return session && session->GetFamily() && !session->IsOpening() && pane &&
           pane->GetModel().RowCount() > 0;
}

bool AnyDialogShown() {
    return !RunningModalDialogs().empty();
}

// The middle of the list's row on the screen.
wxPoint RowPoint(long row) {
    CPersonListCtrl* list = PersonPane()->GetList();
    wxRect rect;
    list->GetItemRect(row, rect);
    return CProgramDriver::ScreenPoint(list, rect);
}

// The middle of a window on the screen.
wxPoint WindowPoint(wxWindow* window) {
    return CProgramDriver::ScreenPoint(window, wxRect(wxPoint(0, 0), window->GetClientSize()));
}

// Where a click on the generations slider puts it at position (GTK moves the slider's middle to
// the click): the trough less half a slider at each end is the range.
wxPoint SliderPoint(int position) {
    wxSlider* slider = Frame()->GetRibbonStatusBar()->GetGenerationsSlider()->GetSlider();
    const wxSize size = slider->GetClientSize();
    const int min = slider->GetMin(), max = slider->GetMax();
    // GTK's slider of the default theme is as long as the scale is high, at most 30 pixels.
    const int knob = std::min(30, size.y);
    const double share = max > min ? static_cast<double>(position - min) / (max - min) : 0.0;
    const int x = knob / 2 + static_cast<int>(share * (size.x - knob) + 0.5);
    return slider->ClientToScreen(wxPoint(x, size.y / 2));
}

// --- Steps shared by both processes -------------------------------------------------------------

// Where the button id of the innermost running dialog of that class is on the screen.
template <typename Dialog> wxPoint DialogButtonPoint(CProgramDriver& driver, int id) {
    return driver.RunOnMain([id] {
        Dialog* dialog = FindModalDialog<Dialog>();
        wxWindow* button = dialog ? dialog->FindWindow(id) : nullptr;
        return button ? WindowPoint(button) : wxDefaultPosition;
    });
}

StepTime Click(CProgramDriver& driver, wxPoint point, std::function<bool()> ready) {
    if (point == wxDefaultPosition)
        return StepTime{};
    driver.Input().MoveTo(point.x, point.y);
    return driver.Measure([](CXTestInput& input) { input.Click(); }, std::move(ready));
}

// Where a ribbon button of the command is on the screen, once the ribbon's page that holds it is
// in front (brought there directly).
wxPoint RibbonButtonPoint(CProgramDriver& driver, int command) {
    const wxPoint button = driver.RunOnMain([command] {
        CRibbonButtonBar* bar = Frame()->GetRibbon()->FindButtonBar(command);
        if (!bar)
            return wxDefaultPosition;
        for (wxWindow* parent = bar->GetParent(); parent; parent = parent->GetParent())
            if (auto* page = dynamic_cast<wxRibbonPage*>(parent)) {
                Frame()->GetRibbon()->SetActivePage(page);
                break;
            }
        bar->GetParent()->Update();
        return CProgramDriver::ScreenPoint(bar, bar->GetItemRect(command));
    });
    driver.WaitQuiet();
    return button;
}

// Opens the first family of the recent list: the list's ribbon button clicked, and its first
// entry taken with the keys Down and Return (timed from Return until the family is shown).
StepTime OpenFromRecentList(CProgramDriver& driver) {
    const wxPoint button = RibbonButtonPoint(driver, Cmd::RecentFamilies);
    if (button == wxDefaultPosition)
        return StepTime{};
    driver.Input().MoveTo(button.x, button.y);
    driver.Input().Click();
    // The menu comes up and takes the keys.
    driver.WaitQuiet();
    driver.Input().Key(XK_Down);
    driver.WaitQuiet();
    return driver.Measure([](CXTestInput& input) { input.Key(XK_Return); },
                          [] { return FamilyShown() && !AnyDialogShown(); });
}

// --- Step 1: the start with a GEDCOM file (the child process) -----------------------------------

void ImportStart(CProgramDriver& driver, Clock::time_point started, const fs::path& saveFolder,
                 CFigures& figures) {
    // From the process's start until the log is up and drawn.
    figures.Step("start with the GEDCOM file until the import log shows", driver.Await(started, 0, [] {
        return FindModalDialog<GEDCOMParser::GedcomLogDialog>() != nullptr;
    }));
    figures.Memory("memory when the import log shows");

    // The log closed: the family is set up (links, date check, numbering) and shown.
    const auto afterLog = [] {
        return FindModalDialog<CDlgMessageBig>() != nullptr || (FamilyShown() && !AnyDialogShown());
    };
    figures.Step("import log closed until the family is shown",
                 Click(driver, DialogButtonPoint<GEDCOMParser::GedcomLogDialog>(driver, wxID_OK), afterLog));
    if (driver.RunOnMain([] { return FindModalDialog<CDlgMessageBig>() != nullptr; }))
        figures.Step("date check report of the import closed",
                     Click(driver, DialogButtonPoint<CDlgMessageBig>(driver, wxID_OK),
                           [] { return FamilyShown() && !AnyDialogShown(); }));
    figures.Memory("memory after the import");

    // Save: a family of an import goes through Save As and its folder dialog.
    ResetPeakMemory();
    const StepTime dialog = driver.Measure([](CXTestInput& input) { input.Key(XK_s, true); },
                                           [] { return FindModalDialog<wxDirDialog>() != nullptr; });
    if (!dialog.ok) {
        figures.Add("save of the import", "no folder dialog");
        return;
    }
    // The folder is chosen in the dialog (set directly), then the dialog is accepted.
    fs::create_directories(saveFolder);
    driver.RunOnMain([saveFolder] {
        gtk_file_chooser_set_current_folder(FindModalDialog<wxDirDialog>()->GetHandle(), saveFolder.c_str());
        return 0;
    });
    driver.WaitQuiet();
    const StepTime save = driver.Measure(
        [&driver](CXTestInput&) {
            driver.RunOnMain([] {
                gtk_dialog_response(FindModalDialog<wxDirDialog>()->GetHandle(), kGtkResponseAccept);
                return 0;
            });
        },
        [] {
            CFamilySession* session = Session();
            return session && !session->IsTemporaryFamily() && !session->IsModified() && !AnyDialogShown();
        });
    figures.Step("save of the import (folder chosen until saved)", save);
    const std::string savedInto = driver.RunOnMain([] { return ToUtf8(Session()->GetFamilyFolder()); });
    if (fs::path(savedInto).lexically_normal() != saveFolder.lexically_normal())
        figures.Add("save of the import", "saved into " + savedInto + " instead");
    figures.Memory("memory while saving the import");
}

// --- Step 2: the saved family ----------------------------------------------------------------------

// Ten single notches of the wheel down over the list, each on its own and timed until the list is
// drawn and the program quiet: the median and the slowest of the ten, and the median processor
// time. The list is scrolled back afterwards (untimed), so that the steps after it find the top
// row they found before.
void SingleNotches(CProgramDriver& driver, CFigures& figures, long topBefore) {
    const int notches = 10;
    std::vector<double> drawn, cpu;
    for (int notch = 0; notch < notches; ++notch) {
        const StepTime step = driver.Measure([](CXTestInput& input) { input.Wheel(1, true); });
        if (!step.ok) {
            figures.Add("mouse wheel, single notches", "did not end");
            return;
        }
        drawn.push_back(step.drawnMs);
        cpu.push_back(step.cpuMs);
        std::fprintf(stderr, "(mouse wheel, notch %d: from %.6f to %.6f s)\n", notch + 1, step.fromSeconds,
                     step.toSeconds);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t half = values.size() / 2;
        return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
    };
    char text[160];
    std::snprintf(text, sizeof text, "%8.1f ms drawn, slowest %.1f ms, processor %.1f ms", median(drawn),
                  *std::max_element(drawn.begin(), drawn.end()), median(cpu));
    figures.Add("mouse wheel, one notch (median of ten)", text);
    const long topNotched = driver.RunOnMain([] { return PersonPane()->GetList()->GetTopItem(); });
    driver.Input().Wheel(notches, false);
    driver.WaitQuiet();
    const long topBack = driver.RunOnMain([] { return PersonPane()->GetList()->GetTopItem(); });
    std::string rows = "top row " + std::to_string(topBefore) + " to " + std::to_string(topNotched);
    if (topBack != topBefore)
        rows += ", back to " + std::to_string(topBack) + " instead of " + std::to_string(topBefore);
    figures.Add("mouse wheel, one notch", rows);
}

void FamilySteps(CProgramDriver& driver, CFigures& figures) {
    driver.RunOnMain([] {
        Frame()->SetSize(0, 0, 1280, 900);
        return 0;
    });
    driver.WaitQuiet();
    figures.Memory("memory before a family is opened");
    ResetPeakMemory();
    figures.Step("family opened from the recent list", OpenFromRecentList(driver));
    figures.Memory("memory with the family open");
    const auto counts = driver.RunOnMain([] {
        const int rows = PersonPane()->GetModel().RowCount();
        auto* tree = dynamic_cast<CTriboraTreeView*>(
            static_cast<CTriboraApp*>(wxTheApp)->GetDocument()->GetFirstView());
        const std::size_t boxes = tree ? tree->GetTree().GetObjects().size() : 0;
        return std::make_pair(rows, boxes);
    });
    figures.Add("list rows, tree boxes", std::to_string(counts.first) + ", " + std::to_string(counts.second));

    // A click on a row a few below the top of the list.
    const auto [row, point] = driver.RunOnMain([] {
        CPersonListCtrl* list = PersonPane()->GetList();
        const long target = list->GetTopItem() + 5;
        return std::make_pair(target, RowPoint(target));
    });
    figures.Step("click on a row of the person list", Click(driver, point, {}));
    const long selected = driver.RunOnMain([] { return PersonPane()->GetList()->GetSelectedRow(); });
    if (selected != row)
        figures.Add("click on a row of the person list",
                    "selected row " + std::to_string(selected) + " instead of " + std::to_string(row));

    figures.Step("Ctrl+Home in the list",
                 driver.Measure([](CXTestInput& input) { input.Key(XK_Home, true); }));
    // Page Down, ten times (each moves the selection a page on).
    double total = 0, slowest = 0, busiest = 0, cpu = 0;
    const int pages = 10;
    for (int page = 0; page < pages; ++page) {
        const StepTime step = driver.Measure([](CXTestInput& input) { input.Key(XK_Next); });
        total += step.drawnMs;
        slowest = std::max(slowest, step.drawnMs);
        busiest = std::max(busiest, step.busyMs);
        cpu += step.cpuMs;
    }
    char text[160];
    std::snprintf(text, sizeof text,
                  "%8.1f ms drawn, slowest %.1f ms, busy at most %.1f ms, processor %.1f ms", total / pages,
                  slowest, busiest, cpu / pages);
    figures.Add("Page Down (average of ten)", text);
    const long afterPages = driver.RunOnMain([] { return PersonPane()->GetList()->GetSelectedRow(); });
    figures.Add("Page Down", "selected row " + std::to_string(afterPages));

    // The wheel over the list.
    const wxPoint middle = driver.RunOnMain([] { return WindowPoint(PersonPane()->GetList()); });
    driver.Input().MoveTo(middle.x, middle.y);
    const long topBefore = driver.RunOnMain([] { return PersonPane()->GetList()->GetTopItem(); });
    figures.Step("mouse wheel, 30 notches",
                 driver.Measure([](CXTestInput& input) { input.Wheel(30, true); }));
    // Three lines a notch (fewer at the end of the list).
    const long topAfter = driver.RunOnMain([] { return PersonPane()->GetList()->GetTopItem(); });
    figures.Add("mouse wheel", "top row " + std::to_string(topBefore) + " to " + std::to_string(topAfter));
    SingleNotches(driver, figures, topAfter);

    // The generations slider (each of its positions shows two generations more): to 5 generations
    // first (untimed), then clicked to 15, to its end and back to 5.
    const auto slider = [&driver](int position) {
        const wxPoint point = driver.RunOnMain([position] { return SliderPoint(position); });
        return Click(driver, point, {});
    };
    const auto shown = [&driver] {
        const int position = driver.RunOnMain(
            [] { return Frame()->GetRibbonStatusBar()->GetGenerationsSlider()->GetPosition(); });
        return std::to_string(2 * position + 1);
    };
    const int sliderMax = driver.RunOnMain(
        [] { return Frame()->GetRibbonStatusBar()->GetGenerationsSlider()->GetState().max; });
    slider(Sliders::GenerationsToPosition(5));
    const std::string from = shown();
    const StepTime to15 = slider(Sliders::GenerationsToPosition(15));
    figures.Step("generations slider " + from + " -> " + shown(), to15);
    figures.Step("generations slider to its end", slider(sliderMax));
    figures.Add("generations slider at", shown() + " generations");
    figures.Step("generations slider back to " + from, slider(Sliders::GenerationsToPosition(5)));

    // The person editor: a row clicked (untimed), then Return.
    const wxPoint rowPoint = driver.RunOnMain([] {
        CPersonListCtrl* list = PersonPane()->GetList();
        return RowPoint(list->GetTopItem() + 3);
    });
    Click(driver, rowPoint, {});
    figures.Step("person editor opened (Return in the list)",
                 driver.Measure([](CXTestInput& input) { input.Key(XK_Return); },
                                [] { return FindModalDialog<CPersonData>() != nullptr; }));
    // One change typed in (set directly), then OK clicked.
    const wxPoint ok = driver.RunOnMain([] {
        CPersonData* sheet = FindModalDialog<CPersonData>();
        if (!sheet)
            return wxDefaultPosition;
        if (auto* names = dynamic_cast<CPagePersonData*>(sheet->GetPage(0)))
            names->GetGivenNames()->SetValue(names->GetGivenNames()->GetValue() + " Maria");
        wxWindow* button = sheet->FindWindow(wxID_OK);
        return button ? WindowPoint(button) : wxDefaultPosition;
    });
    figures.Step("person editor closed with OK after one change",
                 Click(driver, ok, [] { return !AnyDialogShown(); }));
    if (!driver.RunOnMain([] { return Session()->IsModified(); }))
        figures.Add("person editor", "the change did not arrive");

    // Save with Ctrl+S: the date check and its report, then the write.
    ResetPeakMemory();
    const StepTime check = driver.Measure([](CXTestInput& input) { input.Key(XK_s, true); },
                                          [] {
                                              return FindModalDialog<CDlgMessageBig>() != nullptr ||
                                                     (!Session()->IsModified() && !AnyDialogShown());
                                          });
    const bool report = driver.RunOnMain([] { return FindModalDialog<CDlgMessageBig>() != nullptr; });
    figures.Step(report ? "save: Ctrl+S until the date check's report shows"
                        : "save: Ctrl+S until saved (no report)",
                 check);
    if (report)
        figures.Step("save: report closed until saved",
                     Click(driver, DialogButtonPoint<CDlgMessageBig>(driver, wxID_OK),
                           [] { return !Session()->IsModified() && !AnyDialogShown(); }));
    if (driver.RunOnMain([] { return Session()->IsModified(); }))
        figures.Add("save", "the change was not saved");
    figures.Memory("memory while saving one change");

    // The editor once more: the family's look-ups that its first opening made are there now.
    Click(driver, rowPoint, {});
    figures.Step("person editor opened again",
                 driver.Measure([](CXTestInput& input) { input.Key(XK_Return); },
                                [] { return FindModalDialog<CPersonData>() != nullptr; }));
    figures.Step(
        "person editor closed with Cancel",
        Click(driver, DialogButtonPoint<CPersonData>(driver, wxID_CANCEL), [] { return !AnyDialogShown(); }));

    // Fifteen generations shown and one change (untimed), then Save As from its ribbon button
    // until its folder picker is up: what runs before the picker is all the user waits for. The
    // picker is cancelled, and the change is forgotten so that nothing asks about it later.
    slider(Sliders::GenerationsToPosition(15));
    Click(driver, rowPoint, {});
    driver.Measure([](CXTestInput& input) { input.Key(XK_Return); },
                   [] { return FindModalDialog<CPersonData>() != nullptr; });
    Click(driver, driver.RunOnMain([] {
        CPersonData* sheet = FindModalDialog<CPersonData>();
        if (!sheet)
            return wxDefaultPosition;
        if (auto* names = dynamic_cast<CPagePersonData*>(sheet->GetPage(0)))
            names->GetGivenNames()->SetValue(names->GetGivenNames()->GetValue() + " Anna");
        return WindowPoint(sheet->FindWindow(wxID_OK));
    }),
          [] { return !AnyDialogShown(); });
    figures.Step("Save As after a change, " + shown() + " generations shown, until its folder picker is up",
                 Click(driver, RibbonButtonPoint(driver, Cmd::FileSaveAs),
                       [] { return FindModalDialog<wxDirDialog>() != nullptr; }));
    driver.RunOnMain([] {
        if (wxDirDialog* chooser = FindModalDialog<wxDirDialog>())
            gtk_dialog_response(chooser->GetHandle(), kGtkResponseCancel);
        return 0;
    });
    driver.WaitQuiet();
    // The change is saved (untimed, without the date check and its report), so that the family
    // opens again without a question.
    driver.RunOnMain([] {
        const int verifyDates = Session()->GetOptions().m_bVerifyDates;
        const auto verify = [](int value) {
            Session()->ChangeOptions([value](CTriboraOptions& options) { options.m_bVerifyDates = value; });
        };
        verify(0);
        const bool saved = Session()->Save() == CFamilySession::ESaveResult::Saved;
        verify(verifyDates);
        return saved;
    });
    driver.WaitQuiet();

    // The family opened again from the recent list.
    ResetPeakMemory();
    figures.Step("family opened again from the recent list", OpenFromRecentList(driver));
    figures.Memory("memory after opening it again");
}

// --- Processes ------------------------------------------------------------------------------------

void WriteSettings(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream settings(folder / "Velmora_Settings.xml");
    settings << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<Document><Settings StartAssist=\"0\" LoadLastFamily=\"0\"/></Document>\n";
}

// Runs the program in this process with the arguments, driven by script.
int RunProgram(std::vector<std::string> arguments, std::function<void(CProgramDriver&)> script) {
    auto* app = new CDrivenApp(std::move(script));
    wxApp::SetInstance(app);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    const int result = wxEntry(argc, argv.data());
    return result;
}

// The child of step 1: arguments --child FILE SAVE-FOLDER FIGURES START-NANOSECONDS.
int ChildMain(char** argv) {
    const std::string file = argv[2];
    const fs::path saveFolder = argv[3];
    const fs::path figuresFile = argv[4];
    const Clock::time_point started{Clock::duration(std::strtoll(argv[5], nullptr, 10))};
    CFigures figures;
    return RunProgram({argv[0], file}, [&](CProgramDriver& driver) {
        ImportStart(driver, started, saveFolder, figures);
        figures.WriteFile(figuresFile);
    });
}

// The machine's load averages of 1, 5 and 15 minutes.
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

int SpawnChild(const std::string& self, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{self};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 6 && std::strcmp(argv[1], "--child") == 0)
        return ChildMain(argv);
    int persons = 100000;
    bool generated = false;
    bool overlayScrolling = false;
    fs::path keep;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--keep=", 7) == 0)
            keep = argv[i] + 7;
        else if (std::strcmp(argv[i], "--generated") == 0)
            generated = true;
        else if (std::strcmp(argv[i], "--overlay-scrolling") == 0)
            overlayScrolling = true;
        else
            persons = std::max(1, std::atoi(argv[i]));
    }
    if (!overlayScrolling)
        ::setenv("GTK_OVERLAY_SCROLLING", "0", 1);
    // A connection held from here to the end: an X server that its last client leaves resets,
    // and the program started after the import's process could meet it in the middle of that.
    struct HeldDisplay {
        Display* display = XOpenDisplay(nullptr);
        ~HeldDisplay() {
            if (display)
                XCloseDisplay(display);
        }
    } const heldDisplay;
    const std::string loadBefore = LoadAverage();

    CBenchFolder folder;
    const fs::path settings = folder.Path() / "settings";
    const fs::path documents = folder.Path() / "documents";
    const fs::path family = documents / "Large";
    WriteSettings(settings);
    fs::create_directories(documents);
    ::setenv("VELMORA_SETTINGS_DIR", settings.c_str(), 1);
    ::setenv("VELMORA_DOCUMENTS_DIR", documents.c_str(), 1);
    ::setenv("VELMORA_NO_SPLASH", "1", 1);
    // GTK's settings (the folder dialog writes some) stay in the process.
    ::setenv("GSETTINGS_BACKEND", "memory", 1);

    CFigures figures;
    if (generated) {
        fs::create_directories(family / "Info");
        fs::create_directories(family / "Media");
        SyntheticFamilyOptions options;
        options.persons = persons;
        options.records = true;
        if (!WriteSyntheticFamily(family / "Triborie.mdb", options)) {
            std::fprintf(stderr, "cannot write the family of %d persons\n", persons);
            return 1;
        }
        // The recent list of the settings file names the family.
        std::ofstream out(settings / "Velmora_Settings.xml");
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<Document><Settings StartAssist=\"0\" LoadLastFamily=\"0\"/><State><RecentFileList><File1>"
            << family.string() << "</File1></RecentFileList></State></Document>\n";
    } else {
        const fs::path gedcom = folder.Path() / "big.ged";
        {
            const std::string bytes = MakeSyntheticGedcom(persons);
            std::ofstream out(gedcom, std::ios::binary);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            char text[80];
            std::snprintf(text, sizeof text, "%d persons, %.1f MB", persons, bytes.size() / 1e6);
            figures.Add("GEDCOM file", text);
        }
        const fs::path childFigures = folder.Path() / "child-figures.txt";
        const Clock::time_point spawned = Clock::now();
        const int child =
            SpawnChild(argv[0], {"--child", gedcom.string(), family.string(), childFigures.string(),
                                 std::to_string(spawned.time_since_epoch().count())});
        figures.ReadFile(childFigures);
        if (child != 0)
            figures.Add("start with the GEDCOM file", "the process ended with " + std::to_string(child));
        if (!keep.empty()) {
            std::error_code error;
            fs::copy(family, keep, fs::copy_options::recursive, error);
            if (error)
                figures.Add("kept family", error.message());
        }
    }

    const int result = RunProgram({argv[0]}, [&](CProgramDriver& driver) {
        FamilySteps(driver, figures);
        std::printf("persons %d (%s), %s scrollbars, load %s before, %s after\n", persons,
                    generated ? "generated family" : "imported from a generated GEDCOM file",
                    overlayScrolling ? "overlay" : "plain", loadBefore.c_str(), LoadAverage().c_str());
        figures.Write(stdout);
        std::fflush(stdout);
    });
    return result;
}
