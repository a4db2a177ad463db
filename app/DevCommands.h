#pragma once
#include <functional>
#include <string>

// `digsite dev SUBCOMMAND [options]`: the developer tools, in developer builds only.
//   combine [Junk|Money|ExhibitionTable]   MeshCombiner on a content template: counts and bounds
//   penetration                            ShowPenetration over the navigation test scene's colliders
//   text-materials                         ChangeTextMaterial over the game's HUD and a card
//   nav-test [--window] [--seconds S]      the navigation rig: scripted B, R and A headless, or keys by hand
// Returns the exit code. A player's build has none of them and says so (exit 2).
struct DevWindowRunner {
    // Runs the navigation test scene in a window until it is closed (or for seconds when above 0, then
    // writes screenshotPath when not empty); the exit code. Null: no window in this program.
    std::function<int(double seconds, const std::string& screenshotPath)> navigationTest;
};

int RunDev(int argc, char** argv, int first, const DevWindowRunner& window);
void PrintDevUsage();
