/*
 * Gathers the run's game time, opened windows and error count into a JSON object and writes it,
 * indented, over the given file.
 */
#include "framework/run_report.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/window_mgr.h"

#include <fstream>

namespace warden {

nlohmann::json RunReport::Build() {
    nlohmann::json report;
    report["game_seconds"] = engine::Time::time();
    // HasInstance is asked first because Instance() would create the window manager just to report
    // an empty history.
    report["windows_opened"] =
        WindowMgr::HasInstance() ? WindowMgr::Instance().OpenedHistory() : std::vector<std::string>{};
    report["errors"] = engine::Log::ErrorCount();
    return report;
}

bool RunReport::Write(const std::string& file) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        engine::Log::Error("report " + file + " could not be written");
        return false;
    }
    out << Build().dump(2) << '\n';
    return static_cast<bool>(out);
}

}  // namespace warden
