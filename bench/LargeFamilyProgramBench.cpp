// The program itself on a large family: the application starts as from the desktop (settings
// and documents in a scratch folder, no splash, no start assistant), a generated family of
// 100,000 persons (or the count given as the first argument) is opened from the recent list, and
// what the user waits for is timed: the family opened until the tree and the person list are
// shown, the list scrolled a page at a time, the generations slider moved, the person editor
// opened, one change saved right away and another once the date check is known, the folder picker
// of Save As after a change with fifteen generations shown; and the resident memory with the family
// open. Needs a display (xvfb-run). Prints figures only.

#include <wx/app.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/slider.h>

#include "app/CMainFrame.h"
#include "app/CRibbonStatusBar.h"
#include "app/CTriboraApp.h"
#include "app/CTriboraDoc.h"
#include "app/commands/CommandIds.h"
#include "bench/support/SyntheticFamily.h"
#include "editor/CPagePersonData.h"
#include "editor/CPersonData.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "views/core/panes/CPaneModel.h"
#include "views/core/tree/CFamilyTree.h"
#include "views/panes/CPersonListCtrl.h"
#include "views/panes/CPersonViewBase.h"
#include "views/tree/CTriboraTreeView.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The processor time of this thread in milliseconds: on a loaded machine the wall time of a step
// also holds the time others took the processor.
double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// The processor time of the whole process in milliseconds, its helper threads included.
double ProcessCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// The resident memory of the process now, in MiB.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// Everything the toolkit has to do now, painting included.
void Settle(wxWindow* window) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    window->Update();
    wxTheApp->ProcessPendingEvents();
}

void Command(CMainFrame* frame, int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame);
    frame->ProcessWindowEvent(command);
}

// Times a person editor from its command until it is up, then lets act end it. Any other
// dialog (the date check's report at the save) is answered at once and written down.
class EditorTimer : public wxModalDialogHook {
public:
    explicit EditorTimer(std::function<void(CPersonData&)> act) : m_act(std::move(act)) { Register(); }
    ~EditorTimer() override { Unregister(); }
    Clock::time_point start;
    double shownMs = -1;
    // When set, the date check's report is shown and drawn before it is answered.
    bool showReport = false;
    double reportMs = -1, reportResidentMiB = 0;
    // When set, the time until another dialog (the folder picker of Save As) comes up.
    bool timeDialog = false;
    Clock::time_point dialogStart;
    double dialogMs = -1;

protected:
    int Enter(wxDialog* dialog) override {
        auto* sheet = dynamic_cast<CPersonData*>(dialog);
        if (!sheet && showReport) {
            const Clock::time_point entered = Clock::now();
            dialog->CallAfter([this, dialog, entered] {
                dialog->Update();
                reportMs = Milliseconds(entered);
                reportResidentMiB = ResidentMiB();
                dialog->EndModal(wxID_OK);
            });
            return wxID_NONE;
        }
        if (!sheet) {
            if (timeDialog)
                dialogMs = Milliseconds(dialogStart);
            std::fprintf(stderr, "(answered the dialog \"%s\")\n", dialog->GetTitle().utf8_str().data());
            return wxID_CANCEL;
        }
        dialog->CallAfter([this, sheet] {
            sheet->Update();
            shownMs = Milliseconds(start);
            m_act(*sheet);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(CPersonData&)> m_act;
};

struct Figures {
    double openMs = 0, scrollMs = 0, scrollMaxMs = 0, sliderMs = 0, sliderMaxMs = 0, sliderJumpMs = 0,
           sliderJumpCpuMs = 0, sliderMaxCpuMs = 0, editorMs = 0, saveMs = 0, saveCpuMs = 0, secondSaveMs = 0,
           secondSaveCpuMs = 0, reportMs = 0, saveAsDialogMs = 0, saveAsDialogCpuMs = 0,
           reportMiB = 0, residentMiB = 0;
    int rows = 0, boxes = 0;
};

bool Run(CMainFrame* frame, const fs::path& family, Figures& figures) {
    EditorTimer timer([](CPersonData& sheet) {
        auto* names = dynamic_cast<CPagePersonData*>(sheet.GetPage(0));
        if (names)
            names->GetGivenNames()->SetValue(names->GetGivenNames()->GetValue() + " Maria");
        sheet.PressOK();
    });
    frame->SetSize(1280, 900);
    frame->AddToRecentFamilies(family.wstring());
    Settle(frame);

    // Open: from the recent list until the tree and the list are drawn.
    auto start = Clock::now();
    Command(frame, Cmd::RecentFamilyFirst);
    Settle(frame);
    figures.openMs = Milliseconds(start);
    std::fprintf(stderr, "(opened)\n");
    CTriboraDoc* document = GetTriboraDoc();
    if (!document || !document->GetSession().GetFamily()) {
        std::fprintf(stderr, "the family did not open\n");
        return false;
    }
    auto* pane = dynamic_cast<CPersonViewBase*>(frame->GetPaneWindow(CMainFrame::kPersonPaneId));
    auto* tree = dynamic_cast<CTriboraTreeView*>(document->GetFirstView());
    figures.rows = pane ? pane->GetModel().RowCount() : 0;
    figures.boxes = tree ? static_cast<int>(tree->GetTree().GetObjects().size()) : 0;
    figures.residentMiB = ResidentMiB();

    // The list scrolled a page at a time, from the top to the end in twenty steps.
    if (pane && figures.rows > 0) {
        CPersonListCtrl* list = pane->GetList();
        const int steps = 20;
        double total = 0;
        for (int step = 1; step <= steps; ++step) {
            start = Clock::now();
            list->EnsureVisible(static_cast<long>(figures.rows - 1) * step / steps);
            list->Update();
            const double ms = Milliseconds(start);
            total += ms;
            figures.scrollMaxMs = std::max(figures.scrollMaxMs, ms);
        }
        figures.scrollMs = total / steps;
    }

    // The generations slider from where it stands straight to its end (the largest tree, none
    // of its texts measured before), back, then through every position and back.
    CStatusSlider* slider = frame->GetRibbonStatusBar()->GetGenerationsSlider();
    const Sliders::SliderState state = slider->GetState();
    const auto moveSlider = [&](int position, double* cpuMs = nullptr) {
        const double cpuFrom = ThreadCpuMs();
        const auto from = Clock::now();
        slider->GetSlider()->SetValue(position);
        Command(frame, Cmd::GenerationsSlider);
        Settle(frame);
        const double ms = Milliseconds(from);
        const double cpu = ThreadCpuMs() - cpuFrom;
        if (cpuMs)
            *cpuMs = cpu;
        std::fprintf(stderr, "(slider at %d: %zu boxes, %.1f ms, processor %.1f ms, %.0f MiB, from %.6f s)\n",
                     position, tree ? tree->GetTree().GetObjects().size() : 0, ms, cpu, ResidentMiB(),
                     std::chrono::duration<double>(from.time_since_epoch()).count());
        return ms;
    };
    figures.sliderJumpMs = moveSlider(state.max, &figures.sliderJumpCpuMs);
    moveSlider(state.position);
    std::vector<int> positions;
    for (int position = state.min; position <= state.max; ++position)
        positions.push_back(position);
    positions.push_back(state.position);
    double total = 0;
    for (int position : positions) {
        double cpu = 0;
        const double ms = moveSlider(position, &cpu);
        total += ms;
        figures.sliderMaxMs = std::max(figures.sliderMaxMs, ms);
        figures.sliderMaxCpuMs = std::max(figures.sliderMaxCpuMs, cpu);
    }
    figures.sliderMs = total / static_cast<double>(positions.size());

    // The editor on the selected person, with one change, then saved.
    timer.start = Clock::now();
    Command(frame, Cmd::PersonData);
    figures.editorMs = timer.shownMs;
    Settle(frame);
    if (!document->GetSession().IsModified())
        std::fprintf(stderr, "the editor changed nothing\n");
    double cpuFrom = ProcessCpuMs();
    start = Clock::now();
    Command(frame, Cmd::FileSave);
    Settle(frame);
    figures.saveMs = Milliseconds(start);
    figures.saveCpuMs = ProcessCpuMs() - cpuFrom;
    if (document->GetSession().IsModified())
        std::fprintf(stderr, "the change was not saved\n");

    // A second change saved: the date check of the family is known from the first save (as
    // it is once the program had a few idle seconds to check ahead), so this is what any later
    // save costs.
    Command(frame, Cmd::PersonData);
    Settle(frame);
    cpuFrom = ProcessCpuMs();
    start = Clock::now();
    Command(frame, Cmd::FileSave);
    Settle(frame);
    figures.secondSaveMs = Milliseconds(start);
    figures.secondSaveCpuMs = ProcessCpuMs() - cpuFrom;
    if (document->GetSession().IsModified())
        std::fprintf(stderr, "the second change was not saved\n");

    // The date check's report of the whole family shown (it lists every conflict found).
    timer.showReport = true;
    const double before = ResidentMiB();
    document->GetSession().VerifyFamilyDates(nullptr, false);
    figures.reportMs = timer.reportMs;
    figures.reportMiB = timer.reportResidentMiB - before;
    timer.showReport = false;

    // Fifteen generations shown, one change, then Save As until its folder picker is up: what
    // runs before the picker is all the user waits for.
    slider->GetSlider()->SetValue(std::min(state.max, Sliders::GenerationsToPosition(15)));
    Command(frame, Cmd::GenerationsSlider);
    Settle(frame);
    Command(frame, Cmd::PersonData);
    Settle(frame);
    timer.timeDialog = true;
    cpuFrom = ProcessCpuMs();
    timer.dialogStart = Clock::now();
    Command(frame, Cmd::FileSaveAs);
    figures.saveAsDialogMs = timer.dialogMs;
    figures.saveAsDialogCpuMs = ProcessCpuMs() - cpuFrom;
    timer.timeDialog = false;
    // The change goes with the family: nothing asks about it at the end.
    document->GetSession().SetModifiedFlag(false);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int persons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    CBenchFolder folder;
    const fs::path family = folder.Path() / "documents" / "Large";
    fs::create_directories(family / "Info");
    fs::create_directories(family / "Media");
    fs::create_directories(folder.Path() / "settings");
    SyntheticFamilyOptions options;
    options.persons = persons;
    options.records = true;
    if (!WriteSyntheticFamily(family / "Triborie.mdb", options)) {
        std::fprintf(stderr, "cannot write the family of %d persons\n", persons);
        return 1;
    }
    {
        std::ofstream settings(folder.Path() / "settings" / "Velmora_Settings.xml");
        settings << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<Document><Settings StartAssist=\"0\" LoadLastFamily=\"0\"/></Document>\n";
    }
    ::setenv("VELMORA_SETTINGS_DIR", (folder.Path() / "settings").c_str(), 1);
    ::setenv("VELMORA_DOCUMENTS_DIR", (folder.Path() / "documents").c_str(), 1);
    ::setenv("VELMORA_NO_SPLASH", "1", 1);

    wxApp::SetInstance(new CTriboraApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    auto* app = static_cast<CTriboraApp*>(wxApp::GetInstance());
    int result = 1;
    if (app->CallOnInit()) {
        auto* frame = dynamic_cast<CMainFrame*>(app->GetTopWindow());
        Figures figures;
        if (frame && Run(frame, family, figures)) {
            std::printf("persons %d: list rows %d, tree boxes %d\n", persons, figures.rows, figures.boxes);
            std::printf("open to tree and list shown  %8.0f ms\n", figures.openMs);
            std::printf("list scrolled by a page      %8.1f ms (slowest %.1f)\n", figures.scrollMs,
                        figures.scrollMaxMs);
            std::printf("generations slider moved     %8.1f ms (slowest %.1f; most processor time %.1f)\n",
                        figures.sliderMs, figures.sliderMaxMs, figures.sliderMaxCpuMs);
            std::printf("slider jumped to its end     %8.1f ms (first time; processor time %.1f)\n",
                        figures.sliderJumpMs, figures.sliderJumpCpuMs);
            std::printf("person editor opened         %8.1f ms\n", figures.editorMs);
            std::printf("one change saved             %8.1f ms (right after the open; processor time %.1f)\n",
                        figures.saveMs, figures.saveCpuMs);
            std::printf("another change saved         %8.1f ms (date check known; processor time %.1f)\n",
                        figures.secondSaveMs, figures.secondSaveCpuMs);
            std::printf("date check report shown      %8.1f ms (memory %+.0f MiB)\n", figures.reportMs,
                        figures.reportMiB);
            std::printf("Save As picker shown         %8.1f ms (15 generations, after a change; processor time "
                        "%.1f)\n",
                        figures.saveAsDialogMs, figures.saveAsDialogCpuMs);
            std::printf("resident memory, family open %8.0f MiB\n", figures.residentMiB);
            result = 0;
        }
        if (frame)
            frame->Close(true);
        app->ProcessPendingEvents();
        app->ProcessIdle();
        app->OnExit();
    }
    wxEntryCleanup();
    return result;
}
