/*
 * Checks the id lookups of the material and power-up managers, and the text a power-up shows for
 * its duration. The lookup tests build a manager from a list of rows inside a TestEngine, then ask
 * it for ids that are present, repeated or absent. The two managers settle a repeated id in
 * opposite ways: the last row wins for materials, the first for power-ups. An id without a row
 * gives a null pointer in both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/data/MaterialsDataManager.h"
#include "game/framework/data/PowerUpData.h"
#include "game/framework/data/PowerUpsDataManager.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

namespace {

TEST(MaterialsDataManager, ALaterRowReplacesAnEarlierOneOfTheSameId) {
    TestEngine engine;
    const MaterialsDataManager& materials =
        GameObject::Create("Materials")
            .AddComponent<MaterialsDataManager>(
                std::vector<MaterialIDMaterialEntry>{{MaterialID::Red, "first red"},
                                                     {MaterialID::GoldIngot, "gold"},
                                                     {MaterialID::Red, "second red"}});
    ASSERT_NE(materials.GetMaterialByMaterialID(MaterialID::Red), nullptr);
    EXPECT_EQ(*materials.GetMaterialByMaterialID(MaterialID::Red), "second red");
    EXPECT_EQ(*materials.GetMaterialByMaterialID(MaterialID::GoldIngot), "gold");
    EXPECT_EQ(materials.GetMaterialByMaterialID(MaterialID::Blue), nullptr);
}

TEST(MaterialsDataManager, ASecondManagerRemovesItsWholeObject) {
    TestEngine engine;
    MaterialsDataManager& first = engine.Spawn<MaterialsDataManager>("Materials");
    // A Ref reads false once its object is gone, so it can be tested after the step, where a plain
    // reference would dangle.
    const Ref<GameObject> second(GameObject::Create("Second"));
    second->AddComponent<MaterialsDataManager>();
    engine.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(MaterialsDataManager::Instance.Get(), &first);
}

TEST(PowerUpsDataManager, TheFirstRowOfAnIdAnswers) {
    TestEngine engine;
    PowerUpData first;
    first.name = "first";
    PowerUpData second;
    second.name = "second";
    const PowerUpsDataManager& powerUps =
        GameObject::Create("PowerUps")
            .AddComponent<PowerUpsDataManager>(std::vector<PowerUpIDPowerUpDataEntry>{
                {PowerUpID::Dynamite, first}, {PowerUpID::Dynamite, second}});
    ASSERT_NE(powerUps.GetPowerUpDataByPowerUpID(PowerUpID::Dynamite), nullptr);
    EXPECT_EQ(powerUps.GetPowerUpDataByPowerUpID(PowerUpID::Dynamite)->name, "first");
    EXPECT_EQ(powerUps.GetPowerUpDataByPowerUpID(PowerUpID::Worker), nullptr);
    EXPECT_EQ(PowerUpsDataManager::Instance.Get(), &powerUps);
}

TEST(PowerUpData, DescriptionNamesAPositiveDurationInSeconds) {
    struct Case {
        const char* description;
        float duration;
        const char* shown;
    };
    // Only a duration above 0 fills the placeholder, at each place it occurs; 0 and -5 leave the
    // text as written. Whole numbers show no decimals, so 60.0f gives "60 SEC.". In the last row
    // the inner {duration} is replaced and the braces around it stay.
    const Case cases[] = {
        {"Dig for {duration}", 60.0f, "Dig for 60 SEC."},
        {"{duration}", 2.5f, "2.5 SEC."},
        {"{duration} and {duration}!", 0.1f, "0.1 SEC. and 0.1 SEC.!"},
        {"No time here", 30.0f, "No time here"},
        {"Dig for {duration}", 0.0f, "Dig for {duration}"},
        {"Dig for {duration}", -5.0f, "Dig for {duration}"},
        {"{durat{duration}ion}", 1.0f, "{durat1 SEC.ion}"},
    };
    for (const Case& c : cases) {
        PowerUpData data;
        data.description = c.description;
        data.duration = c.duration;
        EXPECT_EQ(data.GetDescription(), c.shown) << c.description << " / " << c.duration;
    }
}

}  // namespace
