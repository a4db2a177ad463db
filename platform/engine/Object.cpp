/*
 * Creates the life block on first request and marks it dead on destruction.
 */
#include "platform/engine/Object.h"

Object::~Object() {
    if (lifeBlock) lifeBlock->alive = false;
}

const std::shared_ptr<ObjectLife>& Object::life() const {
    if (!lifeBlock) lifeBlock = std::make_shared<ObjectLife>();
    return lifeBlock;
}
