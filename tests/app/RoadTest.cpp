// The whole program as a user meets it, in one run: the application starts with empty settings
// and documents folders, the start assistant makes a new family, persons and their relatives are
// added through the person editor and the relative commands, the family is saved, the program
// ends and starts again, the family comes back from the recent list; royal92.ged is imported,
// searched, edited, saved under a new folder, exported and imported again; a report and a chart
// are previewed, printed into a PDF file and exported as pictures; at the last start the last
// family comes back with the window's layout. Every dialog is answered by the script below as a
// user would fill it (the dialog is shown and its own buttons are pressed); the native file
// choosers, which cannot be shown here, are answered without being shown. Pictures of the main
// steps go to road-screenshots/ beside the test program (or VELMORA_ROAD_SCREENSHOT_DIR).

#include <gtest/gtest.h>

#include <optional>

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "app/CFamilyNew.h"
#include "app/CMainFrame.h"
#include "app/CRibbonStatusBar.h"
#include "app/CTriboraApp.h"
#include "app/CTriboraDoc.h"
#include "session/commands/CommandIds.h"
#include "app/startup/CDlgStartAssistant.h"
#include "dialogs/attachments/CDialogMedias.h"
#include "dialogs/attachments/CDialogNotes.h"
#include "dialogs/attachments/CDialogSource.h"
#include "dialogs/attachments/CDialogWitnesses.h"
#include "dialogs/calendar/CCalendarDialogDlg.h"
#include "dialogs/lists/CDialogFamilyPair.h"
#include "editor/CPageBirth.h"
#include "editor/CPagePersonData.h"
#include "editor/CPersonData.h"
#include "gedcom/ui/GedcomExportDialog.h"
#include "gedcom/ui/GedcomImportDialog.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/Utf8.h"
#include "platform/ui/CDlgMessageBig.h"
#include "platform/ui/CMessageBoxEx.h"
#include "platform/ui/CRichEditViewDescription.h"
#include "reports/CReportViewWindow.h"
#include "reports/ReportExports.h"
#include "reports/ReportPrinting.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/support/TestData.h"
#include "tests/support/ScratchFolder.h"
#include "views/core/search/FindRequest.h"
#include "views/core/tree/CFamilyTree.h"
#include "views/panes/CPersonViewBase.h"
#include "views/search/CPersonList.h"
#include "views/tree/CTriboraTreeView.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// --- The dialogs, answered as a user answers them --------------------------------------------

// What the script does with one modal dialog: Show it and act on it once it is up, or Answer
// it at once (the native choosers, which show nothing here).
struct DialogStep {
    std::string what;
    std::function<bool(wxDialog*)> matches;
    // Runs while the dialog is shown; it ends the dialog through its own buttons.
    std::function<void(wxDialog*)> act;
    // For an answered step: prepares the dialog and gives the answer.
    std::function<int(wxDialog*)> answer;
};

class DialogScript : public wxModalDialogHook {
public:
    DialogScript() {
        Register();
        ++s_active;
    }
    ~DialogScript() override {
        --s_active;
        Unregister();
        for (const DialogStep& step : m_steps)
            ADD_FAILURE() << "the dialog \"" << step.what << "\" never came";
    }

    template <class Dialog> void Show(const std::string& what, std::function<void(Dialog&)> act) {
        m_steps.push_back({what,
                           [](wxDialog* dialog) { return dynamic_cast<Dialog*>(dialog) != nullptr; },
                           [act](wxDialog* dialog) { act(*dynamic_cast<Dialog*>(dialog)); },
                           {}});
    }
    template <class Dialog> void Answer(const std::string& what, std::function<int(Dialog&)> answer) {
        m_steps.push_back({what,
                           [](wxDialog* dialog) { return dynamic_cast<Dialog*>(dialog) != nullptr; },
                           {},
                           [answer](wxDialog* dialog) { return answer(*dynamic_cast<Dialog*>(dialog)); }});
    }
    // A message box answered with the button; the text it showed is kept.
    void AnswerMessage(const std::string& what, int button) {
        Show<CMessageBoxEx>(what, [this, button](CMessageBoxEx& box) {
            messages.push_back(box.GetText().ToStdString());
            Press(box, box.GetButton(button));
        });
    }
    // Any dialog of the type, shown and closed with its close box (the logs and reports at the end
    // of an import); its title is kept.
    template <class Dialog> void Close(const std::string& what) {
        Show<Dialog>(what, [this](Dialog& dialog) {
            titles.push_back(dialog.GetTitle().ToStdString());
            dialog.Close();
        });
    }
    void Ignore(std::function<bool(wxDialog*)> matches) { m_ignored.push_back(std::move(matches)); }

    bool Done() const { return m_steps.empty(); }

    // Presses a dialog's button as a click does.
    static void Press(wxDialog& dialog, wxWindow* button) {
        ASSERT_NE(button, nullptr) << "no such button in " << dialog.GetTitle();
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    std::vector<std::string> titles;
    std::vector<std::string> messages;
    // Scripts alive now; a dialog while none is fails the test (see UnexpectedDialogs).
    static inline int s_active = 0;

protected:
    int Enter(wxDialog* dialog) override {
        if (std::getenv("VELMORA_ROAD_TRACE"))
            std::fprintf(stderr, "dialog %s \"%s\" (%zu steps left)\n", typeid(*dialog).name(),
                         dialog->GetTitle().utf8_str().data(), m_steps.size());
        for (const auto& ignored : m_ignored)
            if (ignored(dialog))
                return wxID_NONE;
        if (m_steps.empty() || !m_steps.front().matches(dialog)) {
            ADD_FAILURE() << "an unexpected dialog came: " << typeid(*dialog).name() << " \""
                          << dialog->GetTitle() << "\""
                          << (m_steps.empty() ? std::string()
                                              : " instead of \"" + m_steps.front().what + "\"")
                          << Text(dialog);
            return wxID_CANCEL;
        }
        DialogStep step = std::move(m_steps.front());
        m_steps.pop_front();
        if (step.answer)
            return step.answer(dialog);
        // A dialog that the step leaves open is ended after a minute, so that nothing hangs.
        auto* guard = new wxTimer;
        guard->Bind(wxEVT_TIMER, [dialog, what = step.what](wxTimerEvent&) {
            ADD_FAILURE() << "the dialog \"" << what << "\" stayed open";
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        });
        guard->StartOnce(60000);
        m_guards.push_back(guard);
        dialog->CallAfter([dialog, act = step.act] { act(dialog); });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {
        if (!m_guards.empty()) {
            delete m_guards.back();
            m_guards.pop_back();
        }
    }

private:
    static std::string Text(wxDialog* dialog) {
        if (auto* box = dynamic_cast<CMessageBoxEx*>(dialog))
            return ": " + box->GetText().ToStdString();
        return {};
    }
    std::deque<DialogStep> m_steps;
    std::vector<std::function<bool(wxDialog*)>> m_ignored;
    std::vector<wxTimer*> m_guards;
};

// Any dialog while no script expects one fails the test and is cancelled, so nothing waits.
class UnexpectedDialogs : public wxModalDialogHook {
public:
    UnexpectedDialogs() { Register(); }
    ~UnexpectedDialogs() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override {
        if (DialogScript::s_active > 0)
            return wxID_NONE;
        auto* box = dynamic_cast<CMessageBoxEx*>(dialog);
        ADD_FAILURE() << "an unexpected dialog came: " << typeid(*dialog).name() << " \""
                      << dialog->GetTitle() << "\""
                      << (box ? ": " + box->GetText().ToStdString() : std::string());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// --- The program ----------------------------------------------------------------------------------

class RoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder / "settings");
        fs::create_directories(folder / "documents");
        fs::create_directories(folder / "tmp");
        ::setenv("VELMORA_SETTINGS_DIR", (folder / "settings").c_str(), 1);
        ::setenv("VELMORA_DOCUMENTS_DIR", (folder / "documents").c_str(), 1);
        ::setenv("VELMORA_NO_SPLASH", "1", 1);
        // The temporary families of imports go into the scratch folder; the caller's value comes
        // back at the end, so later tests in this process use their own temporary folder.
        if (const char* previous = std::getenv("TMPDIR"))
            previousTmp = previous;
        ::setenv("TMPDIR", (folder / "tmp").c_str(), 1);
        const char* pictures = std::getenv("VELMORA_ROAD_SCREENSHOT_DIR");
        shots = pictures ? fs::path(pictures) : fs::current_path() / "road-screenshots";
        fs::create_directories(shots);
        ::setenv("VELMORA_SCREENSHOT_DIR", shots.c_str(), 1);
        ::unsetenv("VELMORA_SCREENSHOT_SUFFIX");
    }
    void TearDown() override {
        if (app && app->m_pMainFrame)
            Exit();
        for (const char* name :
             {"VELMORA_SETTINGS_DIR", "VELMORA_DOCUMENTS_DIR", "VELMORA_NO_SPLASH", "VELMORA_SCREENSHOT_DIR"})
            ::unsetenv(name);
        if (previousTmp)
            ::setenv("TMPDIR", previousTmp->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    // The program starts as from the desktop: OnInit with the start assistant (when it is on).
    CMainFrame* Start() {
        app = static_cast<CTriboraApp*>(wxApp::GetInstance());
        EXPECT_TRUE(app->CallOnInit());
        auto* window = dynamic_cast<CMainFrame*>(app->GetTopWindow());
        EXPECT_NE(window, nullptr);
        frame = window;
        wxTheApp->ProcessPendingEvents();
        return window;
    }
    // The user closes the main window: the main loop ends with it, then the program.
    void Exit() {
        bool timedOut = false;
        wxTimer guard;
        guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            timedOut = true;
            app->ExitMainLoop();
        });
        guard.StartOnce(60000);
        frame->Close();
        app->OnRun();
        guard.Stop();
        EXPECT_FALSE(timedOut) << "the program did not end";
        EXPECT_TRUE(wxTopLevelWindows.empty());
        app->OnExit();
        app->m_pMainFrame = nullptr;
        frame = nullptr;
    }
    // A ribbon button, a menu item or a key of the main window.
    void Command(int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame);
        frame->ProcessWindowEvent(command);
        wxTheApp->ProcessPendingEvents();
    }
    void Picture(const std::string& name) {
        frame->Raise();
        frame->Refresh();
        frame->Update();
        EXPECT_TRUE(SaveScreenArea(frame, frame->GetScreenRect(), wxString(name))) << name;
    }

    CFamilySession& Session() { return app->GetDocument()->GetSession(); }
    CFamily* Family() { return Session().COpenFamily::GetFamily(); }
    CTriboraTreeView* Tree() { return dynamic_cast<CTriboraTreeView*>(app->GetDocument()->GetFirstView()); }
    CPersonViewBase* PersonPane() {
        return dynamic_cast<CPersonViewBase*>(frame->GetPaneWindow(CMainFrame::kPersonPaneId));
    }
    // The rows of the person list pane, each its shown columns joined by " | ".
    std::vector<std::string> PaneRows() {
        std::vector<std::string> rows;
        CPaneModel& model = PersonPane()->GetModel();
        for (int row = 0; row < model.RowCount(); ++row) {
            std::wstring text;
            for (std::size_t column = 0; column < model.Columns().size(); ++column)
                text += (column ? L" | " : L"") + model.CellText(row, static_cast<int>(column));
            rows.push_back(ToUtf8(text));
        }
        return rows;
    }
    // The full names of the persons in the boxes of the tree, once it is drawn.
    std::set<std::string> TreeBoxes() {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        frame->Update();
        std::set<std::string> names;
        CFamilyTree& tree = Tree()->GetTree();
        for (const auto& object : tree.GetObjects())
            if (object->HasPerson())
                names.insert(ToUtf8(Family()->GetPersonFullName(object->m_pPerson)));
        return names;
    }
    CPerson* PersonNamed(const std::wstring& given, const std::wstring& surname) {
        for (IFamilyObject* record : *Session().COpenFamily::GetFamily()->m_pPersonArray) {
            auto* person = static_cast<CPerson*>(record);
            CPersonNames* name = person->GetActualName();
            if (name && name->GetGivenNames() == given && name->GetSurname() == surname)
                return person;
        }
        return nullptr;
    }
    static void Trace(const char* step) {
        if (std::getenv("VELMORA_ROAD_TRACE"))
            std::fprintf(stderr, "step: %s\n", step);
    }
    std::string Title() { return frame->GetTitle().ToStdString(); }

    ScratchFolder folder;
    UnexpectedDialogs unexpected;
    fs::path shots;
    std::optional<std::string> previousTmp;
    CTriboraApp* app = nullptr;
    CMainFrame* frame = nullptr;
};

// The names page of a new person: given names, surname and gender, then OK.
void FillNames(CPersonData& sheet, const wxString& given, const wxString& surname, int gender) {
    auto* names = dynamic_cast<CPagePersonData*>(sheet.GetPage(0));
    ASSERT_NE(names, nullptr);
    names->GetGivenNames()->SetValue(given);
    names->GetSurname()->SetValue(surname);
    wxRadioButton* button = names->GetGender(gender);
    button->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// The first row of a list with a column that shows the text; -1 when none does.
long RowWith(wxListCtrl& list, const wxString& text) {
    for (long row = 0; row < list.GetItemCount(); ++row)
        for (int column = 0; column < list.GetColumnCount(); ++column)
            if (list.GetItemText(row, column).Find(text) != wxNOT_FOUND)
                return row;
    return -1;
}

void Type(wxTextCtrl* field, const wxString& text) {
    ASSERT_NE(field, nullptr);
    field->SetValue(text); // SetValue sends wxEVT_TEXT as typing does
}

// A small picture file for the person's media.
fs::path WritePicture(const fs::path& path) {
    wxImage image(32, 40);
    image.SetRGB(wxRect(0, 0, 32, 40), 120, 150, 200);
    image.SaveFile(wxString(path.string()), wxBITMAP_TYPE_PNG);
    return path;
}

std::string ReadCommand(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, read);
        ::pclose(pipe);
    }
    return output;
}

int CountRecords(const fs::path& gedcom, const std::string& tag) {
    std::ifstream in(gedcom);
    std::string line;
    int count = 0;
    while (std::getline(in, line))
        if (line.rfind("0 @", 0) == 0 && line.find("@ " + tag) != std::string::npos)
            ++count;
    return count;
}

fs::path RoyalFile() {
    return GedcomTestFile("royal92.ged");
}

TEST_F(RoadTest, AFamilyFromTheFirstStartToTheLast) {
    // --- 1. The first start: the start assistant makes a new family ---------------------------
    const fs::path family = folder / "documents" / "Velmora 8" / "Berg";
    {
        DialogScript script;
        script.Show<CDlgStartAssistant>("start assistant", [](CDlgStartAssistant& assistant) {
            assistant.ChooseOption(START_NEW_FAMILY);
            assistant.PressOK();
        });
        script.Show<CFamilyNew>("new family", [&](CFamilyNew& dialog) {
            Type(dialog.GetNameField(), "Berg");
            dialog.NameFocusLost();
            EXPECT_EQ(dialog.GetFolderNameField()->GetValue(), "Berg");
            // New families go into the program's folder in the documents folder.
            EXPECT_EQ(fs::path(dialog.GetParentFolderField()->GetValue().ToStdString()),
                      folder / "documents" / "Velmora 8");
            dialog.Confirm();
        });
        // A new family asks for its first person at once.
        script.Show<CPersonData>("editor of the first person", [](CPersonData& sheet) {
            FillNames(sheet, "Anna", "Berg", 1);
            sheet.PressOK();
        });
        Start();
        EXPECT_TRUE(script.Done());
    }
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(Family(), nullptr) << "no new family";
    EXPECT_EQ(Title(), "Berg - Velmora 8");
    EXPECT_TRUE(fs::exists(family / "Triborie.mdb"));

    // Anna Berg, her father and mother, her partner and two children.
    CPerson* anna = PersonNamed(L"Anna", L"Berg");
    ASSERT_NE(anna, nullptr) << "the new person is not in the family";
    Session().SetMainPerson(anna->m_nID);
    Session().SetSelectedPerson(anna);
    const std::vector<std::tuple<int, const char*, const char*, int>> relatives{
        {Cmd::FatherNew, "Carl", "Berg", 0},
        {Cmd::MotherNew, "Dora", "Lind", 1},
        {Cmd::PartnerNew, "Erik", "Holm", 0},
        {Cmd::ChildNew, "Frida", "Holm", 1},
        {Cmd::ChildNew, "Gustav", "Holm", 0}};
    for (const auto& [command, given, surname, gender] : relatives) {
        SCOPED_TRACE(given);
        DialogScript script;
        script.Show<CPersonData>(std::string("editor of ") + given,
                                 [given = given, surname = surname, gender = gender](CPersonData& sheet) {
                                     FillNames(sheet, given, surname, gender);
                                     sheet.PressOK();
                                 });
        // The other parent is asked for: none for the father, the father for the mother.
        if (command == Cmd::FatherNew)
            script.Show<CPersonList>("other parent", [](CPersonList& list) {
                DialogScript::Press(list, list.FindWindow(wxID_CANCEL));
            });
        if (command == Cmd::MotherNew)
            script.Show<CPersonList>("other parent", [](CPersonList& list) {
                // The father she has is offered; without a choice Carl stays hers, beside Dora.
                EXPECT_GE(RowWith(*list.GetList(), "Carl"), 0);
                DialogScript::Press(list, list.FindWindow(wxID_CANCEL));
            });
        // A child asks for its parents' couple: Anna and Erik.
        if (command == Cmd::ChildNew)
            script.Show<CDialogFamilyPair>("parents' couple", [](CDialogFamilyPair& pair) {
                ASSERT_EQ(pair.GetList()->GetItemCount(), 1);
                pair.OnRowClicked(0);
                pair.OnOK();
            });
        Session().SetSelectedPerson(anna);
        Command(command);
        EXPECT_NE(PersonNamed(FromUtf8(given), FromUtf8(surname)), nullptr);
    }

    // Her birth with date, place, a note, a source and a picture, on the birth page.
    const fs::path picture = WritePicture(folder / "documents" / "anna.png");
    {
        DialogScript script;
        script.Show<CPersonData>("birth page", [&](CPersonData& sheet) {
            auto* birth = dynamic_cast<CPageBirth*>(sheet.GetPage(sheet.GetActivePage()));
            ASSERT_NE(birth, nullptr);
            DialogScript::Press(sheet, birth->GetBirth().calendar);
            EXPECT_EQ(birth->GetBirth().date->GetValue(), "12.03.1901");
            Type(birth->GetBirth().place, "Uppsala");
            sheet.PressApply();
            DialogScript::Press(sheet, birth->GetBirth().buttons[1]); // notes
            DialogScript::Press(sheet, birth->GetBirth().buttons[2]); // sources
            DialogScript::Press(sheet, birth->GetBirth().buttons[3]); // media
            EXPECT_TRUE(SaveScreenArea(&sheet, sheet.GetScreenRect(), "1-person-editor"));
            sheet.PressOK();
        });
        script.Show<CCalendarDialogDlg>("calendar", [](CCalendarDialogDlg& calendar) {
            calendar.PickCalendarDay(wxDateTime(12, wxDateTime::Mar, 1901), nullptr);
            DialogScript::Press(calendar, calendar.FindWindow(wxID_OK));
        });
        script.Show<CDialogNotes>("notes", [](CDialogNotes& dialog) {
            dialog.GetTextView()->SetPlainText("Born in the old mill house.");
            DialogScript::Press(dialog, dialog.GetOkButton());
        });
        script.Show<CDialogSource>("sources", [](CDialogSource& dialog) {
            dialog.GetTitleField()->SetValue("Parish register of Uppsala");
            dialog.OnAdd();
            DialogScript::Press(dialog, dialog.FindWindow(wxID_OK));
        });
        script.Show<CDialogMedias>("media", [&](CDialogMedias& dialog) {
            dialog.SetFileChooser([&](const std::wstring&) { return FromUtf8(picture.string()); });
            dialog.OnBrowse();
            Type(dialog.GetField(CDialogMedias::IDC_TITLE), "Anna as a child");
            dialog.OnAdd();
            DialogScript::Press(dialog, dialog.FindWindow(wxID_OK));
        });
        Session().SetSelectedPerson(anna);
        Command(Cmd::PersonBirth);
    }
    CEventF* born = Family()->GetPersonEvent(EVENT_TYPE_BIRTH, anna->m_nID);
    ASSERT_NE(born, nullptr);
    EXPECT_EQ(born->GetPlaceText(), L"Uppsala");

    Session().SetTreePerson(anna->m_nID);
    wxTheApp->ProcessPendingEvents();
    const std::set<std::string> family7{"Anna Berg", "Carl Berg",  "Dora Lind",
                                        "Erik Holm", "Frida Holm", "Gustav Holm"};
    EXPECT_EQ(TreeBoxes(), family7);
    EXPECT_EQ(PaneRows().size(), 6u);
    Picture("1-new-family");

    // --- 2. Save, end the program, start again and reopen the family from the recent list ------
    {
        DialogScript script;
        Command(Cmd::FileSave);
        EXPECT_FALSE(Session().IsModified());
        Exit();
    }
    {
        DialogScript script;
        script.Show<CDlgStartAssistant>("start assistant", [](CDlgStartAssistant& assistant) {
            wxCheckBox* box = assistant.GetDontShowBox();
            box->SetValue(true);
            wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
            click.SetEventObject(box);
            click.SetInt(1);
            box->ProcessWindowEvent(click);
            assistant.ChooseOption(START_NOTHING);
            assistant.PressOK();
        });
        Start();
    }
    EXPECT_EQ(Family(), nullptr);
    EXPECT_EQ(Title(), "Velmora 8");
    ASSERT_FALSE(frame->Controller().GetRecentFamilies().Entries().empty());
    EXPECT_EQ(fs::path(frame->Controller().GetRecentFamilies().Entries().front()), family);
    Command(Cmd::RecentFamilyFirst);
    ASSERT_NE(Family(), nullptr) << "the recent family did not open";
    EXPECT_EQ(Title(), "Berg - Velmora 8");
    anna = PersonNamed(L"Anna", L"Berg");
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(Session().GetMainPersonID(), anna->m_nID);
    EXPECT_EQ(Session().GetTreePerson(), anna);
    // The tree starts from her again and shows the boxes it showed when the family was left.
    EXPECT_EQ(TreeBoxes(), family7);
    EXPECT_EQ(PaneRows().size(), 6u);
    born = Family()->GetPersonEvent(EVENT_TYPE_BIRTH, anna->m_nID);
    ASSERT_NE(born, nullptr);
    EXPECT_EQ(born->GetPlaceText(), L"Uppsala");
    Picture("2-reopened");

    // --- 3. royal92.ged into a new family; find, edit, Save As, export, import again -------------
    {
        DialogScript script;
        script.Show<GEDCOMParser::GedcomImportDialog>(
            "GEDCOM import", [](GEDCOMParser::GedcomImportDialog& dialog) {
                dialog.TakeChosenFile(wxString(RoyalFile().string()));
                dialog.GetNewFamilyButton()->SetValue(true);
                dialog.Confirm();
            });
        script.Close<wxDialog>("GEDCOM log");
        script.Close<wxDialog>("date check report");
        Command(Cmd::GedcomImport);
    }
    ASSERT_NE(Family(), nullptr);
    EXPECT_EQ(Title(), "royal92 - Velmora 8");
    const int royalPersons = CountRecords(RoyalFile(), "INDI");
    Trace("imported");
    EXPECT_EQ(Session().GetKnownPersonCount(), royalPersons);
    EXPECT_EQ(PersonPane()->GetModel().RowCount(), royalPersons);

    Trace("find");
    // Find Victoria by her name in the person list.
    CPersonViewBase* pane = PersonPane();
    pane->GetSearchTypeList()->SetSelection(SEARCH_IN_GIVEN_NAMES);
    wxCommandEvent chosen(wxEVT_CHOICE, pane->GetSearchTypeList()->GetId());
    chosen.SetEventObject(pane->GetSearchTypeList());
    chosen.SetInt(SEARCH_IN_GIVEN_NAMES);
    pane->GetSearchTypeList()->ProcessWindowEvent(chosen);
    pane->GetSearchEdit()->SetValue("Victoria");
    pane->OnSearch();
    wxTheApp->ProcessPendingEvents();
    CPerson* found = Session().GetSelectedPerson();
    ASSERT_NE(found, nullptr);
    EXPECT_NE(Family()->GetPersonFullName(found).find(L"Victoria"), std::wstring::npos);
    if (pane->GetFindDialog())
        pane->GetFindDialog()->OnCancel();
    Picture("3-royal92-found");

    Trace("edit");
    // Her birth date changed and a witness added.
    {
        DialogScript script;
        script.Show<CPersonData>("birth page", [&](CPersonData& sheet) {
            auto* birth = dynamic_cast<CPageBirth*>(sheet.GetPage(sheet.GetActivePage()));
            ASSERT_NE(birth, nullptr);
            DialogScript::Press(sheet, birth->GetBirth().calendar);
            sheet.PressApply();
            DialogScript::Press(sheet, birth->GetBirth().buttons[0]); // witnesses
            sheet.PressOK();
        });
        script.Show<CCalendarDialogDlg>("calendar", [](CCalendarDialogDlg& calendar) {
            calendar.PickCalendarDay(wxDateTime(2, wxDateTime::Mar, 1820), nullptr);
            DialogScript::Press(calendar, calendar.FindWindow(wxID_OK));
        });
        script.Show<CDialogWitnesses>("witnesses", [](CDialogWitnesses& dialog) {
            Type(dialog.GetField(CDialogWitnesses::IDC_GIVEN_NAMES), "Louise");
            Type(dialog.GetField(CDialogWitnesses::IDC_SURNAME), "Lehzen");
            dialog.OnAdd();
            DialogScript::Press(dialog, dialog.FindWindow(wxID_OK));
        });
        Command(Cmd::PersonBirth);
    }
    born = Family()->GetPersonEvent(EVENT_TYPE_BIRTH, found->m_nID);
    ASSERT_NE(born, nullptr);
    EXPECT_EQ(born->GetDateText(), L"02.03.1820");
    EXPECT_TRUE(Session().IsModified());
    const int foundId = found->m_nID;

    Trace("save as");
    // Save As into a new folder.
    const fs::path royalFolder = folder / "documents" / "Royal";
    fs::create_directories(royalFolder);
    {
        DialogScript script;
        script.Close<CDlgMessageBig>("date check before saving");
        script.Answer<wxDirDialog>("folder picker", [&](wxDirDialog& dialog) {
            // The desktop's chooser shows nothing here: its answer is put in as the user's.
            static_cast<wxDirDialogBase&>(dialog).wxDirDialogBase::SetPath(wxString(royalFolder.string()));
            return wxID_OK;
        });
        Command(Cmd::FileSaveAs);
    }
    EXPECT_TRUE(fs::exists(royalFolder / "Triborie.mdb"));
    EXPECT_FALSE(Session().IsModified());
    EXPECT_EQ(fs::path(Session().GetFamilyFolder()), royalFolder);

    Trace("export");
    // Export, and the export imported again.
    const fs::path exported = folder / "documents" / "royal-export.ged";
    {
        DialogScript script;
        script.Close<CDlgMessageBig>("date check before the export");
        script.Show<GEDCOMParser::GedcomExportDialog>("GEDCOM export",
                                                      [&](GEDCOMParser::GedcomExportDialog& dialog) {
                                                          dialog.TakeChosenFile(wxString(exported.string()));
                                                          dialog.Confirm();
                                                      });
        script.Close<wxDialog>("GEDCOM log");
        Command(Cmd::GedcomExport);
    }
    ASSERT_TRUE(fs::exists(exported));
    // The witness is written as a person of her own.
    const int exportedPersons = CountRecords(exported, "INDI");
    EXPECT_EQ(exportedPersons, royalPersons + 1);
    {
        DialogScript script;
        script.Show<GEDCOMParser::GedcomImportDialog>("GEDCOM import",
                                                      [&](GEDCOMParser::GedcomImportDialog& dialog) {
                                                          dialog.TakeChosenFile(wxString(exported.string()));
                                                          dialog.GetNewFamilyButton()->SetValue(true);
                                                          dialog.Confirm();
                                                      });
        script.Close<wxDialog>("GEDCOM log");
        script.Close<CDlgMessageBig>("date check report");
        Command(Cmd::GedcomImport);
    }
    ASSERT_NE(Family(), nullptr);
    // The witness comes back as the event's witness, not as a person of the family.
    EXPECT_EQ(Session().GetKnownPersonCount(), royalPersons);
    EXPECT_NE(ReadCommand("grep -c Lehzen '" + exported.string() + "'"), "0\n");

    // Back to the saved family through the recent list; the imported one is not kept.
    {
        DialogScript script;
        script.AnswerMessage("keep the imported family?", IDNO);
        ASSERT_EQ(fs::path(frame->Controller().GetRecentFamilies().Entries().front()), royalFolder);
        Command(Cmd::RecentFamilyFirst);
    }
    EXPECT_EQ(fs::path(Session().GetFamilyFolder()), royalFolder);

    Trace("presentations");
    // --- 4. A report and a chart: preview, PDF file, pictures ---------------------------------
    const std::string mainName =
        ToUtf8(Family()->GetPersonFullName(Session().GetPersonByID(Session().GetMainPersonID())));
    for (const auto& [command, name] :
         {std::pair{Cmd::ReportAncestors, "report"}, std::pair{Cmd::ChartAncestors, "chart"}}) {
        SCOPED_TRACE(name);
        {
            DialogScript script;
            script.Show<wxDialog>(
                "options", [](wxDialog& dialog) { DialogScript::Press(dialog, dialog.FindWindow(wxID_OK)); });
            Command(command);
        }
        ASSERT_TRUE(frame->IsPreviewMode());
        Picture(std::string("4-") + name + "-preview");
        CReportViewWindow* view = frame->GetReportWindow();
        ASSERT_NE(view, nullptr);
        const fs::path pdf = folder / "documents" / (std::string(name) + ".pdf");
        ReportPrintRequest request;
        request.kind = ReportPrintRequest::Kind::ExportPdf;
        request.pdfPath = wxString(pdf.string());
        EXPECT_TRUE(PrintReport(view->View(), frame, request));
        ASSERT_TRUE(fs::exists(pdf));
        fs::copy_file(pdf, shots / pdf.filename(), fs::copy_options::overwrite_existing);
        // The PDF holds the main person's names as text that a reader finds.
        const std::string text = ReadCommand("pdftotext '" + pdf.string() + "' -");
        for (const std::string& word :
             {mainName.substr(0, mainName.find(' ')), mainName.substr(mainName.rfind(' ') + 1)})
            EXPECT_NE(text.find(word), std::string::npos) << word << " not in: " << text.substr(0, 400);
        const fs::path png = folder / "documents" / (std::string(name) + ".png");
        // The picture export's file chooser is the desktop's, which cannot be answered here: the
        // export behind it takes the file.
        EXPECT_TRUE(SavePagesAsPictures(view->View(), view->PreviewCaps(), png.wstring()));
        bool picture = false;
        for (const auto& entry : fs::directory_iterator(folder / "documents"))
            picture = picture || (entry.path().extension() == ".png" &&
                                  entry.path().filename().string().rfind(name, 0) == 0);
        EXPECT_TRUE(picture) << "no picture of the " << name;
        Command(Cmd::PreviewClose);
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(frame->IsPreviewMode());
    }

    Trace("last start");
    // --- 5. The layout changed, the program ended and started: all is as it was left ---------
    frame->ShowIndividualView();
    CRibbonStatusBar* status = frame->GetRibbonStatusBar();
    status->ShowElement(status->FindElement(Cmd::ZoomSlider), false);
    const wxSize size = frame->GetSize();
    Exit();
    Start();
    ASSERT_NE(Family(), nullptr) << "the last family did not come back";
    EXPECT_EQ(fs::path(Session().GetFamilyFolder()), royalFolder);
    EXPECT_EQ(Title(), "royal92 - Velmora 8");
    EXPECT_EQ(frame->GetPaneNotebook()->GetCurrentPage()->GetId(), CMainFrame::kIndividualPaneId);
    status = frame->GetRibbonStatusBar();
    EXPECT_FALSE(status->IsElementShown(status->FindElement(Cmd::ZoomSlider)));
    EXPECT_EQ(frame->GetSize(), size);
    found = Family()->GetPersonByID(foundId);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Family()->GetPersonEvent(EVENT_TYPE_BIRTH, found->m_nID)->GetDateText(), L"02.03.1820");
    Picture("5-last-start");
}

} // namespace
