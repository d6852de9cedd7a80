// Load and save of a family's persons, names and relationships: a generated family of 1,000,
// 10,000 and 100,000 persons is opened (loaded and linked) and then saved with every record
// changed, the best of seven rounds, each size in a process of its own. Prints the times per
// size and how they grow from 10,000 to 100,000 persons.

#include "bench/support/SyntheticFamily.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Times {
    double load = 0;
    double save = 0;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void MarkChanged(IFamilyGroup& group) {
    for (int i = 0; i < group.GetCount(); ++i)
        group.GetAt(i)->SetState(STATE_CHANGED);
}

bool Measure(int persons, Times& times) {
    CBenchFolder folder;
    const auto path = folder.Path() / "Triborie.mdb";
    SyntheticFamilyCounts counts;
    if (!WriteSyntheticFamily(path, {persons}, &counts)) {
        std::fprintf(stderr, "cannot write the family of %d persons\n", persons);
        return false;
    }

    // The same number of rounds for every size, so that no size has more chances of a quiet
    // moment than another.
    constexpr int kRounds = 7;
    for (int round = 0; round < kRounds; ++round) {
        COpenFamily open;
        CFamily& family = *open.CreateFamily();
        auto start = std::chrono::steady_clock::now();
        const bool opened = family.OpenFamilyDatabase(FromUtf8(path.string()), 0, nullptr) != 0;
        const double load = Seconds(start);
        bool saved = false;
        double save = 0;
        if (opened) {
            MarkChanged(family.m_Individuals);
            MarkChanged(family.m_Names);
            MarkChanged(family.m_Relationships);
            start = std::chrono::steady_clock::now();
            saved = family.Save(nullptr) != 0;
            save = Seconds(start);
        }
        open.ReleaseFamily();
        if (!opened || !saved) {
            std::fprintf(stderr, "the family of %d persons could not be %s\n", persons,
                         opened ? "saved" : "opened");
            return false;
        }
        times.load = round == 0 ? load : std::min(times.load, load);
        times.save = round == 0 ? save : std::min(times.save, save);
    }
    std::printf("%7d persons (%7d names, %7d relationships): load %8.3f s, save %8.3f s\n", counts.persons,
                counts.names, counts.relationships, times.load, times.save);
    return true;
}

// Measures one size in a process of its own, so that what the larger sizes find of the heap
// does not depend on the sizes measured before them.
bool MeasureApart(int persons, Times& times) {
    std::fflush(stdout);
    int channel[2];
    if (pipe(channel) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        close(channel[0]);
        Times measured;
        const bool ok = Measure(persons, measured);
        std::fflush(stdout);
        const bool sent = ok && write(channel[1], &measured, sizeof measured) == sizeof measured;
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    const bool received = read(channel[0], &times, sizeof times) == sizeof times;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main() {
    std::map<int, Times> results;
    for (int persons : {1000, 10000, 100000}) {
        Times times;
        if (!MeasureApart(persons, times))
            return 1;
        results[persons] = times;
    }
    const Times& small = results[10000];
    const Times& large = results[100000];
    std::printf("growth from 10,000 to 100,000 persons: load x%.1f, save x%.1f (linear: about x10)\n",
                large.load / small.load, large.save / small.save);
    return 0;
}
