#include "game/framework/save/SavableObject.h"

#include "platform/engine/GameObject.h"

void SavableObject::Save() {
    objectSaveData.position = transform().position();
    objectSaveData.rotation = transform().rotation();
    Saving.Invoke(objectSaveData);
}

void SavableObject::Load(const ObjectSaveData& record) {
    StopRoutine(loadWait);
    objectSaveData = record;
    loadPending = true;
    StartLoadWait();
}

void SavableObject::OnEnable() {
    // The routine of a wait dies with a deactivation; a record handed over then is still owed a Loading.
    if (loadPending && !loadWait.IsRunning()) StartLoadWait();
}

void SavableObject::StartLoadWait() {
    if (objectSaveData.numOfFramesWaitingBeforeLoad <= 0) {
        RaiseLoading();
        return;
    }
    // An inactive object cannot run the wait; OnEnable starts it when the object comes back.
    if (!gameObject().activeInHierarchy() || isMarkedForDestruction()) return;
    loadWait = StartRoutine(WaitAndRaiseLoading(objectSaveData.numOfFramesWaitingBeforeLoad));
}

Routine SavableObject::WaitAndRaiseLoading(int frames) {
    co_await WaitFrames(frames);
    RaiseLoading();
}

void SavableObject::RaiseLoading() {
    loadPending = false;
    Loading.Invoke(objectSaveData);
}
