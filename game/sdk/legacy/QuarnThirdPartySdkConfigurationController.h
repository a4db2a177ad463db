#pragma once
#include "platform/engine/Behaviour.h"

// A place in the start-up scene for the third-party SDKs' own settings; it does nothing.
class QuarnThirdPartySdkConfigurationController final : public Behaviour {};
