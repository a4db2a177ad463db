/*
 * Runs the `digsite dev` subcommands: RunDev reads the arguments and hands over to one function
 * per tool. The headless tools follow one pattern: make an Engine, set up a scene or object,
 * advance it by hand in fixed steps, run the tool and print what it found. Steps between setting
 * up and reading results are part of the sequence, as nothing advances the engine by itself.
 * Without DIGSITE_DEVELOPER_BUILD just the usage text and a RunDev that refuses are compiled.
 */
#include "app/DevCommands.h"

#include <cstdio>
#include <string>

#include "BuildSettings.h"

#ifdef DIGSITE_DEVELOPER_BUILD
#include <cmath>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "content/scenes/DeveloperScenes.h"
#include "content/shapes/Palette.h"
#include "content/shapes/UiLook.h"
#include "content/town/MuseumBuildingBuilder.h"
#include "content/ui/GameHudBuilder.h"
#include "game/services/debug/ChangeTextMaterial.h"
#include "game/services/debug/MeshCombiner.h"
#include "game/services/debug/NavmeshAgentTest.h"
#include "game/services/debug/ShowPenetration.h"
#include "game/ui/hud/GamePanel.h"
#include "platform/debug/DebugDraw.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#endif

void PrintDevUsage() {
    std::fprintf(stderr,
                 "usage: digsite dev combine [Junk|Money|ExhibitionTable]\n"
                 "       digsite dev penetration\n"
                 "       digsite dev text-materials\n"
                 "       digsite dev nav-test [--window] [--seconds S] [--screenshot FILE]\n");
}

#ifndef DIGSITE_DEVELOPER_BUILD

// Keeps the signature of the developer build's RunDev, so callers need no #ifdef. The arguments
// are ignored, and the code is the same 2 that a usage mistake gives.
int RunDev(int, char**, int, const DevWindowRunner&) {
    std::fprintf(stderr,
                 "digsite dev: the developer tools are not in this build (a player's build, made without "
                 "DIGSITE_DEVELOPER_BUILD)\n");
    return 2;
}

#else

namespace {

// Seconds of game time per step. NavigationTest converts between frames and seconds with a literal
// 60, so the two have to change together.
constexpr double frame = 1.0 / 60.0;

// Three very large floats can need more than 96 characters; snprintf then cuts the text short but
// still terminates it.
std::string Vec(Vector3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// Log lines of the tools go to standard output as they are written.
class PrintedLog {
public:
    PrintedLog() { Log::SetConsoleLevel(LogLevel::Warning); }
    // Prints the entries captured since the previous call and remembers where it stopped: with 3
    // printed and 5 captured, entries 3 and 4 go out and printed becomes 5. Lines wait in the
    // capture until a tool calls this.
    void Print() {
        for (std::size_t i = printed; i < capture.entries().size(); ++i)
            std::printf("log: %s\n", capture.entries()[i].text.c_str());
        printed = capture.entries().size();
    }

private:
    LogCapture capture;
    std::size_t printed = 0;
};

// Merges one template's meshes and reports the result. Gives 2 for an unknown name, 1 when no mesh
// came out and 0 otherwise.
int Combine(const std::string& name) {
    Engine engine;
    ItemTemplates::RegisterMaterials();
    // The match is exact, so "junk" ends in the empty Template, whose missing builder is the sign
    // tested next.
    Template chosen = name == "Money"             ? ItemTemplates::Money()
                      : name == "ExhibitionTable" ? MuseumBuildingTemplates::ExhibitionTable()
                      : name == "Junk"            ? ItemTemplates::Junk()
                                                  : Template{};
    if (!chosen.builder) {
        std::fprintf(stderr, "digsite dev combine: no template \"%s\" (Junk, Money or ExhibitionTable)\n",
                     name.c_str());
        return 2;
    }
    // Away from the origin and turned, so the merge shows it works in the root's own space.
    GameObject& root = Instantiate(chosen, Vector3(3.0f, 1.0f, -2.0f), Math::Euler(0.0f, 90.0f, 0.0f));
    engine.Step(frame);
    // The combiner joins an object that has already lived one frame, and its mesh is read one
    // frame after Combine().
    MeshCombiner& combiner = root.AddComponent<MeshCombiner>();
    combiner.Combine();
    engine.Step(frame);
    const MeshFilter* filter = root.GetComponent<MeshFilter>();
    // Null both when the root has no filter and when the filter has no mesh. The pointer owns
    // nothing; the filter's mesh has to stay in place until the counts are printed.
    const Mesh* mesh = filter && filter->sharedMesh() ? filter->sharedMesh().get() : nullptr;
    if (!mesh) {
        std::printf("combine: %s has no meshes to combine\n", name.c_str());
        return 1;
    }
    const Bounds& bounds = mesh->bounds();
    std::printf("combine: %s: %zu parts, %zu vertices, %zu triangles\n", name.c_str(), combiner.PartCount(),
                mesh->vertexCount(), mesh->triangleCount());
    std::printf("combine: bounds centre %s size %s (the root's own space)\n", Vec(bounds.center).c_str(),
                Vec(bounds.size()).c_str());
    return 0;
}

// Has no list of separations to ask the probe for, so it collects the debug drawing after two
// frames with the probe in the scene and counts the probe's lines by their colour.
int Penetration() {
    Engine engine;
    PrintedLog log;
    DeveloperScenes::RegisterNavigationTestScene();
    SceneManager::LoadScene(navigationTestSceneBuildIndex);
    engine.Step(frame);
    ShowPenetration& probe = DeveloperScenes::AddPenetrationProbe();
    engine.Step(frame);
    engine.Step(frame);
    const DebugDrawList drawn = DebugDrawers::Collect();
    log.Print();
    int rays = 0;
    for (const DebugDrawList::Item* ray : drawn.Of(DebugDrawList::Shape::Line)) {
        // Full red without green passes: (1, 0, 0) is counted, while (1, 1, 0) and (0.5, 0, 0) are
        // skipped.
        if (ray->color.r < 1.0f || ray->color.g > 0.0f) continue;  // red only: the separations
        std::printf("penetration: ray %s -> %s\n", Vec(ray->from).c_str(), Vec(ray->to).c_str());
        ++rays;
    }
    std::printf("penetration: '%s' radius %.2f: %d separations drawn\n", probe.gameObject().name.c_str(),
                static_cast<double>(probe.radius), rays);
    return 0;
}

// The HUD and the card hang under one canvas, so the tool added to that canvas and the total
// counted below cover the same texts.
int TextMaterials() {
    Engine engine;
    PrintedLog log;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<CanvasScaler>();
    GameObject& hud = GameObject::Create("GamePanel", canvas.transform());
    GameHudBuilder::Build(hud.AddComponent<GamePanel>());
    GameObject& card = UiLook::Card(canvas, Vector2(900.0f, 560.0f));
    UiLook::Label(card, "Title", "TITLE", UiLook::titleFontSize, Vector2(0.0f, 170.0f), Vector2(820.0f, 100.0f));
    UiLook::Label(card, "Body", "Body text", UiLook::bodyFontSize, Vector2(0.0f, 60.0f), Vector2(820.0f, 80.0f));
    UiLook::AddButton(card, "Button", "GO", Palette::button, Vector2(0.0f, -140.0f));
    engine.Step(frame);
    ChangeTextMaterial& tool = canvas.AddComponent<ChangeTextMaterial>();
    const std::vector<Text*> found = tool.StartChange();
    log.Print();
    const std::size_t all = canvas.GetComponentsInChildren<Text>(true).size();
    for (const Text* text : found)
        std::printf("text-materials: '%s' \"%s\" %s\n", text->gameObject().name.c_str(), text->text.c_str(),
                    text->fontMaterial.c_str());
    std::printf("text-materials: %zu of %zu texts use the heavy font without an outline\n", found.size(), all);
    return 0;
}

// Down and up get a frame of their own, so the press is seen before the release arrives. One call
// therefore advances the game by two frames.
void PressKey(Engine& engine, KeyCode key) {
    InputSystem::Current().QueueKeyDown(key);
    engine.Step(frame);
    InputSystem::Current().QueueKeyUp(key);
    engine.Step(frame);
}

// Plays the rig's three keys in order, then watches the body for the given time. The result is 0
// only if the body came near the destination; a missing rig or a body that never arrives gives 1.
int NavigationTest(double seconds) {
    Engine engine;
    PrintedLog log;
    DeveloperScenes::RegisterNavigationTestScene();
    SceneManager::LoadScene(navigationTestSceneBuildIndex);
    engine.Step(frame);
    engine.Step(frame);
    NavmeshAgentTest* rig = DeveloperScenes::NavigationRig();
    if (!rig || !rig->navMeshSurface || !rig->body || !rig->agent) {
        std::fprintf(stderr, "digsite dev nav-test: the scene has no navigation rig\n");
        return 1;
    }
    std::printf("nav-test: surface built at start, %d polygons\n", rig->navMeshSurface->polygonCount());
    PressKey(engine, KeyCode::B);
    std::printf("nav-test: B rebuilt it, %d polygons\n", rig->navMeshSurface->polygonCount());
    PressKey(engine, KeyCode::R);
    std::printf("nav-test: R had it rebuilt at the frame's end, %d polygons\n",
                rig->navMeshSurface->polygonCount());
    // Taken before the key press, because its two frames may already move the body.
    const Vector3 start = rig->body->transform().position();
    PressKey(engine, KeyCode::A);
    std::printf("nav-test: A sent the agent from %s to %s (path %s)\n", Vec(start).c_str(),
                Vec(rig->destination->position()).c_str(), rig->agent->hasPath() ? "planned" : "none");
    // Rounded to the nearest frame: 10 s are 600 frames. The clock starts after the A key's two
    // frames, so those are not part of the reported time.
    const int frames = static_cast<int>(std::lround(seconds * 60.0));
    // Negative means not reached yet. The first frame near the destination sets it and later ones
    // leave it alone, while the loop runs on to show where the body ends up.
    double reachedAt = -1.0;
    for (int i = 0; i < frames; ++i) {
        engine.Step(frame);
        const Vector3 p = rig->body->transform().position();
        const Vector3 d = rig->destination->position() - p;
        // Once per game second: i = 59 prints 1 s and i = 119 prints 2 s.
        if (i % 60 == 59) std::printf("nav-test: %.0f s at %s\n", (i + 1) / 60.0, Vec(p).c_str());
        // Compares squared distances, so 0.25 is a radius of 0.5, and height is left out. An
        // offset of (0.3, 2, 0.3) gives 0.18 and counts as reached; (0.5, 0, 0) gives exactly 0.25
        // and does not.
        if (reachedAt < 0.0 && d.x * d.x + d.z * d.z < 0.25f) reachedAt = (i + 1) / 60.0;
    }
    log.Print();
    const Vector3 end = rig->body->transform().position();
    if (reachedAt < 0.0) {
        std::printf("nav-test: the body did not reach the destination; it stands at %s\n", Vec(end).c_str());
        return 1;
    }
    std::printf("nav-test: the body reached the destination after %.2f s and stands at %s\n", reachedAt,
                Vec(end).c_str());
    return 0;
}

}  // namespace

// first is the index in argv of the subcommand's name. Usage mistakes return 2; otherwise the
// tool's own code is passed on.
int RunDev(int argc, char** argv, int first, const DevWindowRunner& window) {
    if (first >= argc) {
        PrintDevUsage();
        return 2;
    }
    const std::string command = argv[first];
    if (command == "combine") return Combine(first + 1 < argc ? argv[first + 1] : "Junk");
    if (command == "penetration") return Penetration();
    if (command == "text-materials") return TextMaterials();
    if (command == "nav-test") {
        bool inWindow = false;
        double seconds = 0.0;
        std::string screenshot;
        // An option that lacks its value, such as a trailing --seconds, fails the i + 1 < argc
        // test and is reported as an unknown argument.
        for (int i = first + 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--window") {
                inWindow = true;
            } else if (arg == "--seconds" && i + 1 < argc) {
                // atof gives 0 for text that is no number, which then counts as no time given.
                seconds = std::atof(argv[++i]);
            } else if (arg == "--screenshot" && i + 1 < argc) {
                screenshot = argv[++i];
            } else {
                std::fprintf(stderr, "digsite dev nav-test: unknown argument \"%s\"\n", arg.c_str());
                PrintDevUsage();
                return 2;
            }
        }
        // Headless runs need an end, so no time means 10 s here, while the window gets the 0
        // unchanged and stays open until closed. The screenshot path matters only with a window.
        if (!inWindow) return NavigationTest(seconds > 0.0 ? seconds : 10.0);
        // An empty std::function tests false; calling it would throw std::bad_function_call.
        if (!window.navigationTest) {
            std::fprintf(stderr, "digsite dev nav-test: no window in this program\n");
            return 1;
        }
        return window.navigationTest(seconds, screenshot);
    }
    std::fprintf(stderr, "digsite dev: unknown subcommand \"%s\"\n", command.c_str());
    PrintDevUsage();
    return 2;
}

#endif
