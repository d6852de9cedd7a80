#pragma once
// The change hints of the family session: every document operation that changes the family, one
// of its person roles or a value of the document ends by telling the observers what changed, so
// that the frame, the tree and the panes refresh what the hint names and nothing writes model
// fields behind the document's back.

class CPerson;
class IFamilyObject;

// What changed.
enum class EFamilyChange {
    PersonChanged,      // the person's records were edited
    PersonAdded,        // the person joined the family
    PersonRemoved,      // the person was marked deleted
    MainPerson,         // another person became the main person; the Sosa numbers are new
    Relationships,      // the person's relations changed but nobody's number: the tree and the relatives
    CurrentPartnership, // another partnership of the person is the current one (shown at the next build)
    Individuals,        // a record of the individual persons (a witness standing alone) changed
    Places,             // the family's countries or cities grew (no window shows them)
    TreePerson,         // the tree starts from another person
    SelectedPerson,     // another person is the subject of the person commands
    Generations,        // the generations shown, or the family's count that bounds them
    Zoom,               // the tree's zoom
    SearchCriteria,     // the criteria sets of the extended search
    LastFolders,        // the folders of the last GEDCOM import and export
    Options,            // the settings changed
    TreeLayout,         // the tree's orientation or density: the tree is built anew
    WindowSetting,      // a window's own choice (its place, a report's options): no other window shows it
    FamilyInfo,         // the family's name changed: the caption and the status text
    Reload,             // the family was opened, closed, created or imported: read everything again
};

struct CFamilyChange {
    EFamilyChange kind = EFamilyChange::Reload;
    // The person the hint is about; null for Reload, and for a role that became empty.
    CPerson* person = nullptr;
    // The record of an Individuals hint (the witness record); null otherwise.
    IFamilyObject* object = nullptr;
};

// Implemented by the windows that show the family; the session calls them after each change,
// on the user-interface thread.
class IFamilyObserver {
public:
    virtual ~IFamilyObserver() = default;
    virtual void OnFamilyChange(const CFamilyChange& change) = 0;
};
