#pragma once
// The program's looks (commands 205 to 219) as the ribbon's colours. The ribbon of this toolkit
// draws with a colour scheme of three colours (the ribbon's base, its highlights, its text); each
// look names one. The four coloured looks take the scheme of their colour, the program's own look
// (219, also for 0 before any look was chosen) the ribbon's built-in scheme, and the looks 205 to
// 214 keep the scheme shown.

#include <optional>

struct LookRgb {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    friend bool operator==(const LookRgb&, const LookRgb&) = default;
};

struct LookColours {
    LookRgb primary;
    LookRgb secondary;
    LookRgb tertiary;
    friend bool operator==(const LookColours&, const LookColours&) = default;
};

// The look a command id stands for: 0 counts as 219.
int EffectiveLook(int look);
// The colours of a look; nothing for the program's own look (the built-in scheme) and for the
// looks that keep the scheme shown.
std::optional<LookColours> GetLookColours(int look);
// The look keeps the scheme that is shown (205 to 214).
bool KeepsShownColours(int look);
