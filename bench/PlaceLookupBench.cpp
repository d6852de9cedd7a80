// Finding or adding place texts against a family's addresses, as the person editor, the event
// code and a GEDCOM import do for every place they meet. The look-ups go through the index that
// the addresses keep current, so the time grows with the number of place texts, not with their
// product with the number of addresses.
// The arguments are the number of addresses and of place texts; the counters give the texts
// found and added.

#include "model/places/CAddresses.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

const wchar_t* const kCountries[] = {L"Deutschland", L"Österreich", L"Schweiz", L"France",  L"Italia",
                                     L"España",      L"Polska",     L"Česko",   L"Danmark", L"Sverige"};

std::wstring Place(int city, int variant) {
    const std::wstring district = variant % 3 == 0 ? L"" : L"Bezirk " + std::to_wstring(variant % 7);
    const std::wstring state = L"Land " + std::to_wstring(city % 16);
    const std::wstring country = kCountries[city % 10];
    return L"Stadt " + std::to_wstring(city) + L"," + district + L"," + state + L"," + country;
}

// The place text as users type it: other letter case, blanks after the commas.
std::wstring Typed(std::wstring text, int i) {
    if (i % 2 == 0)
        for (wchar_t& c : text)
            c = c == L'S' ? L's' : c == L'L' ? L'l' : c;
    else
        for (std::size_t at = text.find(L','); at != std::wstring::npos; at = text.find(L',', at + 2))
            text.insert(at + 1, 1, L' ');
    return text;
}

struct Result {
    double seconds = 0;
    int found = 0;
    int added = 0;
    bool failed = false;
};

// One run on a family of addressCount addresses: the time to find or add textCount place texts.
Result Run(int addressCount, int textCount) {
    ResetAddressIDs();
    CAddresses places;
    for (int i = 0; i < addressCount; ++i) {
        CAddress* address = places.FindOrAddAddress(Place(i / 2, i), -1, 1);
        if (i % 5 == 0)
            address->SetPhone(L"+49 " + std::to_wstring(i));
    }
    std::vector<std::wstring> texts;
    texts.reserve(static_cast<std::size_t>(textCount));
    for (int i = 0; i < textCount; ++i) {
        if (i % 5 < 3) { // a place the family has
            const int known = static_cast<int>(static_cast<long long>(i) * 7919 % addressCount);
            texts.push_back(Typed(Place(known / 2, known), i));
        } else { // a new place, met again now and then
            texts.push_back(Place(addressCount + i % (textCount / 4 + 1), i));
        }
    }
    const int before = places.GetCount();
    Result result;
    const auto start = std::chrono::steady_clock::now();
    for (const std::wstring& text : texts)
        if (!places.FindOrAddAddress(text, -1, 0))
            result.failed = true;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.added = places.GetCount() - before;
    result.found = textCount - result.added;
    ResetAddressIDs();
    return result;
}

void BM_PlaceLookup(benchmark::State& state) {
    const int addresses = static_cast<int>(state.range(0));
    const int texts = static_cast<int>(state.range(1));
    Result last;
    for (auto _ : state) {
        last = Run(addresses, texts);
        if (last.failed) {
            state.SkipWithError("no address for a place text");
            return;
        }
        state.SetIterationTime(last.seconds);
    }
    state.counters["found"] = last.found;
    state.counters["added"] = last.added;
    state.counters["per_text_us"] = last.seconds * 1e6 / texts;
}

BENCHMARK(BM_PlaceLookup)
    ->Args({2000, 10000})
    ->Args({20000, 100000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
