#include "model/places/PlaceTexts.h"

#include "model/base/TextComparison.h"
#include "platform/text/TextFields.h"
#include "platform/text/TextHelpers.h"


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
    // Parts up to the last non-empty one, each after a comma but the first: made in one block.
    const std::size_t count = !country.empty() ? 4 : !state.empty() ? 3 : !district.empty() ? 2 : 1;
    if (count == 1)
        return std::wstring(city);
    const std::wstring_view parts[] = {city, district, state, country};
    std::size_t size = count - 1;
    for (std::size_t i = 0; i < count; ++i)
        size += parts[i].size();
    std::wstring text;
    text.reserve(size);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text.push_back(L',');
        text.append(parts[i]);
    }
    return text;
}

std::wstring JoinPlace(const wchar_t* city, const wchar_t* district, const wchar_t* state,
                       const wchar_t* country) {
    return JoinPlace(FieldView(city), FieldView(district), FieldView(state), FieldView(country));
}

std::wstring MapPlaceByForm(std::wstring_view placeText, std::wstring_view form) {
    // Level i of the form names part i of the place; the last level takes the rest.
    std::array<std::wstring_view, 4> parts;
    bool known = false;
    std::wstring_view levels = form;
    std::wstring_view rest = placeText;
    for (bool more = !form.empty(); more;) {
        more = levels.find(L',') != std::wstring_view::npos;
        const PlacePart level = PartOfLevel(TrimmedView(TakeUpToComma(levels)));
        known = known || level != UNKNOWN_PART;
        // Levels past the end of the place name nothing (and keep what an earlier one named).
        if (rest.empty())
            continue;
        std::wstring_view part = rest;
        if (more)
            part = TakeUpToComma(rest);
        else
            rest = std::wstring_view();
        if (level != UNKNOWN_PART)
            parts[level] = part;
    }
    // A form of unknown levels says nothing about the place: emptying it would lose it.
    if (!known)
        return std::wstring(placeText);
    return JoinPlace(parts[CITY], parts[DISTRICT], parts[STATE], parts[COUNTRY]);
}
