// Runs the game in a window under a virtual X server with Mesa's software renderer and checks the
// picture it leaves: something is drawn, and the things that must show are where the camera puts them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/town/SalesBuildingBuilder.h"
#include "content/town/SiftingBuildingBuilder.h"
#include "platform/window/PngImage.h"

namespace {

namespace fs = std::filesystem;

// The portrait camera follows the player and sees little to the sides, so a building shows only while
// the player is at it. The autoplay's round is the same on every run: both lengths end while it stands
// at the sifting building (dropping its dirt in the first round; taking the ingots in the second).
#if defined(__SANITIZE_ADDRESS__)
// Instrumented builds look for memory faults, not a minute of play. The display's libraries (D-Bus
// under SDL, Mesa's loaded drivers) keep allocations until exit; our own code's leaks are the unit
// tests' business.
constexpr const char* gameMinutes = "0.325";
constexpr const char* childEnvironment = "ASAN_OPTIONS=detect_leaks=0 ";
#else
constexpr const char* gameMinutes = "1.12";
constexpr const char* childEnvironment = "";
#endif

struct Rgb {
    float r, g, b;  // 0..1
};

bool IsSky(Rgb c) {  // the clear colour: nothing was drawn there
    return std::abs(c.r - 0.53f) < 0.02f && std::abs(c.g - 0.76f) < 0.02f && std::abs(c.b - 0.92f) < 0.02f;
}
bool IsCharacter(Rgb c) {  // the characters' stand-in orange, lit or in shade
    return c.r > 0.35f && c.r > 1.8f * c.g && c.r > 3.0f * c.b;
}
// The window lights a face by 0.5 to 1 of its colour: c is base times some such factor.
bool IsShadeOf(Rgb c, Color base) {
    const float k =
        (c.r * base.r + c.g * base.g + c.b * base.b) / (base.r * base.r + base.g * base.g + base.b * base.b);
    if (k < 0.4f || k > 1.05f) return false;
    const float off =
        std::max({std::abs(c.r - k * base.r), std::abs(c.g - k * base.g), std::abs(c.b - k * base.b)});
    return off < 0.03f;
}
// The colours that only the town's buildings wear (walls, roofs, the tank, the truck's cab).
bool IsBuilding(Rgb c) {
    for (Color base :
         {SiftingBuildingColours::walls, SiftingBuildingColours::roof, SiftingBuildingColours::tank,
          SalesBuildingColours::walls, SalesBuildingColours::roof, SalesBuildingColours::truckCab}) {
        if (IsShadeOf(c, base)) return true;
    }
    return false;
}

// A region of the picture in fractions of its size, from the top left, and the share of its pixels
// that must pass a colour test. Rows that are not required yet report their share without failing.
struct RegionCheck {
    const char* what;
    float x0, y0, x1, y1;
    std::function<bool(Rgb)> test;
    float minimumShare;
    bool required;
};

const std::vector<RegionCheck>& RegionChecks() {
    static const std::vector<RegionCheck> checks{
        // The camera looks down on the player from behind: the character stands near the middle.
        {"player", 0.30f, 0.38f, 0.70f, 0.66f, IsCharacter, 0.03f, true},
        // The ground the player stands on fills the lower part of the view.
        {"ground", 0.0f, 0.70f, 1.0f, 1.0f, [](Rgb c) { return !IsSky(c) && !IsCharacter(c); }, 0.90f, true},
        // The building the player stands at: beside it or behind it, nearer the camera than the player.
        {"building", 0.0f, 0.45f, 1.0f, 1.0f, IsBuilding, 0.05f, true},
    };
    return checks;
}

// The interface's screen texts the window printed at the screenshot, by object name.
struct TextCheck {
    const char* nameContains;
    bool required;
};
constexpr TextCheck textChecks[] = {{"Money", true}, {"Junk", true}, {"LevelText", true}};

float Share(const RgbaImage& image, const RegionCheck& check) {
    const int x0 = static_cast<int>(check.x0 * image.width), x1 = static_cast<int>(check.x1 * image.width);
    const int y0 = static_cast<int>(check.y0 * image.height), y1 = static_cast<int>(check.y1 * image.height);
    int passed = 0, total = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = image.at(x, y);
            passed += check.test({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f});
            ++total;
        }
    }
    return total ? static_cast<float>(passed) / static_cast<float>(total) : 0.0f;
}

bool OnPath(const char* program) {
    return std::system((std::string("command -v ") + program + " > /dev/null 2>&1").c_str()) == 0;
}

}  // namespace

TEST(WindowScreenshot, AfterAutoplayTheGroundThePlayerABuildingAndTheHudAreDrawn) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (tools/setup.sh installs it)";
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "digsite";
    if (!fs::exists(game)) GTEST_SKIP() << game << " is not built";

    const fs::path folder = fs::temp_directory_path() / ("digsite-screenshot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path picture = folder / "frame.png";
    const fs::path output = folder / "output.txt";
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1400x24' env LIBGL_ALWAYS_SOFTWARE=1 " +
                                std::string(childEnvironment) + "'" + game.string() +
                                "' play --autoplay --minutes " + gameMinutes + " --screenshot '" +
                                picture.string() + "' --data-dir '" + (folder / "data").string() + "' > '" +
                                output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream outputFile(output);
    std::stringstream printed;
    printed << outputFile.rdbuf();
    ASSERT_EQ(status, 0) << printed.str();

    const auto image = PngImage::Read(picture.string());
    ASSERT_TRUE(image) << printed.str();
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 1280);

    // Not blank: more than the clear colour, and no one colour covering nearly everything.
    std::map<std::uint32_t, int> colours;
    for (std::size_t i = 0; i < image->pixels.size(); i += 4) {
        const auto* p = &image->pixels[i];
        ++colours[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
    }
    int largest = 0;
    for (const auto& [colour, count] : colours) largest = std::max(largest, count);
    EXPECT_GE(colours.size(), 8u);
    EXPECT_LT(largest, static_cast<int>(image->pixels.size() / 4 * 95 / 100));

    for (const RegionCheck& check : RegionChecks()) {
        const float share = Share(*image, check);
        RecordProperty(check.what, std::to_string(share));
        if (check.required) {
            EXPECT_GE(share, check.minimumShare) << check.what << " not where it should be; " << picture;
        }
    }

    const std::string text = printed.str();
    for (const TextCheck& check : textChecks) {
        bool found = false, number = false;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::string prefix = "window: text \"";
            if (line.rfind(prefix, 0) != 0) continue;
            const std::size_t nameEnd = line.find('"', prefix.size());
            if (nameEnd == std::string::npos) continue;
            if (line.substr(prefix.size(), nameEnd - prefix.size()).find(check.nameContains) ==
                std::string::npos)
                continue;
            found = true;
            number = number || line.find_first_of("0123456789", nameEnd) != std::string::npos;
        }
        if (check.required) {
            EXPECT_TRUE(found) << "no text named like " << check.nameContains << "\n" << text;
        }
        if (found) {
            EXPECT_TRUE(number) << check.nameContains << " shows no number\n" << text;
        }
    }
    fs::remove_all(folder);
}
