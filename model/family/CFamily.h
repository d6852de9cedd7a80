#pragma once
// The family aggregate: one open family with its database connection and one collection per
// record kind; it opens, loads and links a family, answers look-ups and kinship questions,
// creates, links and removes persons, numbers the ancestors by Sosa, merges a person's edits
// and saves the family.

#include "model/attachments/CMultimedia.h"
#include "model/attachments/CNotes.h"
#include "model/attachments/CSources.h"
#include "model/attachments/CSubmitters.h"
#include "model/attachments/CWitnesses.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/CDates.h"
#include "model/events/CEvents.h"
#include "model/persons/CIndividuals.h"
#include "model/persons/CNames.h"
#include "model/persons/CNamesPrefixSuffix.h"
#include "model/persons/CRelationships.h"
#include "model/places/CAddresses.h"
#include "model/base/RecordView.h"
#include "platform/db/DatabaseFileCheck.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CDatabaseCommon;
class CDatabaseFamily;
class CDatabaseSystemFamily;
class IWaitWindow;

// One family at a time: the record classes draw their identifiers from counters of their own
// and keep recurring texts in the text pool, and the event types and the name parts are lists
// of the process, all without knowing their family. A family therefore takes this state over
// when it is made (no other family may live then) and hands it back clean when it is
// destroyed: counters at 1000, text pool, event types and name parts empty.
class CFamily final : public IRelationshipFamily {
public:
    using IDArray = std::vector<unsigned>;
    using PersonArray = std::vector<CPerson*>;
    using RelationshipArray = CRelationships::RelationshipArray;

    CFamily();
    ~CFamily() override;
    CFamily(const CFamily&) = delete;
    CFamily& operator=(const CFamily&) = delete;

    // --- Life cycle ---------------------------------------------------------------------
    // Closes the cursors and the database; the records stay. Always 1.
    int CloseDatabase();
    // Empties the collections (not the name parts) and the generation counters.
    void RemoveAllObjects();
    // Does on this thread what the destructor does to what the family shares with the process:
    // closes the database and hands the identifier counters, the text pool, the citations, the
    // event types and the name parts back clean, so that a new family may be made at once.
    // The family keeps its own records; its destructor, which may then run on another thread,
    // frees only them. The records' destructors reach none of what was handed back.
    void LetGoOfShared();
    CDatabaseFamily* GetDatabase() const { return m_pDatabase.get(); }

    // --- Opening, loading, linking ------------------------------------------------------
    // Opens the family database at path (reusing the database object). openOnly connects it
    // and, with attachTypes, takes over the reference types, nothing more. Otherwise every
    // table is loaded in order, the reference types are taken over (attachTypes, reference not
    // null) and the records are linked; with chooseMainPerson the main person is chosen and the
    // family numbered. A database that cannot be opened shows text 1628 and keeps no database
    // object. 0 when the database cannot be opened or a table cannot be loaded.
    // A load reads only a file that can be read whole: a file that is not a readable database,
    // is cut or damaged, or lacks the persons' table is refused before it is opened for writing,
    // and a read that fails on the way fails the load; either way no message is shown, the
    // family keeps no database object, and GetOpenProblem tells why. checked: the caller's own
    // check of the file a moment before, whose pages need not be read again while it holds.
    int OpenFamilyDatabase(const std::wstring& path, int openOnly, CDatabaseSystemFamily* reference,
                           int chooseMainPerson, int attachTypes, IWaitWindow* wait,
                           const DatabaseFileCheck* checked = nullptr);
    // Why the last open or load was refused or failed; healthy after one that succeeded.
    const DatabaseFileCheck& GetOpenProblem() const { return m_openProblem; }
    // The same without reference database and main person.
    int OpenFamilyDatabase(const std::wstring& path, int openOnly, IWaitWindow* wait) {
        return OpenFamilyDatabase(path, openOnly, nullptr, 0, 0, wait);
    }
    // Takes over the type lists of the reference database (borrowed, never freed here).
    void AttachSystemTypes(CDatabaseSystemFamily& reference);
    // The linking pass after a load or an import.
    void LinkLoadedObjects(int chooseMainPerson, IWaitWindow* wait);
    void LinkLoadedObjects(IWaitWindow* wait) { LinkLoadedObjects(0, wait); }
    // The linking pass again after an import; always 1.
    int InitializeFamily(int chooseMainPerson, IWaitWindow* wait);
    // Fills a witness's display texts, person link and godparent flag from the family.
    void FillWitnessTexts(CWitness* witness);
    // Adds a live relationship's identifier to the identifier arrays of the persons it joins.
    void RegisterRelationshipIDs(CRelationship* relationship);
    // The persons a held relationship joined and its edited copy no longer joins (all of them
    // when the copy is deleted) lose its identifier from their lists.
    void ForgetRelationshipIDs(const CRelationship& held, const CRelationship& edited);

    // --- Saving ---------------------------------------------------------------------------
    // The link-integrity pass, then the persons' own names into the family's names, then every
    // collection, all in one transaction. 1 when everything was written; 0 leaves the file and
    // every record's state as they were.
    int Save(IWaitWindow* wait);
    // Marks deleted what lost its owner, clears identifiers of missing records; in save mode it
    // also turns typed date and place texts into records.
    void SynchronizeFamilyObjects(int saveMode, IWaitWindow* wait);
    void RebaseMediaLinks(const std::wstring& oldFolder, const std::wstring& newFolder);

    // --- What changed, for readers that keep results about persons -------------------------
    // Adds the identifiers of the persons that the records not unchanged concern: persons,
    // their own and the family's name records, events, relationships and their attributes (a
    // partnership concerns both partners, a child link the child and both parents).
    void CollectChangedPersons(std::unordered_set<int>& out);
    // The persons whose records the saves since the last call wrote; the call empties it.
    std::unordered_set<int> TakeSavedPersons();
    // How often records left the collections that hold what a person's dates, names and
    // relatives are made of.
    std::uint64_t GetPersonDataRemovals();
    // That count just before and just after the last save that succeeded.
    std::uint64_t GetRemovalsBeforeLastSave() const { return m_nRemovalsBeforeSave; }
    std::uint64_t GetRemovalsAfterLastSave() const { return m_nRemovalsAfterSave; }
    // Tells this family from any other made in this run, also one made where it once stood.
    std::uint64_t GetSerial() const { return m_nSerial; }
    // The set of the allocator's arenas the tables were read into (ReadArenas), or kNoReadArenas.
    static constexpr unsigned kNoReadArenas = ~0u;
    unsigned GetReadArenaSet() const { return m_nReadArenaSet; }
    void MarkMediaChanged(int state);

    // --- Working collections of an edited person -------------------------------------------
    void FillLinkedObjectsForPerson(CPerson* person);
    // Builds, a stretch at a time until the moment given, the look-ups that the first edited
    // person and the first date check would otherwise build at once, each in one pass over the
    // family: the records of each owner (events, notes, sources, media, witnesses, attributes)
    // and the relationships of each person. True once all are made.
    bool PrepareLookupsUntil(std::chrono::steady_clock::time_point until);
    int UpdateLinkedObjectsForPerson(CPerson* person);
    void SaveWitnessInformation(CWitness* witness);
    CWitness* AddWitness(CWitness* witness);
    CPerson* CreatePersonFromWitness(CWitness* witness);
    CWitness* CreateWitnessFromPerson(CPerson* person);
    void SetMediaDates(CMedia* media);
    // The same with the date records made by newDate (a new record of the dates, numbered).
    void SetMediaDates(CMedia* media, const std::function<CDate&()>& newDate);
    void SetMediaAddress(CMedia* media);

    // --- Look-ups ---------------------------------------------------------------------------
    // The live person with that identifier; null for 0, an unknown or a deleted person.
    CPerson* GetPersonByID(int id) override;
    CDate* GetDateByID(int id) { return m_Dates.GetLiveByID(id); }
    void AddDate(CDate* date);
    CSubmitter* GetSubmitterByID(int id) { return m_Submitters.GetByID(id, true); }
    CSubmitter* FindSubmitter(const std::wstring& name) { return m_Submitters.FindByName(name); }
    CSubmitter* FindOrAddSubmitter(const std::wstring& name, int takeNewID, int& created);
    int IndexOfNameType(int typeID) { return m_Names.IndexOfType(typeID); }
    CEventF* GetPersonEvent(int eventType, int personID);
    CEventF* GetPartnershipEvent(int eventType, int personID, int otherID);
    CEventF* SetPersonEvent(int eventType, CPerson* person, const std::wstring& datePhrase,
                            const std::wstring& placeText);
    CAddress* FindOrAddAddress(const std::wstring& placeText, int create);
    CCountry* FindCountry(const std::wstring& name);
    CCity* FindCity(const std::wstring& name, int countryID);
    int AddCountry(const std::wstring& name);
    // The first live known person with the actual flag, else the first live known person.
    CPerson* GetActualPerson();
    CPerson* GetFirstKnownPerson();
    int GetKnownPersonCount();
    int GetWitnessCount() { return m_Witnesses.GetLiveCount(); }
    CWitness* GetFirstWitness(int anyWitness);
    // The full name of the person's first name record in the family's names (deleted ones
    // included); empty for null or a person without one.
    std::wstring GetPersonFullName(const CPerson* person);

    // --- Kinship ------------------------------------------------------------------------------
    CPerson* GetParent(CPerson* person, int fromSide);
    // Whether the list is not empty after side filtering.
    int GetParents(CPerson* person, IDArray& out, int side, int knownOnly);
    int GetChildren(CPerson* person, IDArray& out, int otherParentID);
    int GetSiblings(CPerson* person, IDArray& out, CPerson* father, CPerson* mother);
    CPerson* GetActualOrLastPartner(CPerson* person);
    CPerson* GetActualPartner(CPerson* person);
    void GetPersonPartnerships(CPerson* person, RelationshipArray& out, int knownOnly);
    void GetKnownPartnerships(RelationshipArray& out);
    int GetPartnersByDate(CPerson* person, IDArray& out, int knownOnly);
    CPerson* GetLastUnknownPartner(CPerson* person);
    void GetChildrenOfCouple(CPerson* person, CPerson* partner, PersonArray& out);
    int IsPartnerOf(CPerson* person, CPerson* other);
    int HasChild(CPerson* parent, CPerson* child);
    // Whether the person has a live child link of a child.
    int HasChildren(CPerson* person);
    int IsDescendant(int personID, int otherID);
    int IsAncestor(int personID, int otherID);
    int GetKinship(int personID, int otherID);
    void GetLineRelatives(CPerson* person, IDArray& out);
    void GetAncestors(CPerson* person, PersonArray& out);
    void GetDescendants(CPerson* person, PersonArray& out);
    void GetCousins(CPerson* person, PersonArray& out);
    // The persons who are their own ancestors, one list for each ring of child links that leads
    // back to where it began (a person who is the own child is a ring of one), each from its first
    // person in the order of the persons' collection along the line of parents. One walk over the
    // live child links; the family is not changed.
    std::vector<std::vector<int>> FindAncestorRings();
    int IsUnrelatedPerson(CPerson* person, CPerson* mainPerson);
    int HasOtherParents(CPerson* person, CPerson* first, CPerson* second);
    int HasParentsOutsidePartnership(CPerson* person, CRelationship* partnership);
    CRelationship* FindParentsPartnershipWith(int childID, int parentID);
    int IsLegitimateChildLink(CRelationship* link);
    int IsLegitimateChildOf(CPerson* parent, CPerson* child);
    int IsLegitimateChildOfEither(CPerson* first, CPerson* second, CPerson* child);
    CRelationship* GetLegitimateParentsPartnership(CPerson* person);
    int HasLegitimateParents(CPerson* person) { return GetLegitimateParentsPartnership(person) ? 1 : 0; }

    // --- Creating and linking persons ------------------------------------------------------
    CPerson* CreatePerson(const std::wstring& givenNames, const std::wstring& surname, int gender);
    // A new placeholder person of the gender with one name whose surname is text 919; the
    // person and a copy of the name join the family. State new.
    CPerson* CreateUnknownPerson(int gender) override;
    void AddPerson(CPerson* person);
    void SetRelationshipAttributeText(CRelationship* relationship, int typeID, const std::wstring& text);
    void SetRelationshipAttributeValue(CRelationship* relationship, int typeID, int valueID);
    void AssignPartnerSides(CPerson* person, CPerson* partner);
    void UpdatePartnerSides(CPerson* person, CPerson* leftOut);
    void SetPersonGender(CPerson* person, int gender);
    void AddParentToPerson(CPerson* child, CPerson* parent, int isFather);
    CRelationship* AddPartnerToPerson(CPerson* person, CPerson* partner, int numbering);
    void AddChildToPerson(CPerson* parent, CPerson* child, int numbering);
    CRelationship* AddChildToPartnership(CRelationship* partnership, CPerson* child, int numbering);
    void RegisterChildLinkIDs(CPerson* child, CRelationship* link, CRelationships* collection);
    void SetCurrentPartnership(CPerson* person, CPerson* partner, int value);
    void SetCurrentPartnershipOfParents(CPerson* parent, CPerson* child, int value);

    // --- Sosa numbering and generations ------------------------------------------------------
    // With a null relative the whole family is numbered around person; else only person, from
    // the relative by the relation (1 parent, 2 child, 3 partner).
    void CreateSOSA(CPerson* person, CPerson* relative, int relation, IWaitWindow* wait);
    void ResetSosaNumbers();
    void NumberAncestors(CPerson* person, IWaitWindow* wait);
    void NumberDescendants(CPerson* person, int raiseMaximum, IWaitWindow* wait);
    void NumberSiblings(CPerson* person);
    int GetAncestorDepth(CPerson* person, IWaitWindow* wait);
    int GetDescendantDepth(CPerson* person, int currentPartner, IWaitWindow* wait);
    int CalculateNumberGenerations(CPerson* person, int noPartner, int currentPartner, int noDescendants,
                                   int noAncestors, IWaitWindow* wait);
    int GetNumberGenerations() const { return m_nNumberGenerations; }

    // --- Reading a const family ------------------------------------------------------------------
    // The look-ups and kinship questions for whoever holds the family only to read it: they take
    // and hand out const records. The collections build their indexes on first use, so these run
    // the code of the forms above on the same family (no family is ever made const); only what
    // they give back is const.
    using ConstPersonArray = std::vector<const CPerson*>;
    using ConstRelationshipArray = std::vector<const CRelationship*>;
    const CPerson* GetPersonByID(int id) const;
    const CDate* GetDateByID(int id) const { return m_Dates.GetByID(id, true); }
    const CEventF* GetPersonEvent(int eventType, int personID) const;
    const CEventF* GetPartnershipEvent(int eventType, int personID, int otherID) const;
    const CPerson* GetFirstKnownPerson() const;
    int GetKnownPersonCount() const;
    int GetWitnessCount() const { return Self().GetWitnessCount(); }
    std::wstring GetPersonFullName(const CPerson* person) const;
    const CPerson* GetParent(const CPerson* person, int fromSide) const;
    int GetParents(const CPerson* person, IDArray& out, int side, int knownOnly) const;
    int GetChildren(const CPerson* person, IDArray& out, int otherParentID) const;
    int GetSiblings(const CPerson* person, IDArray& out, const CPerson* father, const CPerson* mother) const;
    const CPerson* GetActualPartner(const CPerson* person) const;
    void GetPersonPartnerships(const CPerson* person, ConstRelationshipArray& out, int knownOnly) const;
    void GetKnownPartnerships(ConstRelationshipArray& out) const;
    int GetPartnersByDate(const CPerson* person, IDArray& out, int knownOnly) const;
    void GetChildrenOfCouple(const CPerson* person, const CPerson* partner, ConstPersonArray& out) const;
    int IsPartnerOf(const CPerson* person, const CPerson* other) const;
    int HasChildren(const CPerson* person) const;
    int IsUnrelatedPerson(const CPerson* person, const CPerson* mainPerson) const;
    int IsLegitimateChildOfEither(const CPerson* first, const CPerson* second, const CPerson* child) const;
    int HasLegitimateParents(const CPerson* person) const;

    // --- Removing ------------------------------------------------------------------------------
    int MarkPersonObjectsDeleted(CPerson* person);
    void MarkPersonDeleted(CPerson* person);
    void RemovePerson(CPerson* person);
    // Marks deleted the media, notes, sources and attributes of an owner.
    void MarkAttachmentsDeleted(int objectID, int objectType) override;
    int RemoveUnknownParentPartnership(CPerson* child, CPerson* first, CPerson* second);
    int RemovePartnershipWithAttachments(int personID, int otherID);
    int UnlinkChildFromParent(int parentID, int childID, int parentGender);
    int RemoveEmptyUnknownPartnerships(CPerson* person);

    // The persons in load order: the item array of m_Individuals.
    // A const family hands out its persons only as const records.
    TRecordArrayPointer<CPerson> m_pPersonArray;
    IFamilyGroup::TypeArray* m_pReferencedObjectTypes = nullptr;
    IFamilyGroup::TypeArray* m_pGenders = nullptr;
    std::unique_ptr<CDatabaseFamily> m_pDatabase;
    std::wstring m_strDatabasePath;
    CAddresses m_Addresses;
    CDates m_Dates;
    CNames m_Names;
    CRelationships m_Relationships;
    CSources m_Sources;
    CEvents m_Events;
    CNotes m_Notes;
    CSubmitters m_Submitters;
    CMultimedia m_Multimedia;
    CIndividuals m_Individuals;
    CWitnesses m_Witnesses;
    CAttributes m_Attributes;
    CNamesPrefixSuffix m_NamesPrefixSuffix;
    std::unordered_map<int, int> m_mapSosaRun;
    int m_nMaxAncestorGeneration = 0;
    int m_nMaxDescendantGeneration = 0;
    int m_nNumberGenerations = 0;
    std::unordered_map<int, int> m_mapVisited;

private:
    // Adds the persons a relationship joins; for a child link the parents too.
    void AddRelationshipPersons(const CRelationship* relationship, std::unordered_set<int>& out);
    // Notes on the open problem of a read that failed on a connection; true when none failed
    // since the count was failuresBefore.
    bool ReadsSucceeded(const CDatabaseCommon& database, std::uint64_t failuresBefore);
    // The persons written by the saves since TakeSavedPersons, sorted: after the first save of a
    // large import that is every person, in a tenth of the room a hash set takes.
    std::vector<int> m_savedPersons;
    DatabaseFileCheck m_openProblem;
    std::uint64_t m_nSerial = 0;
    bool m_bSharedLetGo = false;
    unsigned m_nReadArenaSet = kNoReadArenas;
    std::uint64_t m_nRemovalsBeforeSave = 0;
    std::uint64_t m_nRemovalsAfterSave = 0;
    CPerson* PersonAt(std::size_t index) { return static_cast<CPerson*>((*m_pPersonArray)[index]); }
    // The family itself for the const forms of the look-ups (see "Reading a const family").
    CFamily& Self() const { return const_cast<CFamily&>(*this); }
    // A record the family holds, handed to the look-ups that read it (see Self).
    static CPerson* ForLookup(const CPerson* person) { return const_cast<CPerson*>(person); }
    // The collections in the order in which a family's tables are counted.
    std::vector<IFamilyGroup*> LoadOrder();
    // Reads every table but the name parts into its collection; false when one cannot be read.
    // The progress's range covers the media; a table read here with steps widens it.
    bool LoadTables(CDatabaseCommon* database, IFamilyGroup::Progress& progress);
    // The collections in the order in which a family's tables are written.
    std::vector<IFamilyGroup*> SaveOrder();
    // Takes the identifiers of relationships that are no longer live out of every live person's
    // lists, so that no list names a removed partnership or child link.
    void DropDeletedRelationshipIDs();
    // The person's own name records into the family's names: the record of the same
    // identifier takes the person's version, a record the family lacks is added as a copy.
    void TakeOwnNames(CPerson* person);
    // The date of the partnership's marriage event; null without one.
    CDate* PartnershipDate(CRelationship* partnership);
    // The partnerships of the person sorted by marriage date (undated first).
    void SortedPartnerships(CPerson* person, RelationshipArray& out, int knownOnly);
    // A new child link of the child to the partnership with its legitimacy attribute.
    CRelationship* LinkChild(CRelationship* partnership, CPerson* child);
    // A new partnership of the two persons with the partnership attribute.
    CRelationship* NewPartnership(CPerson* from, CPerson* to);
    // Gives a person a provisional number from a reference parent and partner generation.
    static void NumberNewChild(CPerson* child, CPerson* parent, CPerson* partner);
    // Godparent attribute of a witness: found, or made when create is set.
    CAttribute* GodparentAttribute(int witnessID);
};

// Sets the identifier counters of the record classes back to 1000 (a family's destruction
// does it).
void ResetObjectIDs();
// How many families live now: 0 or 1.
int GetLiveFamilyCount();

// Gender helpers of the person dialogs: combo index 0, 1, 2 for male, female, unknown.
int GenderFromComboIndex(int index);
int GenderToComboIndex(int gender);
// The localised word for a gender (texts 1108 to 1110).
std::wstring GetGenderText(int gender);

// A person's Sosa number from a relative's number n by the relation (1 parent, 2 child,
// 3 partner), for the new person's generation and partner side. A number that the person's
// number field cannot hold gives -1.
std::int64_t ComputeSosaNumber(int generation, int partnerSide, std::int64_t relativeNumber, int relation);
// Gives person the Sosa number and text that ComputeSosaNumber gives from the relative, for the
// given generation and partner side of the person. Where the number is too large for the
// field, it is worked out on the relative's digits: the person's text holds it, and its number
// field SOSA_BEYOND_FIELD.
void AssignSosaFromRelative(CPerson& person, int generation, int partnerSide, const CPerson& relative, int relation);
// "A" for -1, "V" for -2, else the number.
std::wstring SosaNumberText(std::int64_t number);
