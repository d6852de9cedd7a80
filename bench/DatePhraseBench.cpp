// Throughput of date phrases: parsing a phrase into its two dates and writing it again, and
// comparing two phrases, each over one million generated phrases of every form. The items per
// second are phrases (or pairs of phrases) per second; the CPU time shows the speed of the code
// also on a busy machine.

#include "bench/support/BenchDateWords.h"
#include "model/dates/CDate.h"
#include "model/dates/CDates.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/dates/IDateContext.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The keyword lists of a family, in English.
class BenchWords : public IDateContext {
public:
    BenchWords() { m_words.LendTo(m_dates); }
    CDates* GetCurrentDates() override { return &m_dates; }

private:
    CBenchDateWords m_words;
    CDates m_dates;
    TScopedRegistration<IDateContext> m_lent{this};
};

// A small deterministic generator, so that every run measures the same phrases.
struct Random {
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    int Next(int bound) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<int>(state % static_cast<std::uint64_t>(bound));
    }
};

std::wstring RandomDate(Random& random) {
    const int year = 1500 + random.Next(500);
    switch (random.Next(3)) {
    case 0:
        return std::to_wstring(year);
    case 1:
        return std::to_wstring(1 + random.Next(12)) + L"." + std::to_wstring(year);
    default:
        return std::to_wstring(1 + random.Next(28)) + L"." + std::to_wstring(1 + random.Next(12)) + L"." +
               std::to_wstring(year);
    }
}

std::vector<std::wstring> MakePhrases(std::size_t count) {
    static const wchar_t* qualifiers[] = {L"", L"about ", L"estimated ", L"calculated "};
    Random random;
    std::vector<std::wstring> phrases;
    phrases.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::wstring qualifier = qualifiers[random.Next(4)];
        switch (random.Next(5)) {
        case 0:
        case 1:
            phrases.push_back(qualifier + RandomDate(random));
            break;
        case 2:
            phrases.push_back(L"from " + qualifier + RandomDate(random) + L" to " + RandomDate(random));
            break;
        case 3:
            phrases.push_back(L"after " + RandomDate(random) + L" before " + qualifier + RandomDate(random));
            break;
        default:
            phrases.push_back((random.Next(2) ? L"before " : L"after ") + qualifier + RandomDate(random));
            break;
        }
    }
    return phrases;
}

// The phrases of a run: one million by default, shared by every benchmark of the program.
const std::vector<std::wstring>& Phrases(std::size_t count) {
    static std::size_t made = 0;
    static std::vector<std::wstring> phrases;
    if (made != count) {
        phrases = MakePhrases(count);
        made = count;
    }
    return phrases;
}

// Parse every phrase into its two dates and write them again.
void BM_ParseAndWrite(benchmark::State& state) {
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    BenchWords words;
    const std::vector<std::wstring>& phrases = Phrases(count);
    std::size_t parsed = 0, characters = 0;
    for (auto _ : state) {
        parsed = characters = 0;
        CDate first, second;
        for (const std::wstring& phrase : phrases) {
            if (DatePhraseToDates(phrase, &first, &second))
                ++parsed;
            characters += FormatDatePair(&first, &second).size();
        }
    }
    if (parsed != count)
        state.SkipWithError("a phrase could not be parsed");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
    state.counters["parsed"] = static_cast<double>(parsed);
    state.counters["characters"] = static_cast<double>(characters);
}

// Compare neighbouring phrases: each pair parses two phrases.
void BM_Compare(benchmark::State& state) {
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    BenchWords words;
    const std::vector<std::wstring>& phrases = Phrases(count);
    std::size_t later = 0;
    for (auto _ : state) {
        later = 0;
        for (std::size_t i = 0; i < count; ++i)
            if (CompareDatePhrases(phrases[i], phrases[(i + 1) % count]) == DATE_CMP_LATER)
                ++later;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
    state.counters["later"] = static_cast<double>(later);
}

BENCHMARK(BM_ParseAndWrite)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compare)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
