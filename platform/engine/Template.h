#pragma once
#include <functional>
#include <string>

#include "platform/math/Math.h"

class GameObject;
class Transform;

// A named recipe for an object tree: the builder fills a fresh root object (named after the template)
// with components, settings and children. Pools and spawners hold templates, never live objects.
class Template {
public:
    Template() = default;
    Template(std::string name, std::function<void(GameObject& root)> builder)
        : name(std::move(name)), builder(std::move(builder)) {}

    std::string name;
    std::function<void(GameObject& root)> builder;
};

// Runs the template. The builder's components wait: Awake and OnEnable run, in creation order, once the
// whole tree is built (so they see the fields the builder set and each other), before Instantiate
// returns. Start follows in the next frame's start phase, after the caller set its own fields.
GameObject& Instantiate(const Template& original);
// As a child of parent, keeping the local position and rotation the builder gave.
GameObject& Instantiate(const Template& original, Transform& parent);
// At a world position and rotation, as a root or under parent.
GameObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation);
GameObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform& parent);
