#pragma once
// The open family as the family model sees it: it owns the one family of the program (null
// while none is open) and, for as long as it lives, lends itself to the layers below as the
// current family (GetCurrentFamily), as the place and date contexts (the family's addresses
// and dates) and as the family's document. The application's family session builds on it;
// tests of the model and of the GEDCOM layer use it as it stands.

#include "model/dates/IDateContext.h"
#include "model/family/CFamily.h"
#include "model/family/IFamilyDocument.h"
#include "model/places/IPlaceContext.h"
#include "platform/core/Registry.h"

#include <future>
#include <memory>

class COpenFamily : public IFamilyDocument, public IPlaceContext, public IDateContext {
public:
    COpenFamily();
    // Releases the family that is open, then withdraws what was lent.
    ~COpenFamily() override;
    COpenFamily(const COpenFamily&) = delete;
    COpenFamily& operator=(const COpenFamily&) = delete;

    // The open family; null when none is open.
    CFamily* GetFamily() const { return m_pFamily.get(); }
    // A new, empty family (no database yet) becomes the open one; the family that was open is
    // released first, as only one family lives at a time.
    CFamily* CreateFamily();
    // Destroys the open family, if any: its records, its connection and the state its record
    // classes share (CFamily). The main person pointer goes with it; its identifier stays.
    void ReleaseFamily();
    // The same, but the family's records are freed on a thread of their own (a large family
    // holds millions of them) while this thread goes on: what the family shares with the
    // process is handed back here first (CFamily::LetGoOfShared), so a new family may be made
    // at once. Only one family is freed at a time; the next release apart and the end of this
    // object wait for it.
    void ReleaseFamilyApart();
    // Waits until a family released apart is freed: before what its records point into (the
    // reference database's shared types and countries) goes.
    void AwaitFreedFamily();

    // --- The family's document --------------------------------------------------------------
    int GetMainPersonID() const override { return m_nMainPersonId; }
    // The main person chosen by the family's linking pass.
    void TakeMainPerson(CPerson* person) override;
    bool IsImportedUnsaved() const override { return false; }
    void AddPerson(CPerson* person) override;

    // --- The places and dates of the open family ----------------------------------------------
    CAddresses* GetCurrentAddresses() override;
    CDates* GetCurrentDates() override;

    // The main person (Sosa number 1); null without one.
    CPerson* GetMainPerson() const { return m_pMainPerson; }

protected:
    std::unique_ptr<CFamily> m_pFamily;
    // The main person and its identifier; 0 and null without one. The identifier is the one of
    // the family-info file until the linking pass chose the person.
    int m_nMainPersonId = 0;
    CPerson* m_pMainPerson = nullptr;

private:
    std::future<void> m_freeing;
    TScopedRegistration<COpenFamily> m_lendFamily{this};
    TScopedRegistration<IFamilyDocument> m_lendDocument{this};
    TScopedRegistration<IPlaceContext> m_lendPlaces{this};
    TScopedRegistration<IDateContext> m_lendDates{this};
};
