#pragma once
#include <optional>
#include <string>

// The per-user folder for the game's data: $XDG_DATA_HOME/digsite, else ~/.local/share/digsite,
// else ./digsite-data when no home is known. None, with error set, when there is neither a home nor a
// current folder (it was removed or cannot be read).
std::optional<std::string> DefaultDataDirectory(std::string& error);
