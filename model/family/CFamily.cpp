#include "model/family/CFamily.h"

#include "model/attachments/CSubmitter.h"
#include "model/attachments/CWitness.h"
#include "model/attachments/CitationPool.h"
#include "model/base/CValue.h"
#include "model/base/ChangeJournal.h"
#include "model/base/TextComparison.h"
#include "model/base/TextFormat.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/events/EventTypes.h"
#include "model/family/IFamilyDocument.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "model/reference/ReferenceDatabase.h"
#include "platform/core/FileSystemPath.h"
#include "platform/core/ReadArenas.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"
#include "platform/db/CADODatabase.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/db/CSqliteConnection.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/NumberHelpers.h"
#include "platform/text/TextFields.h"
#include "platform/text/TextPool.h"
#include "resources/texts/TextIds.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// Families alive in the process: at most one (see CFamily).
int g_nLiveFamilies = 0;

// The shared connection of an open database; null without one.
const CSqliteConnection* Connection(const CDatabaseCommon& database) {
    const CADODatabase* wrapper = database.GetDatabase();
    return wrapper ? wrapper->GetConnection().get() : nullptr;
}

// Failures counted on the database's connection so far.
std::uint64_t FailureCount(const CDatabaseCommon& database) {
    const CSqliteConnection* connection = Connection(database);
    return connection ? connection->GetFailureCount() : 0;
}

// The tables the records share (the text pool, the citations, the event types) are written by
// one thread at a time: the calling thread lets go of those it holds.
void LetGoOfSharedTables() {
    StringPoolRelease();
    CitationPoolRelease();
    ReleaseEventTypes();
}

// Lets go of the shared tables when a reading thread's work ends, however it ends.
struct CSharedTablesLetGo {
    CSharedTablesLetGo() = default;
    CSharedTablesLetGo(const CSharedTablesLetGo&) = delete;
    CSharedTablesLetGo& operator=(const CSharedTablesLetGo&) = delete;
    ~CSharedTablesLetGo() { LetGoOfSharedTables(); }
};

} // namespace

void ResetObjectIDs() {
    ChangeJournal::ForgetAll();
    ResetNameIDs();
    ResetDateIDs();
    ResetAddressIDs();
    ResetRelationshipIDs();
    ResetSourceIDs();
    ResetEventIDs();
    ResetNoteIDs();
    ResetSubmitterIDs();
    ResetMediaIDs();
    ResetAttributeIDs();
    ResetPersonIDs();
    ResetWitnessIDs();
    CEventType::ResetIDs();
    CValue::ResetIDs();
}

int GetLiveFamilyCount() {
    return g_nLiveFamilies;
}

int GenderFromComboIndex(int index) {
    if (index == 0)
        return GENDER_MALE;
    return index == 1 ? GENDER_FEMALE : GENDER_UNKNOWN;
}

int GenderToComboIndex(int gender) {
    if (gender == GENDER_MALE)
        return 0;
    return gender == GENDER_FEMALE ? 1 : 2;
}

std::wstring GetGenderText(int gender) {
    if (gender == GENDER_MALE)
        return LoadLocalizedString(TextId::Male);
    return LoadLocalizedString(gender == GENDER_FEMALE ? TextId::Female : TextId::UnknownGender);
}

CFamily::CFamily() {
    static std::uint64_t s_families = 0;
    m_nSerial = ++s_families;
    assert(g_nLiveFamilies == 0 && "only one family lives at a time");
    ++g_nLiveFamilies;
    // Records noted before this family came are noted again when a collection takes them.
    ChangeJournal::ForgetAll();
    m_pPersonArray = m_Individuals.GetArray();
    m_Relationships.SetFamily(this);
}

CFamily::~CFamily() {
    RemoveAllObjects();
    // A family let go of has handed back what it shares already (LetGoOfShared).
    if (m_bSharedLetGo)
        return;
    if (m_pDatabase)
        m_pDatabase->Close();
    // What the record classes share goes back to where a process starts, so that the next
    // family finds nothing of this one. The name parts go with m_NamesPrefixSuffix.
    ResetObjectIDs();
    StringPoolFree();
    CitationPoolFree();
    --g_nLiveFamilies;
}

void CFamily::LetGoOfShared() {
    if (m_bSharedLetGo)
        return;
    CloseDatabase();
    FreeEventTypes();
    m_NamesPrefixSuffix.LetGoOfValues();
    ResetObjectIDs();
    StringPoolFree();
    CitationPoolFree();
    --g_nLiveFamilies;
    m_bSharedLetGo = true;
}

std::vector<IFamilyGroup*> CFamily::LoadOrder() {
    return {&m_Individuals, &m_Addresses,  &m_Dates, &m_Events,     &m_Names,     &m_Relationships,
            &m_Sources,     &m_Multimedia, &m_Notes, &m_Submitters, &m_Witnesses, &m_Attributes};
}

std::vector<IFamilyGroup*> CFamily::SaveOrder() {
    return {&m_Addresses,
            &m_Relationships,
            &m_Sources,
            &m_Multimedia,
            &m_Notes,
            &m_Submitters,
            &m_Dates,
            &m_Names,
            &m_Events,
            &m_Witnesses,
            &m_Attributes,
            &m_Individuals,
            &m_NamesPrefixSuffix};
}

int CFamily::CloseDatabase() {
    if (!m_pDatabase)
        return 1;
    for (IFamilyGroup* group :
         {static_cast<IFamilyGroup*>(&m_Individuals), static_cast<IFamilyGroup*>(&m_Addresses),
          static_cast<IFamilyGroup*>(&m_Dates), static_cast<IFamilyGroup*>(&m_Events),
          static_cast<IFamilyGroup*>(&m_Names), static_cast<IFamilyGroup*>(&m_Relationships),
          static_cast<IFamilyGroup*>(&m_Sources), static_cast<IFamilyGroup*>(&m_Multimedia),
          static_cast<IFamilyGroup*>(&m_Notes), static_cast<IFamilyGroup*>(&m_Submitters),
          static_cast<IFamilyGroup*>(&m_Witnesses), static_cast<IFamilyGroup*>(&m_Attributes),
          static_cast<IFamilyGroup*>(&m_NamesPrefixSuffix)})
        group->CloseRecordsets();
    m_pDatabase->Close();
    m_pDatabase.reset();
    return 1;
}

void CFamily::RemoveAllObjects() {
    m_Addresses.RemoveAll();
    m_Dates.RemoveAll();
    m_Names.RemoveAll();
    m_Relationships.RemoveAll();
    m_Sources.RemoveAll();
    if (!m_bSharedLetGo)
        FreeEventTypes();
    m_Events.RemoveAll();
    m_Notes.RemoveAll();
    m_Submitters.RemoveAll();
    m_Multimedia.RemoveAll();
    m_Individuals.RemoveAll();
    m_Witnesses.RemoveAll();
    m_Attributes.RemoveAll();
    m_nMaxAncestorGeneration = 0;
    m_nMaxDescendantGeneration = 0;
    m_nNumberGenerations = 0;
}

int CFamily::OpenFamilyDatabase(const std::wstring& path, int openOnly, CDatabaseSystemFamily* reference,
                                int chooseMainPerson, int attachTypes, IWaitWindow* wait,
                                const DatabaseFileCheck* checked) {
    m_strDatabasePath = path;
    m_openProblem = DatabaseFileCheck();
    if (!openOnly) {
        // The file is looked at before it is opened for writing: the load may add a missing
        // table or column, and nothing may be written into a file that cannot be read whole. A
        // missing file is left to the open, which reports it.
        static const char* const kPersonsTable[] = {"Individuals"};
        const DatabaseFileCheck check =
            CheckDatabaseFile(PathFromText(path), kPersonsTable, true, checked);
        if (!check.IsHealthy() && check.state != EDatabaseFileState::Missing) {
            m_openProblem = check;
            if (m_pDatabase)
                m_pDatabase->Close();
            m_pDatabase.reset();
            return 0;
        }
    }
    if (!m_pDatabase)
        m_pDatabase = std::make_unique<CDatabaseFamily>();
    else if (m_pDatabase->IsOpen())
        m_pDatabase->Close();
    if (!m_pDatabase->Open(path, false)) {
        ShowMessageBox(MB_OK | MB_ICONERROR,
                       FormatWithText(LoadLocalizedFormat(REFERENCE_CANNOT_OPEN), m_strDatabasePath));
        const CADODatabase* wrapper = m_pDatabase->GetDatabase();
        m_openProblem = DatabaseFileCheck{EDatabaseFileState::Unreadable, 0,
                                          wrapper ? wrapper->GetErrorDescription() : std::string()};
        m_pDatabase.reset();
        return 0;
    }
    if (openOnly) {
        if (attachTypes && reference)
            AttachSystemTypes(*reference);
        return 1;
    }

    CDatabaseCommon* database = m_pDatabase.get();
    const std::uint64_t failuresBefore = FailureCount(*database);
    // The rows are counted for the wait window alone (counting reads a table once more): only
    // those of the tables read here with progress shown, the media and the name parts. The
    // larger tables are read on threads without steps; one that has to be read here after all
    // widens the range then (LoadTables).
    int total = 0;
    if (wait) {
        total = m_NamesPrefixSuffix.GetRecordCount(database) + m_Multimedia.GetRecordCount(database);
        wait->SetRange(0, total);
    }
    int counter = 0;
    Progress progress{wait, &counter, total};
    // This thread's part of the family (its tables, the pooled texts, the links) comes from the
    // set's arena of its own until the family is put together (ReadArenas).
    m_nReadArenaSet = NextReadArenaSet();
    std::optional<ReadArenaBinding> arena(std::in_place, m_nReadArenaSet, 0);
    bool loaded = LoadTables(database, progress);
    if (loaded)
        CNamesPrefixSuffix::Load(database, CNamesPrefixSuffix::GetValues(), 0, progress);
    // A cursor that met a damaged page ended there as if its table did: only the failures
    // counted on the connection tell a table read in part from one read whole.
    loaded = ReadsSucceeded(*database, failuresBefore) && loaded;
    ProgressComplete(wait);
    if (!loaded) {
        if (m_openProblem.IsHealthy())
            m_openProblem = DatabaseFileCheck{EDatabaseFileState::Damaged, 0, "a table could not be read"};
        // Nothing more is read from, or written into, a file that could not be read whole.
        m_pDatabase->Close();
        m_pDatabase.reset();
        return 0;
    }
    if (attachTypes && reference)
        AttachSystemTypes(*reference);
    LinkLoadedObjects(chooseMainPerson, wait);
    arena.reset();
    GiveBackReadArenaPages(m_nReadArenaSet);
    return 1;
}

bool CFamily::LoadTables(CDatabaseCommon* database, Progress& progress) {
    // The larger tables are read on threads of their own, each into its own collection on a
    // read-only connection of its own, while this thread reads the others; the family is put
    // together only after every thread is done. The record classes keep their identifier
    // counters per class, and the counters are atomic. What collections share is written by one
    // thread at a time, which each of these tables checks on every write: the text pool and the
    // citations are added to by the media (read first, here, as they also ask the document for
    // its folder), then by the sources and submitters on one thread together; the attributes,
    // read here meanwhile, keep their texts aside until this thread pools them after the
    // joins and the tables read late; the event types are added to by the events' thread. This thread lets go
    // of them before the threads start, each thread lets go of what it took before it ends, and this thread
    // takes them back at its next write after the joins. A missing dates or names table is made here before.
    // The rows of each table land in the same order as when read one after another.
    const std::vector<std::vector<IFamilyGroup*>> apart = {
        {&m_Events}, {&m_Dates}, {&m_Notes}, {&m_Sources, &m_Submitters}, {&m_Names}};
    const std::vector<IFamilyGroup*> here = {&m_Individuals, &m_Addresses, &m_Relationships, &m_Witnesses,
                                             &m_Attributes};
    // The range counted before covers the media; tables read here with steps widen it first.
    const auto widen = [database, &progress](const std::vector<IFamilyGroup*>& groups) {
        if (!progress.wait)
            return;
        for (IFamilyGroup* group : groups)
            progress.total += group->GetRecordCount(database);
        progress.wait->SetRange(0, progress.total);
    };
    if (!m_Multimedia.Load(database, progress) || !m_Dates.EnsureTable(database) ||
        !m_Names.EnsureTable(database))
        return false;

    // A thread's collections, read on its own connection; false when one cannot be read.
    const auto readApart = [set = m_nReadArenaSet](CDatabaseCommon* connection,
                                                   const std::vector<IFamilyGroup*>& groups, unsigned slot) {
        const ReadArenaBinding arena(set, slot);
        const CSharedTablesLetGo letGo;
        for (IFamilyGroup* group : groups)
            if (!group->Load(connection, Progress()))
                return false;
        return true;
    };
    LetGoOfSharedTables();
    std::vector<std::unique_ptr<CDatabaseFamily>> connections;
    std::vector<std::future<bool>> threads;
    std::vector<const std::vector<IFamilyGroup*>*> readHere;
    for (const std::vector<IFamilyGroup*>& groups : apart) {
        auto connection = std::make_unique<CDatabaseFamily>();
        if (!connection->Open(database->GetPath(), true)) {
            readHere.push_back(&groups); // read here after the others, as without threads
            continue;
        }
        // The cursors that counted the rows belong to this thread's connection.
        for (IFamilyGroup* group : groups)
            group->CloseRecordsets();
        try {
            threads.push_back(std::async(std::launch::async, readApart, connection.get(), std::cref(groups),
                                         static_cast<unsigned>(threads.size() + 1)));
        } catch (const std::system_error&) {
            readHere.push_back(&groups); // no thread to be had
            continue;
        }
        connections.push_back(std::move(connection));
    }

    // While the threads read, this thread shows no progress: a wait window would dispatch
    // paint events, whose handlers must not look at collections that are being filled.
    if (threads.empty())
        widen(here);
    const Progress quiet = threads.empty() ? progress : Progress();
    bool loaded = true;
    std::exception_ptr failure;
    try {
        for (IFamilyGroup* group : here)
            if (loaded)
                loaded = group->LoadApart(database, quiet);
    } catch (...) {
        failure = std::current_exception();
    }
    // Every thread is waited for, also when this one failed, before anything is given back.
    for (std::future<bool>& thread : threads) {
        try {
            loaded = thread.get() && loaded;
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    // A table that was empty leaves its cursor open: it must not outlive its connection.
    for (const std::vector<IFamilyGroup*>& groups : apart)
        for (IFamilyGroup* group : groups)
            if (std::find(readHere.begin(), readHere.end(), &groups) == readHere.end())
                group->CloseRecordsets();
    for (const std::unique_ptr<CDatabaseFamily>& connection : connections)
        loaded = ReadsSucceeded(*connection, 0) && loaded;
    connections.clear();
    if (failure) {
        for (IFamilyGroup* group : here)
            group->FinishLoadApart();
        std::rethrow_exception(failure);
    }
    for (const std::vector<IFamilyGroup*>* groups : readHere) {
        if (loaded)
            widen(*groups);
        for (IFamilyGroup* group : *groups)
            if (loaded)
                loaded = group->Load(database, progress);
    }
    // Last, as when every table is read in turn: the texts the attributes kept aside.
    for (IFamilyGroup* group : here)
        group->FinishLoadApart();
    return loaded;
}

bool CFamily::ReadsSucceeded(const CDatabaseCommon& database, std::uint64_t failuresBefore) {
    const CSqliteConnection* connection = Connection(database);
    if (!connection || connection->GetFailureCount() == failuresBefore)
        return true;
    // The first failure found is the one the user is told of.
    if (m_openProblem.IsHealthy())
        m_openProblem = CheckOfFailedRead(connection->GetLastFailureCode(), connection->GetLastFailure());
    return false;
}

void CFamily::AttachSystemTypes(CDatabaseSystemFamily& reference) {
    m_Attributes.MergeTypes(reference.GetAttributeTypes(), reference.GetAttributeValues());
    m_Addresses.MergeCountries(reference.GetCountries());
    CEvents::MergeEventTypes(reference.GetEventTypes());
    m_Names.MergeNameTypes(reference.GetNameTypes());
    m_Dates.m_pDateTypes = &reference.GetDateTypes();
    m_Dates.m_pDateFormats = &reference.GetDateFormats();
    m_pReferencedObjectTypes = &reference.GetReferencedObjectTypes();
    m_pGenders = &reference.GetGenders();
    m_NamesPrefixSuffix.MergeValues(reference.GetNamesPrefixSuffix());
}

int CFamily::InitializeFamily(int chooseMainPerson, IWaitWindow* wait) {
    m_pPersonArray = m_Individuals.GetArray();
    if (m_pPersonArray)
        LinkLoadedObjects(chooseMainPerson, wait);
    return 1;
}

CAttribute* CFamily::GodparentAttribute(int witnessID) {
    return m_Attributes.FindAttribute(ATTRIBUTE_TYPE_GODPARENT, OBJECT_WITNESS, witnessID);
}

void CFamily::LinkLoadedObjects(int chooseMainPerson, IWaitWindow* wait) {
    m_pPersonArray = m_Individuals.GetArray();
    const std::size_t personCount = m_pPersonArray->size();
    const int relationshipCount = m_Relationships.GetCount();
    if (wait) {
        wait->SetRange(0, static_cast<int>(personCount) + m_Witnesses.GetCount() + m_Multimedia.GetCount() +
                              m_Events.GetCount() + 2 * relationshipCount);
        wait->SetDetailText(L"");
        wait->SetPos(0);
    }

    const std::wstring unknownText = LoadLocalizedString(TEXT_UNKNOWN_PERSON);
    const std::wstring unknownTexts[] = {unknownText, LoadLocalizedString(TEXT_UNKNOWN_PERSON_MARKED),
                                         L"Unknown person", L"? Unknown person"};

    // The family's names ordered by person, each person's in collection order: one sort in
    // place of a walk over every name per person.
    // The person's identifier is kept beside each name, so that the search for a person's names
    // reads no name record but those it finds.
    using PersonName = std::pair<int, CPersonNames*>;
    std::vector<PersonName> namesByPerson(m_Names.GetArray()->size());
    for (std::size_t i = 0; i < namesByPerson.size(); ++i) {
        CPersonNames* name = m_Names.Item(i);
        namesByPerson[i] = {name->m_nIndividualID, name};
    }
    std::stable_sort(namesByPerson.begin(), namesByPerson.end(),
                     [](const PersonName& a, const PersonName& b) { return a.first < b.first; });
    // Each person's actual partnership: its first live partnership with the actual flag,
    // else its first live partnership. Kept by the place the persons' index gives the partner
    // (one place per identifier), so a partner of no person finds no place and is left out.
    // What the person's side is read from (the partnership's first partner) is kept with it:
    // the partnerships are read here in their order, not again in the persons' order.
    struct Partnership {
        bool found = false;
        int from = 0;
    };
    const CIdIndex& personIndex = m_Individuals.GetIndexMap();
    std::vector<Partnership> firstPartnership(personCount);
    std::vector<Partnership> actualPartnership(personCount);
    const auto placeOf = [&personIndex, personCount](int id) {
        const int at = personIndex.Find(id);
        return at >= 0 && static_cast<std::size_t>(at) < personCount ? at : -1;
    };
    for (int i = 0; i < relationshipCount; ++i) {
        CRelationship* relationship = m_Relationships.Item(static_cast<std::size_t>(i));
        if (!relationship->IsLive() || !relationship->IsPartnership())
            continue;
        for (int partner : relationship->Partners()) {
            const int at = placeOf(partner);
            if (at < 0)
                continue;
            const Partnership found{true, relationship->m_nIndividualFrom};
            if (!firstPartnership[static_cast<std::size_t>(at)].found)
                firstPartnership[static_cast<std::size_t>(at)] = found;
            if (relationship->m_bActual && !actualPartnership[static_cast<std::size_t>(at)].found)
                actualPartnership[static_cast<std::size_t>(at)] = found;
        }
    }

    // The date and place texts of the events and media come from the dates and places alone:
    // they are made on a thread of their own while this thread links the persons, the
    // relationships and the event comments, which touch neither those texts nor the dates
    // and places. The persons whose death is dated are marked here afterwards (this thread
    // marks persons deleted meanwhile). While both run, no progress is shown: a wait window
    // would dispatch paint events, whose handlers must not look at the records being linked.
    const int deathType = FindEventTypeByTag(L"DEAT", OBJECT_PERSON);
    // Right after an import the texts take the pages the file's records left free: all threads
    // share the allocator's one arena (AllocatorOptions.cpp).
    const auto makeTexts = [this, deathType] {
        std::vector<int> dead;
        // Many events take place at one place: its text is made once and shared by them.
        CPlaceTextCache placeTexts(m_Addresses);
        for (int i = 0; i < m_Events.GetCount(); ++i) {
            CEventF* event = m_Events.Item(static_cast<std::size_t>(i));
            if (event->date1_id != 0) {
                CDate* first = m_Dates.GetLiveByID(event->date1_id);
                SetStringField(FormatDatePair(first, m_Dates.GetLiveByID(event->date2_id)),
                               &event->m_pszDateText);
                if (first && deathType != 0 && event->event_type_id == deathType &&
                    event->referenced_object_type_id == OBJECT_PERSON)
                    dead.push_back(event->referenced_object_id);
            }
            if (CAddress* address = m_Addresses.GetByID(event->address_id, true))
                event->SharePlaceText(placeTexts.Of(address));
        }
        for (int i = 0; i < m_Multimedia.GetCount(); ++i) {
            CMedia* media = m_Multimedia.Item(static_cast<std::size_t>(i));
            if (CDate* from = m_Dates.GetLiveByID(media->m_nDateFromID))
                media->SetDateText(FormatDatePair(from, m_Dates.GetLiveByID(media->m_nDateToID)).c_str());
            if (CAddress* address = m_Addresses.GetByID(media->m_nAddressID, true)) {
                const SharedText& text = placeTexts.Of(address);
                media->SetPlaceText(text ? text->c_str() : L"");
            }
        }
        return dead;
    };
    // The future's end waits for the thread, also when this thread fails.
    std::future<std::vector<int>> textsApart;
    try {
        textsApart = std::async(std::launch::async, makeTexts);
    } catch (const std::system_error&) {
        // no thread to be had: the texts are made after the rest below
    }
    IWaitWindow* const stepping = textsApart.valid() ? nullptr : wait;

    for (std::size_t i = 0; i < personCount; ++i) {
        ProgressStepIt(stepping);
        CPerson* person = PersonAt(i);
        auto names = std::lower_bound(namesByPerson.begin(), namesByPerson.end(), person->m_nID,
                                      [](const PersonName& name, int id) { return name.first < id; });
        bool hasNames = person->m_Names.GetCount() > 0;
        for (; names != namesByPerson.end() && names->first == person->m_nID; ++names) {
            CPersonNames* name = names->second;
            hasNames = true;
            // A second linking pass (after an import) finds the copies already there.
            if (!person->m_Names.GetByID(name->m_nID, false)) {
                auto* copy = new CPersonNames(0);
                copy->CopyFrom(name);
                person->m_Names.Add(copy);
            }
            for (const std::wstring& text : unknownTexts) {
                if (name->m_pszSurname && EqualTextNoCase(std::wstring_view(name->m_pszSurname), text)) {
                    if (name->GetSurname() != unknownText)
                        name->SetSurname(unknownText);
                    person->m_bUnknownPerson = 1;
                    break;
                }
            }
        }
        if (!hasNames)
            person->SetState(STATE_DELETED);
        if (const int at = placeOf(person->m_nID); at >= 0) {
            const Partnership& flagged = actualPartnership[static_cast<std::size_t>(at)];
            const Partnership& actual = flagged.found ? flagged : firstPartnership[static_cast<std::size_t>(at)];
            if (actual.found)
                person->m_nPartnerSide = actual.from == person->m_nID ? PARTNER_SIDE_FROM : PARTNER_SIDE_TO;
        }
        if (person->m_nPendingAttributeValue != 0) {
            CAttributes::AddAttributeWithValue(&m_Attributes, ATTRIBUTE_TYPE_BIRTH_KIND,
                                               person->m_nPendingAttributeValue, OBJECT_PERSON, person->m_nID,
                                               0);
            person->m_nPendingAttributeValue = 0;
        }
    }

    for (int i = 0; i < relationshipCount; ++i) {
        ProgressStepIt(stepping);
        CRelationship* relationship = m_Relationships.Item(static_cast<std::size_t>(i));
        if (relationship->m_nPendingAttributeValue == 0)
            continue;
        const int type =
            relationship->IsPartnership() ? ATTRIBUTE_TYPE_PARTNERSHIP_KIND : ATTRIBUTE_TYPE_CHILD_LINK_KIND;
        if (CAttribute* attribute = CAttributes::AddAttributeWithValue(
                &m_Attributes, type, relationship->m_nPendingAttributeValue, OBJECT_RELATIONSHIP,
                relationship->m_nID, 0)) {
            relationship->m_nAttribute = attribute->m_nID;
            relationship->SetState(STATE_CHANGED);
        }
        relationship->m_nPendingAttributeValue = 0;
    }
    for (int i = 0; i < relationshipCount; ++i) {
        ProgressStepIt(stepping);
        RegisterRelationshipIDs(m_Relationships.Item(static_cast<std::size_t>(i)));
    }

    // Each event's comment attribute (its first live one), found in one pass over the
    // attributes by the event's place in its collection: the attributes' own index of owners
    // is left to be made at the first look-up that needs it. An event whose identifier leads
    // to no place asks the attributes.
    const CIdIndex& eventIndex = m_Events.GetIndexMap();
    std::vector<CAttribute*> eventComments(static_cast<std::size_t>(m_Events.GetCount()), nullptr);
    for (IFamilyObject* record : *m_Attributes.GetArray()) {
        auto* attribute = static_cast<CAttribute*>(record);
        if (attribute->m_nAttributeTypeID != ATTRIBUTE_TYPE_COMMENT ||
            attribute->GetObjectType() != OBJECT_EVENT || !attribute->IsLive())
            continue;
        const int at = eventIndex.Find(attribute->GetObjectID());
        if (at >= 0 && static_cast<std::size_t>(at) < eventComments.size() && !eventComments[at])
            eventComments[static_cast<std::size_t>(at)] = attribute;
    }
    for (int i = 0; i < m_Events.GetCount(); ++i) {
        ProgressStepIt(stepping);
        CEventF* event = m_Events.Item(static_cast<std::size_t>(i));
        const int at = eventIndex.Find(event->m_nID);
        const bool placed = at >= 0 && static_cast<std::size_t>(at) < eventComments.size();
        const wchar_t* comment = event->GetComment();
        CAttribute* description =
            placed ? eventComments[static_cast<std::size_t>(at)]
                   : m_Attributes.FindAttribute(ATTRIBUTE_TYPE_COMMENT, OBJECT_EVENT, event->m_nID);
        if ((!comment || !*comment) && description) {
            event->SetComment(description->GetUserText());
        } else if (comment && *comment && !description) {
            if (CAttribute* made = CAttributes::AddAttributeWithValue(&m_Attributes, ATTRIBUTE_TYPE_COMMENT,
                                                                      0, OBJECT_EVENT, event->m_nID, 0)) {
                made->SetUserText(comment);
                if (placed)
                    eventComments[static_cast<std::size_t>(at)] = made;
            }
        }
    }

    for (int id : textsApart.valid() ? textsApart.get() : makeTexts())
        if (CPerson* person = GetPersonByID(id))
            person->m_bLiving = 0;
    if (wait && !stepping)
        wait->SetPos(static_cast<int>(personCount) + 2 * relationshipCount + m_Events.GetCount());
    for (int i = 0; i < m_Multimedia.GetCount(); ++i)
        ProgressStepIt(wait);

    for (int i = 0; i < m_Witnesses.GetCount(); ++i) {
        ProgressStepIt(wait);
        CWitness* witness = m_Witnesses.Item(static_cast<std::size_t>(i));
        // One godparent attribute per witness, however often the family is linked.
        if (witness->m_bGodparent && !GodparentAttribute(witness->m_nID))
            CAttributes::AddAttributeWithValue(&m_Attributes, ATTRIBUTE_TYPE_GODPARENT, 1, OBJECT_WITNESS,
                                               witness->m_nID, 0);
        witness->SetKindCode(witness->GetObjectID() != 0 ? WITNESS_ATTACHED : WITNESS_ALONE);
        if (witness->m_nAddressID == 0 && !witness->GetPlaceText().empty())
            if (CAddress* address = m_Addresses.FindOrAddAddress(witness->GetPlaceText(), -1, 0))
                witness->m_nAddressID = address->m_nID;
        if (witness->m_nDate1ID == 0 && !witness->GetDateText().empty())
            m_Dates.AddDatesFromPhrase(witness->GetDateText(), witness->m_nDate1ID, witness->m_nDate2ID);
        FillWitnessTexts(witness);
    }

    // Notes of one owner become one: the first keeps them, the later ones are appended last
    // first. The merged-away notes are marked deleted and the keeper changed, so that the save
    // stores the merge once and a later load finds nothing more to merge.
    // Nearly every owner has one note: the notes of an owner are chained by their places, the
    // first note of each owner found through an index of owner identifiers per owner kind, with
    // no list made per owner.
    const int noteCount = m_Notes.GetCount();
    std::vector<int> nextOfOwner(static_cast<std::size_t>(noteCount), -1);
    std::vector<int> lastOfOwner(static_cast<std::size_t>(noteCount), -1); // by the owner's first note
    {
        // The live notes of each owner kind in their order: their owners and their places.
        struct KindNotes {
            std::vector<int> owners, places;
        };
        std::map<int, KindNotes> byKind;
        for (int i = 0; i < noteCount; ++i) {
            const CNote* note = m_Notes.Item(static_cast<std::size_t>(i));
            if (!note->IsLive())
                continue;
            KindNotes& kind = byKind[note->GetObjectType()];
            kind.owners.push_back(note->GetObjectID());
            kind.places.push_back(i);
        }
        CIdIndex firstOfOwner;
        for (const auto& [kind, notes] : byKind) {
            firstOfOwner.AssignFirstPlaces(notes.owners);
            for (std::size_t n = 0; n < notes.owners.size(); ++n) {
                const int i = notes.places[n];
                const int first = notes.places[static_cast<std::size_t>(firstOfOwner.Find(notes.owners[n]))];
                if (first == i) {
                    lastOfOwner[static_cast<std::size_t>(i)] = i;
                } else {
                    int& last = lastOfOwner[static_cast<std::size_t>(first)];
                    nextOfOwner[static_cast<std::size_t>(last)] = i;
                    last = i;
                }
            }
        }
    }
    std::vector<CNote*> notes;
    for (int i = 0; i < noteCount; ++i) {
        if (lastOfOwner[static_cast<std::size_t>(i)] < 0)
            continue;
        ProgressStepIt(wait);
        if (nextOfOwner[static_cast<std::size_t>(i)] < 0)
            continue;
        notes.clear();
        for (int n = i; n >= 0; n = nextOfOwner[static_cast<std::size_t>(n)])
            notes.push_back(m_Notes.Item(static_cast<std::size_t>(n)));
        CNote* keeper = notes.front();
        for (std::size_t n = notes.size() - 1; n >= 1; --n) {
            keeper->AppendText(notes[n]->GetText().c_str());
            notes[n]->SetState(STATE_DELETED);
        }
        keeper->SetState(STATE_CHANGED);
    }

    ProgressComplete(wait);
    SynchronizeFamilyObjects(0, wait);
    if (chooseMainPerson) {
        IFamilyDocument* document = GetFamilyDocument();
        if (document)
            if (CPerson* named = GetPersonByID(document->GetMainPersonID()))
                named->m_bActual = 1;
        CPerson* main = GetActualPerson();
        if (main && !main->m_bActual)
            main->m_bActual = 1;
        if (document)
            document->TakeMainPerson(main);
        CreateSOSA(main, nullptr, 0, wait);
    }
    ProgressComplete(wait);
}

void CFamily::FillWitnessTexts(CWitness* witness) {
    if (!witness)
        return;
    CPersonNames* name = m_Names.GetByID(witness->m_nNameID, true);
    if (name) {
        witness->SetGivenNames(name->m_pszGivenNames);
        witness->SetSurname(name->m_pszSurname);
        witness->SetAlias(name->m_pszAlias);
        witness->m_nPersonLink = name->m_nIndividualID != 0 ? WITNESS_PERSON_OF_FAMILY : WITNESS_PERSON_OWN;
    }
    // The birth of the witness's person stands in for the witness's own date and place.
    CEventF* birth = nullptr;
    if (witness->GetObjectType() == OBJECT_EVENT && witness->GetObjectID() != 0 && name &&
        name->m_nIndividualID != 0)
        birth = m_Events.FindPersonEvent(FindEventTypeByTag(L"BIRT", OBJECT_PERSON), name->m_nIndividualID);

    witness->SetDateText(nullptr);
    if (witness->m_nDate1ID != 0)
        witness->SetDateText(
            FormatDatePair(m_Dates.GetLiveByID(witness->m_nDate1ID), m_Dates.GetLiveByID(witness->m_nDate2ID))
                .c_str());
    else if (birth)
        witness->SetDateText(birth->m_pszDateText);

    witness->SetSubmitterText(nullptr);
    if (witness->m_nSubmitterID != 0) {
        if (CSubmitter* submitter = m_Submitters.GetByID(witness->m_nSubmitterID, true))
            witness->SetSubmitterText(submitter->GetName());
        else
            witness->m_nSubmitterID = 0;
    }

    witness->SetPlaceText(nullptr);
    if (witness->m_nAddressID != 0) {
        if (CAddress* address = m_Addresses.GetByID(witness->m_nAddressID, true))
            witness->SetPlaceText(m_Addresses.GetPlaceText(address).c_str());
        else
            witness->m_nAddressID = 0;
    } else if (birth) {
        witness->SetPlaceText(birth->PlaceTextView());
    }

    CAttribute* godparent = GodparentAttribute(witness->m_nID);
    witness->m_bGodparent = godparent && godparent->m_nValueID == 1 ? 1 : 0;
}

void CFamily::RegisterRelationshipIDs(CRelationship* relationship) {
    if (!relationship || !relationship->IsLive())
        return;
    const auto id = static_cast<unsigned>(relationship->m_nID);
    if (relationship->IsPartnership()) {
        if (CPerson* from = GetPersonByID(relationship->m_nIndividualFrom))
            AddUniqueUInt(id, from->m_arrPartnerships);
        if (CPerson* to = GetPersonByID(relationship->m_nIndividualTo))
            AddUniqueUInt(id, to->m_arrPartnerships);
    } else if (relationship->IsChildLink()) {
        CPerson* child = GetPersonByID(relationship->m_nIndividualFrom);
        CRelationship* partnership = m_Relationships.GetByID(relationship->m_nRelationshipTo, true);
        if (!child || !partnership)
            return;
        if (CPerson* from = GetPersonByID(partnership->m_nIndividualFrom))
            AddUniqueUInt(id, from->m_arrChildLinks);
        if (CPerson* to = GetPersonByID(partnership->m_nIndividualTo))
            AddUniqueUInt(id, to->m_arrChildLinks);
        AddUniqueUInt(static_cast<unsigned>(partnership->m_nID), child->m_arrParentsPartnerships);
    }
}

// --- Look-ups ------------------------------------------------------------------------------

CPerson* CFamily::GetPersonByID(int id) {
    return m_Individuals.GetByID(id, true);
}

void CFamily::AddDate(CDate* date) {
    if (date)
        m_Dates.Add(date);
}

CSubmitter* CFamily::FindOrAddSubmitter(const std::wstring& name, int takeNewID, int& created) {
    return m_Submitters.FindOrAddByName(name, takeNewID, created);
}

CEventF* CFamily::GetPersonEvent(int eventType, int personID) {
    return m_Events.FindPersonEvent(eventType, personID);
}

CEventF* CFamily::GetPartnershipEvent(int eventType, int personID, int otherID) {
    int position = 0;
    CRelationship* partnership =
        m_Relationships.FindNextRelationship(position, RELATIONSHIP_PARTNERSHIP, personID, otherID);
    if (!partnership)
        return nullptr;
    return m_Events.FindEvent(eventType, OBJECT_RELATIONSHIP, partnership->m_nID);
}

CEventF* CFamily::SetPersonEvent(int eventType, CPerson* person, const std::wstring& datePhrase,
                                 const std::wstring& placeText) {
    return person ? person->SetEvent(eventType, datePhrase, placeText) : nullptr;
}

CAddress* CFamily::FindOrAddAddress(const std::wstring& placeText, int create) {
    return m_Addresses.FindOrAddAddress(placeText, -1, create);
}

CCountry* CFamily::FindCountry(const std::wstring& name) {
    return m_Addresses.FindCountryByName(name);
}

CCity* CFamily::FindCity(const std::wstring& name, int countryID) {
    return m_Addresses.FindCity(name, countryID);
}

int CFamily::AddCountry(const std::wstring& name) {
    if (FindCountry(name))
        return 0;
    return m_Addresses.CreateCountry(name) ? 1 : 0;
}

CPerson* CFamily::GetActualPerson() {
    CPerson* firstKnown = nullptr;
    for (std::size_t i = 0; i < m_pPersonArray->size(); ++i) {
        CPerson* person = PersonAt(i);
        if (!person->IsLive() || person->m_bUnknownPerson)
            continue;
        if (person->m_bActual)
            return person;
        if (!firstKnown)
            firstKnown = person;
    }
    return firstKnown;
}

CPerson* CFamily::GetFirstKnownPerson() {
    if (!m_pPersonArray)
        return nullptr;
    for (std::size_t i = 0; i < m_pPersonArray->size(); ++i)
        if (PersonAt(i)->IsLive() && !PersonAt(i)->m_bUnknownPerson)
            return PersonAt(i);
    return nullptr;
}

int CFamily::GetKnownPersonCount() {
    return m_pPersonArray ? m_Individuals.GetKnownCount() : 0;
}

CWitness* CFamily::GetFirstWitness(int anyWitness) {
    for (int i = 0; i < m_Witnesses.GetCount(); ++i) {
        CWitness* witness = m_Witnesses.Item(static_cast<std::size_t>(i));
        if (witness->IsLive() && (anyWitness || witness->m_nPersonLink == WITNESS_PERSON_OF_FAMILY))
            return witness;
    }
    return nullptr;
}

std::wstring CFamily::GetPersonFullName(const CPerson* person) {
    if (!person)
        return std::wstring();
    int position = 0;
    const CPersonNames* name = m_Names.GetNextName(position, person->m_nID, -1);
    return name ? name->GetFullName() : std::wstring();
}
