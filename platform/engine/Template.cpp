/*
 * Turns a Template into a live object tree. The Instantiate overloads all lead to Build, passing
 * null for whatever the caller left out, and Build runs the builder between World's BeginBuild and
 * EndBuild.
 */
#include "platform/engine/Template.h"

#include <exception>

#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace {

GameObject& Build(const Template& original, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    World& world = World::Get();
    world.BeginBuild();
    GameObject& root = world.CreateObject(original.name, parent);
    try {
        if (original.builder) original.builder(root);
    } catch (const std::exception& e) {
        // A std::exception from the builder is logged and goes no further, so EndBuild still runs
        // and the caller gets the root as far as it was built.
        Log::Error("Template '" + original.name + "' failed while building: " + e.what());
    }
    // Applied after the builder, so a given position or rotation overrides what the builder set on
    // the root.
    if (position) root.transform().SetPosition(*position);
    if (rotation) root.transform().SetRotation(*rotation);
    world.EndBuild();
    return root;
}

}  // namespace

GameObject& Instantiate(const Template& original) {
    return Build(original, nullptr, nullptr, nullptr);
}

GameObject& Instantiate(const Template& original, Transform& parent) {
    return Build(original, &parent, nullptr, nullptr);
}

GameObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation) {
    return Build(original, nullptr, &position, &rotation);
}

GameObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform& parent) {
    return Build(original, &parent, &position, &rotation);
}
