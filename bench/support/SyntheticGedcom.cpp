/*
 * Builds a GEDCOM text in memory in two passes. The first pass fills tables of people and families
 * by number, marrying earlier children to newly made partners until the requested count of persons
 * is reached. The second pass writes those tables out as person and family records, followed by
 * the source, note and media records that the persons and events point to. The tables must be
 * complete before any text is written, because a person's record names families that are made
 * later. One pseudo-random sequence runs through both passes, so adding, removing or moving a draw
 * changes the output after it.
 */
#include "bench/support/SyntheticGedcom.h"

#include <cstdint>
#include <vector>

namespace {

const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kMaleGiven[] = {
    "Johann",          "Friedrich", "Karl",     "Wilhelm", "Heinrich", "J\xC3\xBCrgen",
    "Gr\xC3\xA9goire", "Peter",     "Matthias", "Georg",   "Anton",    "Franz"};
const char* const kFemaleGiven[] = {"Anna",       "Maria",     "Elisabeth", "Sophie",
                                    "Margarethe", "Katharina", "Barbara",   "Christina",
                                    "Dorothea",   "Magdalena", "Johanna",   "Louise"};
const char* const kGedcomSurnames[] = {"Schmidt",
                                 "M\xC3\xBCller",
                                 "Weber",
                                 "Becker",
                                 "Hoffmann",
                                 "Sch\u00e4fer",
                                 "Koch",
                                 "Richter",
                                 "Klein",
                                 "Wolf",
                                 "Neumann",
                                 "Zimmermann"};
const char* const kPlaces[] = {
    "Leipzig, Sachsen, Deutschland", "K\xC3\xB6ln, Nordrhein-Westfalen, Deutschland",
    "Bremen, Bremen, Deutschland",   "Graz, Steiermark, \xC3\x96sterreich",
    "Basel, Basel-Stadt, Schweiz",   "Lyon, Rh\xC3\xB4ne, France",
    "Dresden, Sachsen, Deutschland", "Linz, Ober\xC3\xB6sterreich, \xC3\x96sterreich"};
const char* const kGedcomCities[] = {"Leipzig", "Dresden", "Bremen", "Graz"};
const char* const kOccupations[] = {"Landwirt", "Schmied", "Weber", "Lehrer", "Kaufmann", "M\xC3\xBCller"};
const char* const kCauses[] = {"Fieber",
                               "Altersschw\u00e4che",
                               "Unfall", "Schwindsucht"};
// Each non-empty qualifier carries its own trailing space, so the year can be appended directly.
// The draw in AppendEvent uses the bound 7, which must match the number of entries.
const char* const kQualifiers[] = {"", "", "", "ABT ", "BEF ", "AFT ", "EST "};

// A fixed sequence of pseudo-random numbers.
struct Sequence {
    std::uint32_t state = 12345;
    unsigned Next(unsigned bound) {
        // Unsigned arithmetic wraps at 32 bits, which is well defined and part of the generator.
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so eight of them are
        // dropped. The first call turns state 12345 into 87628868, which gives 342300 after the
        // shift; with bound 20 the result is 0. The bound must not be 0.
        return (state >> 8) % bound;
    }
    bool Chance(unsigned percent) { return Next(100) < percent; }
};

void AppendDate(std::string& out, Sequence& random, int year) {
    // Days stop at 28, so the date is valid in every month, February included.
    out += std::to_string(1 + random.Next(28));
    out += ' ';
    out += kMonths[random.Next(12)];
    out += ' ';
    out += std::to_string(year);
}

// An event line with its date, place, a citation of one of the sources and now and then a note.
void AppendEvent(std::string& out, Sequence& random, const char* tag, int year, int sources, bool exact) {
    // The event is written at level 1 with its details at level 2 and ends with a complete line. A
    // caller can therefore append further level 2 lines, as is done for the cause of death.
    // sources must be at least 1, as it is a bound for Next.
    out += "1 ";
    out += tag;
    out += "\n2 DATE ";
    if (exact) {
        AppendDate(out, random, year);
    } else {
        out += kQualifiers[random.Next(7)];
        out += std::to_string(year);
    }
    out += "\n2 PLAC ";
    out += kPlaces[random.Next(8)];
    out += '\n';
    if (random.Chance(50)) {
        out += "2 SOUR @S" + std::to_string(1 + random.Next(sources)) + "@\n3 PAGE Band " +
               std::to_string(1 + random.Next(40)) + ", Seite " + std::to_string(1 + random.Next(400)) + "\n";
        // QUAY is at level 3 and belongs to the citation above, so it may be written only inside
        // this branch.
        if (random.Chance(20))
            out += "3 QUAY " + std::to_string(random.Next(4)) + "\n";
    }
    if (random.Chance(10))
        out += "2 NOTE Eintrag schwer lesbar, Datum nach dem Taufbuch.\n";
}

} // namespace

std::string MakeSyntheticGedcom(int persons) {
    Sequence random;
    std::string out;
    // Reserving up front avoids repeated copying while the text grows. persons must not be
    // negative, since the cast would turn it into a huge size.
    out.reserve(static_cast<std::size_t>(persons) * 560 + 4096);
    out += "0 HEAD\n1 SOUR Velmora\n2 VERS 8.0.0\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
           "1 CHAR UTF-8\n1 SUBM @U1@\n1 PLAC\n2 FORM City, State, Country\n"
           "0 @U1@ SUBM\n1 NAME Generator\n";

    // Families of two partners and their children: the children of a family are the partners of
    // later families, most of them with a partner who comes from outside. Each person knows the
    // family of its birth (0 for none) and the families in which it is a partner.
    struct Person {
        bool male = false;
        int surname = 0;
        int birthYear = 1700;
        int childOf = 0;
        std::vector<int> partnerIn;
    };
    struct Family {
        int husband = 0;
        int wife = 0;
        int year = 1720;
        std::vector<int> children;
    };
    // Slot 0 of both tables is a placeholder, so that 0 can mean "none" and the numbers can serve
    // directly as the record identifiers.
    std::vector<Person> people(static_cast<std::size_t>(persons) + 1);
    std::vector<Family> families(1);
    int made = 0;
    // Callers check made < persons first; otherwise the index would run past the end of people.
    auto makePerson = [&](bool male, int year, int surname) {
        ++made;
        Person& p = people[static_cast<std::size_t>(made)];
        p.male = male;
        p.birthYear = year;
        p.surname = surname;
        return made;
    };
    // Persons still to be married, in the order they were born.
    std::vector<int> unmarried;
    // A cursor into the growing list: each child is considered once, and one passed over by the 80
    // percent draw stays unmarried. Partners from outside are never listed, so nobody marries
    // twice.
    std::size_t nextUnmarried = 0;
    while (made < persons) {
        int husband = 0, wife = 0;
        // A child of an earlier family marries most of the time; the partner comes from outside.
        while (nextUnmarried < unmarried.size() && husband == 0 && wife == 0) {
            const int candidate = unmarried[nextUnmarried++];
            if (random.Chance(80))
                (people[static_cast<std::size_t>(candidate)].male ? husband : wife) = candidate;
        }
        // The marriage year follows from the partner already chosen, and the new partner's birth
        // year is counted back from it. A husband born in 1730 marries in 1755 a wife born in
        // 1732; a wife born in 1730 marries in 1752 a husband born in 1725.
        const int year = husband != 0 ? people[static_cast<std::size_t>(husband)].birthYear + 25
                         : wife != 0  ? people[static_cast<std::size_t>(wife)].birthYear + 22
                                      : 1700 + static_cast<int>(random.Next(20));
        if (husband == 0 && made < persons)
            husband = makePerson(true, year - 27, static_cast<int>(random.Next(12)));
        // If the husband was the last person allowed, the wife stays 0 and the family gets no
        // children. Each round makes at least one new partner, so the outer loop ends.
        if (wife == 0 && made < persons)
            wife = makePerson(false, year - 23, static_cast<int>(random.Next(12)));
        Family family;
        family.husband = husband;
        family.wife = wife;
        family.year = year;
        // This is the index the family receives from push_back below; nothing else may be added to
        // families in between.
        const int familyNumber = static_cast<int>(families.size());
        for (int partner : {husband, wife})
            if (partner != 0)
                people[static_cast<std::size_t>(partner)].partnerIn.push_back(familyNumber);
        const int childCount = 1 + static_cast<int>(random.Next(4));
        const int surname = husband != 0 ? people[static_cast<std::size_t>(husband)].surname : 0;
        for (int c = 0; c < childCount && made < persons; ++c) {
            // Siblings are born two years apart: a marriage in 1755 gives births in 1756, 1758,
            // 1760 and 1762 at most.
            const int child = makePerson(random.Chance(50), year + 1 + 2 * c, surname);
            // Both directions are set together, so that the child's FAMC line and the family's
            // CHIL line agree.
            people[static_cast<std::size_t>(child)].childOf = familyNumber;
            family.children.push_back(child);
            unmarried.push_back(child);
        }
        families.push_back(std::move(family));
    }

    // These counts bound the random pointers and also the loops that write the records, so every
    // pointer finds its record. The added 1 keeps the bounds above zero for small files; 1000
    // persons give 21 sources, 51 notes and 26 media records.
    const int sources = persons / 50 + 1;
    const int notes = persons / 20 + 1;
    const int media = persons / 40 + 1;
    for (int i = 1; i <= persons; ++i) {
        const Person& p = people[static_cast<std::size_t>(i)];
        const char* given = (p.male ? kMaleGiven : kFemaleGiven)[random.Next(12)];
        const char* surname = kGedcomSurnames[p.surname];
        out += "0 @I" + std::to_string(i) + "@ INDI\n";
        out += std::string("1 NAME ") + given + " /" + surname + "/\n";
        out += std::string("2 GIVN ") + given + "\n";
        out += std::string("2 SURN ") + surname + "\n";
        out += p.male ? "1 SEX M\n" : "1 SEX F\n";
        AppendEvent(out, random, "BIRT", p.birthYear, sources, random.Chance(85));
        if (random.Chance(40))
            AppendEvent(out, random, "CHR", p.birthYear, sources, true);
        if (random.Chance(75)) {
            AppendEvent(out, random, "DEAT", p.birthYear + 40 + static_cast<int>(random.Next(50)), sources,
                        random.Chance(70));
            // The cause must come before the burial, because a level 2 line belongs to the nearest
            // level 1 line above it.
            if (random.Chance(30))
                out += std::string("2 CAUS ") + kCauses[random.Next(4)] + "\n";
            if (random.Chance(40))
                AppendEvent(out, random, "BURI", p.birthYear + 41, sources, true);
        }
        out += std::string("1 OCCU ") + kOccupations[random.Next(6)] + "\n";
        // The street name is split into two literals because its e is a hex digit and would
        // otherwise be read as part of \x9F.
        if (random.Chance(20))
            out += "1 RESI\n2 ADDR Hauptstra\xC3\x9F"
                   "e " +
                   std::to_string(1 + random.Next(90)) + "\n3 CITY " + kGedcomCities[random.Next(4)] + "\n";
        if (random.Chance(80)) {
            out += "1 NOTE Person " + std::to_string(i) + " held a farm in the village.\n";
            // CONT starts a new line, while CONC joins its text without a separator. The space
            // before the line end therefore keeps "the" and "court" apart.
            out += "2 CONT Taken from the parish register and the \n2 CONC court records.\n";
        }
        if (random.Chance(25))
            out += "1 NOTE @N" + std::to_string(1 + random.Next(notes)) + "@\n";
        if (random.Chance(40))
            out += "1 SOUR @S" + std::to_string(1 + random.Next(sources)) + "@\n2 PAGE Nr. " +
                   std::to_string(1 + random.Next(900)) + "\n";
        if (random.Chance(10))
            out += "1 OBJE @M" + std::to_string(1 + random.Next(media)) + "@\n";
        if (p.childOf != 0)
            out += "1 FAMC @F" + std::to_string(p.childOf) + "@\n";
        for (int family : p.partnerIn)
            out += "1 FAMS @F" + std::to_string(family) + "@\n";
        // A fixed change date rather than the clock keeps the output repeatable.
        out += "1 CHAN\n2 DATE 12 MAR 2011\n3 TIME 14:30:00\n";
    }
    // Starts at 1 to skip the placeholder family.
    for (std::size_t f = 1; f < families.size(); ++f) {
        const Family& family = families[f];
        out += "0 @F" + std::to_string(f) + "@ FAM\n";
        if (family.husband != 0)
            out += "1 HUSB @I" + std::to_string(family.husband) + "@\n";
        if (family.wife != 0)
            out += "1 WIFE @I" + std::to_string(family.wife) + "@\n";
        for (int child : family.children)
            out += "1 CHIL @I" + std::to_string(child) + "@\n";
        AppendEvent(out, random, "MARR", family.year, sources, random.Chance(80));
        if (random.Chance(5))
            AppendEvent(out, random, "DIV", family.year + 10, sources, false);
        if (random.Chance(20))
            out += "1 NOTE Die Ehe wurde in der Pfarrkirche geschlossen.\n";
    }
    for (int s = 1; s <= sources; ++s) {
        out += "0 @S" + std::to_string(s) + "@ SOUR\n1 TITL Kirchenbuch der Pfarrei " +
               std::string(kPlaces[s % 8]) + ", Band " + std::to_string(s) + "\n";
        out += "1 AUTH Pfarramt\n1 PUBL Archiv des Bistums\n1 ABBR KB " + std::to_string(s) + "\n";
        // The literal is split before the b, which \xA4 would otherwise take in as a hex digit.
        // The years span 50 and start again after 200 sources: source 21 covers 1721 to 1771, and
        // so does source 221.
        out += "1 TEXT Taufen, Trauungen und Begr\xC3\xA4"
               "bnisse der Jahre " +
               std::to_string(1700 + s % 200) + " bis " + std::to_string(1750 + s % 200) + ".\n";
    }
    for (int n = 1; n <= notes; ++n) {
        out += "0 @N" + std::to_string(n) + "@ NOTE Shared note " + std::to_string(n) +
               ": the family appears in several registers of the district.\n";
        out += "1 CONT The spelling of the surname changes from one register to the next.\n";
    }
    for (int m = 1; m <= media; ++m) {
        out += "0 @M" + std::to_string(m) + "@ OBJE\n1 FILE media/picture" + std::to_string(m) +
               ".jpg\n2 FORM jpg\n3 TYPE photo\n2 TITL Picture " + std::to_string(m) + "\n";
    }
    out += "0 TRLR\n";
    return out;
}
