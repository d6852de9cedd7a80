#pragma once
// The GEDCOM export of a whole family as the benchmarks run it: UTF-8, no media copied.

#include <filesystem>

class CFamily;

// Maps the family into the GEDCOM document and writes it to target; the seconds of the two steps
// go to mapping and writing. False when the file could not be written.
bool ExportFamilyForBench(CFamily& family, const std::filesystem::path& target, double& mapping,
                          double& writing);
