#pragma once
#include "game/sdk/hub/IQuarnThirdPartySdk.h"
#include "platform/engine/Routine.h"

// A provider whose service takes frames to come up: the hub waits for InitializeAsync's routine.
class IQuarnThirdPartySdkAsyncInitialization : public IQuarnThirdPartySdk {
public:
    // Ends when the provider is ready (or has given up). The arguments are taken by value: the routine
    // outlives the call.
    virtual Routine InitializeAsync(QuarnInitializationArguments arguments) = 0;
};
