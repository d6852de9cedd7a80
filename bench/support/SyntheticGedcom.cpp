#include "bench/support/SyntheticGedcom.h"

#include <cstdint>

namespace {

const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kGiven[] = {"Anna",       "Johann",   "Maria",         "Friedrich",
                              "Elisabeth",  "Karl",     "Sophie",        "Wilhelm",
                              "Margarethe", "Heinrich", "J\xC3\xBCrgen", "Gr\xC3\xA9goire"};
const char* const kSurnames[] = {"Schmidt",
                                 "M\xC3\xBCller",
                                 "Weber",
                                 "Becker",
                                 "Hoffmann",
                                 "Sch\xC3\xA4"
                                 "fer",
                                 "Koch",
                                 "Richter",
                                 "Klein",
                                 "Wolf",
                                 "Neumann",
                                 "Zimmermann"};
const char* const kPlaces[] = {
    "Leipzig, Sachsen, Deutschland", "K\xC3\xB6ln, Nordrhein-Westfalen, Deutschland",
    "Bremen, Bremen, Deutschland",   "Graz, Steiermark, \xC3\x96sterreich",
    "Basel, Basel-Stadt, Schweiz",   "Lyon, Rh\xC3\xB4ne, France"};

// A fixed sequence of pseudo-random numbers.
struct Sequence {
    std::uint32_t state = 12345;
    unsigned Next(unsigned bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    }
};

void AppendDate(std::string& out, Sequence& random, int year) {
    out += std::to_string(1 + random.Next(28));
    out += ' ';
    out += kMonths[random.Next(12)];
    out += ' ';
    out += std::to_string(year);
}

} // namespace

std::string MakeSyntheticGedcom(int persons) {
    Sequence random;
    std::string out;
    out.reserve(static_cast<std::size_t>(persons) * 420);
    out += "0 HEAD\n1 SOUR Velmora\n2 VERS 8.0.0\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
           "1 CHAR UTF-8\n1 SUBM @U1@\n0 @U1@ SUBM\n1 NAME Generator\n";
    // Persons come in threes: two partners of a family and one of their children, who is a
    // partner in the next family.
    const int families = persons / 3;
    for (int i = 0; i < persons; ++i) {
        const int year = 1700 + (i % 250);
        const bool male = i % 2 == 0;
        const char* given = kGiven[random.Next(12)];
        const char* surname = kSurnames[random.Next(12)];
        out += "0 @I" + std::to_string(i + 1) + "@ INDI\n";
        out += std::string("1 NAME ") + given + " /" + surname + "/\n";
        out += std::string("2 GIVN ") + given + "\n";
        out += std::string("2 SURN ") + surname + "\n";
        out += male ? "1 SEX M\n" : "1 SEX F\n";
        out += "1 BIRT\n2 DATE ";
        AppendDate(out, random, year);
        out += std::string("\n2 PLAC ") + kPlaces[random.Next(6)] + "\n";
        if (random.Next(4) != 0) {
            out += "1 DEAT\n2 DATE ABT " + std::to_string(year + 40 + random.Next(50)) + "\n";
            out += std::string("2 PLAC ") + kPlaces[random.Next(6)] + "\n";
        }
        out += "1 OCCU Landwirt\n";
        out += "1 NOTE Person " + std::to_string(i + 1) + " lived a long and eventful life in the village.\n";
        out += "2 CONT Details were taken from the parish register.\n";
        const int family = i / 3;
        if (i % 3 == 2 && family < families)
            out += "1 FAMC @F" + std::to_string(family + 1) + "@\n";
        if (i % 3 != 2 && family < families)
            out += "1 FAMS @F" + std::to_string(family + 1) + "@\n";
        out += "1 CHAN\n2 DATE 12 MAR 2011\n3 TIME 14:30:00\n";
    }
    for (int f = 0; f < families; ++f) {
        out += "0 @F" + std::to_string(f + 1) + "@ FAM\n";
        out += "1 HUSB @I" + std::to_string(3 * f + 1) + "@\n";
        out += "1 WIFE @I" + std::to_string(3 * f + 2) + "@\n";
        out += "1 CHIL @I" + std::to_string(3 * f + 3) + "@\n";
        out += "1 MARR\n2 DATE ";
        AppendDate(out, random, 1720 + (f % 250));
        out += std::string("\n2 PLAC ") + kPlaces[random.Next(6)] + "\n";
    }
    out += "0 TRLR\n";
    return out;
}
