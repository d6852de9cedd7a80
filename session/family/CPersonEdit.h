#pragma once
// One edit of a person in the person editor: when the edit begins the person gets fresh working
// collections (copies of every record that refers to it); what the edit changes of other persons
// (the children of the person's couples) waits beside them (CPendingPersons). Apply merges both
// into the family in one step through the document operation, which sets the modified flag and
// tells the observers; when the edit ends, however it ends, the working collections and what
// still waits are dropped. A cancelled edit therefore leaves the family as it was and nothing
// behind.

#include "session/family/CPendingPersons.h"

class CFamilySession;
class CPerson;

class CPersonEdit {
public:
    CPersonEdit(CFamilySession& session, CPerson& person);
    ~CPersonEdit();
    CPersonEdit(const CPersonEdit&) = delete;
    CPersonEdit& operator=(const CPersonEdit&) = delete;

    CFamilySession& GetSession() const { return m_session; }
    CPerson& GetPerson() const { return m_person; }
    // The other persons' changes that wait for the edit's Apply.
    CPendingPersons& GetPendingPersons() { return m_pending; }
    // Merges what the editor wrote into the working collections, and what waits of other
    // persons; may be called again after further edits (the editor's Apply button). Always 1.
    int Apply();

private:
    CFamilySession& m_session;
    CPerson& m_person;
    CPendingPersons m_pending;
};
