// The real `warden` playing one save by itself is killed again and again at random moments:
// the save must reopen cleanly each time and keep everything the killed process had
// committed, so progress never goes back.
#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 30;
constexpr int kMaxKillDelayMs = 500;

// What the save says the player has achieved; every part only ever grows in play.
struct Progress {
    std::int64_t roomLevels = 0;  // the levels of all rooms together
    std::int64_t roomsBuilt = 0;  // rooms put up in all worlds
    // Rooms whose milestone count does not match their level: the two are written in the
    // same frame, so a frame committed only in part shows here.
    std::int64_t tornRooms = 0;
};

std::int64_t QueryInt(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::int64_t value = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

// Reads what has been committed to the save, through a read-only connection that may sit
// beside a running game. A save not written yet has no progress.
Progress ReadProgress(const fs::path& save) {
    Progress p;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        p.roomLevels = QueryInt(
            db, "SELECT coalesce(sum(ivalue), 0) FROM prefs WHERE key LIKE 'RoomUpgradeTime\\_%' ESCAPE '\\'");
        p.roomsBuilt =
            QueryInt(db, "SELECT coalesce(sum(ivalue), 0) FROM prefs WHERE key LIKE 'ROOM\\_COUNT\\_%' ESCAPE '\\'");
        p.tornRooms = QueryInt(db,
                               "SELECT count(*) FROM prefs a LEFT JOIN prefs b "
                               "ON b.key = 'RoomLevelUpgrade_' || substr(a.key, 17) "
                               "WHERE a.key LIKE 'RoomUpgradeTime\\_%' ESCAPE '\\' "
                               "AND (b.ivalue IS NULL OR b.ivalue != min(5, a.ivalue / 100))");
    }
    sqlite3_close(db);
    return p;
}

class WardenSoak : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("warden-soak-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        save = dir / "save.db";
        // The child's environment, made before forking: no display, no sound device.
        for (char** e = environ; *e; ++e) {
            if (std::strncmp(*e, "DISPLAY=", 8) == 0 || std::strncmp(*e, "WAYLAND_DISPLAY=", 16) == 0 ||
                std::strncmp(*e, "SDL_AUDIODRIVER=", 16) == 0)
                continue;
            env.emplace_back(*e);
        }
        env.emplace_back("SDL_AUDIODRIVER=dummy");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Starts warden with its output going to `log`.
    pid_t Start(const std::vector<std::string>& args, const fs::path& log) {
        std::vector<std::string> argStrings{WARDEN_BINARY};
        argStrings.insert(argStrings.end(), args.begin(), args.end());
        std::vector<char*> argv, envp;
        for (std::string& a : argStrings) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string logPath = log.string();
        const pid_t pid = fork();
        if (pid == 0) {
            const int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
            }
            execve(WARDEN_BINARY, argv.data(), envp.data());
            _exit(127);
        }
        return pid;
    }
    static std::string ReadFile(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool SomethingMovedAside() const {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) return true;
        return false;
    }

    fs::path dir, save;
    std::vector<std::string> env;
};

TEST_F(WardenSoak, KilledAtRandomMomentsTheSaveReopensWithNothingCommittedLost) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killDelayMs(0, kMaxKillDelayMs);

    Progress last;
    for (int round = 0; round < kRounds; ++round) {
        const int delay = killDelayMs(random);
        SCOPED_TRACE(testing::Message() << "round " << round << ", killed after " << delay << " ms");
        const fs::path log = dir / "run.log";
        // The run would go on for days of game time: only the kill ends it.
        const pid_t child = Start({"--headless", "--autoplay", "--seconds", "1000000", "--save", save.string(),
                                   "--seed", std::to_string(seed % 100000 + round)},
                                  log);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        // What the game has committed by now must still be there after the kill.
        const Progress seen = ReadProgress(save);
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game ended on its own, status " << status << ":\n"
            << ReadFile(log);
        const std::string output = ReadFile(log);
        EXPECT_EQ(output.find("[error]"), std::string::npos) << output;

        {
            engine::LogCapture cap;
            auto store = engine::SqlitePrefsStore::Open(save.string());
            EXPECT_TRUE(store->IsPersistent());
            for (const auto& e : cap.Entries()) ADD_FAILURE() << "reopening the save logged: " << e.text;
        }
        ASSERT_FALSE(SomethingMovedAside()) << output;

        const Progress now = ReadProgress(save);
        EXPECT_GE(now.roomLevels, seen.roomLevels);
        EXPECT_GE(now.roomsBuilt, seen.roomsBuilt);
        EXPECT_GE(now.roomLevels, last.roomLevels);
        EXPECT_GE(now.roomsBuilt, last.roomsBuilt);
        EXPECT_EQ(now.tornRooms, 0);
        if (::testing::Test::HasFailure()) return;
        last = now;
    }

    // The game itself takes the save after all this and plays on without an error. How far the
    // killed runs got depends on the machine's speed; thirty seconds of game time do not.
    const fs::path report = dir / "r.json";
    ASSERT_EQ(system(("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" + std::string(WARDEN_BINARY) +
                      "' --headless --autoplay --seconds 30 --save '" + save.string() + "' --report '" +
                      report.string() + "' > '" + (dir / "last.log").string() + "' 2>&1")
                         .c_str()),
              0)
        << ReadFile(dir / "last.log");
    std::ifstream in(report);
    const auto r = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(r.is_object()) << ReadFile(dir / "last.log");
    EXPECT_EQ(r["errors"].get<int>(), 0) << ReadFile(dir / "last.log");
    const Progress end = ReadProgress(save);
    EXPECT_GE(end.roomLevels, last.roomLevels);
    EXPECT_GE(end.roomsBuilt, last.roomsBuilt);
    // Rooms were built and raised on the chained save.
    EXPECT_GT(end.roomsBuilt, 0);
    EXPECT_GT(end.roomLevels, end.roomsBuilt);
}

}  // namespace
