#pragma once
// The document's person commands without their windows: editing a person in the person editor
// (and the modified-flag road around it), a new person, deleting a person, the main person,
// the relatives (new, linked, removed), the media, picture and witness commands. The windows
// are reached through their seams (IPersonEditor, IPersonPicker, IPairDialog, IListDialog,
// IPersonCommandWindows) and the questions through the user-interface seam, so tests run every
// command headless with recording doubles. Every command that changed the family ends in the
// modified flag, the Sosa numbering and one change hint of the session.

#include "session/family/IFamilyObserver.h"
#include "session/family/IPairDialog.h"
#include "session/family/IPersonCommands.h"
#include "session/family/IPersonPicker.h"

#include <string>
#include <vector>

class CFamily;
class CFamilySession;
class CPerson;
class CWitness;

class CPersonCommands : public IPersonCommands {
public:
    explicit CPersonCommands(CFamilySession& session) : m_session(session) {}

    // --- Editing ------------------------------------------------------------------------------
    // The editor on the person at the start page (-1: none) or with the page list ("0;4"); false
    // without either. Around the sheet the modified flag is saved and cleared; when the sheet
    // applied something the person is marked changed, loses the unknown flag once its names no
    // longer carry the unknown-person surname, and the family is renumbered and refreshed;
    // otherwise the saved flag comes back. True when the sheet ended with OK.
    bool EditPerson(CPerson* person, int startPage, const std::wstring& pageList);
    // The same for the selected person, without touching the unknown flag.
    bool EditSelectedPerson(int startPage, const std::wstring& pageList, bool resetPosition);
    // "Personal data of <given names> <surname> [alias] (birth - death)".
    std::wstring GetPersonEditorCaption(CPerson* person);
    // A new person entered in the editor; kept only when the sheet applied something. central:
    // the person becomes the tree person, the main person when there is none, and the selected
    // person. The new person, or null.
    CPerson* CreateNewPerson(int startPage, const std::wstring& pageList, bool resetPosition, bool refresh,
                             bool central);
    // The new-person command: central when the family has no known person.
    CPerson* OnPersonNew();
    // The main-person command for the selected person.
    void OnSetMainPerson();

    // --- Relatives (the selected person is the subject) -----------------------------------------
    void OnPersonFatherNew();
    void OnPersonMotherNew();
    void OnPersonChildNew();
    void OnPersonPartnerNew();
    void OnPersonFatherLink();
    void OnPersonMotherLink();
    void OnPersonChildLink();
    void OnPersonPartnerLink();
    // The picker for a relative of the kind (0 father, 1 mother, 2 child, 3 partner). excluded
    // holds ids not offered and is emptied afterwards; the person itself, its close relatives of
    // the kind and the persons whose dates rule them out are added. A chosen person, or a new
    // one made from typed names; null otherwise. A father is picked among the persons who are not
    // women, a mother among those who are not men. offerParents: the person's parents are offered
    // (the other parent asked for beside a chosen one). cancelled (may be null) tells whether
    // the user cancelled the picker, as against confirming it without a person.
    CPerson* PickRelative(CPerson* person, int kind, bool selectOnly, std::vector<unsigned>& excluded,
                          bool offerParents = false, bool* cancelled = nullptr);
    bool LinkFatherToPerson(CPerson* person);
    bool LinkMotherToPerson(CPerson* person);
    // Checks the chosen couple before anything is changed: a refused link leaves every link as
    // it was.
    bool LinkChildToPerson(CPerson* person);
    CPerson* LinkPartnerToPerson(CPerson* person);
    // Asks, then removes the relation of the selected person to the relative (2 child, 3
    // partner, 4 father, 5 mother, 6 sibling: the sibling is marked deleted and leaves the
    // family at the next save). True when removed.
    bool RemoveRelative(int personId, int kind);

    // --- Media, picture, witness -------------------------------------------------------------------
    // The person's actual (else first) picture whose file exists: its link and the notes of the
    // picture (each non-empty note followed by "\r\n").
    bool GetPersonPicture(CPerson* person, std::wstring* path, std::wstring* notes);
    // The pictures of the person in the media dialog; link receives the link of the person's
    // picture afterwards. True when the dialog ended with OK and changed them (the windows follow
    // the PersonChanged hint, the tree with the new picture).
    bool EditPersonMedia(CPerson* person, std::wstring* link);
    // Documents (4), audio (3) or video (2) of the selected person, as EditPersonMedia.
    bool EditPersonMediaOfKind(int kind);
    // A country name for the family; false when it is known.
    bool AddCountry(const std::wstring& name);

    // --- IPersonCommands ------------------------------------------------------------------------
    // The windows hand over the records they show to read; each command works on the family's
    // own record of it (nothing for a record the family does not hold).
    bool EditPerson(const CPerson* person, int page) override;
    bool EditPersonMedia(const CPerson* person, std::wstring& photoPath) override;
    bool HasPersonPicture(const CPerson* person) override;
    void ShowPersonPicture(const CPerson* person) override;
    void ShowPersonInformation(int personId) override;
    bool DeletePerson(const CPerson* person) override;
    void ShowList(const std::wstring& title, const std::wstring& headers, int picture, int columns,
                  const std::vector<std::wstring>& rows) override;
    CWitness* AddPersonAsWitness(const CPerson* person) override;
    CPerson* AddWitnessAsPerson(const CWitness* witness) override;
    // The same on records held to change.
    bool EditPerson(CPerson* person, int page);
    bool HasPersonPicture(CPerson* person);
    void ShowPersonPicture(CPerson* person);
    bool DeletePerson(CPerson* person);
    CWitness* AddPersonAsWitness(CPerson* person);
    CPerson* AddWitnessAsPerson(CWitness* witness);

private:
    CFamily* Family() const;
    // The family's own record of a person or witness record that a window shows; null for null
    // and for a record the family does not hold.
    CPerson* Held(const CPerson* person) const;
    CWitness* Held(const CWitness* witness) const;
    CRelationship* Held(const CRelationship* relationship) const;
    // The person's media of the kind in the media dialog, staged in an edit of their own: OK with
    // a change applies it (one PersonChanged hint), anything else leaves the family as it was.
    // Nothing while another edit is open.
    bool RunPersonMediaDialog(CPerson& person, int kind, int caption, std::wstring* link);
    // Runs the editor on the person with the flag road; true when the sheet applied changes.
    // ok receives whether it ended with OK.
    bool RunEditor(CPerson& person, const std::wstring& caption, int startPage, const std::wstring& pageList,
                   bool resetPosition, bool newPerson, bool& ok);
    // The role of a new relative, which presets what its editor starts with.
    enum class ERelativeRole { Father, Mother, Child, Partner };
    // A new relative entered on the names page; null when the sheet applied nothing (the person
    // is dropped again). A parent starts with the gender and the Sosa number of its role, a child
    // with its father's surname.
    CPerson* NewRelative(CPerson* subject, ERelativeRole role);
    // The couple chosen for the child in the pair dialog.
    PairDialogResult ChooseParentsCouple(CPerson* subject, CPerson* child);
    // A new father (or mother) of the selected person with a chosen or unknown other parent.
    void NewParent(bool father);
    // Links a chosen father (or mother) and a chosen or new other parent to the person, unless
    // the person has other parents (text 1680) or a picker is cancelled. The couple takes the
    // place of a partnership of either parent with an unknown person that the person is a child of.
    bool LinkParent(CPerson* person, bool father);
    // A parent born after the child died or was born is linked only when the user says so.
    bool ParentDatesAccepted(CPerson* child, CPerson* parent);
    // After a parent or child was linked: the change, and the person list in front.
    void Linked();
    // Makes father and mother (either may be null, not both) the parents of the person: their
    // couple gets the person as child, or the one parent gets it with an unknown partner.
    void LinkParents(CPerson* person, CPerson* father, CPerson* mother);
    // The change of the family is done: modified flag, generations recounted, one hint.
    void Changed(CPerson* person, EFamilyChange kind);

    CFamilySession& m_session;
};
