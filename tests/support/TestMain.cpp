// Test entry point: keeps the engine's log quiet unless a test captures it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    paw::Log::SetEcho(false);
    return RUN_ALL_TESTS();
}
