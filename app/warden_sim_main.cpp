// warden-sim: the headless balance simulator. A greedy player plays the real game models over
// a span of game time, far faster than real time, and reports when each room unlocks, the
// income over time and the uprisings won and lost.
#include "boot/game_boot.h"
#include "boot/run_report.h"
#include "boot/run_stats.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "framework/enum_names.h"
#include "framework/ref_records.h"
#include "framework/tool_mgr.h"
#include "sim/greedy_player.h"
#include "uprising/enemy_mgr.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Formats seconds as h:mm:ss, dropping the fraction: 3725.9 gives 1:02:05. Hours do not wrap into
// days, so 93600 gives 26:00:00.
std::string Clock(double seconds) {
    const long long s = static_cast<long long>(seconds);
    return fmt::format("{}:{:02}:{:02}", s / 3600, (s / 60) % 60, s % 60);
}

// Counts afresh over the rooms of every world in the dictionary, not just the world on show.
int UnlockedRooms() {
    int n = 0;
    for (const auto& [world, rooms] : warden::RoomMgr::Instance().RoomInfoDic())
        for (const warden::RoomInfo* r : rooms) n += r->IsUnlocked() ? 1 : 0;
    return n;
}

}  // namespace

// Boots the game on a headless host, then repeats one cycle until the time is up: step the game,
// let the player act, print what is due. Output comes after the decision, so each line already
// includes it. Returns 1 only if the JSON report fails, apart from the parser's own exit codes.
int main(int argc, char** argv) {
    double hours = 24.0;
    float step = 0.1f;
    float decide = 1.f;
    std::uint64_t seed = 1;
    std::string reportFile, csvFile;
    std::vector<std::string> assets;
    warden::GreedyPlayer::Options player;
    CLI::App app{"warden-sim: a greedy player over game time, for balancing the tables"};
    app.add_option("--assets", assets,
                   "Asset folder, searched in the order given (repeatable; default: the source tree's assets, "
                   "then the build's art and sounds)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--hours", hours, "Game time to simulate, in hours")->check(CLI::PositiveNumber);
    app.add_option("--step", step, "Frame step in seconds of game time")->check(CLI::Range(0.001, 1.0));
    app.add_option("--decide", decide, "Seconds between the player's decisions")->check(CLI::Range(0.05, 60.0));
    app.add_option("--seed", seed, "Seed of the random generator");
    // Written straight into the player's options, so the GreedyPlayer must be built after parsing.
    app.add_option("--taps-per-second", player.tapsPerSecond, "Taps on attackers per second")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--ads", player.watchAds, "Watch rewarded advertisements (barrier skips, doubled prizes, chest sets)");
    app.add_option("--report", reportFile, "Write the JSON summary");
    app.add_option("--csv", csvFile, "Write a table per game minute");
    CLI11_PARSE(app, argc, argv);

    // Keeps the engine's log lines out of the timeline printed below.
    engine::Log::SetConsoleEnabled(false);
    // Always set, 1 by default, so runs without --seed share the same random sequence.
    engine::Random::SetRunSeed(seed);
    engine::HeadlessHost::Options hostOptions;
    hostOptions.step = step;
    engine::HeadlessHost host(hostOptions);
    warden::GameBootOptions boot;
    boot.assetRoots = assets;
    // The save lives in memory only: each run starts a new game and leaves no save file behind.
    boot.store = std::make_unique<engine::MemoryPrefsStore>();
    // No scene is drawn: the fights play through the stand-in.
    boot.sceneFights = false;
    boot.scenePeople = false;
    warden::GameBoot::Start(std::move(boot));
    host.SendFocus(true);
    host.Step();  // boots through Loading into Main

    warden::GreedyPlayer greedy(player);
    std::ofstream csv;
    if (!csvFile.empty()) {
        csv.open(csvFile, std::ios::trunc);
        csv << "minute,gold,gold_per_second,rooms_unlocked,tutorial,uprising_level,uprisings_won,uprisings_lost\n";
    }

    const double end = hours * 3600.0;
    // The first decision and the minute 0 row fall due on the first pass. The hour lines start at
    // 3600, once a full hour has been played.
    double nextDecision = 0.0, nextMinute = 0.0, nextHour = 3600.0;
    size_t reported = 0;
    auto& stats = warden::RunStats::Instance();
    // Time is tested before the step, so the step that reaches the end still gets its output:
    // --hours 1 gives rows for minutes 0 to 60.
    while (engine::Time::time() < end) {
        host.Step();
        const double now = engine::Time::time();
        // Adding to the due time, not to now, keeps a late step from shifting later decisions.
        // With the defaults the player acts about every tenth step.
        if (now >= nextDecision) {
            greedy.Act(decide);
            nextDecision += decide;
        }
        const auto& order = greedy.unlockOrder();
        // reported remembers how far the list has been printed, so several unlocks from one
        // decision all appear, once each. The clock shows the recorded unlock time, not the
        // current one, and at() needs every listed id to have such a time.
        for (; reported < order.size(); ++reported) {
            const int id = order[reported];
            const warden::RefGenerator* ref = warden::RefGenerator::GetRef(id);
            // A room without a table record is still printed, as 0-0 with the name "?".
            std::printf("%s  unlocked room %d (%d-%d %s)\n", Clock(greedy.unlockSeconds().at(id)).c_str(), id,
                        ref ? ref->WorldID : 0, ref ? ref->NameIndex : 0, ref ? ref->Name.c_str() : "?");
        }
        // The row carries the minute that was due, not the time reached: at 60.05 s it is labelled
        // 1. A step is at most one second, so a single check per pass keeps up.
        if (csv.is_open() && now >= nextMinute) {
            csv << static_cast<long long>(nextMinute / 60) << ',' << warden::CurrencyMgr::Instance().Gold() << ','
                << warden::RoomMgr::Instance().GetPerSecond() << ',' << UnlockedRooms() << ','
                << static_cast<int>(warden::TeachMgr::Instance().CurTeachType()) << ','
                << warden::EnemyMgr::Instance().EnemyAttackLevel() << ',' << stats.uprisingsWon << ','
                << stats.uprisingsLost << '\n';
            nextMinute += 60.0;
        }
        if (now >= nextHour) {
            std::printf("hour %d: %s gold/s, gold %s, %d rooms, uprisings won %d lost %d\n",
                        static_cast<int>(std::lround(nextHour / 3600)),
                        warden::ToolMgr::ACNum(warden::RoomMgr::Instance().GetPerSecond(), false, 3).c_str(),
                        warden::ToolMgr::ACNum(warden::CurrencyMgr::Instance().Gold(), false, 3).c_str(),
                        UnlockedRooms(), stats.uprisingsWon, stats.uprisingsLost);
            nextHour += 3600.0;
        }
    }
    // Shows the requested end, which the last step may have passed slightly.
    std::printf("end %s: %d rooms unlocked, uprisings started %d, won %d, lost %d, level %d\n", Clock(end).c_str(),
                UnlockedRooms(), stats.uprisingsStarted, stats.uprisingsWon, stats.uprisingsLost,
                warden::EnemyMgr::Instance().EnemyAttackLevel());

    int rc = 0;
    if (!reportFile.empty()) {
        // Built while the game is still up, as the report must come before Shutdown below.
        nlohmann::json report = warden::RunReport::Build();
        nlohmann::json unlocks = nlohmann::json::object();
        // JSON object keys are strings, hence the conversion of the room ids.
        for (const auto& [id, seconds] : greedy.unlockSeconds()) unlocks[std::to_string(id)] = seconds;
        report["unlock_seconds"] = unlocks;
        std::ofstream out(reportFile, std::ios::trunc);
        out << report.dump(2) << '\n';
        // Tested after writing, so a file that could not be opened is caught here too.
        if (!out) {
            std::fprintf(stderr, "report %s could not be written\n", reportFile.c_str());
            rc = 1;
        }
    }
    warden::GameBoot::Shutdown();
    return rc;
}
