#pragma once
#include "platform/engine/Behaviour.h"

// A marker some item templates carry; it holds nothing and does nothing.
class MoveToCollector final : public Behaviour {};
