#pragma once
// The person picker as its callers see it: the commands that link a father, mother, child or
// partner, the partner page of the person editor, the dialog of a couple's children and the
// witness dialog ask the user to pick one person of the open family, or one individual stored as
// a witness record, or to type the names of a new person. The window layer lends the dialog
// (TScopedRegistration<IPersonPicker>); tests lend their own. Without one, PickPerson answers
// "cancelled".

#include <optional>
#include <string>
#include <vector>

class CPerson;
class CWitness;

// Gender filter of a pick: any gender.
inline constexpr int PICK_ANY_GENDER = 4;

struct PersonPickRequest {
    // Which rows are offered.
    enum class ERows { Persons = 0, Witnesses = 1, Both = 2 };

    // A listed person must have this gender identifier (1, 2, 3); PICK_ANY_GENDER for any.
    int genderFilter = PICK_ANY_GENDER;
    // Identifiers of persons that are not offered. Without a list, the document's selected person
    // is not offered.
    std::optional<std::vector<int>> excludeIds;
    ERows rows = ERows::Both;
    // Offers the entries for the names of a new person (the commands that may create one).
    bool allowNewPerson = false;
    // The picture beside the list (a picture resource number, 0 for none) and the heading (the
    // picker's own when empty).
    int pictureId = 0;
    std::wstring title;
};

struct PersonPickResult {
    enum class EOutcome {
        Cancelled,
        Person,    // person is the chosen person of the family
        Witness,   // witness is the chosen witness record
        NewPerson, // no row was chosen: the user confirmed a new person with the typed names
    };

    EOutcome outcome = EOutcome::Cancelled;
    const CPerson* person = nullptr;
    const CWitness* witness = nullptr;
    // The names typed in (given names, surname); either may be empty, not both for NewPerson.
    std::wstring givenNames;
    std::wstring surname;
};

class IPersonPicker {
public:
    virtual ~IPersonPicker() = default;
    // Shows the picker modally for the request.
    virtual PersonPickResult PickPerson(const PersonPickRequest& request) = 0;
};

// The registered picker's answer; Cancelled without one.
PersonPickResult PickPerson(const PersonPickRequest& request);
