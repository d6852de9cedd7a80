// Throughput of date phrases: parsing a phrase into its two dates and writing it again, and
// comparing two phrases, each over one million generated phrases of every form.

#include "model/dates/CDate.h"
#include "model/dates/CDates.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/dates/IDateContext.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The keyword lists of a family, in English.
class BenchWords : public IDateContext {
public:
    BenchWords() {
        const wchar_t* qualifiers[] = {L"", L"about", L"estimated", L"calculated"};
        const wchar_t* relations[] = {L"", L"from", L"to", L"after", L"before"};
        for (int i = 0; i < 4; ++i)
            m_types.push_back(new CType(i + 1, qualifiers[i]));
        for (int i = 0; i < 5; ++i)
            m_formats.push_back(new CType(i + 1, relations[i]));
        m_dates.m_pDateTypes = &m_types;
        m_dates.m_pDateFormats = &m_formats;
    }
    ~BenchWords() override {
        for (CType* type : m_types)
            delete type;
        for (CType* type : m_formats)
            delete type;
    }
    CDates* GetCurrentDates() override { return &m_dates; }

private:
    CDates m_dates;
    IFamilyGroup::TypeArray m_types, m_formats;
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

// Wall-clock and processor seconds of one measured run; the processor time shows the speed of
// the code also on a busy machine.
struct Timer {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();

    void Report(const char* what, std::size_t count, const char* unit) const {
        const double wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        const double cpuSeconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
        std::printf("%s: %zu in %.3f s (%.3f s processor): %.0f %s/s (%.0f %s/s of processor time)\n", what,
                    count, wallSeconds, cpuSeconds, count / wallSeconds, unit, count / cpuSeconds, unit);
    }
};

} // namespace

int main(int argc, char** argv) {
    // An optional argument gives another number of phrases (for a profiler's shorter run).
    const std::size_t kCount = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    if (kCount == 0)
        return 1;
    BenchWords words;
    const std::vector<std::wstring> phrases = MakePhrases(kCount);

    // Parse and write again.
    std::size_t parsed = 0, characters = 0;
    CDate first, second;
    const Timer parsing;
    for (const std::wstring& phrase : phrases) {
        if (DatePhraseToDates(phrase, &first, &second))
            ++parsed;
        characters += FormatDatePair(&first, &second).size();
    }
    parsing.Report("phrases parsed and written", kCount, "phrases");

    // Compare neighbouring phrases: each pair parses two phrases.
    std::size_t later = 0;
    const Timer comparing;
    for (std::size_t i = 0; i < kCount; ++i)
        if (CompareDatePhrases(phrases[i], phrases[(i + 1) % kCount]) == DATE_CMP_LATER)
            ++later;
    comparing.Report("pairs of phrases compared", kCount, "pairs");

    std::printf("(%zu of %zu phrases parsed, %zu characters written, %zu first phrases later)\n", parsed,
                kCount, characters, later);
    return parsed == kCount ? 0 : 1;
}
