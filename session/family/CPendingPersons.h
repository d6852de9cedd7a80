#pragma once
// What an edit of one person changes of other persons: the persons it made (new children of the
// person's couples) and the names and gender it gave persons of the family (the couples'
// children). They wait here, outside the family, while the edit is open; when the edit is applied
// the session adds and writes them together with the edit's working collections, in one step. An
// edit that ends without being applied drops them, and the family never saw them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CFamily;
class CPerson;

class CPendingPersons {
public:
    CPendingPersons();
    ~CPendingPersons();
    CPendingPersons(const CPendingPersons&) = delete;
    CPendingPersons& operator=(const CPendingPersons&) = delete;

    // A person the edit made waits here until the edit is applied.
    void Keep(std::unique_ptr<CPerson> person);
    bool IsMade(const CPerson* person) const;
    // A made person the edit no longer needs goes.
    void Drop(const CPerson* person);
    // The made person with the identifier; null when none.
    CPerson* FindMade(int id) const;

    // The names and the gender a person will have; a made person takes them at once.
    void SetNames(CPerson& person, const std::wstring& givenNames, const std::wstring& surname);
    void SetGender(CPerson& person, int gender);
    // What the person shows while the edit is open: what waits here, else its own.
    std::wstring GetGivenNames(CPerson& person) const;
    std::wstring GetSurname(CPerson& person) const;
    int GetGender(const CPerson& person) const;
    bool IsEmpty() const { return m_made.empty() && m_changes.empty(); }

    // Hands the made persons to the family and writes the names and the gender into the persons
    // of the family (each marked changed); then nothing waits any more. The session calls this
    // when the edit is applied.
    void ApplyTo(CFamily& family);

private:
    struct Change {
        CPerson* person = nullptr;
        std::optional<std::pair<std::wstring, std::wstring>> names;
        std::optional<int> gender;
    };
    Change* FindChange(const CPerson& person);
    const Change* FindChange(const CPerson& person) const;
    Change& ChangeOf(CPerson& person);

    std::vector<std::unique_ptr<CPerson>> m_made;
    std::vector<Change> m_changes;
};
