#pragma once
#include "content/shapes/Palette.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

class GameObject;

// A digger of simple parts in one mesh, a child "Look" of parent, feet at its origin, facing +z, 1.8 m
// tall: trousers, a shirt with its arms, head and hands, a helmet and, unless the wearer holds a shovel
// model of its own, a shovel in the right hand. The player's skins wear it in their colours, the workers
// in theirs; characters in the same colours share the mesh.
class CharacterLook {
public:
    CharacterLook() = delete;

    // Where the shovel is held, in the look's space: the right hand, and the lean of the shovel in it.
    static constexpr Vector3 shovelHandPosition{0.42f, 0.22f, 0.34f};
    static constexpr Vector3 shovelLean{-12.0f, 0.0f, 0.0f};

    static void Build(GameObject& parent, Color shirt, Color trousers, bool withShovel = true,
                      Color hat = Palette::helmet);
};
