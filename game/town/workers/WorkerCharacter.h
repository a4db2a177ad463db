#pragma once
#include "platform/engine/Behaviour.h"

// Marks a worker's root object, by which worker interaction areas know a worker.
class WorkerCharacter : public Behaviour {};
