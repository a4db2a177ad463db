#pragma once
#include "app/DevCommands.h"

// The window side of `digsite dev` (developer builds; empty otherwise).
DevWindowRunner DevWindow();
