/*
 * Keeps one borrowed pointer; setting a new one returns the previous, so a caller can restore it.
 */
#include "platform/files/IDocumentFolders.h"

namespace {
const IDocumentFolders* g_pDocumentFolders = nullptr;
}

const IDocumentFolders* SetDocumentFolders(const IDocumentFolders* folders) {
    const IDocumentFolders* previous = g_pDocumentFolders;
    g_pDocumentFolders = folders;
    return previous;
}

const IDocumentFolders* GetDocumentFolders() {
    return g_pDocumentFolders;
}
