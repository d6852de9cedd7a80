#pragma once
// The dialog of family pairs as the child commands reach it: the couples of a person (or of the
// whole family) in a list, one of them chosen, optionally with the kind of the child's relation
// to it. The window layer lends it (TScopedRegistration<IPairDialog>); tests lend recording ones.
// Without one no couple is chosen.

#include <string>
#include <vector>

class CPerson;
class CRelationship;

struct PairDialogRequest {
    // The person whose couples are listed; null for every couple of the family.
    const CPerson* subject = nullptr;
    // The prompt line; the dialog's own when empty.
    std::wstring prompt;
    // The attribute type whose values the relation list offers; 0: no relation list.
    int attributeType = 0;
    std::wstring attributeLabel;
};

struct PairDialogResult {
    // The dialog ended with OK (a subject without couples ends it at once with Cancel).
    bool ok = false;
    const CRelationship* couple = nullptr;
    // The chosen entry of the relation list: -1 and empty without one.
    int relationIndex = -1;
    std::wstring relationText;
};

class IPairDialog {
public:
    virtual ~IPairDialog() = default;
    virtual PairDialogResult ChooseCouple(const PairDialogRequest& request) = 0;
};

// The list dialog: a message of a few lines, an optional picture and a sortable list. The window
// layer lends it; without one nothing is shown.
class IListDialog {
public:
    virtual ~IListDialog() = default;
    // rows: the first columns texts are the message lines, then one row after another of columns
    // texts each. headers: column titles separated by "|", each optionally ending in "#" and the
    // number of its sort kind (1 text, 2 whole numbers, 3 decimal numbers, 4 date phrases).
    virtual void ShowList(const std::wstring& caption, const std::wstring& headers, int picture, int columns,
                          const std::vector<std::wstring>& rows) = 0;
};
