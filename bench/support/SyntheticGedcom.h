#pragma once
// A generated GEDCOM 5.5.1 file of a given number of persons, for the benchmarks.

#include <string>

// A UTF-8 GEDCOM file shaped like the files of real families: header with a place form; persons
// with names, sex, births (most with a citation of a shared source with its page), baptisms,
// deaths with causes and burials now and then, places, an occupation, sometimes a residence with
// an address, a note of several CONT and CONC lines, pointers to shared notes, sources and
// pictures, family links and change dates; families of two partners (most children of one
// family are a partner of a later one) with their children, marriages and sometimes a divorce;
// shared source, note and multimedia records; trailer. About 560 bytes per person. The same
// count always gives the same bytes.
std::string MakeSyntheticGedcom(int persons);
