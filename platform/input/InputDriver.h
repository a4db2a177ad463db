#pragma once

class InputSystem;

// A source that feeds the input stream frame by frame (a scripted test, the autoplay bot). It joins
// the current Engine's InputSystem when made and leaves it when destroyed; an Engine that goes first
// simply lets it go (attached() turns false). Main thread only.
class InputDriver {
public:
    virtual ~InputDriver();
    InputDriver(const InputDriver&) = delete;
    InputDriver& operator=(const InputDriver&) = delete;

    bool attached() const { return system != nullptr; }

protected:
    InputDriver();  // needs a live Engine

    // Called at the start of every frame's FrameHook::Input point, before the queued events are applied:
    // queue this frame's events on input (InputSystem::Queue...).
    virtual void FeedFrame(InputSystem& input) = 0;

private:
    friend class InputSystem;
    InputSystem* system = nullptr;
};
