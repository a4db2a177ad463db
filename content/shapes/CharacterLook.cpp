#include "content/shapes/CharacterLook.h"

#include "content/shapes/Palette.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "platform/engine/GameObject.h"

void CharacterLook::Build(GameObject& parent, Color shirt, Color trousers) {
    const Vector3 origin(0.0f);
    ShapePart("Legs", parent,
              ShapeBuilder::Shared("CharacterLegs",
                                   [] {
                                       return ShapeBuilder()
                                           .Capsule(Vector3(-0.12f, 0.42f, 0.0f), 0.12f, 0.84f)
                                           .Capsule(Vector3(0.12f, 0.42f, 0.0f), 0.12f, 0.84f);
                                   }),
              origin, trousers);
    ShapePart("Shirt", parent,
              ShapeBuilder::Shared(
                  "CharacterShirt",
                  [] {
                      return ShapeBuilder()
                          .Capsule(Vector3(0.0f, 1.12f, 0.0f), 0.27f, 0.78f)
                          .Capsule(Vector3(-0.34f, 1.06f, 0.04f), 0.08f, 0.58f, Vector3(-10.0f, 0.0f, -12.0f))
                          .Capsule(Vector3(0.34f, 1.06f, 0.08f), 0.08f, 0.58f, Vector3(-25.0f, 0.0f, 12.0f));
                  }),
              origin, shirt);
    ShapePart("Skin", parent,
              ShapeBuilder::Shared("CharacterSkin",
                                   [] {
                                       return ShapeBuilder()
                                           .Sphere(Vector3(0.0f, 1.62f, 0.02f), 0.18f)
                                           .Sphere(Vector3(-0.39f, 0.79f, 0.0f), 0.07f, 5, 8)
                                           .Sphere(Vector3(0.40f, 0.82f, 0.18f), 0.07f, 5, 8);
                                   }),
              origin, Palette::skin);
    ShapePart("Helmet", parent,
              ShapeBuilder::Shared("CharacterHelmet",
                                   [] {
                                       return ShapeBuilder()
                                           .Cone(Vector3(0.0f, 1.68f, 0.02f), 0.2f, 0.1f, 0.16f)
                                           .Cylinder(Vector3(0.0f, 1.67f, 0.06f), 0.25f, 0.03f);
                                   }),
              origin, Palette::helmet);
    // Held in the right hand, leaning forward, the blade down in front of the feet.
    ShapePart("ShovelHandle", parent,
              ShapeBuilder::Shared(
                  "ShovelHandle",
                  [] { return ShapeBuilder().Cylinder(Vector3(0.0f), 0.03f, 1.05f, Vector3(0.0f), 8); }),
              Vector3(0.42f, 0.22f, 0.34f), Palette::shovelHandle, Vector3(-12.0f, 0.0f, 0.0f));
    ShapePart("ShovelBlade", parent,
              ShapeBuilder::Shared("ShovelBlade",
                                   [] {
                                       return ShapeBuilder().TaperedBox(Vector3(0.0f), Vector2(0.2f, 0.04f),
                                                                        Vector2(0.24f, 0.04f), 0.3f);
                                   }),
              Vector3(0.42f, 0.0f, 0.36f), Palette::shovelBlade, Vector3(-12.0f, 0.0f, 0.0f));
}
