#pragma once
#include "game/flow/ILevelOrderStore.h"

class SaveManager;

// The level order's progress in the saved state of SaveManager::Instance. The save cycle writes it, so
// SaveData does nothing. Without a SaveManager every change is dropped and every read gives the value of
// a fresh record's type (0, false, empty), with an error line.
class SaveLevelOrderStore final : public ILevelOrderStore {
public:
    void AddNewOrOrderChangedLevels(const std::vector<int>& levelIDs) override;
    void SetLevelOrder(const std::vector<LevelOrderIndex>& levelOrder) override;
    void SetLastLevelID(int levelID) override;
    void SetPreviousLevelID(int levelID) override;
    void SetLastRandomLevelID(int levelID) override;
    bool IsFirstPlay() const override;
    void SetIsFirstPlay() override;
    std::vector<LevelOrderIndex> GetLevelOrderFromSaveData() const override;
    int GetLastRandomLevelID() const override;
    int GetLastLevelID() const override;
    int GetPreviousLevelID() const override;
    int GetLevelCounter() const override;
    std::vector<int> GetNewOrOrderChangedLevels() const override;
    void IncreaseLevelCounter() override;
    bool IsLevelCompleted(int levelID) const override;
    void AddLevelToCompletedLevels(int levelID) override;
    void ClearNewOrOrderChangedLevelsFromSaveData() override;
    void RemoveLevelFromNewOrOrderChangedLevels(int levelID) override;

private:
    static SaveManager* Save();
};
