#pragma once

class GameObject;
class UIManager;

// The screens the town's and the levels' own objects open, added to the game scene's canvas and handed
// to the panel manager: the money pile's offer (a popup with its description and watch button) and the
// building panels of the upgrade, sales, sifting, museum, worker and shredder buildings, each listing its upgrades. Call
// before the manager wakes.
void AddTownAndLevelPanels(GameObject& canvas, UIManager& ui);
