/*
 * Checks that each listed enum's name table can turn a value into its name and back without loss.
 * ExpectOneToOne walks one table and compares its size with a count written in the test; the
 * second test covers text and numbers that match no member.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/framework/pool/PoolTypes.h"
#include "game/framework/upgrades/UpgradeType.h"
#include "game/gameplay/collectables/CollectableItemType.h"
#include "game/gameplay/collectables/JunkID.h"
#include "game/gameplay/collectables/MaterialID.h"
#include "game/gameplay/collectables/TreasureID.h"
#include "game/gameplay/powerups/PowerUpID.h"
#include "game/services/analytics/FirstTimeEventID.h"
#include "game/town/buildings/BuildingID.h"
#include "game/ui/shop/ShopItemCategory.h"
#include "game/ui/tutorials/TutorialID.h"

namespace {

// A table with a repeated name or value would store one member and read back another.
template <class E>
void ExpectOneToOne(size_t expectedCount) {
    // insert reports in its second result whether the element was new, so a repeated entry is
    // caught at the member that repeats it.
    std::set<std::string_view> names;
    std::set<int> values;
    for (const auto& member : EnumNames<E>::members) {
        EXPECT_TRUE(names.insert(member.name).second) << EnumTypeName<E>() << " repeats " << member.name;
        EXPECT_TRUE(values.insert(static_cast<int>(member.value)).second)
            << EnumTypeName<E>() << " repeats value " << static_cast<int>(member.value);
        EXPECT_EQ(EnumFromName<E>(member.name), member.value);
        EXPECT_EQ(NameOf(member.value), member.name);
    }
    // The loop sees only what the table holds, so a dropped entry would pass it unnoticed. The
    // count catches that: a table expected to hold 17 names fails here with 16. Adding a member
    // therefore means raising its number in the test below.
    EXPECT_EQ(names.size(), expectedCount) << EnumTypeName<E>();
}

}  // namespace

TEST(EnumNames, EveryStoredEnumMapsNamesAndValuesOneToOne) {
    ExpectOneToOne<TreasureID>(16);
    ExpectOneToOne<BuildingID>(8);
    ExpectOneToOne<PowerUpID>(4);
    ExpectOneToOne<ShopItemCategory>(3);
    ExpectOneToOne<UpgradeType>(17);
    ExpectOneToOne<JunkID>(5);
    ExpectOneToOne<MaterialID>(28);
    ExpectOneToOne<CollectableItemType>(7);
    ExpectOneToOne<Pools::Types>(26);
    ExpectOneToOne<TutorialID>(13);
    ExpectOneToOne<FirstTimeEventID>(15);
}

TEST(EnumNames, NamesAreExactAndNonMembersFallBackToTheirNumber) {
    EXPECT_EQ(ToString(BuildingID::SkinShop), "SkinShop");
    // ToString always has text to give, here the digits of the value, while NameOf answers with an
    // empty optional for a non-member.
    EXPECT_EQ(ToString(static_cast<TreasureID>(99)), "99");
    EXPECT_FALSE(NameOf(static_cast<CollectableItemType>(0)).has_value());
    // Lookup neither folds case nor trims: "sale" and " Sale" both miss the member Sale.
    EXPECT_FALSE(EnumFromName<BuildingID>("sale").has_value());
    EXPECT_FALSE(EnumFromName<BuildingID>(" Sale").has_value());
    EXPECT_FALSE(EnumFromName<BuildingID>("").has_value());
    EXPECT_EQ(Pools::GetTypeStr(Pools::Types::TurqoiseGem), "TurqoiseGem");
}
