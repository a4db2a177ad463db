#pragma once
#include <memory>

// Shared by every Ref to one object; alive turns false when the object's memory goes.
struct ObjectLife {
    bool alive = true;
};

// Base of everything the engine owns and a Ref can point to: game objects and components.
// Never deleted by game code; Destroy() queues it and the engine frees it at the end of the frame.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The control block Refs share; made on first use, so objects nobody refers to never allocate one.
    const std::shared_ptr<ObjectLife>& life() const;

protected:
    Object() = default;

private:
    mutable std::shared_ptr<ObjectLife> lifeBlock;
};
