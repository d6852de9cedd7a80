#pragma once
// The part of the command state that the document holds.

#include "session/commands/CommandTable.h"

class CFamilySession;

// Fills what the rules read of the document: whether there is one, its family, whether it has
// a known person, the family's name and folder, read-only mode, the tree person, the tree
// settings and the reference database's background pictures. Without a session everything of
// the document reads as absent.
void FillDocumentState(CommandContext& context, CFamilySession* session);
