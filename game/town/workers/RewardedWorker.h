#pragma once
#include "platform/engine/Behaviour.h"

// The offered worker: walks up to the player and opens the Worker power-up's offer.
class RewardedWorker : public Behaviour {};
