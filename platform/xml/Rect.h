#pragma once
// A rectangle as the settings files store it: four signed 32-bit edges.

#include <cstdint>

struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const RECT&, const RECT&) = default;
};
