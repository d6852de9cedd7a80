#pragma once
// The person editor (the sheet of pages in which one person is edited) as the document's person
// commands reach it. The window layer lends it for the program's life
// (TScopedRegistration<IPersonEditor>); tests lend recording ones. Without one no person can be
// edited and no new person is made.

#include <string>

class CFamilySession;
class CPerson;

// The pages of the person editor by their codes.
enum PersonDataPage : int {
    PERSON_PAGE_NAMES = 0,
    PERSON_PAGE_BIRTH = 1,
    PERSON_PAGE_OCCUPATION = 2,
    PERSON_PAGE_EVENTS = 3,
    PERSON_PAGE_PARTNERS = 4,
    PERSON_PAGE_COUPLE_EVENTS = 5,
    PERSON_PAGE_CONTACTS = 6,
    PERSON_PAGE_DEATH = 7,
};

// The start page that shows every page with the first one in front.
inline constexpr int PERSON_EDITOR_ALL_PAGES = 99;

// How the caller wants the sheet.
struct PersonEditorRequest {
    std::wstring caption;
    // Page codes separated by ";" (for example "0": the names page alone); empty: all eight pages.
    std::wstring pageList;
    // With all eight pages: the page in front (PERSON_EDITOR_ALL_PAGES: the first).
    int startPage = PERSON_EDITOR_ALL_PAGES;
    // True: the sheet opens where the window system places it; false: 20 pixels right and down of
    // the last sheet.
    bool resetPosition = true;
    // The person was made for this sheet (a new father, mother, child or partner).
    bool newPerson = false;
};

class IPersonEditor {
public:
    virtual ~IPersonEditor() = default;
    // Runs the sheet modally on the person. The sheet begins the session's edit of the person
    // (CFamilySession::BeginEdit) when it opens and applies through it, which gives the session a
    // new revision whenever an apply changed the family; the caller compares the revisions
    // afterwards. True when the sheet ended with OK.
    virtual bool EditPerson(CFamilySession& session, CPerson& person, const PersonEditorRequest& request) = 0;
};
