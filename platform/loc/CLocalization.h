#pragma once
// The localisation file in memory: read once at start-up from Loc/Tribora.xml in the program
// folder and kept until the program ends; every text lookup reads it. The application object
// loads and frees it; tests load their own file through the program folder.

#include <memory>
#include <unordered_map>

#include "platform/xml/XMLDocument.h"

class CLocalization {
public:
    // Reads the file and finds its "Messages" element: true when the document element has a
    // "Language" child (the document is then kept, even without "Messages"); false, with no
    // document kept, when the file is missing, unreadable or has no "Language".
    bool LoadLocalization();
    // Drops the document.
    void FreeLocalization();

    XMLDocument* GetLocDocument() const { return m_pLocDocument.get(); }
    XMLNode* GetLocMessages() const { return m_pLocMessages; }
    // The first entry of "Messages" whose "ID" reads as id; null for 0 or without one.
    XMLNode* FindEntry(int id) const;

private:
    std::unique_ptr<XMLDocument> m_pLocDocument;
    XMLNode* m_pLocMessages = nullptr;
    // Identifier to its first entry, built once at load, so a lookup does not walk the file.
    std::unordered_map<int, XMLNode*> m_mapEntries;
};

// The program's one localisation.
CLocalization& GetLocalization();
