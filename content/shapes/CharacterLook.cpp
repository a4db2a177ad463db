/*
 * Puts capsules, spheres and a few other parts together into one painted figure and hangs it on a
 * parent as a child part. Build turns the outfit into a text key, and the figure is modelled only
 * when ShapeBuilder::Shared has no mesh under that key.
 */
#include "content/shapes/CharacterLook.h"

#include <cstdio>
#include <string>

#include "content/shapes/Palette.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "platform/engine/GameObject.h"

namespace {

ShapeBuilder Digger(Color shirt, Color trousers, bool withShovel, Color hat) {
    ShapeBuilder look;
    look.Paint(trousers)
        .Capsule(Vector3(-0.12f, 0.42f, 0.0f), 0.12f, 0.84f)
        .Capsule(Vector3(0.12f, 0.42f, 0.0f), 0.12f, 0.84f);
    // The body spans 0.73 to 1.51 in height and the legs end at 0.84, so the two overlap by 0.11
    // and no gap shows at the waist.
    look.Paint(shirt)
        .Capsule(Vector3(0.0f, 1.12f, 0.0f), 0.27f, 0.78f)
        .Capsule(Vector3(-0.34f, 1.06f, 0.04f), 0.08f, 0.58f, Vector3(-10.0f, 0.0f, -12.0f))
        .Capsule(Vector3(0.34f, 1.06f, 0.08f), 0.08f, 0.58f, Vector3(-25.0f, 0.0f, 12.0f));
    look.Paint(Palette::skin)
        .Sphere(Vector3(0.0f, 1.62f, 0.02f), 0.18f)
        .Sphere(Vector3(-0.39f, 0.79f, 0.0f), 0.07f, 5, 8)
        .Sphere(Vector3(0.40f, 0.82f, 0.18f), 0.07f, 5, 8);
    look.Paint(hat)
        .Cone(Vector3(0.0f, 1.68f, 0.02f), 0.2f, 0.1f, 0.16f)
        .Cylinder(Vector3(0.0f, 1.67f, 0.06f), 0.25f, 0.03f);
    if (!withShovel) return look;
    // Held in the right hand, leaning forward, the blade down in front of the feet.
    const Vector3 lean = CharacterLook::shovelLean;
    look.Paint(Palette::shovelHandle).Cylinder(CharacterLook::shovelHandPosition, 0.03f, 1.05f, lean, 8);
    look.Paint(Palette::shovelBlade)
        .TaperedBox(Vector3(0.42f, 0.0f, 0.36f), Vector2(0.2f, 0.04f), Vector2(0.24f, 0.04f), 0.3f, lean);
    return look;
}

}  // namespace

void CharacterLook::Build(GameObject& parent, Color shirt, Color trousers, bool withShovel, Color hat) {
    // One mesh per set of colours, shared by every character wearing them.
    char key[160];
    // Whatever changes the mesh has to be in the key, or two different looks would share one.
    // Colours that print the same to three decimals count as equal; alpha is left out because
    // Paint discards it.
    std::snprintf(key, sizeof key, "Digger %.3f %.3f %.3f / %.3f %.3f %.3f / %.3f %.3f %.3f%s", shirt.r, shirt.g,
                  shirt.b, trousers.r, trousers.g, trousers.b, hat.r, hat.g, hat.b, withShovel ? "" : " bare");
    ShapePart("Look", parent,
              ShapeBuilder::Shared(key, [&] { return Digger(shirt, trousers, withShovel, hat); }), Vector3(0.0f),
              Color::White());
}
