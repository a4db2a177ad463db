/*
 * Ties a driver's registration to its lifetime through the system back pointer.
 */
#include "platform/input/InputDriver.h"

#include "platform/input/InputSystem.h"

InputDriver::InputDriver() {
    InputSystem::Current().AddDriver(*this);
}

InputDriver::~InputDriver() {
    if (system) system->RemoveDriver(*this);
}
