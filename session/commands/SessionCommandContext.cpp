/*
 * Copies what the document contributes to the command state from the session into a
 * CommandContext, field by field. Each flag tests its pointer before reading through it, so a
 * missing session, family or reference database gives false.
 */
#include "session/commands/SessionCommandContext.h"

#include "session/family/CFamilySession.h"
#include "model/family/CFamily.h"
#include "model/reference/CDatabaseSystemFamily.h"

void FillDocumentState(CommandContext& context, CFamilySession* session) {
    context.document = session != nullptr;
    context.family = session && session->GetPersons() != nullptr;
    // The first known person stands at the front; counting them all would cost a pass over the
    // family on every idle time.
    const CFamily* family = session ? session->GetFamily() : nullptr;
    context.knownPerson = family && family->GetFirstKnownPerson() != nullptr;
    context.familyNamed = session && !session->GetFamilyName().empty();
    context.readOnly = session && session->IsReadOnly();
    context.familyFolder = session && !session->GetFamilyFolder().empty();
    context.treePerson = session && session->GetTreePerson() != nullptr;
    // Without a session these two settings keep the values that the context already held.
    if (session) {
        const CTriboraOptions& options = session->GetOptions();
        context.treeDirection = options.m_nTreeDirection;
        context.treeDensity = options.m_nTreeDensity;
    }
    // The reference database can be missing although a session is open, hence its own null test
    // below.
    CDatabaseSystemFamily* reference = session ? session->GetSystemDatabase() : nullptr;
    context.backgroundImages = reference && !reference->GetBgImages().empty();
    context.backgroundTiles = reference && !reference->GetBgTilesMap().empty();
}
