// Reading the DATE values of a published sample of about 3,000 persons (4,000 dates, nearly all
// of them in the common shapes) into the family model's dates, as the import does (argument 0),
// and the same values by the general reading alone (argument 1), which the values of any other
// shape take. Prints the dates read per second.

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/GedcomCDates.h"
#include "gedcom/format/GedcomDates.h"
#include "gedcom/format/TagLines.h"
#include "model/dates/CDate.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace GEDCOMParser;

namespace {

std::vector<std::wstring> SampleDateValues() {
    const auto path = std::filesystem::path(VELMORA_TEST_DATA_DIR) / "gedcom" / "royal92.ged";
    GEDCOMRecordList records;
    if (ReadGEDCOMLines(path.wstring(), CP_UTF8, records, nullptr) <= 0)
        return {};
    std::vector<std::wstring> values;
    const auto collect = [&values](const auto& self, const GEDCOMLineNode& node) -> void {
        if (node.Line().GetTag() == L"DATE")
            values.emplace_back(node.Line().GetValue());
        for (const auto& child : node.Children())
            self(self, *child);
    };
    for (const auto& record : records)
        collect(collect, *record);
    return values;
}

void BM_ReadDates(benchmark::State& state) {
    static const std::vector<std::wstring> values = SampleDateValues();
    if (values.empty()) {
        state.SkipWithError("no sample file");
        return;
    }
    const bool general = state.range(0) == 1;
    for (auto _ : state)
        for (const std::wstring& value : values) {
            if (general)
                benchmark::DoNotOptimize(ReadGEDCOMDateValueFully(value));
            else
                benchmark::DoNotOptimize(ReadImportDates(value));
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

} // namespace

BENCHMARK(BM_ReadDates)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
