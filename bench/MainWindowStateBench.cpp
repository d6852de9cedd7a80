// Keeping the main window current on a large family: what the window does whenever the
// selected person changes or the program is idle. A generated family of 1,000, 10,000 and
// 100,000 persons is opened through the family session; then, for many selected persons (among
// them the one with the most relatives), the five relatives' lists are rebuilt, and the command
// state is gathered and every command and ribbon element evaluated, as one idle pass does.
// Prints, per size, the mean and the slowest time of each, over five rounds with their spread.

#include "session/commands/CommandTable.h"
#include "session/commands/RelativeLists.h"
#include "session/commands/RibbonLayout.h"
#include "session/commands/SessionCommandContext.h"
#include "session/family/CFamilySession.h"
#include "bench/support/SyntheticFamily.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

struct Round {
    double listsMean = 0;
    double listsMax = 0;
    double statesMean = 0;
    double statesMax = 0;
};

// One idle pass of the window: the state gathered once, then every command and element.
int EvaluateEverything(CFamilySession& session, const CRelativeLists& lists) {
    CommandContext context;
    FillDocumentState(context, &session);
    context.relatives = &lists;
    int enabled = 0;
    for (const CommandInfo& command : GetCommandTable())
        enabled += EvaluateCommand(command, context).enabled.value_or(false);
    for (const RibbonPage& page : GetRibbonPages())
        for (const RibbonPanel& panel : page.panels)
            for (const RibbonElement& element : panel.elements)
                enabled += EvaluateElement(element, context).enabled.value_or(false);
    for (const std::vector<RelativeEntry>* list :
         {&lists.GoToList(ERelation::Children), &lists.RemoveList(ERelation::Children)})
        for (const RelativeEntry& entry : *list)
            enabled += EvaluateCommand(entry.commandId, context).enabled.value_or(false);
    return enabled;
}

bool Measure(int persons) {
    CBenchFolder folder;
    const auto familyFolder = folder.Path() / "family";
    std::filesystem::create_directories(familyFolder);
    SyntheticFamilyOptions options;
    options.persons = persons;
    if (!WriteSyntheticFamily(familyFolder / "Triborie.mdb", options)) {
        std::fprintf(stderr, "cannot write the family of %d persons\n", persons);
        return false;
    }
    CFamilySession session((folder.Path() / "settings").wstring());
    if (!session.OpenSystemDatabase() || !session.OpenFamilyFolder(familyFolder.wstring())) {
        std::fprintf(stderr, "cannot open the family of %d persons\n", persons);
        return false;
    }
    CFamily* family = session.COpenFamily::GetFamily();
    // Every 97th person, and the person with the most relatives of all.
    std::vector<CPerson*> selected;
    CPerson* busiest = nullptr;
    std::size_t mostRelatives = 0;
    IFamilyGroup::ObjectArray& all = *session.COpenFamily::GetFamily()->m_pPersonArray;
    CRelativeLists lists;
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto* person = static_cast<CPerson*>(all[i]);
        if (i % 97 == 0)
            selected.push_back(person);
        if (i % 10 == 0) {
            CFamilyRelativeSource source(family, person);
            lists.Rebuild(source);
            if (lists.AllCommandIds().size() > mostRelatives) {
                mostRelatives = lists.AllCommandIds().size();
                busiest = person;
            }
        }
    }
    if (busiest)
        selected.push_back(busiest);

    std::vector<Round> rounds;
    int sink = 0;
    for (int r = 0; r < 5; ++r) {
        Round round;
        for (CPerson* person : selected) {
            auto start = Clock::now();
            CFamilyRelativeSource source(family, person);
            lists.Rebuild(source);
            const double listsTime = Milliseconds(start);
            start = Clock::now();
            sink += EvaluateEverything(session, lists);
            const double statesTime = Milliseconds(start);
            round.listsMean += listsTime;
            round.statesMean += statesTime;
            round.listsMax = std::max(round.listsMax, listsTime);
            round.statesMax = std::max(round.statesMax, statesTime);
        }
        round.listsMean /= static_cast<double>(selected.size());
        round.statesMean /= static_cast<double>(selected.size());
        rounds.push_back(round);
    }
    auto spread = [&](double Round::*field) {
        double low = 1e9, high = 0;
        for (const Round& round : rounds) {
            low = std::min(low, round.*field);
            high = std::max(high, round.*field);
        }
        return std::pair{low, high};
    };
    const auto [listsLow, listsHigh] = spread(&Round::listsMean);
    const auto [listsMaxLow, listsMaxHigh] = spread(&Round::listsMax);
    const auto [statesLow, statesHigh] = spread(&Round::statesMean);
    const auto [statesMaxLow, statesMaxHigh] = spread(&Round::statesMax);
    std::printf("%7d persons, %zu selected persons (the busiest with %zu list items):\n", persons,
                selected.size(), mostRelatives);
    std::printf("    relatives' lists: mean %.3f-%.3f ms, slowest %.3f-%.3f ms\n", listsLow, listsHigh,
                listsMaxLow, listsMaxHigh);
    std::printf("    command states:   mean %.3f-%.3f ms, slowest %.3f-%.3f ms   (%d)\n", statesLow,
                statesHigh, statesMaxLow, statesMaxHigh, sink % 7);
    return true;
}

} // namespace

int main() {
    for (int persons : {1000, 10000, 100000})
        if (!Measure(persons))
            return 1;
    return 0;
}
