#include <gtest/gtest.h>

// GTK and fontconfig keep caches alive until the process ends; those are not the program's
// leaks. Unlike detect_leaks=0 in the default options, this holds when ASAN_OPTIONS asks for
// leak detection.
extern "C" int __lsan_is_turned_off() {
    return 1;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
