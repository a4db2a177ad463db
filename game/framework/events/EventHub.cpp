/*
 * Numbers event classes from 0 in order of first request.
 */
#include "game/framework/events/EventHub.h"

std::size_t EventHub::NextTypeId() {
    static std::size_t next = 0;
    return next++;
}
