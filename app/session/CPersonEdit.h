#pragma once
// One edit of a person in the person editor: when the edit begins the person gets fresh working
// collections (copies of every record that refers to it); Apply merges them into the family
// through the document operation, which sets the modified flag and tells the observers; when
// the edit ends, however it ends, the working collections are dropped. A cancelled edit
// therefore leaves the family as it was and nothing behind.

class CFamilySession;
class CPerson;

class CPersonEdit {
public:
    CPersonEdit(CFamilySession& session, CPerson& person);
    ~CPersonEdit();
    CPersonEdit(const CPersonEdit&) = delete;
    CPersonEdit& operator=(const CPersonEdit&) = delete;

    CPerson& GetPerson() const { return m_person; }
    // Merges what the editor wrote into the working collections; may be called again after
    // further edits (the editor's Apply button). Always 1.
    int Apply();

private:
    CFamilySession& m_session;
    CPerson& m_person;
};
