#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"

class Text;

// How a floating text enters or leaves; onComplete may be empty.
class FloatingTextAnim : public Behaviour {
public:
    virtual void Animate(Text& text, std::function<void()> onComplete) = 0;
};
