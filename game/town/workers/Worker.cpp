#include "game/town/workers/Worker.h"

#include "game/town/workers/WorkerMovementController.h"
#include "platform/engine/GameObject.h"

void Worker::Awake() {
    movementController = gameObject().GetComponent<::WorkerMovementController>();
}
