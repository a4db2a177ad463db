#include "platform/engine/Application.h"

#include "platform/engine/World.h"

void Application::SetFocus(bool hasFocus) {
    if (focused == hasFocus) return;
    focused = hasFocus;
    if (World* world = World::Find()) world->DeliverFocus(hasFocus);
}

void Application::Reset() {
    frameRate = -1;
    vSync = 1;
    focused = true;
    // Assigned from whole strings: GCC 12 at -O3 reports a false -Wrestrict for a short literal assigned
    // in place.
    platformName = std::string("Linux");
    dataPath = std::string(".");
}
