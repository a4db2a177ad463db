#pragma once

class GameObject;

// Adds the worker building (sub ID 0) under the town root: the building with its save controller and
// upgrade target, three spawn points in a row in front of its house (one per worker slot), the pad of
// its building panel, where an offered worker appears, the house and its name. Call it inside a
// template build, so every component wakes after all of it is set.
void BuildWorkerBuilding(GameObject& town);
