/*
 * Holds the host's switches and passes focus changes on to the world.
 */
#include "platform/engine/Application.h"

#include "platform/engine/World.h"

void Application::SetFocus(bool hasFocus) {
    if (focused == hasFocus) return;
    // Stored before delivery, so callbacks reading isFocused() see the new value.
    focused = hasFocus;
    if (World* world = World::Find()) world->DeliverFocus(hasFocus);
}

void Application::Reset() {
    frameRate = -1;
    vSync = 1;
    focused = true;
    platformName = "Linux";
    dataPath = ".";
}
