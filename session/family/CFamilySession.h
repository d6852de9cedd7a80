#pragma once
// The family session: the program's one document without its windows. It owns the open family
// (COpenFamily), the reference database, the settings object, the family-info values, the
// person roles (main, tree and selected person) and the modified flag, and carries the family's
// life cycle: open a family folder, close it, save it, create one from the template, import a
// GEDCOM file into it or into a new temporary family, export it. For as long as it lives it
// lends the layers below what they read of the document (the current family, its places and
// dates, the family's document, the document folders, the date-check settings, the document
// side of a GEDCOM run) and puts back what was there before when it ends.
//
// Windows change the family only through its document operations, which end in the modified
// flag and one change hint to the observers (IFamilyObserver). The wx document is a thin
// adapter over this class; everything here runs headless.

#include "session/family/IFamilyObserver.h"
#include "session/settings/CTriboraOptions.h"
#include "gedcom/run/IGedcomRunHost.h"
#include "model/checks/CDateCheckMemo.h"
#include "model/family/COpenFamily.h"
#include "model/search/SearchCriteriaSet.h"
#include "platform/core/Registry.h"
#include "platform/db/DatabaseFileCheck.h"
#include "platform/files/IDocumentFolders.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDatabaseSystemFamily;
class CFamilyInfo;
class CFamilyEdit;
class IWaitWindow;

namespace GEDCOMParser {
class GedcomRunContext;
}

class CFamilySession : public COpenFamily, public IDocumentFolders, public GEDCOMParser::IGedcomRunHost {
public:
    // The settings file is read from settingsFolder (empty: the user's folder). No family is
    // open and the reference database is not yet open (OpenSystemDatabase).
    explicit CFamilySession(const std::wstring& settingsFolder = std::wstring());
    // Closes the family (its family-info file is written; its database is not; no observer is
    // told any more), saves the settings file, closes the reference database and deletes the
    // temporary import folders.
    ~CFamilySession() override;

    // --- Reference database ---------------------------------------------------------------
    // Opens Databases/velmora.mdb of the program folder and loads its lists; a missing file
    // (text 1180), a file that cannot be opened (1628) or is not a reference database (1665) is
    // reported with its path and gives false.
    bool OpenSystemDatabase();
    CDatabaseSystemFamily* GetSystemDatabase() const { return m_pSystemDatabase.get(); }

    // --- Opening and closing ----------------------------------------------------------------
    // Opens the family folder: the family database is looked at first, so that a folder
    // without one (text 1180), or with one that is not a readable regular file, is cut, damaged
    // or lacks a table (text 1187 with the reason), leaves the open family open and the file as
    // it is; then the open family may be saved (SaveModified) and is closed, the folder becomes
    // "LastFamily", the family is loaded and its main person becomes the main, tree and selected
    // person. Unmodified afterwards; false when nothing was opened.
    bool OpenFamilyFolder(const std::wstring& folder);
    // Loads the family of m_strFamilyFolder with its family-info file (showWait: in a wait
    // window); a family that cannot be loaded whole is reported (text 1187 with the reason) and
    // let go without its family-info file being written, which would lose what the file holds.
    // checked: the look at the file a moment before, which the load need not repeat.
    bool OpenFamilyDatabase(bool showWait, const DatabaseFileCheck* checked = nullptr);
    // Writes the family-info file (not for a temporary import family; a failure is reported),
    // releases the family and everything of it, and resets the family state. The family
    // database is not written.
    void CloseFamily();
    // The per-family values back to their defaults ("LastFamily" stays).
    void ResetFamilyState();
    // The template database as the open family, without folder, for a tool that needs a
    // family while none is open; the template is never written.
    bool OpenTemplateFamily();

    // --- Creating ---------------------------------------------------------------------------
    // A new family folder from the template database, opened empty: the template is checked
    // and the open family may be saved (SaveModified) before anything is closed or made, and
    // what was made is removed again on failure.
    bool NewFamily(const std::wstring& familyName, const std::wstring& folder);
    // The folder, the family database copied from the template, the album folder "Media" and
    // the family-info file; failures are reported (texts 1180, 1666). The folder is removed
    // again when this call made it and a later step failed.
    bool CreateFamilyDirectories(const std::wstring& folder);

    // --- Saving -----------------------------------------------------------------------------
    enum class ESaveResult { Saved, Unchanged, NeedsSaveAs, ReadOnly, Failed };
    // The save command without its windows: an unmodified ordinary family needs nothing, an
    // imported or temporary one (or one without folder) needs Save As; otherwise the date
    // check runs when set, then the family is written with its family-info file.
    ESaveResult Save();
    // Writes every change of the family into its database and, with a path, the family-info
    // file. In read-only mode nothing is written and the result is false, as it is when the
    // family or its family-info file could not be written (reported, texts 21003, 21004); the
    // document then stays modified.
    bool SaveDocument(const std::wstring& path);
    // The family-info file of m_strFamilyFolder into the family values (main person id into
    // m_nMainPersonId), and back.
    void LoadFamilyInfo();
    bool SaveFamilyInfo();
    // The values the family-info file keeps, as they stand.
    CFamilyInfo FamilyInfo() const;

    // --- Date check ---------------------------------------------------------------------------
    // Checks the dates of every known person with the settings "DATE" (progress in wait, which
    // is shown first with show set). True without conflict; otherwise the conflicts go into
    // the big message (texts 1760, 1764, 1761, 1405) and the result is false.
    bool VerifyFamilyDates(IWaitWindow* wait, bool show);
    // A short step of the date check that the next save runs, done ahead while the program is
    // idle; true while there is more to do.
    bool AdvanceDateCheck();
    // A short step of what is done ahead while the program is idle: first the family's look-ups
    // (which the first edited person and the date check need), then the date check; true while
    // there is more to do.
    bool AdvanceIdleWork();

    // --- GEDCOM ---------------------------------------------------------------------------------
    // The import command: the import dialog, then the import into the open family or into a
    // new temporary one. The family that took the data, or null.
    CFamily* ImportGEDCOM();
    // Imports a given file into a new temporary family without the dialog; a file that is not
    // GEDCOM is reported (text 21008) before anything changes.
    CFamily* ImportGEDCOMPath(const std::wstring& path);
    // What the document does with a family that a run filled: links it, chooses and numbers
    // its main person and tells the observers.
    void ImportGEDCOMFile(CFamily* family, const GEDCOMParser::GedcomRunContext& run);
    // The export command: the date check when set, then the export dialog and the run; nothing
    // in read-only mode or without a family.
    void ExportGEDCOM();
    // Deletes the private folder that holds the temporary import families (without following
    // links); called when the session ends.
    void DeleteTemporaryFolder();

    // --- Commands ---------------------------------------------------------------------------------
    // The family commands with their questions, choosers and messages (the windows through
    // IDocumentWindows and the user-interface seam); the wx document's handlers only call them.

    // Before the open family is given up (open, new family, import into a new family, close,
    // exit): a family with unsaved changes, or an imported one without a folder of its own,
    // asks Save / Discard / Cancel (texts 21001, 21002). True when the family may go: nothing
    // to save, saved, or discarded; false when the user cancelled or the save did not happen.
    bool SaveModified();
    // Open: the folder picker (text 1182), then OpenFamilyFolder.
    bool FileOpen();
    // New family: the new-family dialog, then NewFamily with its folder and name.
    bool FileNewFamily();
    // Rename: the rename dialog; a new name marks the family modified.
    void RenameFamily();
    // The family's new name: the family is modified and the observers hear FamilyInfo.
    void SetFamilyName(const std::wstring& name);
    // Save: the family is written where it is; an imported or temporary one (or one without
    // folder) goes through FileSaveAs. False when nothing was saved that should have been.
    bool FileSave();
    // Save As: the folder picker (text 1183), then SaveAs.
    bool FileSaveAs();
    // Saves the family into folder and goes on there. The folder is checked first: a folder
    // inside the family's own (or inside the temporary folder) is refused (21005), a folder
    // that is not empty asks (text 20 for the family's own, else 21). The family folder is
    // copied there, the family connects to the copy and its changes are written into the copy;
    // the folder it came from is never written. A family whose database went from the disk while
    // it was open (its folder removed) is copied from its open connection instead. Every failure
    // is reported and leaves the family where it was, with its changes still open; where there
    // is no folder to go back to, it stays with the copy.
    bool SaveAs(const std::wstring& folder);
    // The date check command: conflicts in the big message, else text 1759.
    void FamilyDateCheck();

    // What the program does once its window is up, decided when the document is made: the import
    // of the command line's GEDCOM file whenever one was named; else nothing while the start
    // assistant is on, or the last family when it is to be reopened and its folder is there.
    enum class EStartAction { None, ImportGedcomFile, OpenLastFamily };
    EStartAction PrepareNewDocument(const std::wstring& gedcomFile);
    // The start assistant's choices: 0 the last family, 1 open, 2 import, 3 new family, else
    // nothing.
    void DoStartAction(int action);
    // The document's title (text 1060 with the family's name and the application name).
    std::wstring GetDocumentTitle() const;

    // --- Document operations --------------------------------------------------------------------
    // Each ends in the modified flag (where the family changed) and one change hint.
    // The person with the id becomes the main person (the only one with the actual flag), the
    // family is renumbered from it and it becomes the tree person. An unknown id changes nothing.
    void SetMainPerson(int id);
    // The person with the id becomes the tree person and the selected person.
    void SetTreePerson(int id);
    // The person becomes the selected person (no change to the family); a person the family does
    // not hold changes nothing.
    void SetSelectedPerson(const CPerson* person);
    // Adds a person made elsewhere (a witness's person, a child dialog's) to the family.
    void AddPerson(CPerson* person) override;
    // Marks the person deleted (it leaves the family's database at the next save) and moves the
    // person roles it held: a main person that went is replaced by the first known person, an
    // emptied tree person by the main person, an emptied selected person by the tree person.
    // The family is renumbered and the observers hear PersonRemoved.
    void DeletePerson(CPerson* person);
    // Merges the person's working collections (filled with CFamily::FillLinkedObjectsForPerson)
    // into the family; always 1. The windows apply their changes through an edit instead.
    int UpdateLinkedObjectsForPerson(CPerson* person);

    // --- The edit of the windows that stage their changes -------------------------------------------
    // Begins the edit of the person (CFamilyEdit: the person's working collections are filled).
    // At most one edit is open: null while one is, and without a family.
    CFamilyEdit* BeginEdit(CPerson& person);
    // Begins an edit without a person, for a dialog that changes records on its own (the notes,
    // sources or media dialog opened from a pane); the same rules.
    CFamilyEdit* BeginEdit();
    // The open edit; null when none is.
    CFamilyEdit* GetEdit() const { return m_pEdit.get(); }
    // Ends the open edit: what it still stages is dropped, the family stays as it is.
    void EndEdit();
    // Renumbers the Sosa numbers from the main person and recounts the generations around the
    // tree person; the count goes into the family when it changed.
    void CreateSOSA_Generations(bool renumber, bool recount);
    // The generation count of the person by kind: 0 ancestors only, 1 descendants only, 2
    // descendants with the descendant option, any other both (partners as the table of kinds
    // gives).
    int CalculateNumberGenerations(CPerson* person, int kind);
    // The family's generation count after a new family or an import: at most 5 generations shown.
    void ApplyFamilyGenerations();
    // A change that an operation of the document's (the person commands, the individual persons'
    // records) made to the open family: the revision grows, the family counts as modified and the
    // observers hear the hint. Nothing without a family.
    void FamilyChanged(EFamilyChange kind, CPerson* person = nullptr, IFamilyObject* object = nullptr);
    // A person the command just added (a witness made a person) becomes the selected person; the
    // PersonAdded hint shows it selected.
    void AddedPersonSelected(CPerson* person);
    // A new person in a family without known persons stands at its centre: the tree person and
    // the selected person, and the main person (with the actual flag) when there is none; the
    // family is renumbered; the observers hear PersonAdded, then TreePerson.
    void AddCentralPerson(CPerson* person);
    // The tree starts from the person again, also when it is the tree person already.
    void StartTreeFrom(CPerson* person);
    // The tree is to show person with selected: the partnership that links them (as partners, or
    // as the parents of the one's child) becomes the current one of its persons, and the observers
    // hear CurrentPartnership; the tree shows it at its next build. Nothing when they are not so
    // linked. The family is not modified: the current partnership is a choice of the display.
    bool ShowPartnershipBetween(CPerson* selected, CPerson* person);

    // --- The document's values ------------------------------------------------------------------
    // Each tells the observers when it changed the value (hints Generations, Zoom, SearchCriteria,
    // LastFolders, Options); none of them marks the family modified.
    // The generations the tree shows and the family's count that bounds them.
    void SetGenerations(int shown, int maxGenerations);
    // The user chose the generations: a new family no longer shows all of its own.
    void KeepChosenGenerations() { m_bNewFamily = 0; }
    // The tree's zoom in percent.
    void SetZoom(int percent);
    // The criteria sets of the extended search, kept for the rest of the run.
    void SetSearchCriteria(std::vector<SearchCriteriaSet> sets);
    // The folder of the last exported GEDCOM file (the import's is SetLastGedcomFolder).
    void SetExportFolder(const std::wstring& folder);
    // When a change of the settings reaches the settings file: with the session's end (a window's
    // place, a layout choice), or at once (the options dialog's Apply and OK, the start assistant).
    enum class EOptionsSave { WithSession, Now };
    // What a change of the settings touches, which names the hint the observers hear: any setting
    // (Options: the panes and the tree follow), the tree's layout alone (TreeLayout: the tree is
    // built anew), or a choice only the window that made it shows (WindowSetting).
    enum class EOptionsScope { All, TreeLayout, OwnWindow };
    // The one way to change the settings: change writes into them, then (Now) the settings file is
    // written, and the observers hear one hint of the scope. False only when the file was to be
    // written and could not be; the change stays made all the same.
    bool ChangeOptions(const std::function<void(CTriboraOptions&)>& change,
                       EOptionsSave save = EOptionsSave::WithSession,
                       EOptionsScope scope = EOptionsScope::All);

    // --- Observers ------------------------------------------------------------------------------
    // Adds an observer (not owned) that stays until it is removed.
    void AddObserver(IFamilyObserver* observer);
    void RemoveObserver(IFamilyObserver* observer);
    // The reload the observers are being told of, numbered from 1; 0 outside of one. A window
    // that another observer has already set up for this reload need not do it again.
    unsigned long long ReloadBeingTold() const { return m_nReloadTold; }

    // --- State ------------------------------------------------------------------------------------
    bool IsModified() const { return m_bModified; }
    // Grows with every change of the family: whoever wants to know whether something changed
    // the family while it waited compares two readings.
    unsigned long long GetRevision() const { return m_nRevision; }
    bool IsReadOnly() const { return m_Options.m_bReadOnly != 0; }
    // A family is being read: nothing may look at it yet.
    bool IsOpening() const { return m_bOpening; }
    void ToggleReadOnly();
    // A temporary import family: it has no folder of its own until Save As gives it one.
    bool IsTemporaryFamily() const { return m_bTemporaryFamily != 0; }
    // The family came from an import and was not saved with Save As since.
    bool IsImportedFamily() const { return m_bImportedFamily != 0; }
    // A new family: its generations shown follow its own count until the user chooses them.
    bool IsNewFamily() const { return m_bNewFamily != 0; }
    // The open family, to read; null when none is open. The windows change it only through the
    // session's operations, which tell the observers. (The session's own code, and the layers
    // below that drive a family, reach it to change through COpenFamily::GetFamily.)
    const CFamily* GetFamily() const { return m_pFamily.get(); }
    // The open family to change in place, for the person editor and the attachment and children
    // dialogs alone, which still change records while they are open; no other window uses it.
    CFamily* FamilyForEdit() { return m_pFamily.get(); }
    // The family's persons in load order, to read; null without a family.
    const TConstRecords<CPerson>* GetPersons() const {
        return m_pFamily && m_pFamily->m_pPersonArray ? &m_pFamily->m_pPersonArray.view() : nullptr;
    }
    int GetKnownPersonCount() const;
    // Whether the family has a person that is neither deleted nor unknown: asked on every idle
    // time, so it stops at the first one instead of counting them all.
    bool HasKnownPersons() const;
    int GetWitnessCount() const;
    // -1 without a family.
    int GetFamilyGenerationCount() const;
    // "Family <name>, <n> persons" (text 18); empty without a family.
    std::wstring GetFamilyInfoText() const;
    // The main window's text: the family's name and the application caption.
    std::wstring GetCaptionText() const;
    const std::wstring& GetFamilyName() const { return m_strFamilyName; }
    std::wstring GetFamilyFolder() const override { return m_strFamilyFolder; }
    // The family database: the family folder and "Triborie.mdb".
    const std::wstring& GetFamilyDatabase() const { return m_strFamilyDatabase; }
    // The family's comment file; empty when none.
    const std::wstring& GetCommentFile() const { return m_strCommentFile; }
    // The date pattern the dates of the family model compare with.
    const std::wstring& GetDateFormat() const { return m_strDateFormat; }
    const CPerson* GetPersonByID(int id) const;
    // The settings, to read; they change through ChangeOptions.
    const CTriboraOptions& GetOptions() const { return m_Options; }
    // The person roles: null without a family (and for a role nobody holds).
    CPerson* GetTreePerson() const { return m_pTreePerson; }
    CPerson* GetSelectedPerson() const { return m_pSelectedPerson; }
    // The generations shown and the family's count, the tree's zoom in percent.
    int GetGenerations() const { return m_nGenerations; }
    int GetMaxGenerations() const { return m_nMaxGenerations; }
    int GetZoom() const { return m_nZoom; }
    const std::vector<SearchCriteriaSet>& GetSearchCriteria() const { return m_searchCriteria; }
    // The folders of the last GEDCOM import and export.
    const std::wstring& GetGedcomFolder() const { return m_strGedcomFolder; }
    const std::wstring& GetExportFolder() const { return m_strExportFolder; }

    // --- The document side of a GEDCOM run ---------------------------------------------------------
    // A new family from the template in a folder of its own inside a private folder: the open
    // family may be saved first (SaveModified), and everything that can fail is done before it
    // is closed. Null when no family could be made or the user cancelled.
    CFamily* CreateTemporaryFamily(const std::wstring& familyName) override;
    CFamily* GetOpenFamily() override { return m_pFamily.get(); }
    void DiscardTemporaryFamily(CFamily* family) override;
    bool KeepsMediaInAlbum() const override { return m_Options.m_bSaveInAlbum != 0; }
    void SetAlbumFolder(const std::wstring& folder) override { m_Options.m_strAlbumFolder = folder; }
    void SetLastGedcomFolder(const std::wstring& folder) override;
    bool EditImportOptions(GEDCOMParser::GedcomImportOptions& options) override;
    bool EditExportOptions(GEDCOMParser::GedcomExportOptions& options, std::wstring* familyName,
                           std::wstring* exportFolder) override;
    void ShowGedcomLog(const std::shared_ptr<GEDCOMParser::GedcomLog>& log) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

    // --- The document folders ------------------------------------------------------------------
    bool GetSaveInAlbum() const override { return m_Options.m_bSaveInAlbum != 0; }
    std::wstring GetAlbumFolder() const override { return m_Options.m_strAlbumFolder; }

    // --- The family's document ------------------------------------------------------------------
    bool IsImportedUnsaved() const override { return m_bTemporaryFamily != 0; }

private:
    // The family's own record of a person a window holds to read; null for null and for a
    // person the family does not hold.
    CPerson* Held(const CPerson* person) const;
    friend class CFamilyEdit;
    // The open edit's Apply: write puts the edit into the family; the revision grows once, the
    // numbering follows, and the observers hear one hint: kind, or PersonAdded when a person
    // joined the family meanwhile (a witness's person).
    void ApplyEdit(const std::function<void()>& write, EFamilyChange kind, CPerson* person);
    // Tells every observer of a change that a document operation made.
    void Notify(EFamilyChange kind, CPerson* person = nullptr, IFamilyObject* object = nullptr);
    // The family changed: a new revision, and the family is modified.
    void Touch();
    // Releases the family; its family-info file is written first when writeInfo is set.
    void ReleaseOpenFamily(bool writeInfo);
    // The new family's first person, who becomes its main person, entered in the person
    // editor.
    void EnterFirstPerson();
    // The recent families of the windows learn of the folder.
    void AddToRecentFiles(const std::wstring& folder);
    // Moves the family back to the folder it came from after a Save As that could not finish.
    void ReturnToFolder(const std::wstring& folder, const std::wstring& database,
                        const std::wstring& failedCopy, bool removeCopy);
    // The family database looked at before it is opened: a readable regular file, a database of
    // every family table whose pages hold together. Nothing is written, nothing is shown.
    DatabaseFileCheck CheckFamilyDatabase(const std::wstring& database,
                                          const DatabaseFileCheck* earlier = nullptr) const;
    // Text 1187 with the folder, what is wrong with the database, and what the user can do.
    void ShowFamilyNotOpened(const std::wstring& folder, const std::wstring& database,
                             const DatabaseFileCheck& problem) const;
    // The person roles emptied (the family is closed or replaced).
    void ResetPersons();
    // The main person, tree person and selected person become the family's actual person.
    void TakeActualPerson();
    // The private folder of this run's temporary import families, made on first use.
    std::wstring TemporaryRoot();

    // The document's members; the person pointers always belong to the open family and are null
    // (and the main person's id 0) whenever it is closed or replaced.
    std::wstring m_strFamilyName;
    int m_bTemporaryFamily = 0; // the family lives in a temporary folder made by an import
    int m_bImportedFamily = 0;  // the family came from an import and was not saved with Save As
    std::wstring m_strDateFormat = L"%dd.%mm.%yyyy";
    CTriboraOptions m_Options;
    int m_bNewFamily = 0; // a new family: the generation count follows the family's
    std::unique_ptr<CDatabaseSystemFamily> m_pSystemDatabase;
    std::wstring m_strFamilyFolder;
    std::wstring m_strFamilyDatabase; // m_strFamilyFolder + "Triborie.mdb"
    CPerson* m_pTreePerson = nullptr;
    CPerson* m_pSelectedPerson = nullptr;
    int m_nGenerations = 5;
    int m_nMaxGenerations = 5;
    int m_nZoom = 100;
    std::wstring m_strCommentFile;
    std::unique_ptr<IWaitWindow> m_pWaitDialog; // the wait window of a running load, save or check
    // The date check before each save redoes only what changed since the last one.
    CDateCheckMemo m_dateCheck;
    bool m_bOpening = false;        // a family is being read: nothing may look at it yet
    bool m_bImporting = false;      // a GEDCOM file is being imported: the family is half made
    std::wstring m_strGedcomFolder; // folder of the last imported GEDCOM file
    std::wstring m_strExportFolder; // folder of the last exported GEDCOM file
    // The criteria sets of the extended search, kept from one opening of its dialog to the next
    // for the rest of the run (never written to a file; opening a family does not touch them).
    std::vector<SearchCriteriaSet> m_searchCriteria;

    bool m_bModified = false;
    unsigned long long m_nRevision = 0;
    std::vector<IFamilyObserver*> m_observers;
    // While an edit is applied the hints wait here, so that the observers hear one.
    bool m_bHoldingHints = false;
    bool m_bHeldPersonAdded = false;
    std::unique_ptr<CFamilyEdit> m_pEdit;
    unsigned long long m_nReloads = 0;
    unsigned long long m_nReloadTold = 0;
    std::wstring m_strTemporaryRoot;

    TScopedRegistration<CFamilySession> m_lendSession{this};
    TScopedRegistration<const IDocumentFolders> m_lendFolders{this};
    TScopedRegistration<GEDCOMParser::IGedcomRunHost> m_lendRunHost{this};
    TScopedRegistration<const DateCheckOptions> m_lendDateCheck{&m_Options.GetDateCheckOptions()};
    TScopedRegistration<const ISettingsDocument> m_lendSettings{&m_Options};
};

// The one document; null before it is made and after it ends.
CFamilySession* GetCurrentDocument();
// Its settings object; null without a document.
const CTriboraOptions* GetCurrentOptions();
