#include "model/places/PlaceTexts.h"

#include "model/base/TextComparison.h"
#include "platform/text/TextHelpers.h"

#include <vector>

namespace {

enum PlacePart { CITY, DISTRICT, STATE, COUNTRY, UNKNOWN_PART };

struct LevelWord {
    std::wstring_view word;
    PlacePart part;
};

// Jurisdiction level names of GEDCOM place forms.
constexpr std::array kLevelWords = {
    LevelWord{L"ort", CITY},           LevelWord{L"stadt", CITY},           LevelWord{L"city", CITY},
    LevelWord{L"town", CITY},          LevelWord{L"village", CITY},         LevelWord{L"parish", CITY},
    LevelWord{L"municipality", CITY},  LevelWord{L"stadtbezirk", DISTRICT}, LevelWord{L"bezirk", DISTRICT},
    LevelWord{L"landkreis", DISTRICT}, LevelWord{L"kreis", DISTRICT},       LevelWord{L"county", DISTRICT},
    LevelWord{L"district", DISTRICT},  LevelWord{L"bundesland", STATE},     LevelWord{L"reichgau", STATE},
    LevelWord{L"land", STATE},         LevelWord{L"state", STATE},          LevelWord{L"province", STATE},
    LevelWord{L"region", STATE},       LevelWord{L"staat", COUNTRY},        LevelWord{L"reich", COUNTRY},
    LevelWord{L"country", COUNTRY},    LevelWord{L"nation", COUNTRY},
};

PlacePart PartOfLevel(std::wstring_view level) {
    for (const LevelWord& entry : kLevelWords)
        if (EqualTextNoCase(entry.word, level))
            return entry.part;
    return UNKNOWN_PART;
}

// Takes the text up to the next comma off rest; the whole rest when there is no comma.
std::wstring_view TakeUpToComma(std::wstring_view& rest) {
    const auto comma = rest.find(L',');
    std::wstring_view part = rest.substr(0, comma);
    rest = comma == std::wstring_view::npos ? std::wstring_view() : rest.substr(comma + 1);
    return part;
}

std::wstring_view OrEmpty(const wchar_t* text) {
    return text ? std::wstring_view(text) : std::wstring_view();
}

} // namespace

std::array<std::wstring_view, 4> SplitPlaceParts(std::wstring_view placeText) {
    std::wstring_view rest = placeText;
    std::array<std::wstring_view, 4> parts;
    for (std::size_t i = 0; i < 3; ++i)
        parts[i] = TrimmedView(TakeUpToComma(rest));
    parts[3] = TrimmedView(rest);
    return parts;
}

void SplitPlace(std::wstring_view placeText, std::wstring& city, std::wstring& district, std::wstring& state,
                std::wstring& country) {
    // Copies first: placeText may be one of the out texts.
    const auto parts = SplitPlaceParts(placeText);
    std::wstring texts[4] = {std::wstring(parts[0]), std::wstring(parts[1]), std::wstring(parts[2]),
                             std::wstring(parts[3])};
    city = std::move(texts[0]);
    district = std::move(texts[1]);
    state = std::move(texts[2]);
    country = std::move(texts[3]);
}

std::wstring JoinPlace(std::wstring_view city, std::wstring_view district, std::wstring_view state,
                       std::wstring_view country) {
    std::wstring text(city);
    if (!district.empty() || !state.empty() || !country.empty())
        text.append(L",").append(district);
    if (!state.empty() || !country.empty())
        text.append(L",").append(state);
    if (!country.empty())
        text.append(L",").append(country);
    return text;
}

std::wstring JoinPlace(const wchar_t* city, const wchar_t* district, const wchar_t* state,
                       const wchar_t* country) {
    return JoinPlace(OrEmpty(city), OrEmpty(district), OrEmpty(state), OrEmpty(country));
}

std::wstring MapPlaceByForm(std::wstring_view placeText, std::wstring_view form) {
    std::vector<PlacePart> levels;
    if (!form.empty()) {
        std::wstring_view rest = form;
        for (bool more = true; more;) {
            more = rest.find(L',') != std::wstring_view::npos;
            levels.push_back(PartOfLevel(TrimmedView(TakeUpToComma(rest))));
        }
    }
    bool known = false;
    for (PlacePart part : levels)
        known = known || part != UNKNOWN_PART;
    // A form of unknown levels says nothing about the place: emptying it would lose it.
    if (!known)
        return std::wstring(placeText);

    std::array<std::wstring_view, 4> parts;
    std::wstring_view rest = placeText;
    for (std::size_t i = 0; i < levels.size() && !rest.empty(); ++i) {
        std::wstring_view part;
        if (i + 1 == levels.size()) {
            part = rest;
            rest = std::wstring_view();
        } else {
            part = TakeUpToComma(rest);
        }
        if (levels[i] != UNKNOWN_PART)
            parts[levels[i]] = part;
    }
    return JoinPlace(parts[CITY], parts[DISTRICT], parts[STATE], parts[COUNTRY]);
}
