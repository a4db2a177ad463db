#pragma once
#include <string>

// The per-user folder for the game's data: $XDG_DATA_HOME/digsite, else ~/.local/share/digsite,
// else ./digsite-data when no home is known.
std::string DefaultDataDirectory();
