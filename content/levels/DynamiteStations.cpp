/*
 * Turns a small table of places into dynamite stations beside a level's grounds. Build picks the
 * rows of the given level and hands each ground it finds to BuildStation, which makes the objects,
 * gives them their components and finally joins them through one DynamiteMechanism on the
 * station's root. The parts are placed relative to that root, while the blast is placed from the
 * ground's own position. The grounds have to be built, placed and sized first, because their
 * position and dimensions are read once and not followed afterwards.
 */
#include "content/levels/DynamiteStations.h"

#include <string>

#include "content/powerups/PowerUpContent.h"
#include "content/shapes/Palette.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "game/gameplay/dynamite/Dynamite.h"
#include "game/gameplay/dynamite/DynamiteBomber.h"
#include "game/gameplay/dynamite/DynamiteMechanism.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/powerups/PowerUpPanelActivator.h"
#include "game/ui/widgets/ScaleUpAnimation.h"
#include "game/ui/widgets/TweenController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"

namespace {

// One row of the table: levelID selects the level, groundIndex counts from 0 into the grounds
// handed to Build, and id ends up in the station's name and in its mechanism.
struct StationPlace {
    int levelID;
    int groundIndex;
    int id;
};

// The second level's harder ground has one: the first big hole a player makes.
constexpr StationPlace stations[] = {{2, 1, 1}};

constexpr Color plungerBox{0.45f, 0.30f, 0.18f};
constexpr Color plungerBar{0.25f, 0.25f, 0.28f};
constexpr Color fuse{0.12f, 0.10f, 0.08f};
constexpr Color blast{1.00f, 0.55f, 0.10f};

GameObject& Empty(const char* name, GameObject& parent, Vector3 localPosition) {
    GameObject& object = GameObject::Create(name, parent.transform());
    object.transform().SetLocalPosition(localPosition);
    return object;
}

}  // namespace

// A level without a row gets nothing. For level 2 the row {2, 1, 1} puts station 1 beside
// grounds[1], the second ground; with fewer than two grounds the row is skipped.
void DynamiteStations::Build(GameObject& levelRoot, int levelID,
                             const std::vector<Ref<DiggableGround>>& grounds) {
    for (const StationPlace& place : stations) {
        if (place.levelID != levelID) continue;
        // The range is tested while the index is still signed: cast first, a negative one would
        // become a huge size_t.
        if (place.groundIndex < 0 || place.groundIndex >= static_cast<int>(grounds.size())) continue;
        // An empty reference skips its row too, so BuildStation can take the ground as a plain
        // reference.
        if (DiggableGround* ground = grounds[static_cast<std::size_t>(place.groundIndex)].Get())
            BuildStation(levelRoot, place.id, *ground);
    }
}

DynamiteMechanism& DynamiteStations::BuildStation(GameObject& levelRoot, int id, DiggableGround& ground) {
    const float halfExtent = ground.groundDimensions.x;
    // This local position is reused under levelRoot, so the ground must share that space, as a
    // direct child of levelRoot does.
    const Vector3 groundAt = ground.transform().localPosition();
    GameObject& station = GameObject::Create("DynamiteStation" + std::to_string(id), levelRoot.transform());
    // With a half extent of 3 and the ground at x = 0, the station stands at x = 5. The charge, at
    // -2.1 from there, comes to x = 2.9, just inside the ground's edge at 3.
    station.transform().SetLocalPosition(groundAt + Vector3(halfExtent + 2.0f, 0.0f, 0.0f));

    // Parts in the order they act: the plunger first, then the charge.
    GameObject& bomberObject = Empty("Bomber", station, Vector3(0.6f, 0.0f, 0.0f));
    ShapePart("Box", bomberObject,
              ShapeBuilder::Shared("DynamitePlungerBox",
                                   [] {
                                       return ShapeBuilder()
                                           .Paint(plungerBox)
                                           .Box(Vector3(0.0f, 0.3f, 0.0f), Vector3(0.6f, 0.6f, 0.5f));
                                   }),
              Vector3(0.0f), Color::White());
    // The bar is an object of its own, not part of the box's shape, because the bomber is given
    // its transform. It starts at 0.6, the top of the box.
    GameObject& bar =
        ShapePart("Bar", bomberObject,
                  ShapeBuilder::Shared("DynamitePlungerBar",
                                       [] {
                                           return ShapeBuilder()
                                               .Paint(plungerBar)
                                               .Cylinder(Vector3(0.0f), 0.04f, 0.5f, Vector3(0.0f), 8)
                                               .Box(Vector3(0.0f, 0.5f, 0.0f), Vector3(0.5f, 0.07f, 0.07f));
                                       }),
                  Vector3(0.0f, 0.6f, 0.0f), Color::White());
    DynamiteBomber& bomber = bomberObject.AddComponent<DynamiteBomber>();
    bomber.bar = bar.transform();

    // Both rope points lie between the bomber at x = 0.6 and the charge at x = -2.1, set 0.6 to
    // the side so that the fuse makes a bend instead of a straight line.
    GameObject& rope1 = Empty("RopePoint1", station, Vector3(0.0f, 0.15f, 0.6f));
    GameObject& rope2 = Empty("RopePoint2", station, Vector3(-1.2f, 0.15f, 0.6f));

    GameObject& charge = ShapePart(
        "Dynamite", station,
        ShapeBuilder::Shared("DynamiteCharge",
                             [] {
                                 ShapeBuilder shape;
                                 shape.Paint(Palette::dynamiteStation);
                                 // Three sticks at x = -0.1, 0 and 0.1; with a radius of 0.05
                                 // neighbours just touch.
                                 for (int i = -1; i <= 1; ++i)
                                     shape.Cylinder(Vector3(0.1f * static_cast<float>(i), 0.0f, 0.0f), 0.05f,
                                                    0.45f, Vector3(0.0f), 8);
                                 return shape;
                             }),
        Vector3(-2.1f, 0.0f, 0.0f), Color::White());
    Dynamite& dynamite = charge.AddComponent<Dynamite>();

    // The blast at the ground's middle, under the level so it stays when the station hides.
    GameObject& blowParticle = ShapePart(
        "DynamiteBlast", levelRoot,
        ShapeBuilder::Shared("DynamiteBlast",
                             [] { return ShapeBuilder().Paint(blast).Sphere(Vector3(0.0f), 1.0f, 8, 12); }),
        groundAt + Vector3(0.0f, 0.5f, 0.0f), Color::White());
    // The scale runs from the half extent down to zero, so the sphere of radius 1 starts as wide
    // as the ground: a half extent of 3 gives a radius of 3.
    auto& shrink = blowParticle.AddComponent<ScaleUpAnimation>();
    shrink.initialScale = Vector3(halfExtent);
    shrink.targetScale = Vector3(0.0f);
    shrink.duration = 1.2f;
    TweenController& play = blowParticle.AddComponent<TweenController>();
    play.tweenAnimation = shrink;
    play.startOnEnable = true;
    // Kept inactive until the charge goes off; with startOnEnable set, switching the object on is
    // what starts the shrinking.
    blowParticle.SetActive(false);
    dynamite.blowParticle = blowParticle;

    GameObject& pad = Empty("OfferPad", station, Vector3(0.6f, 0.0f, -1.8f));
    FloorMark(pad, Vector2(2.0f, 2.0f), Palette::dynamiteStation);
    PowerUpPanelActivator& activator =
        PowerUpContent::OfferPad(pad, PowerUpID::Dynamite, SpecialOfferType::Dynamite);

    // Only the look of the fuse is set here. The points it runs through are handed to the
    // mechanism on the same object.
    LineRenderer& line = station.AddComponent<LineRenderer>();
    line.color = fuse;
    line.width = 0.04f;
    // Joined last, since it refers to parts made above. A new part that the mechanism needs must
    // be created before this point and assigned here.
    DynamiteMechanism& mechanism = station.AddComponent<DynamiteMechanism>();
    mechanism.id = id;
    mechanism.dynamite = dynamite;
    mechanism.dynamiteBomber = bomber;
    mechanism.ropePoint1 = rope1.transform();
    mechanism.ropePoint2 = rope2.transform();
    mechanism.powerUpPanelActivator = activator;
    mechanism.diggableGround = ground;
    return mechanism;
}
