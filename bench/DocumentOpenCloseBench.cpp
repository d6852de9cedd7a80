// Opening and closing a family through the family document, as the open command does: the
// family database of a generated family of 10,000 and 100,000 persons with events, dates,
// places, notes and sources is loaded and linked with the reference types, its main person is
// chosen and the family numbered by Sosa from it; closing writes its family-info file and hands
// everything back. The best of three rounds per size.

#include "app/session/CFamilySession.h"
#include "bench/support/SyntheticFamily.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

struct Times {
    int persons = 0;
    double open = 1e9;
    double close = 1e9;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

bool Measure(int persons, Times& times) {
    CBenchFolder folder;
    SyntheticFamilyOptions options;
    options.persons = persons;
    options.records = true;
    std::filesystem::create_directories(folder.Path() / "family");
    if (!WriteSyntheticFamily(folder.Path() / "family" / "Triborie.mdb", options)) {
        std::fprintf(stderr, "cannot write the family of %d persons\n", persons);
        return false;
    }
    times.persons = persons;
    CFamilySession session(FromUtf8((folder.Path() / "settings").string()));
    if (!session.OpenSystemDatabase()) {
        std::fprintf(stderr, "no reference database beside the benchmark\n");
        return false;
    }
    const std::wstring family = FromUtf8((folder.Path() / "family").string());
    for (int round = 0; round < 3; ++round) {
        auto start = std::chrono::steady_clock::now();
        const bool opened = session.OpenFamilyFolder(family);
        times.open = std::min(times.open, Seconds(start));
        if (!opened || !session.m_pMainPerson || session.m_pMainPerson->m_nSosaNumber != 1) {
            std::fprintf(stderr, "the family of %d persons could not be opened and numbered\n", persons);
            return false;
        }
        start = std::chrono::steady_clock::now();
        session.CloseFamily();
        times.close = std::min(times.close, Seconds(start));
    }
    std::printf("%7d persons: open %7.3f s, close %7.3f s\n", times.persons, times.open, times.close);
    std::fflush(stdout);
    return true;
}

} // namespace

int main() {
    Times small, large;
    if (!Measure(10000, small) || !Measure(100000, large))
        return 1;
    std::printf(
        "growth 10,000 -> 100,000: open %.1fx, close %.1fx (targets at 100,000: open < 2 s, close < 0.5 s)\n",
        large.open / small.open, large.close / std::max(small.close, 1e-6));
    return 0;
}
