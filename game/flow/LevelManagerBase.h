#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/flow/Level.h"
#include "game/flow/LevelOrderChooser.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Transform;

// The level order on a scene object: the choices of LevelOrderChooser over the store its subclass gives
// (LevelManager: the save), plus the levels placed under a container, which it can switch so that only
// the current one is active, and the order's text form.
class LevelManagerBase : public Behaviour, public LevelOrderChooser {
public:
    Ref<Transform> levelsContainer;  // scene setting; none: the manager's own transform
    bool useWithScenes = false;      // each level is the scene whose build index is its id

    // Every Level below the container, inactive ones included, as found when the manager was created.
    const std::vector<Ref<Level>>& Levels() const { return levels; }
    const std::string& LevelOrderText() const { return levelOrderText; }

    // Chooses the current level at the start of a run; opens it when asked (the game creates it itself).
    void CheckLevelChangesAndChangeLevel(bool openLevelImmediately);
    // Finishes the current level and chooses the next; opens it when asked.
    void ChangeToNextLevel(bool changeLevelImmediately);

    // Activates the current level among the gathered ones and deactivates the others; then, with
    // useWithScenes, loads its scene.
    virtual void OpenCurrentLevel();
    // Loads the scene numbered by the current level id, when the build has one (else logged).
    virtual void OpenCurrentLevelScene();

    void SetLevels(std::vector<Ref<Level>> value) { levels = std::move(value); }
    void UpdateLevelOrderText(std::string text) { levelOrderText = std::move(text); }
    // The text form of levelOrder (see LevelOrderChooser::ToLevelOrderText).
    virtual std::string CreateLevelOrderText();
    // Replaces levelOrder with the entries of LevelOrderText, leaving out ids of no gathered level when
    // levels were gathered. Nothing for an empty text; a text that leaves no entry keeps the order (logged).
    virtual void UpdateLevelOrderFromLevelOrderText();

    // Developer operation ("Create Level Order Text"); play never calls it. Writes the text form into the
    // data folder as LevelOrderText<n>.txt, n one more than the number of such files already there, and
    // returns its path; empty on failure or with an empty order (logged).
    std::filesystem::path ExportLevelOrderAsTextFile();

protected:
    // The creation step; a subclass runs it first in its own Awake.
    void Awake() override;
    // Where the choices keep their progress.
    virtual ILevelOrderStore& LevelOrderStore() = 0;

private:
    std::vector<Ref<Level>> levels;
    std::string levelOrderText;
};
