#include <gtest/gtest.h>

#include <cstdlib>

// Tests never open a real window or sound card: SDL uses its dummy drivers.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
