// The game's things wear the looks their content gives them: shapes of their own instead of their
// colliders' stand-ins, colours from the colour table, their names over the buildings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "content/autoplay/PlaySession.h"
#include "content/shapes/Palette.h"
#include "game/gameplay/collectables/Junk.h"
#include "game/town/buildings/Building.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/window/DrawList.h"
#include "game/framework/save/SaveManager.h"
#include "game/town/buildings/BuildingID.h"
#include "support/GameSession.h"
#include "support/ItemScene.h"

namespace {

// The colour a solid shows where its first vertex lies: its renderer's times its mesh's own, if any.
Color Shown(const DrawList::Solid& solid) {
    if (!solid.mesh || solid.mesh->colors().empty()) return solid.color;
    const Color own = solid.mesh->colors().front();
    return {solid.color.r * own.r, solid.color.g * own.g, solid.color.b * own.b, solid.color.a};
}

int Primitives(const DrawList& list) {
    int count = 0;
    for (const DrawList::Solid& solid : list.solids) count += solid.shape != DrawList::Shape::Mesh;
    return count;
}

}  // namespace

// Every item kind shows its own shape, in its material's colour (which game code changes), never its
// box collider.
TEST(Looks, ItemsShowTheirShapesNotTheirColliders) {
    ItemScene::Fixture scene;
    struct Case {
        Pools::Types kind;
        Color colour;  // of its first part
    };
    const Case cases[] = {
        {Pools::Types::Dirt, Palette::ItemMaterial(MaterialID::Brown)},
        {Pools::Types::Ingot, Palette::ItemMaterial(MaterialID::BronzeIngot)},
        {Pools::Types::Money, Palette::note},
        {Pools::Types::Junk, Palette::cogWheel},
        {Pools::Types::GateKey, Palette::ItemMaterial(MaterialID::DarkYellow)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Pools::GetTypeStr(c.kind));
        CollectableItem& item = scene.SpawnItem(c.kind);
        scene.engine.Step();
        const DrawList list = DrawList::Collect(100, 100);
        EXPECT_EQ(Primitives(list), 0);
        ASSERT_FALSE(list.solids.empty());
        EXPECT_EQ(Shown(list.solids[0]), c.colour);
        scene.pools->Despawn(c.kind, item.gameObject());
        scene.engine.Step();
    }

    // The junk shows the model its record names; an ingot of another quality wears its material.
    CollectableItem& junk = scene.SpawnItem(Pools::Types::Junk);
    junk.gameObject().GetComponent<Junk>()->SetJunkID(JunkID::Tire);
    CollectableItem& ingot = scene.SpawnItem(Pools::Types::Ingot);
    ingot.GetComponent<MeshRenderer>()->SetMaterial(MaterialLibrary::Current().Find("MatGoldIngot"));
    scene.engine.Step();
    std::set<std::string> colours;
    for (const DrawList::Solid& solid : DrawList::Collect(100, 100).solids) {
        if (Shown(solid) == Palette::tire) colours.insert("tire");
        if (Shown(solid) == Palette::cogWheel) colours.insert("rim");
        if (Shown(solid) == Palette::ItemMaterial(MaterialID::GoldIngot)) colours.insert("gold");
    }
    EXPECT_EQ(colours, (std::set<std::string>{"gold", "rim", "tire"}));
}

// The game scene a few seconds into play: the sky, no stand-in anywhere (the player shows its parts, not
// its capsule), dug grounds darken with depth, and each building's name stands over it, facing the camera.
TEST(Looks, TheGameSceneWearsItsContentsLooks) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("digsite-looks-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    {
        PlaySessionSettings settings;
        settings.dataDir = data.string();
        {
            // A save whose truck has left once: the sifting building stands.
            PlaySession seeding(settings);
            ASSERT_TRUE(seeding.Start()) << seeding.error();
            GameSession::RunFor(seeding, 3.0);
            SaveManager::Instance->AddBuildingIDToRevealedBuildings(BuildingID::Sifting);
            SaveManager::Instance->Save();
        }
        settings.autoplay = true;
        PlaySession session(settings);
        ASSERT_TRUE(session.Start()) << session.error();
        for (int frame = 0; frame < 60 * 15; ++frame) session.Step();

        const DrawList list = DrawList::Collect(720, 1280);
        ASSERT_TRUE(list.hasCamera);
        EXPECT_EQ(list.clearColor, Palette::sky);
        int standIns = 0, grounds = 0;
        for (const DrawList::Solid& solid : list.solids) {
            EXPECT_NE(solid.shape, DrawList::Shape::Capsule);
            for (int layer = 0; layer < 10; ++layer) standIns += solid.color == DrawList::StandInColor(layer);
            grounds += solid.depthShade > 0.0f;
        }
        EXPECT_EQ(standIns, 0) << "everything drawn has a colour of its own";
        EXPECT_GE(grounds, 2);
        std::set<std::string> names;
        for (const DrawList::Element& element : list.elements)
            if (element.worldSpace && element.kind == DrawList::Element::Kind::Text)
                names.insert(element.text);
        EXPECT_TRUE(names.count("SIFTING")) << "no name over the sifting building";
        EXPECT_TRUE(names.count("SALES")) << "no name over the sales building";

        // Every building of the town wears its name, also a kind not revealed yet.
        std::map<std::string, std::string> named;  // building's object -> its name label's text
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            for (Building* building : root->GetComponentsInChildren<Building>(true)) {
                std::string& text = named[building->gameObject().name];
                for (Transform* child : building->gameObject().GetComponentsInChildren<Transform>(true))
                    if (child->gameObject().name == "NameLabel")
                        text = child->gameObject().GetComponent<Text>()->text;
            }
        }
        for (const char* kind : {"SiftingBuilding", "SalesBuilding", "MuseumBuilding", "ShredderBuilding"})
            EXPECT_TRUE(named.count(kind)) << kind << " missing from the town";
        for (const auto& [building, text] : named) EXPECT_FALSE(text.empty()) << "no name over " << building;
        EXPECT_EQ(named["MuseumBuilding"], "MUSEUM");
        EXPECT_EQ(named["ShredderBuilding"], "SHREDDER");
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}
