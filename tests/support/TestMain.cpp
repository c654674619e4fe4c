#include <gtest/gtest.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    eng::log::setQuiet(true);
    return RUN_ALL_TESTS();
}
