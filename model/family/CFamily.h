#pragma once
// The family aggregate: one open family with its database connection and one collection per
// record kind; it opens and loads a family, links the loaded records, answers look-ups by
// identifier and saves the family.

#include "model/attachments/CMultimedia.h"
#include "model/attachments/CNotes.h"
#include "model/attachments/CSources.h"
#include "model/attributes/CAttributes.h"
#include "model/persons/CIndividuals.h"
#include "model/persons/CNames.h"
#include "model/persons/CNamesPrefixSuffix.h"
#include "model/persons/CRelationships.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

class CDatabaseFamily;
class IWaitWindow;

class CFamily {
public:
    CFamily();
    ~CFamily();
    CFamily(const CFamily&) = delete;
    CFamily& operator=(const CFamily&) = delete;

    // Opens the family database at path (reusing the database object) and, unless openOnly,
    // loads persons, names, relationships, sources, media, notes and attributes, then the name
    // parts, and links them. On a
    // database that cannot be opened it shows text 1628 and keeps no database object. 0 when
    // the database cannot be opened or a table cannot be loaded.
    int OpenFamilyDatabase(const std::wstring& path, int openOnly, IWaitWindow* wait);
    // The linking pass after a load: every person gets copies of its name records, placeholder
    // persons are recognised by their surname, partner sides are set and the persons'
    // relationship identifier arrays are built.
    void LinkLoadedObjects(IWaitWindow* wait);
    // Adds a live relationship's identifier to the identifier arrays of the persons it joins.
    void RegisterRelationshipIDs(CRelationship* relationship);
    // Writes the family: the persons' own names go back into the family's names, then every
    // collection writes its changes, all in one transaction. 1 when everything was written; 0
    // leaves the file and every record as they were.
    int Save(IWaitWindow* wait);
    // Closes the cursors and the database; the records stay. Always 1.
    int CloseDatabase();
    // Empties the collections (not the name parts) and the generation counters.
    void RemoveAllObjects();

    // The live person with that identifier; null for 0, an unknown or a deleted person.
    CPerson* GetPersonByID(int id);
    // A new placeholder person of the gender with one name whose surname is text 919; the
    // person and a copy of the name join the family. State new.
    CPerson* CreateUnknownPerson(int gender);
    // Marks deleted the media, notes, sources and attributes of an owner.
    void MarkAttachmentsDeleted(int objectID, int objectType);
    // The first live known person with the actual flag, else the first live known person.
    CPerson* GetActualPerson();
    CPerson* GetFirstKnownPerson();
    int GetKnownPersonCount();
    // The full name of the person's first name record in the family's names (deleted ones
    // included); empty for null or a person without one.
    std::wstring GetPersonFullName(const CPerson* person);
    int IndexOfNameType(int typeID) { return m_Names.IndexOfType(typeID); }

    CDatabaseFamily* GetDatabase() const { return m_pDatabase.get(); }

    // The persons in load order: the item array of m_Individuals.
    IFamilyGroup::ObjectArray* m_pPersonArray = nullptr;
    std::unique_ptr<CDatabaseFamily> m_pDatabase;
    std::wstring m_strDatabasePath;
    CNames m_Names;
    CRelationships m_Relationships;
    CSources m_Sources;
    CNotes m_Notes;
    CMultimedia m_Multimedia;
    CIndividuals m_Individuals;
    CAttributes m_Attributes;
    CNamesPrefixSuffix m_NamesPrefixSuffix;
    std::unordered_map<int, int> m_mapSosaRun;
    int m_nMaxAncestorGeneration = 0;
    int m_nMaxDescendantGeneration = 0;
    int m_nNumberGenerations = 0;
    std::unordered_map<int, int> m_mapVisited;

private:
    // The collections of records, in the order of the members.
    std::array<IFamilyGroup*, 7> Collections() {
        return {&m_Names,      &m_Relationships, &m_Sources,   &m_Notes,
                &m_Multimedia, &m_Individuals,   &m_Attributes};
    }
    CPerson* PersonAt(std::size_t index) const { return static_cast<CPerson*>((*m_pPersonArray)[index]); }
};

// Sets the identifier counters of the record classes back to 1000 when a family is closed.
void ResetObjectIDs();

// Gender helpers of the person dialogs: combo index 0, 1, 2 for male, female, unknown.
int GenderFromComboIndex(int index);
int GenderToComboIndex(int gender);
// The localised word for a gender (texts 1108 to 1110).
std::wstring GetGenderText(int gender);
