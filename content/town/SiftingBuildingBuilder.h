#pragma once

class GameObject;

// Adds the sifting building (sub ID 0) under the town root: the building with its tank, output stack,
// drop and collection areas, the ground trigger round the tank and the power-up pad. Call it inside a
// template build (the town templates do), so every component wakes after all of it is set.
void BuildSiftingBuilding(GameObject& town);
