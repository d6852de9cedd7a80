/*
 * Turns a look's command identifier into three ribbon colours. An empty result means either the
 * built-in scheme or keeping what is shown, so a caller needs KeepsShownColours to tell them
 * apart; that check does not map 0 first.
 */
#include "session/commands/Looks.h"

#include "session/commands/CommandIds.h"

int EffectiveLook(int look) {
    return look == 0 ? Cmd::LookVelmora : look;
}

std::optional<LookColours> GetLookColours(int look) {
    switch (EffectiveLook(look)) {
    case Cmd::LookBlue:
        return LookColours{{194, 216, 241}, {255, 223, 114}, {0, 0, 0}};
    case Cmd::LookBlack:
        return LookColours{{83, 83, 83}, {255, 198, 86}, {255, 255, 255}};
    case Cmd::LookSilver:
        return LookColours{{208, 212, 221}, {255, 223, 114}, {0, 0, 0}};
    case Cmd::LookAqua:
        return LookColours{{176, 228, 233}, {255, 223, 114}, {0, 0, 0}};
    default:
        return std::nullopt;
    }
}

bool KeepsShownColours(int look) {
    return look >= Cmd::LookFirst && look < Cmd::LookBlue;
}
