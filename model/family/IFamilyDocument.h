#pragma once
// What the family aggregate needs of the document that owns it: the main person named in the
// family-info file, where the chosen main person goes, whether the family came from a GEDCOM
// import and has no folder yet, and how a person made for a witness joins the family. The
// open family lends its document (COpenFamily); without one the family answers for itself.

#include "platform/core/Registry.h"

class CPerson;

class IFamilyDocument {
public:
    virtual ~IFamilyDocument() = default;
    // The main person's identifier from the family-info file; 0 for none.
    virtual int GetMainPersonID() const = 0;
    // The main person chosen by the linking pass (may be null).
    virtual void TakeMainPerson(CPerson* person) = 0;
    // The family came from a GEDCOM import and was not yet saved under a folder.
    virtual bool IsImportedUnsaved() const = 0;
    // Adds a person made elsewhere (a witness's person) to the open family.
    virtual void AddPerson(CPerson* person) = 0;
};

// The document lent now, or null.
inline IFamilyDocument* GetFamilyDocument() {
    return TRegistry<IFamilyDocument>::Get();
}
