/*
 * Grows a family from a seeded random sequence and adds its persons, names, relationships and
 * records to a CFamily. Couples wait in a queue: the first one gets children, the children may
 * marry, and their marriages join the end, so older couples have their children first, until the
 * wanted number of persons is reached. BuildSyntheticFamily does this in memory,
 * WriteSyntheticFamily opens a database file first and saves into it, and
 * BuildLoadedSyntheticFamily registers event types before and initializes the family after.
 * CBenchFolder keeps a temporary folder for as long as the object lives.
 */
#include "bench/support/SyntheticFamily.h"

#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/dates/CDate.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/events/CEvents.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "platform/core/Utf8.h"

#include <sqlite3.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <system_error>

namespace {

// A small deterministic generator.
struct Random {
    // Must not be zero: the shifts and exclusive ors would keep it zero for good, which is why
    // Generator turns seed 0 into 1.
    unsigned long long state;
    // Gives 0 to bound - 1; bound must be positive. Each call moves the state on, so an added or
    // removed draw changes everything generated after it.
    int Next(int bound) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<int>(state % static_cast<unsigned long long>(bound));
    }
    // Chance(3) is true when Next(100) gives 0, 1 or 2.
    bool Chance(int percent) { return Next(100) < percent; }
};

const wchar_t* const kMaleNames[] = {L"Adam", L"Bernd",   L"Carl",  L"David", L"Emil",   L"Franz",  L"Georg",
                                     L"Hans", L"Ignaz",   L"Jakob", L"Karl",  L"Ludwig", L"Max",    L"Otto",
                                     L"Paul", L"Richard", L"Simon", L"Theo",  L"Viktor", L"Wilhelm"};
const wchar_t* const kFemaleNames[] = {L"Anna",   L"Berta", L"Clara",  L"Dora",    L"Eva",
                                       L"Frieda", L"Greta", L"Hanna",  L"Ida",     L"Johanna",
                                       L"Käthe",  L"Luise", L"Maria",  L"Nora",    L"Olga",
                                       L"Paula",  L"Rosa",  L"Sophie", L"Therese", L"Wilhelmine"};
const wchar_t* const kSurnames[] = {
    L"Bauer",   L"Becker", L"Berg",  L"Brandt", L"Fischer", L"Frank",   L"Hahn",      L"Hoffmann", L"Huber",
    L"Jung",    L"Keller", L"Koch",  L"Krüger", L"Lang",    L"Lehmann", L"Maier",     L"Neumann",  L"Richter",
    L"Schmidt", L"Schulz", L"Vogel", L"Wagner", L"Weber",   L"Wolf",    L"Zimmermann"};
const wchar_t* const kSurnamePrefixes[] = {L"von", L"van", L"de", L"von der"};
const wchar_t* const kPrefixes[] = {L"Dr.", L"Prof."};
const wchar_t* const kSuffixes[] = {L"jr.", L"sen."};
const wchar_t* const kCities[] = {L"Berlin",  L"Hamburg",  L"München",  L"Köln",   L"Bremen", L"Leipzig",
                                  L"Dresden", L"Hannover", L"Nürnberg", L"Bonn",   L"Kassel", L"Erfurt",
                                  L"Mainz",   L"Trier",    L"Ulm",      L"Passau", L"Lübeck", L"Rostock"};
const wchar_t* const kStates[] = {L"Bayern", L"Sachsen", L"Hessen", L"Thüringen", L"Baden"};

// N is taken from the array itself, so a list can grow or shrink without a change here.
template <std::size_t N> const wchar_t* Pick(Random& random, const wchar_t* const (&list)[N]) {
    return list[random.Next(static_cast<int>(N))];
}

class Generator {
public:
    Generator(CFamily& family, const SyntheticFamilyOptions& options)
        : m_family(family), m_options(options), m_random{options.seed ? options.seed : 1} {}

    // Each turn adds at least one person, so the loop ends. The limit is checked before each child
    // and each marriage, but founders come in pairs: with a limit of 1, or one short of the limit
    // with an empty queue, the result is one person more than asked.
    SyntheticFamilyCounts Run() {
        while (m_counts.persons < m_options.persons) {
            if (m_couples.empty())
                Founders();
            const auto couple = m_couples.front();
            m_couples.pop_front();
            const int children = 1 + m_random.Next(4);
            for (int i = 0; i < children && m_counts.persons < m_options.persons; ++i)
                Child(couple);
        }
        // Relationship() only adds to the collection; the registration is one pass over all of
        // them once the last is made.
        for (int i = 0; i < m_family.m_Relationships.GetCount(); ++i)
            m_family.RegisterRelationshipIDs(m_family.m_Relationships.Item(static_cast<std::size_t>(i)));
        return m_counts;
    }

private:
    // The surname is a pointer, not a copy: it leads into kSurnames or to the surname text of a
    // name in the family, which must stay unchanged while the couple waits in the queue.
    struct Couple {
        int partnership;
        const wchar_t* surname;
    };

    // The person is added first, because the name and the records take its m_nID. The birth name
    // is the last entry of m_Names when this returns, and Child relies on that.
    CPerson* Person(int gender, const wchar_t* surname) {
        auto* person = new CPerson(1);
        person->m_nGender = gender;
        person->ForceState(STATE_NEW);
        m_family.m_Individuals.Add(person);
        ++m_counts.persons;
        CPersonNames* name = Name(person, NAME_TYPE_BIRTH, surname);
        // Set for the birth name only; the married name that Marry adds does not get it.
        name->m_bActual = 1;
        if (m_random.Chance(3))
            name->SetPrefix(Pick(m_random, kPrefixes));
        if (m_random.Chance(4))
            name->SetSurnamePrefix(Pick(m_random, kSurnamePrefixes));
        if (m_random.Chance(2))
            name->SetSuffix(Pick(m_random, kSuffixes));
        if (m_random.Chance(5))
            name->SetNickname(gender == GENDER_MALE ? L"Hansi" : L"Lotte");
        if (!m_options.records)
            return person;
        Event(EVENT_TYPE_BIRTH, OBJECT_PERSON, person->m_nID, 0);
        // Event draws a new year for each call: births fall in 1700 to 1949, deaths, 60 years on,
        // in 1760 to 2009.
        if (m_random.Chance(40))
            Event(EVENT_TYPE_DEATH, OBJECT_PERSON, person->m_nID, 60);
        if (m_random.Chance(20))
            Note(OBJECT_PERSON, person->m_nID);
        if (m_random.Chance(10))
            Source(OBJECT_PERSON, person->m_nID);
        return person;
    }

    CPersonNames* Name(CPerson* person, int type, const wchar_t* surname) {
        auto* name = new CPersonNames(1);
        name->m_nIndividualID = person->m_nID;
        name->m_nNameTypeID = type;
        // Reads the person's gender, so m_nGender must be set before the call; any value but
        // GENDER_MALE gets a female name.
        name->SetGivenNames(person->m_nGender == GENDER_MALE ? Pick(m_random, kMaleNames)
                                                             : Pick(m_random, kFemaleNames));
        name->SetSurname(surname);
        name->ForceState(STATE_NEW);
        m_family.m_Names.Add(name);
        ++m_counts.names;
        return name;
    }

    // A partnership links man and woman in from and to, with partnership 0. A child has its own id
    // in from, 0 in to and the id of its parents' partnership in the last argument, so it hangs on
    // the couple and not on either parent.
    CRelationship* Relationship(int type, int from, int to, int partnership) {
        auto* relationship = new CRelationship(1);
        relationship->m_nRelationshipType = type;
        relationship->m_nIndividualFrom = from;
        relationship->m_nIndividualTo = to;
        relationship->m_nRelationshipTo = partnership;
        relationship->ForceState(STATE_NEW);
        m_family.m_Relationships.Add(relationship);
        ++m_counts.relationships;
        return relationship;
    }

    // An event with a date of its own and a place from a small set of towns.
    void Event(int type, int objectType, int objectID, int yearsLater) {
        auto* date = new CDate(1);
        const int year = 1700 + m_random.Next(250) + yearsLater;
        // Seven in ten dates have day, month and year, as in 14.3.1812, the rest the year alone.
        // The day stops at 28, so it exists in every month.
        const std::wstring text = m_random.Chance(70) ? std::to_wstring(1 + m_random.Next(28)) + L"." +
                                                            std::to_wstring(1 + m_random.Next(12)) + L"." +
                                                            std::to_wstring(year)
                                                      : std::to_wstring(year);
        date->ParseDateText(text);
        date->ForceState(STATE_NEW);
        // Added before the event below takes its m_nID.
        m_family.m_Dates.Add(date);
        auto* event = new CEventF(1);
        event->event_type_id = type;
        event->referenced_object_type_id = objectType;
        event->referenced_object_id = objectID;
        event->date1_id = date->m_nID;
        // 18 cities and 5 states, picked independently, give at most 90 different places however
        // large the family is.
        const std::wstring place =
            std::wstring(Pick(m_random, kCities)) + L", " + Pick(m_random, kStates) + L", Deutschland";
        // Without an address the event is still added, just with no place set.
        if (CAddress* address = m_family.m_Addresses.FindOrAddAddress(place, -1, 0))
            event->address_id = address->m_nID;
        event->ForceState(STATE_NEW);
        m_family.m_Events.Add(event);
    }

    void Note(int objectType, int objectID) {
        auto* note = new CNote(1);
        note->SetObject(objectType, objectID);
        note->SetText(m_random.Chance(50) ? L"Lived on the farm of the family until the war."
                                          : L"Emigrated and came back after some years.");
        note->ForceState(STATE_NEW);
        m_family.m_Notes.Add(note);
    }

    void Source(int objectType, int objectID) {
        auto* source = new CSource(1);
        source->SetObject(objectType, objectID);
        source->SetTitle(L"Church register");
        source->SetAuthor(std::wstring(L"Parish of ") + Pick(m_random, kCities));
        source->ForceState(STATE_NEW);
        m_family.m_Sources.Add(source);
    }

    // A couple of the man and a wife from outside the family, who takes his surname.
    void Marry(CPerson* man, CPerson* woman, const wchar_t* surname) {
        CRelationship* partnership = Relationship(RELATIONSHIP_PARTNERSHIP, man->m_nID, woman->m_nID, 0);
        // An unknown woman gets no married name.
        if (!woman->m_bUnknownPerson && m_random.Chance(60))
            Name(woman, NAME_TYPE_MARRIED, surname);
        if (m_options.records && m_random.Chance(70))
            Event(EVENT_TYPE_MARRIAGE, OBJECT_RELATIONSHIP, partnership->m_nID, 20);
        // Joins the end of the queue, behind the couples already waiting; those left when the
        // limit is reached stay childless.
        m_couples.push_back({partnership->m_nID, surname});
    }

    CPerson* Partner(int gender) {
        // Now and then a partner is not known.
        if (m_random.Chance(2)) {
            // This way goes round Person and Name, so the counts are raised here, by one person
            // and one name.
            CPerson* unknown = m_family.CreateUnknownPerson(gender);
            ++m_counts.persons;
            ++m_counts.names;
            return unknown;
        }
        return Person(gender, Pick(m_random, kSurnames));
    }

    // Runs whenever the queue is empty: at the start, and again when the line has died out before
    // the limit is reached.
    void Founders() {
        const wchar_t* surname = Pick(m_random, kSurnames);
        CPerson* man = Person(GENDER_MALE, surname);
        CPerson* woman = Person(GENDER_FEMALE, Pick(m_random, kSurnames));
        Marry(man, woman, surname);
    }

    void Child(const Couple& couple) {
        const int gender = m_random.Chance(50) ? GENDER_MALE : GENDER_FEMALE;
        CPerson* child = Person(gender, couple.surname);
        Relationship(RELATIONSHIP_CHILD, child->m_nID, 0, couple.partnership);
        // Checked again because Person has just counted the child; a partner now would exceed the
        // limit.
        if (m_counts.persons >= m_options.persons || !m_random.Chance(75))
            return;
        // A marriage, and now and then a second one.
        const int marriages = m_random.Chance(8) ? 2 : 1;
        for (int i = 0; i < marriages && m_counts.persons < m_options.persons; ++i) {
            if (gender == GENDER_MALE) {
                Marry(child, Partner(GENDER_FEMALE), couple.surname);
            } else {
                // The children take the husband's surname, or hers when he is not known.
                CPerson* husband = Partner(GENDER_MALE);
                // Partner has just added the husband's birth name as the last one. It must be read
                // before Marry, which may add the wife's married name behind it.
                const CPersonNames* name = husband->m_bUnknownPerson
                                               ? nullptr
                                               : m_family.m_Names.GetAt(m_family.m_Names.GetCount() - 1);
                Marry(husband, child, name && name->m_pszSurname ? name->m_pszSurname : couple.surname);
            }
        }
    }

    CFamily& m_family;
    // A reference, so the options must outlive the generator.
    const SyntheticFamilyOptions& m_options;
    Random m_random;
    SyntheticFamilyCounts m_counts;
    std::deque<Couple> m_couples;
};

} // namespace

SyntheticFamilyCounts BuildSyntheticFamily(CFamily& family, const SyntheticFamilyOptions& options) {
    return Generator(family, options).Run();
}

bool WriteSyntheticFamily(const std::filesystem::path& path, const SyntheticFamilyOptions& options,
                          SyntheticFamilyCounts* counts) {
    // An empty database file; the collections create their tables when they save.
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite opens files lazily, so a successful open alone proves little; the statement makes it
    // use the file.
    const bool created = opened == SQLITE_OK &&
                         sqlite3_exec(db, "PRAGMA user_version = 0", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed on failure too, since a failed open can still leave a handle, and closing null does
    // nothing. On success it comes before the family opens the same file.
    sqlite3_close(db);
    if (!created)
        return false;

    COpenFamily open;
    CFamily& family = *open.CreateFamily();
    bool written = family.OpenFamilyDatabase(FromUtf8(path.string()), 1, nullptr) != 0;
    if (written) {
        // The counts are handed out before the save, so they are set even when the save fails, and
        // left untouched when the file could not be created or opened.
        const SyntheticFamilyCounts made = BuildSyntheticFamily(family, options);
        if (counts)
            *counts = made;
        written = family.Save(nullptr) != 0;
    }
    return written;
}

CBenchFolder::CBenchFolder() {
    // mkdtemp writes the final name over the X's in place, so the pattern is a string of its own
    // and m_path is set only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a benchmark folder");
    m_path = pattern;
}

CBenchFolder::~CBenchFolder() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do; what cannot be removed stays behind.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

SyntheticFamilyCounts BuildLoadedSyntheticFamily(CFamily& family, int persons) {
    // The three types match the ones the generator uses: birth and death belong to persons,
    // marriage to a relationship.
    CEvents::AddEventType(EVENT_TYPE_BIRTH, L"Birth", L"BIRT", OBJECT_PERSON);
    CEvents::AddEventType(EVENT_TYPE_DEATH, L"Death", L"DEAT", OBJECT_PERSON);
    CEvents::AddEventType(EVENT_TYPE_MARRIAGE, L"Marriage", L"MARR", OBJECT_RELATIONSHIP);
    SyntheticFamilyOptions options;
    options.persons = persons;
    options.records = true;
    const SyntheticFamilyCounts counts = BuildSyntheticFamily(family, options);
    // As after a load: the events' date and place texts, the person array.
    family.InitializeFamily(0, nullptr);
    return counts;
}
