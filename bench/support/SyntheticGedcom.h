#pragma once
// A generated GEDCOM 5.5.1 file of a given number of persons, for the benchmarks.

#include <string>

// A UTF-8 GEDCOM file with header, persons (names, sex, birth and death with dates and
// places, occupation, a two-line note, family links, change date), families (partners,
// children, marriage) and trailer. The same count always gives the same bytes.
std::string MakeSyntheticGedcom(int persons);
