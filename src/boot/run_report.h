#pragma once
// The summary a headless run writes when it ends (JSON): the fields the game can fill so
// far; each subsystem adds its own as it arrives.
#include <nlohmann/json.hpp>

#include <string>

namespace warden {

class RunReport {
public:
    static nlohmann::json Build();
    // Writes the report; false (with an error line) when the file cannot be written.
    static bool Write(const std::string& file);
};

}  // namespace warden
