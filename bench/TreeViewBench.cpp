// The family tree around one person of generated families of 1,000, 10,000 and 100,000 persons:
// building and laying out the boxes (11 generations, vertical and horizontal, compact and
// expanded), and one full repaint of a 1600 x 1000 window into a bitmap through the toolkit's
// drawing surface. The boxes shown are counted beside the time, so that the growth with what is
// shown (the generations) and the lack of it with the family's size can be read off.
// The texts are measured and drawn by the toolkit, which needs a display: run under xvfb-run.

#include "session/family/CFamilySession.h"
#include "bench/support/OneFamilyAtATime.h"
#include "bench/support/SyntheticFamily.h"
#include "model/family/CFamily.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "views/core/tree/CFamilyTree.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 1000;

// One generated family at a time (the process holds one family), with the person around whom
// the tree is drawn: of a sample of persons, the one with the most boxes at 11 generations, so
// that the tree shows deep ancestors and descendants.
class BenchFamily : public TOneFamilyAtATime<BenchFamily> {
public:
    explicit BenchFamily(int persons)
        : m_session(m_folder.Path().wstring()), m_family(*m_session.CreateFamily()) {
        SyntheticFamilyOptions options;
        options.persons = persons;
        options.records = true;
        BuildSyntheticFamily(m_family, options);
        m_family.InitializeFamily(0, nullptr);
        CFamilyTree probe(GetWxTextMeasurer(), 96, 96, 1.0);
        Configure(probe, 11);
        std::size_t most = 0;
        const int count = m_family.m_Individuals.GetCount();
        for (int i = 0; i < 200; ++i) {
            auto* person = static_cast<CPerson*>(m_family.m_Individuals.Item(
                static_cast<std::size_t>(static_cast<long long>(i) * count / 200)));
            if (!person || person->m_bUnknownPerson)
                continue;
            probe.SetStartPerson(person);
            if (probe.GetObjects().size() > most) {
                most = probe.GetObjects().size();
                m_pStart = person;
            }
        }
    }

    // The tree's document, start person, generations, orientation and density.
    void Configure(CFamilyTree& tree, int generations, int direction = TREE_VERTICAL,
                   int density = TREE_COMPACT) {
        m_session.SetGenerations(generations, m_session.GetMaxGenerations());
        m_session.ChangeOptions([&](CTriboraOptions& options) { options.m_nTreeDirection = direction; });
        m_session.ChangeOptions([&](CTriboraOptions& options) { options.m_nTreeDensity = density; });
        m_session.StartTreeFrom(m_pStart);
        m_session.SetSelectedPerson(m_pStart);
        tree.SetDocument(&m_session);
        tree.SetClientSize(kWindowWidth, kWindowHeight);
    }
    CPerson* Start() const { return m_pStart; }

private:
    CBenchFolder m_folder;
    CFamilySession m_session;
    CFamily& m_family;
    CPerson* m_pStart = nullptr;
};

void Count(benchmark::State& state, const CFamilyTree& tree) {
    state.counters["boxes"] = static_cast<double>(tree.GetObjects().size());
    state.counters["connectors"] = static_cast<double>(tree.GetConnections().size());
}

// Arguments: persons, generations, direction, density.
void BM_BuildAndLayout(benchmark::State& state) {
    BenchFamily& family = BenchFamily::Get(static_cast<int>(state.range(0)));
    CFamilyTree tree(GetWxTextMeasurer(), 96, 96, 1.0);
    family.Configure(tree, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                     static_cast<int>(state.range(3)));
    // The first build makes the index of the life data, once per family.
    tree.SetStartPerson(family.Start());
    for (auto _ : state) {
        tree.UpdateView();
        benchmark::DoNotOptimize(tree.GetScrollSize());
    }
    Count(state, tree);
}

// Choosing the start person: the generations the family has around it, then the build.
void BM_SetStartPerson(benchmark::State& state) {
    BenchFamily& family = BenchFamily::Get(static_cast<int>(state.range(0)));
    CFamilyTree tree(GetWxTextMeasurer(), 96, 96, 1.0);
    family.Configure(tree, 11);
    tree.SetStartPerson(family.Start());
    for (auto _ : state)
        tree.SetStartPerson(family.Start());
    Count(state, tree);
}

// One paint of the whole window (scrolled to the start box) into a bitmap.
void BM_Repaint(benchmark::State& state) {
    BenchFamily& family = BenchFamily::Get(static_cast<int>(state.range(0)));
    CFamilyTree tree(GetWxTextMeasurer(), 96, 96, 1.0);
    family.Configure(tree, static_cast<int>(state.range(1)));
    tree.SetStartPerson(family.Start());
    wxBitmap bitmap(kWindowWidth, kWindowHeight, 24);
    wxMemoryDC dc(bitmap);
    CWxDrawingSurface surface(dc, 96, 96);
    for (auto _ : state)
        tree.Draw(surface, gfx::Rect{0, 0, kWindowWidth, kWindowHeight});
    Count(state, tree);
}

void FamilySizes(benchmark::internal::Benchmark* bench, int generations, int direction, int density) {
    for (int persons : {1000, 10000, 100000})
        bench->Args({persons, generations, direction, density});
}

} // namespace

// Sorted by family size within each benchmark, so that each family is generated once per run
// of a benchmark.
BENCHMARK(BM_BuildAndLayout)
    ->Apply([](benchmark::internal::Benchmark* bench) {
        FamilySizes(bench, 11, TREE_VERTICAL, TREE_COMPACT);
        for (int generations : {1, 3, 5, 7, 9})
            bench->Args({100000, generations, TREE_VERTICAL, TREE_COMPACT});
        bench->Args({100000, 11, TREE_VERTICAL, TREE_EXPANDED});
        bench->Args({100000, 11, TREE_HORIZONTAL, TREE_COMPACT});
        bench->Args({100000, 11, TREE_HORIZONTAL, TREE_EXPANDED});
    })
    ->ArgNames({"persons", "generations", "direction", "density"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetStartPerson)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("persons")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint)
    ->Args({1000, 11})
    ->Args({10000, 11})
    ->Args({100000, 11})
    ->Args({100000, 5})
    ->ArgNames({"persons", "generations"})
    ->Unit(benchmark::kMillisecond);

namespace {

class CBenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new CBenchApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "TreeViewBench needs a display (run it under xvfb-run)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchFamily::Release();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
