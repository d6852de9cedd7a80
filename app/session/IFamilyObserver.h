#pragma once
// The change hints of the family session: every document operation that changes the family or
// one of its person roles ends by telling the observers what changed, so that the frame, the
// tree and the panes refresh what the hint names and nothing writes model fields behind the
// document's back.

class CPerson;

// What changed.
enum class EFamilyChange {
    PersonChanged,  // the person's records were edited
    PersonAdded,    // the person joined the family
    PersonRemoved,  // the person was marked deleted
    MainPerson,     // another person became the main person; the Sosa numbers are new
    TreePerson,     // the tree starts from another person
    SelectedPerson, // another person is the subject of the person commands
    FamilyInfo,     // the family's name changed: the caption and the status text
    Reload,         // the family was opened, closed, created or imported: read everything again
};

struct CFamilyChange {
    EFamilyChange kind = EFamilyChange::Reload;
    // The person the hint is about; null for Reload, and for a role that became empty.
    CPerson* person = nullptr;
};

// Implemented by the windows that show the family; the session calls them after each change,
// on the user-interface thread.
class IFamilyObserver {
public:
    virtual ~IFamilyObserver() = default;
    virtual void OnFamilyChange(const CFamilyChange& change) = 0;
};
