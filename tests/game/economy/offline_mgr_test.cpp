/*
 * Drives OfflineMgr through a pause and a resume on a scripted wall clock and checks what the
 * return yields. The fixture registers two rooms, but each test starts the economy itself, because
 * the stored room state has to be in place first. AwayFor then plays one absence, after which the
 * tests read the recorded messages, the fields of OfflineWindow and the saved date. The seconds
 * reported by OfflineTimeGain and the offer in the window are checked separately, since a return
 * can report time without opening the window.
 */
#include "economy_test_support.h"

#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "framework/tool_mgr.h"
#include "framework/window_mgr.h"
#include "screens/offline_window.h"

namespace warden::testing {
namespace {

// One unlocked room earning 10 gold per second (5 while away).
class OfflineMgrTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ToolMgr::SetUnitsSource(nullptr, nullptr);  // amounts without suffixes
        AddRoom({.generatorID = 1001, .index = 1, .baseIncome = 10});
        AddRoom({.generatorID = 1002, .index = 2});
    }
    void StartWithRoomUnlocked(bool unlocked) {
        // The key suffix is the room's Index minus one, so this unlocks room 1. It has to be
        // written before StartEconomy, which builds the rooms from the stored states.
        if (unlocked) LocalSave::SetInt("ROOM_STATE_KEY_0", static_cast<int>(ROOM_STATE::NORMAL));
        StartEconomy();
    }
    static OfflineWindow* Window() { return OfflineWindow::Instance(); }
    static bool WindowOpen() { return WindowMgr::Instance().IsOpen("OfflineWindow"); }
    // Leaves now and comes back `seconds` later.
    void AwayFor(double seconds) {
        OfflineMgr::Instance().OnPause(true);
        wall.AdvanceSeconds(seconds);
        OfflineMgr::Instance().OnPause(false);
    }
};

TEST_F(OfflineMgrTest, ReturnOffersHalfTheIncomeForAtMostFiveMinutes) {
    struct Case {
        double away;
        std::int64_t counted;
        const char* timeText;  // nullptr: no window
        const char* goldText;
    };
    // One second decides whether the window opens: 59 s is reported but offers nothing. Two hours
    // are cut to 300 s, and 300 × 5 gold gives the 1500.
    const Case cases[] = {
        {59, 59, nullptr, nullptr},
        {60, 60, "0:01:00", "300"},
        {7200, 300, "0:05:00", "1.5"},  // 1500 abbreviated; this test has no suffix table
    };
    StartWithRoomUnlocked(true);
    for (const Case& c : cases) {
        MsgRecorder msgs({SendType::OfflineTimeGain, SendType::AddSoldierOfflineExp});
        engine::LogCapture cap;
        AwayFor(c.away);
        EXPECT_EQ(msgs.Last<std::int64_t>(SendType::OfflineTimeGain, 0), c.counted);
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "OffTime :" + std::to_string(c.counted)));
        EXPECT_EQ(WindowOpen(), c.timeText != nullptr) << c.away;
        if (!c.timeText) {
            EXPECT_EQ(msgs.Count(SendType::AddSoldierOfflineExp), 0);
            continue;
        }
        EXPECT_EQ(Window()->txtTime->text, c.timeText);
        EXPECT_EQ(Window()->txtGold->text, c.goldText);
        EXPECT_DOUBLE_EQ(Window()->offlineGold, 5.0 * static_cast<double>(c.counted));
        EXPECT_EQ(msgs.Last<std::int64_t>(SendType::AddSoldierOfflineExp, 0), c.counted);
        // Left open, the window would make WindowOpen() true for a later case whatever that return
        // did.
        WindowMgr::Instance().CloseWindow<OfflineWindow>();
    }
    EXPECT_DOUBLE_EQ(Gold().Gold(), 75);  // the manager offers, the window pays
}

TEST_F(OfflineMgrTest, NoUnlockedRoomOpensTheWindowWithoutAnAmount) {
    StartWithRoomUnlocked(false);
    MsgRecorder exp({SendType::AddSoldierOfflineExp});
    // Two minutes is past the one-minute limit, so the window opens although no room has earned
    // anything.
    AwayFor(120);
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(Window()->txtTime->text, "0:00:00");  // left as the template has it
    EXPECT_DOUBLE_EQ(Window()->offlineGold, 0);
    EXPECT_EQ(exp.Count(SendType::AddSoldierOfflineExp), 0);
}

TEST_F(OfflineMgrTest, FirstStartAndAClockSetBackPayNothing) {
    StartWithRoomUnlocked(true);
    MsgRecorder gains({SendType::OfflineTimeGain});
    OfflineMgr::Instance().OnPause(false);  // never left before
    EXPECT_EQ(gains.Last<std::int64_t>(SendType::OfflineTimeGain, 0), 0);
    // The date is stored as whole seconds, while kStart is in microseconds.
    EXPECT_EQ(LocalSave::GetString("OfflineDate", ""), std::to_string(kStart / 1'000'000));

    OfflineMgr::Instance().OnPause(true);
    wall.AdvanceSeconds(-600);
    OfflineMgr::Instance().OnPause(false);
    // The negative difference is reported as it is, not raised to zero; the window stays shut and
    // the date follows the clock back.
    EXPECT_EQ(gains.Last<std::int64_t>(SendType::OfflineTimeGain, 0), -600);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(OfflineMgr::Instance().OfflineDate(), kStart / 1'000'000 - 600);
}

TEST_F(OfflineMgrTest, SecondReturnCountsOnlyTheSecondAbsence) {
    StartWithRoomUnlocked(true);
    AwayFor(100);
    WindowMgr::Instance().CloseWindow<OfflineWindow>();
    wall.AdvanceSeconds(30);  // playing
    MsgRecorder gains({SendType::OfflineTimeGain});
    AwayFor(70);
    // Neither the first 100 s nor the 30 s of play may be counted again: 70 s × 5 gold is 350.
    EXPECT_EQ(gains.Last<std::int64_t>(SendType::OfflineTimeGain, 0), 70);
    EXPECT_DOUBLE_EQ(Window()->offlineGold, 350);
}

}  // namespace
}  // namespace warden::testing
