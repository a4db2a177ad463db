// Runs the game in a window under a virtual X server with Mesa's software renderer, takes a picture
// every few game seconds, and checks what a player would see in them: the player in every picture, a
// dug hole darker than the ground's top, the sifting and the sales buildings, the numbers of the money
// and junk counters and of the level label, and never one colour over most of the screen; from a save with
// money, the upgrade building's panel as the autoplay buys there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/shapes/Palette.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/town/TownController.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingID.h"
#include "game/ui/tutorials/TutorialID.h"
#include "platform/window/PngImage.h"
#include "support/GameSession.h"

namespace {

namespace fs = std::filesystem;

// The autoplay's round is the same on every run: in its first minute and a half the player digs, carries
// the dirt to the truck, and the truck's departure brings the sifting building, whose reveal the camera
// shows; the tutorial steps take the camera to what they point at on the way.
#if defined(__SANITIZE_ADDRESS__)
// Instrumented builds look for memory faults, not a minute of play: they see the first dig only. The
// display's libraries (D-Bus under SDL, Mesa's loaded drivers) keep allocations until exit; our own
// code's leaks are the unit tests' business.
constexpr const char* gameMinutes = "0.5";
constexpr bool wholeRound = false;
constexpr const char* childEnvironment = "ASAN_OPTIONS=detect_leaks=0 ";
#else
constexpr const char* gameMinutes = "1.4";
constexpr bool wholeRound = true;
constexpr const char* childEnvironment = "";
#endif
constexpr const char* shotSeconds = "5";

struct Rgb {
    float r, g, b;  // 0..1
};

// The window lights with white light: a face shows its colour times one factor (down to 0.3 in a deep
// hole, up to about 1 in full light). The factor of c against base, or -1 when c is another hue.
float ShadeOf(Rgb c, Color base) {
    const float k =
        (c.r * base.r + c.g * base.g + c.b * base.b) / (base.r * base.r + base.g * base.g + base.b * base.b);
    if (k < 0.25f || k > 1.1f) return -1.0f;
    const float off =
        std::max({std::abs(c.r - k * base.r), std::abs(c.g - k * base.g), std::abs(c.b - k * base.b)});
    return off < 0.03f ? k : -1.0f;
}

bool IsShadeOfAny(Rgb c, std::initializer_list<Color> bases) {
    for (Color base : bases)
        if (ShadeOf(c, base) >= 0.0f) return true;
    return false;
}

struct Picture {
    std::string path;
    RgbaImage image;

    Rgb At(int x, int y) const {
        const std::uint8_t* p = image.at(x, y);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }

    // The share of the pixels in a region (fractions of the picture, from the top left) that pass test.
    float Share(const std::function<bool(Rgb)>& test, float x0 = 0.0f, float y0 = 0.0f, float x1 = 1.0f,
                float y1 = 1.0f) const {
        const int left = static_cast<int>(x0 * image.width), right = static_cast<int>(x1 * image.width);
        const int top = static_cast<int>(y0 * image.height), bottom = static_cast<int>(y1 * image.height);
        long passed = 0, total = 0;
        for (int y = top; y < bottom; y += 2) {
            for (int x = left; x < right; x += 2) {
                passed += test(At(x, y));
                ++total;
            }
        }
        return total ? static_cast<float>(passed) / static_cast<float>(total) : 0.0f;
    }

    // The largest share one colour takes, colours told apart by 16 levels a channel.
    float LargestColourShare() const {
        std::map<std::uint32_t, long> colours;
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            const auto* p = &image.pixels[i];
            ++colours[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
        }
        long largest = 0;
        for (const auto& [colour, count] : colours) largest = std::max(largest, count);
        return static_cast<float>(largest) / static_cast<float>(image.pixels.size() / 4);
    }

    // Of the ground's pixels: their share of the picture, and the share of the picture that lies
    // clearly darker than the ground's top (a dug hole's walls and bottom).
    void GroundShares(Color ground, float& all, float& darker) const {
        std::vector<float> shades;
        for (int y = 0; y < image.height; y += 2)
            for (int x = 0; x < image.width; x += 2)
                if (const float k = ShadeOf(At(x, y), ground); k >= 0.0f) shades.push_back(k);
        const float samples = static_cast<float>((image.width / 2) * (image.height / 2));
        all = static_cast<float>(shades.size()) / samples;
        darker = 0.0f;
        if (shades.empty()) return;
        std::sort(shades.begin(), shades.end());
        const float top = shades[shades.size() * 9 / 10];  // the undug top, lit from above
        darker = static_cast<float>(std::count_if(shades.begin(), shades.end(),
                                                  [top](float k) { return k < 0.75f * top; })) /
                 samples;
    }
};

bool IsPlayer(Rgb c) {
    return IsShadeOfAny(c, {Palette::playerShirt, Palette::playerTrousers, Palette::helmet});
}

bool OnPath(const char* program) {
    return std::system((std::string("command -v ") + program + " > /dev/null 2>&1").c_str()) == 0;
}

// The "window: text" lines of the run: each screen-space text's object name and text.
std::vector<std::pair<std::string, std::string>> PrintedTexts(const std::string& output) {
    std::vector<std::pair<std::string, std::string>> texts;
    std::istringstream lines(output);
    const std::string prefix = "window: text \"";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        const std::size_t nameEnd = line.find('"', prefix.size());
        const std::size_t textStart = nameEnd == std::string::npos ? nameEnd : line.find('"', nameEnd + 1);
        if (textStart == std::string::npos) continue;
        const std::size_t textEnd = line.rfind('"');
        texts.emplace_back(line.substr(prefix.size(), nameEnd - prefix.size()),
                           line.substr(textStart + 1, textEnd > textStart ? textEnd - textStart - 1 : 0));
    }
    return texts;
}

}  // namespace

TEST(WindowScreenshot, WhatAPlayerSeesThroughTheFirstRound) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (tools/setup.sh installs it)";
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "digsite";
    if (!fs::exists(game)) GTEST_SKIP() << game << " is not built";

    const fs::path folder = fs::temp_directory_path() / ("digsite-screenshot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path last = folder / "frame.png";
    const fs::path output = folder / "output.txt";
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1400x24' env LIBGL_ALWAYS_SOFTWARE=1 " +
                                std::string(childEnvironment) + "'" + game.string() +
                                "' play --autoplay --minutes " + gameMinutes + " --screenshot '" +
                                last.string() + "' --screenshot-every " + shotSeconds + " --data-dir '" +
                                (folder / "data").string() + "' > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream outputFile(output);
    std::stringstream printedStream;
    printedStream << outputFile.rdbuf();
    const std::string printed = printedStream.str();
    ASSERT_EQ(status, 0) << printed;

    std::vector<Picture> pictures;
    for (int shot = 1;; ++shot) {
        const fs::path path = folder / ("frame-" + std::to_string(shot) + ".png");
        if (!fs::exists(path)) break;
        auto image = PngImage::Read(path.string());
        ASSERT_TRUE(image) << path;
        pictures.push_back({path.string(), std::move(*image)});
    }
    auto image = PngImage::Read(last.string());
    ASSERT_TRUE(image) << printed;
    pictures.push_back({last.string(), std::move(*image)});
    ASSERT_GE(pictures.size(), 2u) << printed;

    float bestGround = 0.0f, bestHole = 0.0f, bestSifting = 0.0f, bestSales = 0.0f;
    int followed = 0;
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.path);
        EXPECT_EQ(picture.image.width, 720);
        EXPECT_EQ(picture.image.height, 1280);
        // Not a floor seen from above: the floors' slabs and stripes, the sky and the things break it up.
        EXPECT_LT(picture.LargestColourShare(), 0.6f);
        // The camera follows the player (it stands in the middle of the lower half), except while a
        // tutorial step has taken the camera to what it points at.
        if (picture.Share(IsPlayer, 0.25f, 0.4f, 0.75f, 0.9f) > 0.004f) ++followed;

        float ground = 0.0f, hole = 0.0f;
        picture.GroundShares(Palette::soil, ground, hole);
        if (ground > 0.05f) bestHole = std::max(bestHole, hole);
        bestGround = std::max(bestGround, ground);
        bestSifting = std::max(bestSifting, picture.Share([](Rgb c) {
            return IsShadeOfAny(c, {Palette::siftingWalls, Palette::siftingRoof, Palette::siftingTank});
        }));
        bestSales = std::max(bestSales, picture.Share([](Rgb c) {
            return IsShadeOfAny(c, {Palette::salesWalls, Palette::salesRoof, Palette::truckCab});
        }));
    }
    EXPECT_GE(3 * followed, 2 * static_cast<int>(pictures.size())) << "the camera left the player too often";
    RecordProperty("ground", std::to_string(bestGround));
    RecordProperty("hole", std::to_string(bestHole));
    RecordProperty("sifting", std::to_string(bestSifting));
    RecordProperty("sales", std::to_string(bestSales));
    EXPECT_GT(bestGround, 0.1f) << "the ground was never in view";
    EXPECT_GT(bestHole, 0.02f) << "no dug hole darker than the ground's top";
    if (wholeRound) {
        EXPECT_GT(bestSifting, 0.05f) << "the sifting building was never in view";
        EXPECT_GT(bestSales, 0.03f) << "the sales building was never in view";
    }

    // The money and junk counters and the level label show a number in every picture.
    for (const char* counter : {"Money", "Junk", "LevelText"}) {
        SCOPED_TRACE(counter);
        int shown = 0;
        for (const auto& [name, text] : PrintedTexts(printed)) {
            if (name.find(counter) == std::string::npos) continue;
            ++shown;
            EXPECT_NE(text.find_first_of("0123456789"), std::string::npos)
                << name << " shows \"" << text << "\"";
        }
        EXPECT_EQ(shown, static_cast<int>(pictures.size())) << printed;
    }
    fs::remove_all(folder);
}

// A boost saved mid-run comes back with the next start: the HUD's timer row shows its time left.
TEST(WindowScreenshot, ARunningBoostShowsItsTimeLeftInTheHud) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (tools/setup.sh installs it)";
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "digsite";
    if (!fs::exists(game)) GTEST_SKIP() << game << " is not built";

    GameSession::TempDataDir data("screenshot-boost");
    GameSession::Seed(data, [](SaveManager&) {
        EventManager::Get<PowerUpCollected>().Execute(PowerUpID::DigPower, 600.0f);
    });
    const fs::path shot = data.path / "frame.png";
    const fs::path output = data.path / "output.txt";
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1400x24' env LIBGL_ALWAYS_SOFTWARE=1 " +
                                std::string(childEnvironment) + "'" + game.string() +
                                "' play --minutes 0.1 --screenshot '" + shot.string() + "' --data-dir '" +
                                data.path.string() + "' > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream outputFile(output);
    std::stringstream printedStream;
    printedStream << outputFile.rdbuf();
    const std::string printed = printedStream.str();
    ASSERT_EQ(status, 0) << printed;

    int rows = 0;
    for (const auto& [name, text] : PrintedTexts(printed)) {
        if (name != "RemainingDurationText") continue;
        ++rows;
        // About ten minutes were saved; a few seconds have gone since.
        EXPECT_EQ(text.size(), 5u) << text;
        EXPECT_EQ(text.substr(0, 3), "09:") << text;
    }
    EXPECT_EQ(rows, 1) << printed;
}

// With money for upgrades in the save and the tutorials behind it, the autoplay goes straight to the upgrade
// building's pad and buys there: the pictures taken while its panel is open show the rows' names, their
// "Level N" and a price.
TEST(WindowScreenshot, TheUpgradeBuildingsPanelShowsItsRows) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (tools/setup.sh installs it)";
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "digsite";
    if (!fs::exists(game)) GTEST_SKIP() << game << " is not built";

    const GameSession::TempDataDir data("screenshot-upgrades");
    GameSession::Seed(data, [](SaveManager& save) {
        // Enough for upgrades, not for the first level's gate (150), which the driver would open first.
        save.IncreaseCurrentCurrencyAmount(140);
        // The steps that reveal the buildings are behind it too.
        save.AddBuildingIDToRevealedBuildings(BuildingID::Upgrade);
        save.AddBuildingIDToRevealedBuildings(BuildingID::Sifting);
        for (const auto& member : EnumNames<TutorialID>::members) save.CompleteTutorial(member.value);
        // The sales and sifting buildings bought up: the upgrade building's pad is the one to go to.
        for (const BuildingID id : {BuildingID::Sale, BuildingID::Sifting}) {
            const Building* building = TownController::Instance->GetBuildingByBuildingID(id, 0);
            const UpgradeTarget* target = building ? building->GetComponent<UpgradeTarget>() : nullptr;
            if (!target) continue;
            for (const UpgradeType type :
                 {UpgradeType::SalesBuildingSellCapacity, UpgradeType::SalesBuildingExchangeSpeed,
                  UpgradeType::SiftingBuildingProcessSpeed, UpgradeType::SiftingBuildingCapacity,
                  UpgradeType::SiftingBuildingProcessQuality})
                save.IncreaseUpgradeLevelByUpgradeType(type, 50, *target);
        }
    });
    const fs::path folder = data.path / "shots";
    fs::create_directories(folder);
    const fs::path last = folder / "frame.png";
    const fs::path output = folder / "output.txt";
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1400x24' env LIBGL_ALWAYS_SOFTWARE=1 " +
                                std::string(childEnvironment) + "'" + game.string() +
                                "' play --autoplay --minutes 0.2 --screenshot '" + last.string() +
                                "' --screenshot-every 1 --data-dir '" + data.path.string() + "' > '" +
                                output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream outputFile(output);
    std::stringstream printedStream;
    printedStream << outputFile.rdbuf();
    const std::string printed = printedStream.str();
    ASSERT_EQ(status, 0) << printed;

    std::vector<std::string> names, levels, prices;
    for (const auto& [name, text] : PrintedTexts(printed)) {
        if (name == "Name") names.push_back(text);
        if (name == "Level" && text.rfind("Level ", 0) == 0 && text.size() > 6) levels.push_back(text);
        if (name == "Label" && !text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
            prices.push_back(text);
    }
    for (const char* row : {"SPEED", "DIG SPEED", "SHOVEL", "CAPACITY"})
        EXPECT_NE(std::find(names.begin(), names.end(), row), names.end()) << row << "\n" << printed;
    EXPECT_FALSE(levels.empty()) << printed;
    EXPECT_FALSE(prices.empty()) << printed;
}
