#pragma once
// The texts as the program ships them (Loc/Tribora.xml beside the test program), for as long as
// the object lives: what a test or a picture shows is what the user sees, not the built-in texts.

#include "platform/loc/CLocalization.h"

#include <gtest/gtest.h>

class ShippedTexts {
public:
    ShippedTexts() {
        EXPECT_TRUE(GetLocalization().LoadLocalization()) << "Loc/Tribora.xml beside the test program";
    }
    ~ShippedTexts() { GetLocalization().FreeLocalization(); }
    ShippedTexts(const ShippedTexts&) = delete;
    ShippedTexts& operator=(const ShippedTexts&) = delete;
};
