/*
 * Checks which haptic calls reach the library and how the device's memory and processor name turn
 * into performance settings and log lines. Every case runs in its own TestEngine and sets the
 * static state it depends on, through IHaptics::SetCurrent or DeviceInfo::Set, before the manager
 * is spawned. The results are then read back from the recorded calls, the engine's log and the
 * static application and quality settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/haptics/GameVibrationManager.h"
#include "game/services/haptics/PerformanceManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/render/QualitySettings.h"
#include "platform/vendors/device/DeviceInfo.h"
#include "platform/vendors/haptics/HapticsStandIn.h"
#include "support/TestEngine.h"

TEST(GameVibrationManager, OneShotsStayQuietContinuousReachesTheLibrary) {
    TestEngine engine;
    HapticsStandIn haptics;
    IHaptics::SetCurrent(&haptics);
    GameVibrationManager& manager = engine.Spawn<GameVibrationManager>("Vibration");
    EXPECT_EQ(GameVibrationManager::Instance.Get(), &manager);

    for (HapticTypes kind : {HapticTypes::Selection, HapticTypes::HeavyImpact, HapticTypes::LightImpact,
                             HapticTypes::SoftImpact}) {
        manager.Vibrate(kind);
    }
    // Checked before the continuous call, so the full list compared further down starts with
    // PlayContinuous.
    EXPECT_TRUE(haptics.calls().empty());

    manager.VibrateContinuous(0.7f, 1.5f);
    EXPECT_TRUE(haptics.isContinuousPlaying());
    manager.StopVibration();
    EXPECT_FALSE(haptics.isContinuousPlaying());
    // The caller gives only 0.7 and 1.5; the 0.2 between them comes from the manager. One
    // StopVibration makes two library calls, in this order.
    EXPECT_EQ(haptics.calls(),
              (std::vector<std::string>{"PlayContinuous 0.7 0.2 1.5", "StopAllHaptics", "StopContinuous"}));

    // A second manager removes its own object; the first stays the instance.
    GameVibrationManager& second = engine.Spawn<GameVibrationManager>("Vibration 2");
    // No Step runs between the spawn and this check, so the duplicate has to be marked while it is
    // being created.
    EXPECT_TRUE(second.gameObject().isMarkedForDestruction());
    EXPECT_EQ(GameVibrationManager::Instance.Get(), &manager);
}

TEST(GameVibrationManager, WithoutALibraryNothingHappens) {
    TestEngine engine;
    IHaptics::SetCurrent(nullptr);
    GameVibrationManager& manager = engine.Spawn<GameVibrationManager>("Vibration");
    manager.VibrateContinuous(1.0f, 1.0f);
    manager.StopVibration();
    EXPECT_FALSE(engine.log().Contains("Haptics"));
}

TEST(PerformanceManager, MemoryPicksTheTier) {
    struct Case {
        int memory;
        int frameRate;
        const char* tier;
    };
    // Each tier's upper bound is inclusive: 3072 is still Low and 3073 is Medium, 4096 is still
    // Medium and 4097 is High. The frame rate changes only at the first bound, from 30 to 60.
    for (const Case& c : {Case{1024, 30, "Low"}, Case{3072, 30, "Low"}, Case{3073, 60, "Medium"},
                          Case{4096, 60, "Medium"}, Case{4097, 60, "High"}, Case{12000, 60, "High"}}) {
        TestEngine engine;
        DeviceFacts facts;
        facts.systemMemorySize = c.memory;
        DeviceInfo::Set(facts);
        PerformanceManager& manager = engine.Spawn<PerformanceManager>("Performance");
        engine.Step();
        EXPECT_EQ(Application::targetFrameRate(), c.frameRate) << c.memory;
        EXPECT_EQ(Application::vSyncCount(), 0) << c.memory;
        EXPECT_EQ(QualitySettings::renderPipeline().name, c.tier) << c.memory;
        EXPECT_EQ(manager.RecordedFacts().systemMemorySize, c.memory);
    }
    // The facts are static and would carry over into later tests. The checks in the loop are
    // EXPECTs, which do not leave the test, so a failed case still gets here.
    DeviceInfo::Reset();
}

TEST(PerformanceManager, ProcessorTypeNamesArm) {
    struct Case {
        const char* type;
        bool arm;
    };
    // The two ARM names differ in letter case, so a match on only "ARM" or only "arm" would miss
    // one of them.
    for (const Case& c :
         {Case{"ARMv7 VFPv3 NEON", true}, Case{"arm64-v8a", true}, Case{"Intel x86-64", false}}) {
        const char* type = c.type;
        TestEngine engine;
        DeviceFacts facts;
        facts.processorType = type;
        DeviceInfo::Set(facts);
        PerformanceManager& manager = engine.Spawn<PerformanceManager>("Performance");
        engine.Step();
        manager.CheckProcessorType();
        // The ARMv7 name also has to give the ARM64 line: the name decides whether a line is
        // written, the width of the build decides which one.
        EXPECT_EQ(engine.log().Count("ARM64"), c.arm ? 1 : 0) << type;  // tests build 64-bit
        EXPECT_EQ(engine.log().Count("ARM32"), 0) << type;
    }
    DeviceInfo::Reset();
}
