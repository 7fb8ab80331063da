/*
 * Checks how analytics events travel from a call on a sink to a line in a file: they are stamped
 * with the wall clock when raised, wait in a queue, and are written on a flush, on a full queue or
 * when the sink is destroyed. The fixture puts a manual clock behind the time stamps and gives
 * each test its own directory, so whole lines can be compared exactly. Further tests cover a path
 * that cannot be written, the sink that AdManager sets up from its configuration, and the
 * in-memory sink.
 */
#include "services/json_lines_analytics_sink.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/services/ad_test_support.h"

namespace warden::testing {
namespace {

namespace fs = std::filesystem;

// 2025-03-01 12:00:00.250 UTC
constexpr engine::UtcMicros kMoment = 1'740'830'400'250'000LL;

// Named after the unit under test (the analytics sinks).
class AnalyticsSink : public AdServicesTest {
protected:
    void SetUp() override {
        AdServicesTest::SetUp();
        // The process id and the test name keep tests that run in parallel out of each other's
        // files.
        dir = fs::temp_directory_path() /
              ("warden-analytics-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left this directory behind, and the sink appends, so
        // old lines would spoil the counts.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "analytics.jsonl").string();
        // The global clock now points at a member of this fixture, so TearDown must detach it
        // before the fixture is destroyed.
        engine::Clock::SetWall(&clock);
    }
    void TearDown() override {
        // The base resets AdManager while the manual clock and the directory still exist. The
        // directory is removed last.
        AdServicesTest::TearDown();
        engine::Clock::SetWall(nullptr);
        fs::remove_all(dir);
    }
    // A file that does not exist gives an empty list, because the first read fails at once.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    engine::ManualWallClock clock{kMoment};
    fs::path dir;
    std::string path;
};

TEST_F(AnalyticsSink, JsonLinesSinkAppendsOneObjectPerLineWithAUtcTimeStamp) {
    {
        JsonLinesAnalyticsSink sink(path);
        sink.DesignEvent("ad_fly_Reward_Done");
        sink.DesignEvent("offline_minutes", 2.5);
        // Moves the time from 12:00:00.250 to 12:01:01.250 before the third event. The first two
        // lines still show the earlier time although all three are written together, so the stamp
        // belongs to the event and not to the flush.
        clock.AdvanceSeconds(61.0);
        sink.ProductionEvent("production_1_3");
        EXPECT_FALSE(fs::exists(path)) << "events wait in the queue for the frame's flush";
        EXPECT_EQ(sink.pending(), 3u);
        sink.Flush();
        EXPECT_EQ(sink.pending(), 0u);
        EXPECT_EQ(Lines(), (std::vector<std::string>{
                               R"({"time":"2025-03-01T12:00:00.250Z","kind":"design","name":"ad_fly_Reward_Done"})",
                               R"({"time":"2025-03-01T12:00:00.250Z","kind":"design","name":"offline_minutes","value":2.5})",
                               R"({"time":"2025-03-01T12:01:01.250Z","kind":"production","name":"production_1_3"})",
                           }));
        // Left in the queue on purpose: no flush follows, so only the destructor at the end of
        // this block can write it.
        sink.DesignEvent(R"(odd "name"\ with quotes)");
    }
    // A second sink on the same file appends; the destructor flushed the last event.
    JsonLinesAnalyticsSink again(path);
    again.DesignEvent("ad_Total_Reward_Not_Load");
    again.Flush();
    const auto lines = Lines();
    // Three flushed lines, one from the destructor and one from the second sink. The check is
    // fatal because the lines below index into the list.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(nlohmann::json::parse(lines[3])["name"], R"(odd "name"\ with quotes)");
    EXPECT_EQ(nlohmann::json::parse(lines[4])["name"], "ad_Total_Reward_Not_Load");
}

TEST_F(AnalyticsSink, JsonLinesSinkWritesByItselfOnceEnoughEventsWait) {
    JsonLinesAnalyticsSink sink(path);
    // Writing the condition as i + 1 < kFlushCount stops one event short of the limit; with a
    // limit of 4 it would send 3.
    for (std::size_t i = 0; i + 1 < JsonLinesAnalyticsSink::kFlushCount; ++i) sink.DesignEvent("e");
    EXPECT_FALSE(fs::exists(path));
    // This event reaches the limit, and the file must be complete as soon as the call returns,
    // with no Flush.
    sink.DesignEvent("e");
    EXPECT_EQ(Lines().size(), JsonLinesAnalyticsSink::kFlushCount);
    EXPECT_EQ(sink.pending(), 0u);
}

TEST_F(AnalyticsSink, FailedWriteLogsOneWarningAndDropsTheEvents) {
    // The "missing" directory is never created, so opening the file fails on each flush.
    const std::string bad = (dir / "missing" / "analytics.jsonl").string();
    engine::LogCapture cap;
    JsonLinesAnalyticsSink sink(bad);
    sink.DesignEvent("a");
    sink.Flush();
    sink.DesignEvent("b");
    sink.Flush();
    // Events that could not be written are dropped and not kept for another try, so the queue
    // cannot grow while the path stays bad.
    EXPECT_EQ(sink.pending(), 0u);
    // Two flushes failed but one warning is expected: the sink reports the trouble once and not on
    // every flush.
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning,
                             "analytics events could not be written to " + bad + ": No such file or directory"));
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
}

TEST_F(AnalyticsSink, FileLivesBesideTheSave) {
    EXPECT_EQ(JsonLinesAnalyticsSink::PathBeside("/home/w/.local/share/warden/save.db"),
              "/home/w/.local/share/warden/analytics.jsonl");
    // A bare file name has no directory part, and the result must not gain a leading slash or
    // "./".
    EXPECT_EQ(JsonLinesAnalyticsSink::PathBeside("save.db"), "analytics.jsonl");
}

TEST_F(AnalyticsSink, TheGamesSinkIsTheConfiguredFileFlushedEveryFrame) {
    // From here on AdManager uses a file sink in place of the memory sink from the base fixture,
    // so this test reads the file and leaves `events` alone.
    warden::AdManager::Configure({.adSeconds = 3.f, .analyticsPath = path});
    ASSERT_NE(dynamic_cast<JsonLinesAnalyticsSink*>(&Ads().analytics()), nullptr);
    network->rewardedLoaded = false;
    ShowReward("fly");
    EXPECT_FALSE(fs::exists(path));
    // No Flush is called by the test; advancing the game is what must bring the queued events to
    // the file.
    Advance(0.05f);
    EXPECT_EQ(Lines().size(), 3u);
}

// Compares the sink's own formatting byte for byte with the JSON library, for both kinds of event.
TEST_F(AnalyticsSink, LinesAreExactlyWhatTheJsonLibraryWritesForTheSameObject) {
    struct Case {
        std::string name;
        std::optional<double> value;
    };
    // The names cover quotes and backslashes, control characters, multi-byte UTF-8, bytes that are
    // not valid UTF-8, and an empty name. The values cover whole, fractional, very small and very
    // large numbers.
    const Case cases[] = {
        {"production_10_25", std::nullopt},
        {R"(quote " and back\slash / slash)", 1.0},
        {"tab\tnew line\nbell\x07", 0.1},
        {"caf\xc3\xa9 \xe2\x82\xac", -2.5e-7},
        {"broken \xff\xfe byte", 1e300},
        {"delete \x7f", std::nullopt},
        {"", 123456789.0},
    };
    for (AnalyticsKind kind : {AnalyticsKind::Design, AnalyticsKind::Production}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The ordered type keeps keys in the order of insertion; the plain type would sort
            // them and "kind" would come before "time".
            nlohmann::ordered_json expected;
            expected["time"] = "2025-03-01T12:00:00.250Z";
            expected["kind"] = kind == AnalyticsKind::Design ? "design" : "production";
            expected["name"] = c.name;
            // An event without a value has no "value" key at all, rather than a null.
            if (c.value) expected["value"] = *c.value;
            // Indent -1 keeps the object on one line, `false` leaves UTF-8 unescaped, and the
            // replace handler puts U+FFFD in place of bad bytes, where the default would throw.
            EXPECT_EQ(JsonLinesAnalyticsSink::FormatLine({kind, c.name, c.value, kMoment}),
                      expected.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        }
    }
}

TEST_F(AnalyticsSink, MemorySinkKeepsEventsInOrderWithTheirTime) {
    MemoryAnalyticsSink sink;
    sink.DesignEvent("a", 1.0);
    clock.AdvanceSeconds(1.0);
    sink.ProductionEvent("production_1_1");
    sink.DesignEvent("a");
    EXPECT_EQ(sink.Names(), (std::vector<std::string>{"a", "production_1_1", "a"}));
    // The two events named "a" count together although only the first carries a value.
    EXPECT_EQ(sink.Count("a"), 2);
    EXPECT_EQ(sink.events[0].time, kMoment);
    // Times are in microseconds, so one second on the clock is 1'000'000.
    EXPECT_EQ(sink.events[1].time, kMoment + 1'000'000);
    EXPECT_EQ(sink.events[1].kind, AnalyticsKind::Production);
}

}  // namespace
}  // namespace warden::testing
