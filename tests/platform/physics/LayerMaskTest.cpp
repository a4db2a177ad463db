/*
 * Checks the lookups between layer names, numbers and bit masks, including unknown names.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/physics/LayerMask.h"

TEST(LayerMask, NamesAndMasks) {
    LogCapture log;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 6);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(6), "Ground");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Bit 0 plus bit 6: 1 + 64 = 65. An unknown name adds no bit.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Ground"}), 65);
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Nowhere"}), 64);
    // One message, though the name was looked up twice above.
    EXPECT_EQ(log.CountContaining("'Nowhere'"), 1);
    const LayerMask mask = 1 << 6;
    EXPECT_EQ(static_cast<int>(mask), 64);
}
