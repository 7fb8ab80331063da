// Runs the real `warden` executable headless, as a player's script or CI would.
#include "engine/assets/asset_store.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class WardenCli : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test and process: two builds' suites may run at the same time.
        dir = fs::path(::testing::TempDir()) /
              ("warden-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs warden (or another of the executables) with no display at all; returns its exit status.
    // The data folder points into the test's own folder, so a run without --save never reaches
    // the player's real save.
    int Run(const std::string& args, const char* binary = WARDEN_BINARY) {
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                                (dir / "data").string() + "' '" + std::string(binary) + "' " + args + " > '" +
                                (dir / "log.txt").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    nlohmann::json Report(const fs::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string Log() {
        std::ifstream in(dir / "log.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir;
};

TEST_F(WardenCli, HeadlessRunWritesScreenshotAndReport) {
    const fs::path png = dir / "out.png", report = dir / "r.json", save = dir / "save.db";
    ASSERT_EQ(Run("--headless --seconds 2 --screenshot '" + png.string() + "' --report '" + report.string() +
                  "' --save '" + save.string() + "'"),
              0)
        << Log();
    int w = 0, h = 0;
    ASSERT_TRUE(engine::ReadPngSize(png.string(), w, h));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    const auto r = Report(report);
    ASSERT_TRUE(r.is_object());
    EXPECT_NEAR(r["game_seconds"].get<double>(), 2.0, 0.02);
    EXPECT_EQ(r["windows_opened"], nlohmann::json::array({"LoadingWindow", "MainWindow"}));
    EXPECT_EQ(r["errors"].get<int>(), 0) << Log();
    EXPECT_TRUE(fs::exists(save));  // the quit path saved the leaving moment
}

TEST_F(WardenCli, FreshSaveReportShowsTheStartingModel) {
    const fs::path report = dir / "r.json";
    ASSERT_EQ(Run("--headless --seconds 1 --report '" + report.string() + "' --save '" + (dir / "s.db").string() + "'"), 0)
        << Log();
    const auto r = Report(report);
    EXPECT_EQ(r["gold"].get<double>(), 75.0);
    EXPECT_EQ(r["tutorial"], "Unlock1");
    EXPECT_EQ(r["upgrade_step"], "X1");
    EXPECT_EQ(r["rooms_unlocked"]["1"], 0);
    EXPECT_EQ(r["uprisings"]["level"], 1);
    EXPECT_EQ(r["guards_owned"], 0);
}

TEST_F(WardenCli, SimulatorUnlocksTheFirstRoomsAndWritesItsTables) {
    const fs::path report = dir / "sim.json", csv = dir / "sim.csv";
    ASSERT_EQ(Run("--hours 0.05 --report '" + report.string() + "' --csv '" + csv.string() + "'", WARDEN_SIM_BINARY), 0)
        << Log();
    const auto r = Report(report);
    ASSERT_TRUE(r.contains("unlock_seconds")) << Log();
    EXPECT_LT(r["unlock_seconds"]["1001"].get<double>(), 1.0);
    EXPECT_LT(r["unlock_seconds"]["1002"].get<double>(), 150.0);  // the second room within about two minutes
    EXPECT_NE(Log().find("unlocked room 1002"), std::string::npos);
    std::ifstream in(csv);
    std::string header, line;
    std::getline(in, header);
    EXPECT_EQ(header.rfind("minute,gold,gold_per_second", 0), 0u);
    int rows = 0;
    while (std::getline(in, line)) ++rows;
    // Minutes 0, 1 and 2 of a three-minute run, and the end of the run on the minute.
    EXPECT_GE(rows, 3);
    EXPECT_LE(rows, 4);
}

TEST_F(WardenCli, FramesEndTheRunAfterThatManyFixedSteps) {
    const fs::path report = dir / "r.json";
    ASSERT_EQ(Run("--headless --frames 30 --report '" + report.string() + "' --save '" + (dir / "s.db").string() + "'"), 0)
        << Log();
    EXPECT_NEAR(Report(report)["game_seconds"].get<double>(), 0.5, 1e-3);
}

TEST_F(WardenCli, DamagedSaveIsMovedAsideAndTheGameStartsFresh) {
    const fs::path save = dir / "save.db";
    {
        std::ofstream out(save, std::ios::binary);
        out << "this is not a save file, but the player's bytes must survive";
    }
    ASSERT_EQ(Run("--headless --frames 5 --save '" + save.string() + "'"), 0) << Log();
    bool aside = false;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().rfind("save.db.damaged-", 0) != 0) continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        aside = bytes == "this is not a save file, but the player's bytes must survive";
    }
    EXPECT_TRUE(aside) << Log();
    EXPECT_NE(Log().find("moved it to"), std::string::npos);
}

TEST_F(WardenCli, AutoplayHourUnlocksFiveRoomsFinishesTheTutorialAndWinsUprisingsInTheScene) {
    // The bot plays a fresh save through the widgets for an hour of game time; the uprisings are
    // fought by the scene's figures, the bot tapping the attackers.
    const fs::path report = dir / "r.json";
    ASSERT_EQ(Run("--headless --autoplay --seconds 3600 --report '" + report.string() + "' --save '" +
                  (dir / "ap.db").string() + "'"),
              0)
        << Log();
    const auto r = Report(report);
    ASSERT_TRUE(r.is_object()) << Log();
    EXPECT_GE(r["rooms_unlocked"]["1"].get<int>(), 5);
    EXPECT_EQ(r["tutorial"], "None");
    EXPECT_EQ(r["upgrade_step"], "X1");
    EXPECT_GE(r["uprisings"]["started"].get<int>(), 1);
    EXPECT_GE(r["uprisings"]["won"].get<int>(), 3);
    EXPECT_GE(r["guards_owned"].get<int>(), 1);
    EXPECT_EQ(r["errors"].get<int>(), 0) << Log();
    // The hour is heard: taps, purchases, coins, windows, the uprisings' alarms, hits and fanfares.
    EXPECT_GE(r["sounds_played"].size(), 12u) << r["sounds_played"].dump();
    // The rating asked for at the second room came up on the way (the game test sees it declined).
    const auto& opened = r["windows_opened"];
    EXPECT_NE(std::find(opened.begin(), opened.end(), "RateWindow"), opened.end());
    EXPECT_NE(Log().find("autoplay: the bot plays through the widgets"), std::string::npos);
}

TEST_F(WardenCli, TheSameSeedReplaysTheSameAutoplayRun) {
    // Two fresh saves, one seed: the headless clocks are simulated, so the reports match in full.
    const auto play = [&](const std::string& name) {
        const fs::path report = dir / (name + ".json");
        EXPECT_EQ(Run("--headless --autoplay --seed 5 --seconds 600 --report '" + report.string() + "' --save '" +
                      (dir / (name + ".db")).string() + "'"),
                  0)
            << Log();
        return Report(report);
    };
    const auto first = play("a");
    const auto second = play("b");
    ASSERT_TRUE(first.is_object()) << Log();
    EXPECT_GE(first["uprisings"]["started"].get<int>(), 1);  // the run reaches the random draws
    EXPECT_EQ(first.dump(2), second.dump(2));
}

TEST_F(WardenCli, ALandscapeSizeDrawsTheGameBetweenBars) {
    const fs::path png = dir / "wide.png";
    ASSERT_EQ(Run("--headless --frames 20 --size 1600x900 --screenshot '" + png.string() + "' --save '" +
                  (dir / "wide.db").string() + "'"),
              0)
        << Log();
    int w = 0, h = 0;
    ASSERT_TRUE(engine::ReadPngSize(png.string(), w, h));
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 900);
}

TEST_F(WardenCli, BadOptionsAreRejectedWithAMessage) {
    EXPECT_NE(Run("--frames -3"), 0);
    EXPECT_NE(Log().find("--frames"), std::string::npos);
    EXPECT_NE(Run("--size 600"), 0);
    EXPECT_NE(Log().find("--size"), std::string::npos);
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_NE(Log().find("--screenshot"), std::string::npos);
}

// The asset roots come from --assets when given: a copy of the shipped assets and of the
// build's art elsewhere runs the game as the built-in roots do, and a folder without them
// is what the game reads (and reports), not the built-in ones.
TEST_F(WardenCli, AssetsOptionSetsTheAssetRoots) {
    const fs::path shipped = dir / "shipped", art = dir / "art", empty = dir / "empty";
    fs::create_directories(shipped);
    fs::create_directories(art);
    for (const char* sub : {"refdata", "ui", "Prefab", "fonts"})
        fs::copy(fs::path(WARDEN_ASSET_DIR) / sub, shipped / sub, fs::copy_options::recursive);
    for (const char* sub : {"Atlas", "Sound"})
        fs::copy(fs::path(WARDEN_GEN_ASSET_DIR) / sub, art / sub, fs::copy_options::recursive);
    fs::create_directories(empty);

    const fs::path moved = dir / "moved.json";
    ASSERT_EQ(Run("--headless --seconds 1 --assets '" + shipped.string() + "' --assets '" + art.string() +
                  "' --report '" + moved.string() + "' --save '" + (dir / "a.db").string() + "'"),
              0)
        << Log();
    auto r = Report(moved);
    EXPECT_EQ(r["windows_opened"], nlohmann::json::array({"LoadingWindow", "MainWindow"}));
    EXPECT_EQ(r["errors"].get<int>(), 0) << Log();

    const fs::path bare = dir / "bare.json";
    ASSERT_EQ(Run("--headless --seconds 1 --assets '" + empty.string() + "' --report '" + bare.string() +
                  "' --save '" + (dir / "b.db").string() + "'"),
              0)
        << Log();
    r = Report(bare);
    EXPECT_GT(r["errors"].get<int>(), 0);
    EXPECT_EQ(r["windows_opened"], nlohmann::json::array());

    EXPECT_NE(Run("--headless --frames 1 --assets '" + (dir / "missing").string() + "'"), 0);
    EXPECT_NE(Log().find("--assets"), std::string::npos) << Log();
}

}  // namespace
