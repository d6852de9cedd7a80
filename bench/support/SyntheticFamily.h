#pragma once
// A generated family for the benchmarks, written in the program's own database form through
// the family model: persons with birth names (and married names, name parts), partnerships
// with remarriages and unknown partners, child links over several generations, births,
// deaths and marriages with their dates and places, notes and sources. The same
// options always give the same family.

#include <filesystem>

class CFamily;

struct SyntheticFamilyOptions {
    int persons = 10000;
    unsigned long long seed = 0x9E3779B97F4A7C15ULL;
    // Births, deaths and marriages with dates and places, notes and sources as well.
    bool records = false;
};

struct SyntheticFamilyCounts {
    int persons = 0;
    int names = 0;
    int relationships = 0;
};

// Fills an empty family (no database needed) with new records (state new), the persons'
// relationship identifier arrays built as a load would build them.
SyntheticFamilyCounts BuildSyntheticFamily(CFamily& family, const SyntheticFamilyOptions& options);

// The family as a load of such a family leaves it: the event types of births, deaths and
// marriages, the records with dates, places, notes and sources, and the linking of a load.
SyntheticFamilyCounts BuildLoadedSyntheticFamily(CFamily& family, int persons);

// Creates a new family database file at path (which must not exist) and writes a generated
// family into it with the family's own save. False when the file cannot be made or written.
bool WriteSyntheticFamily(const std::filesystem::path& path, const SyntheticFamilyOptions& options,
                          SyntheticFamilyCounts* counts = nullptr);

// A private temporary folder for a benchmark's files, removed with them.
class CBenchFolder {
public:
    CBenchFolder();
    ~CBenchFolder();
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
