/*
 * Collects the state of the running managers into one JSON object and writes it to a file. A
 * manager is read only when its instance exists, so a run that ended early still gives a report.
 * The window and sound entries are then written empty, while the other manager entries are left
 * out. The uprising figures come from the counters and settled results that RunStats gathered
 * during the run.
 */
#include "boot/run_report.h"

#include "boot/run_stats.h"
#include "economy/battle_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/enum_names.h"
#include "framework/sound_mgr.h"
#include "framework/window_mgr.h"
#include "guards/soldier_mgr.h"
#include "uprising/enemy_mgr.h"

#include <cmath>
#include <fstream>
#include <string_view>

namespace warden {
namespace {

// The member's name, or "?" for a value that names none.
template <class E>
std::string_view NameOrUnknown(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::string_view{"?"} : name;
}

}  // namespace

// Changes no manager. A reader of the report has to tell a missing key (manager not created) from
// a zero.
nlohmann::json RunReport::Build() {
    nlohmann::json report;
    report["game_seconds"] = engine::Time::time();
    report["windows_opened"] =
        WindowMgr::HasInstance() ? WindowMgr::Instance().OpenedHistory() : std::vector<std::string>{};
    report["errors"] = engine::Log::ErrorCount();
    // The model's fields exist once the game has entered its main state.
    if (CurrencyMgr::HasInstance()) report["gold"] = CurrencyMgr::Instance().Gold();
    if (RoomMgr::HasInstance()) {
        // Starts as an object so that a run with no rooms gives {} and not null. JSON keys are
        // text, hence the to_string of the world number.
        nlohmann::json rooms = nlohmann::json::object();
        for (const auto& [world, list] : RoomMgr::Instance().RoomInfoDic()) {
            int unlocked = 0;
            for (const RoomInfo* r : list) unlocked += r->IsUnlocked() ? 1 : 0;
            rooms[std::to_string(world)] = unlocked;
        }
        report["rooms_unlocked"] = rooms;
    }
    if (TeachMgr::HasInstance()) report["tutorial"] = NameOrUnknown(TeachMgr::Instance().CurTeachType());
    if (BattleMgr::HasInstance()) report["upgrade_step"] = NameOrUnknown(BattleMgr::Instance().UpgradeType());
    if (RunStats::HasInstance()) {
        const RunStats& s = RunStats::Instance();
        // The level here is the one in force when the report is built, or 1 without an EnemyMgr;
        // each entry in results carries the level its own uprising started at.
        report["uprisings"] = {{"started", s.uprisingsStarted},
                               {"won", s.uprisingsWon},
                               {"lost", s.uprisingsLost},
                               {"level", EnemyMgr::HasInstance() ? EnemyMgr::Instance().EnemyAttackLevel() : 1}};
        // An explicit array, so that a run with no settled uprising gives [] and not null.
        nlohmann::json results = nlohmann::json::array();
        // Times are rounded to hundredths: 12.3456 becomes 1234.56, then 1235, then 12.35.
        for (const RunStats::UprisingResult& r : s.uprisingResults)
            results.push_back({{"level", r.level},
                               {"world", r.world},
                               {"room", r.room},
                               {"result", r.won ? "won" : "lost"},
                               {"started_at", std::round(r.startedAt * 100.0) / 100.0},
                               {"seconds", std::round(r.seconds * 100.0) / 100.0}});
        report["uprisings"]["results"] = std::move(results);
    }
    // Sound effects started per clip (after the repeat rule and the sound switch).
    nlohmann::json sounds = nlohmann::json::object();
    if (SoundMgr::HasInstance())
        for (const auto& [clip, count] : SoundMgr::Instance().PlayCounts()) sounds[clip] = count;
    report["sounds_played"] = std::move(sounds);
    if (SoldierMgr::HasInstance())
        report["guards_owned"] = static_cast<int>(SoldierMgr::Instance().SoldierUseInfoList().size());
    return report;
}

bool RunReport::Write(const std::string& file) {
    // Opening truncates, so an earlier report of the same name is gone before the new one is
    // built.
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        engine::Log::Error("report " + file + " could not be written");
        return false;
    }
    out << Build().dump(2) << '\n';
    return static_cast<bool>(out);
}

}  // namespace warden
