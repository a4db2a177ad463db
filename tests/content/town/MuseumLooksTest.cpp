// What the window shows of the museum: read through the draw list the window renders, from the museum's
// own camera point while visitors walk in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/town/MuseumBuildingBuilder.h"
#include "content/treasures/TreasureTemplates.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Camera.h"
#include "platform/window/DrawList.h"
#include "tests/game/town/museum/MuseumScene.h"

namespace {

// Compares within a thousandth per channel, since colours may have gone through float arithmetic;
// alpha is left out.
bool SameColour(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// Its renderer's colour, or a painted part of its mesh under a white renderer.
bool Wears(const DrawList::Solid& solid, Color colour) {
    if (SameColour(solid.color, colour)) return true;
    // A painted mesh counts only under a white renderer, because the two colours are multiplied
    // and any other renderer colour would change the painted one.
    if (!solid.mesh || !SameColour(solid.color, Color::White())) return false;
    const auto& painted = solid.mesh->colors();
    return std::any_of(painted.begin(), painted.end(), [&colour](Color c) { return SameColour(c, colour); });
}

// Solids wearing that colour whose centre the camera sees.
int SeenSolids(const DrawList& list, Color colour) {
    int seen = 0;
    for (const DrawList::Solid& solid : list.solids) {
        if (!Wears(solid, colour)) continue;
        // The model's origin stands for the solid's centre and is taken through world and view
        // into clip space.
        const glm::vec4 clip = list.projection * list.view * solid.model * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        // Points level with or behind the camera have no positive w; dividing by it would mirror
        // them into the picture or divide by zero.
        if (clip.w <= 0.0f) continue;
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        // With w = 5, a clip x of 4 gives 0.8 and is seen, while 6 gives 1.2 and is not. Depth
        // isn't compared, so a solid hidden behind another still counts.
        if (std::abs(ndc.x) <= 1.0f && std::abs(ndc.y) <= 1.0f) ++seen;
    }
    return seen;
}

}  // namespace

TEST(MuseumLooks, ItsTablesReplicasVisitorsDeskAndSignboardAreDrawn) {
    MuseumScene::Fixture scene(MuseumScene::Collected(2));
    GameObject& eye = GameObject::Create("Camera");
    // Position and rotation are copied once from the museum's camera point, so the view stays
    // fixed while the scene steps.
    eye.transform().SetPosition(scene.museum->BuildingCameraPoint()->position());
    eye.transform().SetRotation(scene.museum->BuildingCameraPoint()->rotation());
    eye.AddComponent<Camera>().fieldOfView = 60.0f;
    // The draw list is a snapshot, so it is collected only after a visitor has become an
    // exhibition viewer.
    ASSERT_TRUE(scene.StepUntil([&] { return scene.museum->ExhibitionViewers().size() == 1; }, 30.0));

    const DrawList list = DrawList::Collect(1080, 1920);
    ASSERT_TRUE(list.hasCamera);
    EXPECT_GE(SeenSolids(list, MuseumBuildingColours::floor), 1);
    EXPECT_EQ(SeenSolids(list, MuseumBuildingColours::table), 1) << "one table";
    EXPECT_GE(SeenSolids(list, MuseumBuildingColours::desk), 1);
    // Exactly one solid per treasure: a replica drawn twice fails just as one not drawn does.
    EXPECT_EQ(SeenSolids(list, TreasureTemplates::Colour(TreasureID::YellowAmphora)), 1);
    EXPECT_EQ(SeenSolids(list, TreasureTemplates::Colour(TreasureID::PlagueMask)), 1);
    int visitors = 0;
    // The visitor may be of any of the three kinds, so their counts are added and one is enough.
    for (int kind = 0; kind < 3; ++kind)
        visitors += SeenSolids(list, MuseumBuildingTemplates::VisitorColour(kind));
    EXPECT_GE(visitors, 1);
    bool price = false;
    for (const DrawList::Element& element : list.elements)
        price = price ||
                (element.worldSpace && element.text == "$" + std::to_string(scene.museum->TicketPrice()));
    EXPECT_TRUE(price) << "the signboard's price";
}
