#pragma once
// Where the save lives when the command line names no other place.
#include <string>

namespace engine {

// $XDG_DATA_HOME/warden/save.db, else $HOME/.local/share/warden/save.db, else
// ./warden-save.db. A relative XDG_DATA_HOME is ignored, as the XDG base
// directory rules require.
std::string DefaultSavePath();

}  // namespace engine
