#pragma once
#include "platform/math/Color.h"

class GameObject;

// A digger of simple parts in one mesh, a child "Look" of parent, feet at its origin, facing +z, 1.8 m
// tall: trousers, a shirt with its arms, head and hands, a helmet and a shovel in the right hand. The
// player wears it in its colours, the workers in theirs; characters in the same colours share the mesh.
class CharacterLook {
public:
    CharacterLook() = delete;

    static void Build(GameObject& parent, Color shirt, Color trousers);
};
