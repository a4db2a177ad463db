/*
 * Passes each call of the level-order interface on to the SaveManager and keeps no state of its
 * own. The manager is looked up again on every call, so a store may be created before the manager
 * exists and follows it if it is replaced.
 */
#include "game/flow/SaveLevelOrderStore.h"

#include "game/framework/save/SaveManager.h"
#include "platform/log/Log.h"

// Gives null after logging, so each caller has to test the result. The error is logged on every
// call made without a manager, not just the first.
SaveManager* SaveLevelOrderStore::Save() {
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) Log::Error("SaveLevelOrderStore: no SaveManager; the level order's progress is not kept");
    return save;
}

void SaveLevelOrderStore::AddNewOrOrderChangedLevels(const std::vector<int>& levelIDs) {
    if (SaveManager* save = Save()) save->AddLevelsToNewOrOrderChangedLevels(levelIDs);
}
void SaveLevelOrderStore::SetLevelOrder(const std::vector<LevelOrderIndex>& levelOrder) {
    if (SaveManager* save = Save()) save->SetNewLevelOrder(levelOrder);
}
void SaveLevelOrderStore::SetLastLevelID(int levelID) {
    if (SaveManager* save = Save()) save->SetLastLevelID(levelID);
}
void SaveLevelOrderStore::SetPreviousLevelID(int levelID) {
    if (SaveManager* save = Save()) save->SetPreviousLevelID(levelID);
}
void SaveLevelOrderStore::SetLastRandomLevelID(int levelID) {
    if (SaveManager* save = Save()) save->SetLastRandomLevelID(levelID);
}
// False has two meanings here: the game was played before, or there is no manager to ask.
bool SaveLevelOrderStore::IsFirstPlay() const {
    const SaveManager* save = Save();
    return save && save->IsFirstPlay();
}
void SaveLevelOrderStore::SetIsFirstPlay() {
    if (SaveManager* save = Save()) save->SetIsFirstPlay();
}
// Returned by value, so changing the list does not change the save; a new order has to go through
// SetLevelOrder.
std::vector<LevelOrderIndex> SaveLevelOrderStore::GetLevelOrderFromSaveData() const {
    SaveManager* save = Save();
    return save ? save->GetLevelOrder() : std::vector<LevelOrderIndex>{};
}
// The 0 given without a manager cannot be told from a stored 0; the same holds for the other
// numbers read below.
int SaveLevelOrderStore::GetLastRandomLevelID() const {
    const SaveManager* save = Save();
    return save ? save->GetLastRandomLevelID() : 0;
}
int SaveLevelOrderStore::GetLastLevelID() const {
    const SaveManager* save = Save();
    return save ? save->GetLastLevelID() : 0;
}
int SaveLevelOrderStore::GetPreviousLevelID() const {
    const SaveManager* save = Save();
    return save ? save->GetPreviousLevelID() : 0;
}
int SaveLevelOrderStore::GetLevelCounter() const {
    const SaveManager* save = Save();
    return save ? save->GetLevelCounter() : 0;
}
// Also a copy: a caller can walk through it while removing levels from the saved list one by one.
std::vector<int> SaveLevelOrderStore::GetNewOrOrderChangedLevels() const {
    SaveManager* save = Save();
    return save ? save->GetNewOrOrderChangedLevels() : std::vector<int>{};
}
void SaveLevelOrderStore::IncreaseLevelCounter() {
    if (SaveManager* save = Save()) save->IncreaseLevelCounter();
}
// Without a manager each level counts as not completed.
bool SaveLevelOrderStore::IsLevelCompleted(int levelID) const {
    const SaveManager* save = Save();
    return save && save->IsLevelCompleted(levelID);
}
void SaveLevelOrderStore::AddLevelToCompletedLevels(int levelID) {
    if (SaveManager* save = Save()) save->AddLevelToCompletedLevels(levelID);
}
void SaveLevelOrderStore::ClearNewOrOrderChangedLevelsFromSaveData() {
    if (SaveManager* save = Save()) save->ClearNewOrOrderChangedLevels();
}
void SaveLevelOrderStore::RemoveLevelFromNewOrOrderChangedLevels(int levelID) {
    if (SaveManager* save = Save()) save->RemoveLevelFromNewOrOrderChangedLevels(levelID);
}
