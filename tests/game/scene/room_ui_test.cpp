/*
 * Drives room panels through saved states, clock advances, messages and button presses, then reads
 * back which views are shown and what their texts, sprites and fill amounts say. A test adds
 * rooms, writes the save, calls StartScene and only then takes a panel, because the rooms are
 * built from what was stored before the start. Tests that start the scene once per case wipe the
 * save first and call ResetGameWorld last, so a case inherits nothing from the one before. Prices
 * are compared with the same formatter applied to the live room, while durations, levels and
 * milestones are pinned as fixed strings.
 */
#include "scene_test_support.h"

#include "economy/teach_mgr.h"
#include "framework/object_pool.h"
#include "framework/tool_mgr.h"
#include "framework/window_mgr.h"

#include <limits>
#include <vector>

namespace warden::testing {
namespace {

class RoomUITest : public SceneTest {
protected:
    // The three barrier faces share barrierView and differ only in which of its children is shown.
    enum class Face { Room, Lock, BarrierStart, BarrierCountdown, BarrierOpen };

    // Checks the hidden views as well as the shown one, so two faces visible at once fail too.
    static void ExpectFace(RoomUI& ui, Face face) {
        EXPECT_EQ(Shown(ui.roomView), face == Face::Room);
        EXPECT_EQ(Shown(ui.lockView), face == Face::Lock);
        const bool barrier = face == Face::BarrierStart || face == Face::BarrierCountdown || face == Face::BarrierOpen;
        EXPECT_EQ(Shown(ui.barrierView), barrier);
        // Shown asks for activeInHierarchy, so the children's own state matters only while the
        // barrier face is the expected one.
        if (!barrier) return;
        EXPECT_EQ(Shown(ui.barrierUnlockGO), face == Face::BarrierStart);
        EXPECT_EQ(Shown(ui.barrierProgressGO), face == Face::BarrierCountdown);
        EXPECT_EQ(Shown(ui.barrierOpenGO), face == Face::BarrierOpen);
    }
    // The live tips of a kind under an anchor, with their texts.
    static std::vector<std::string> Tips(engine::Transform* anchor) {
        // A null anchor gives an empty list, because the loop condition tests it before asking for
        // children.
        std::vector<std::string> out;
        for (int i = 0; anchor && i < anchor->childCount(); ++i) {
            engine::GameObject& tip = anchor->GetChild(i)->gameObject();
            // An inactive child is not a live tip, so objects left switched off under the anchor
            // are not counted.
            if (!tip.activeSelf()) continue;
            if (auto* t = tip.GetComponent<engine::Text>()) out.push_back(t->text);
        }
        return out;
    }
};

TEST_F(RoomUITest, FacesFollowTheRoomAndBarrierStates) {
    struct Case {
        const char* name;
        int index;  // room 3 stands behind a 7200 s barrier, room 4 has none
        ROOM_STATE state;
        BARRIER_STATE barrier;
        Face face;
    };
    // The lock face serves two room states: LOCK where no barrier exists, and CLOSE once the
    // barrier has been opened. A room still in LOCK behind an unstarted barrier shows the barrier
    // instead.
    const Case cases[] = {
        {"locked without barrier", 4, ROOM_STATE::LOCK, BARRIER_STATE::LOCK, Face::Lock},
        {"closed behind an opened barrier", 3, ROOM_STATE::CLOSE, BARRIER_STATE::OPEN, Face::Lock},
        {"barrier not started", 3, ROOM_STATE::LOCK, BARRIER_STATE::LOCK, Face::BarrierStart},
        {"barrier running", 3, ROOM_STATE::UNLOCKING, BARRIER_STATE::UNLOCKING, Face::BarrierCountdown},
        {"barrier done", 3, ROOM_STATE::UNLOCKING, BARRIER_STATE::WAIT_OPEN, Face::BarrierOpen},
        {"running room", 3, ROOM_STATE::NORMAL, BARRIER_STATE::OPEN, Face::Room},
    };
    AddDefaultPrison();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the room and barrier keys of the previous case would still be read.
        LocalSave::DeleteAll();
        StoreUnlocked(1, 4);
        // Must follow StoreUnlocked, which has just stored NORMAL for rooms 1 to 4, the tested
        // room included.
        StoreState(c.index, c.state);
        // Save keys count from zero, so the barrier of room 3 is stored under BARRIER_STATE_KEY_2.
        LocalSave::SetInt("BARRIER_STATE_KEY_" + std::to_string(c.index - 1), static_cast<int>(c.barrier));
        StartScene();
        RoomUI& ui = Panel(c.index);
        ExpectFace(ui, c.face);
        if (c.face == Face::Lock) {
            EXPECT_EQ(TextOf(ui.txtPriceUnlock), ToolMgr::ACNum(Room(c.index)->roomData->UnlockRoomCost(), false, 3));
        }
        if (c.face == Face::BarrierStart) {
            EXPECT_EQ(TextOf(ui.txtBarrierUnlockGold),
                      ToolMgr::ACNum(Room(c.index)->roomData->UnlockBarrierCost(), false, 3));
            EXPECT_EQ(TextOf(ui.txtBarrierUnlockTime), "2h");
        }
        ResetGameWorld();
    }
}

TEST_F(RoomUITest, BarrierDurationIsHoursAndMinutes) {
    // Parts that are zero are dropped and leftover seconds are ignored: 5400 s is one hour and
    // 1800 s, hence 1h30m, and 14460 s is four hours and 60 s, hence 4h1m. Anything under a minute
    // gives an empty text.
    const std::pair<int, const char*> cases[] = {{5400, "1h30m"}, {7200, "2h"}, {1800, "30m"}, {3600, "1h"},
                                                 {45, ""},        {0, ""},      {14460, "4h1m"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(RoomUI::BarrierDurationText(seconds), text) << seconds;
    // The fraction is cut off, not rounded: 3725 s is 3600 + 2 * 60 + 5. Negative time is held at
    // zero, so an overdue countdown never shows a minus sign.
    EXPECT_EQ(RoomUI::CountdownText(3725.9), "1:02:05");
    EXPECT_EQ(RoomUI::CountdownText(-3.0), "0:00:00");
}

TEST_F(RoomUITest, CountdownSkipsByAdvertisementUntilTheLimit) {
    AddDefaultPrison();  // room 5 stands behind a 100000 s barrier
    StoreUnlocked(1, 4);
    StartScene();
    Gold().SetGold(1e15);
    RoomUI& ui = Panel(5);
    ASSERT_TRUE(ui.btnBarrierUnlock);
    // Starts the barrier through its button, and the face is checked before a frame runs, so the
    // panel has to switch within the click.
    ui.btnBarrierUnlock->Click();
    ExpectFace(ui, Face::BarrierCountdown);

    SceneFrame(1.f);  // the countdown refreshes once per second
    EXPECT_EQ(TextOf(ui.txtBarrierProgressTime), RoomUI::CountdownText(Room(5)->TsStart()));
    EXPECT_EQ(TextOf(ui.txtBarrierProgressAD), "-30m");
    EXPECT_EQ(TextOf(ui.txtBarrierAD), "Watch ads");
    EXPECT_FLOAT_EQ(ui.imgBarrierProgressFill->fillAmount, Room(5)->fillBarrierTime);

    // The button offers 30 minutes a time, so four advertisements come to 7200 s of the 100000 s
    // barrier and the countdown face stays up throughout.
    for (int ad = 1; ad <= 4; ++ad) {
        ui.btnBarrierAD->Click();
        RunScene(0.2f);  // the reward arrives 0.1 s after the advertisement
        EXPECT_EQ(Room(5)->AdsCount(), ad);
        EXPECT_EQ(ads->lastPlacement, "remove_barrier");
    }
    // After the fourth advertisement the button counts down to the next allowed one.
    EXPECT_EQ(TextOf(ui.txtBarrierAD), RoomUI::CountdownText(Room(5)->TsAD()));
    EXPECT_NE(TextOf(ui.txtBarrierAD), "Watch ads");
}

TEST_F(RoomUITest, AdvertisementDescriptionTurnsToFinishAtThirtyMinutes) {
    AddDefaultPrison();  // room 3: 7200 s
    StoreUnlocked(1, 2);
    StoreState(3, ROOM_STATE::UNLOCKING);  // as the second room's unlock left it
    StartScene();
    Gold().SetGold(1e15);
    RoomUI& ui = Panel(3);
    Room(3)->TryUnlockBarrier();
    // Advances 5339 s, which leaves 1861 s; the one-second frame below takes the last second, so
    // the panel refreshes at exactly 1860 s, or 0:31:00.
    wall.AdvanceSeconds(7200 - 31 * 60 - 1);
    SceneFrame(1.f);
    EXPECT_EQ(TextOf(ui.txtBarrierProgressTime), "0:31:00");
    EXPECT_EQ(TextOf(ui.txtBarrierProgressAD), "-30m");
    // Another 59 s plus the one-second frame bring the rest to 1800 s. The text must already have
    // turned at exactly thirty minutes, not just below it.
    wall.AdvanceSeconds(59);
    SceneFrame(1.f);
    EXPECT_EQ(TextOf(ui.txtBarrierProgressTime), "0:30:00");
    EXPECT_EQ(TextOf(ui.txtBarrierProgressAD), "Finish");

    // Uses up the remaining 1800 s, and the frame after it lets the panel notice that the barrier
    // is done.
    wall.AdvanceSeconds(1800);
    SceneFrame(1.f);
    ExpectFace(ui, Face::BarrierOpen);
    // Opening the barrier does not open the room: it goes to CLOSE and still has to be bought.
    ui.btnBarrierOpen->Click();
    EXPECT_EQ(Room(3)->State(), ROOM_STATE::CLOSE);
    ExpectFace(ui, Face::Lock);  // bought like any other room now
}

TEST_F(RoomUITest, UpgradeBlockShowsPriceStepLevelStarsAndLook) {
    AddDefaultPrison();
    StoreUnlocked(1, 1);
    StartScene();
    RoomUI& ui = Panel(1);
    ExpectFace(ui, Face::Room);
    EXPECT_EQ(TextOf(ui.txtRoomName), "Room1");
    EXPECT_EQ(TextOf(ui.txtUpgradeTime), "Upgrade x1");
    EXPECT_EQ(TextOf(ui.txtUpgradePrice), ToolMgr::ACNum(Room(1)->upgradePrice, false, 3));
    EXPECT_EQ(TextOf(ui.txtUpgradeProcess), "1");

    // No frame runs between this change and the checks, so the panel must refresh in response to
    // the change itself.
    BattleMgr::Instance().SetUpgradeType(UPGRADE_TYPE::X10);
    EXPECT_EQ(TextOf(ui.txtUpgradeTime), "Upgrade x10");
    EXPECT_EQ(TextOf(ui.txtUpgradePrice), ToolMgr::ACNum(Room(1)->upgradePrice, false, 3));

    // Affordability decides the look and whether the button takes taps.
    Gold().SetGold(0);
    EXPECT_EQ(SpriteOf(ui.imgUpgrade), "btnNone");
    EXPECT_FALSE(ui.btnUpgrade->interactable);
    Gold().SetGold(1e12);
    EXPECT_EQ(SpriteOf(ui.imgUpgrade), "btnCost");
    ASSERT_TRUE(ui.btnUpgrade->interactable);
    ui.btnUpgrade->Click();
    // The purchase is made with the x10 step still selected, so level 1 becomes 11.
    EXPECT_EQ(TextOf(ui.txtUpgradeProcess), "11");
    EXPECT_EQ(TextOf(ui.txtMilestone), "11/25");

    // Levels are added on top of the previous case, so the order of the cases matters.
    struct Case {
        int levels;  // levels to add, then the level count, stars, level bar and the way to the next milestone
        int level;
        int stars;
        float bar;
        const char* milestone;
        float milestoneFill;
    };
    // A star stands for 100 levels, the bar shows the rest of the current hundred and milestones
    // come every 25. Level 250 gives two stars, a bar of 0.5 and 0/25, since 250 is a multiple of
    // 25. From 500 on the milestone stays at MAX and the stars at five, but the bar keeps turning:
    // 620 shows 0.2.
    for (const Case& c : {Case{13, 24, 0, 0.24f, "24/25", 0.96f}, Case{1, 25, 0, 0.25f, "0/25", 0.f},
                          Case{225, 250, 2, 0.5f, "0/25", 0.f}, Case{249, 499, 4, 0.99f, "24/25", 0.96f},
                          Case{1, 500, 5, 0.f, "MAX", 1.f}, Case{120, 620, 5, 0.2f, "MAX", 1.f}}) {
        Room(1)->roomData->Upgrade(c.levels);
        // The level is raised on the data directly, so the test sends the message that has the
        // panel read it again.
        Send::SendMsg(SendType::UpgradeRoomLevel, Room(1));
        EXPECT_EQ(TextOf(ui.txtUpgradeProcess), std::to_string(c.level));
        int stars = 0;
        for (engine::GameObject* star : ui.starList) stars += star->activeSelf() ? 1 : 0;
        EXPECT_EQ(stars, c.stars) << c.level;
        EXPECT_NEAR(ui.processUpgrade->fillAmount, c.bar, 1e-6f) << c.level;
        EXPECT_EQ(TextOf(ui.txtMilestone), c.milestone) << c.level;
        EXPECT_NEAR(ui.imgMilestone->fillAmount, c.milestoneFill, 1e-6f) << c.level;
    }
    EXPECT_EQ(ui.starList.size(), 5u);
}

TEST_F(RoomUITest, HoldingUpgradeBuysAgainAndAgainUntilTheGoldRunsOut) {
    AddRoom({.generatorID = 1001, .index = 1, .baseIncome = 0.0});  // only the purchases move the gold
    StoreUnlocked(1, 1);
    StartScene();
    RoomUI& ui = Panel(1);
    RoomData& data = *Room(1)->roomData;
    // Two levels' worth: each costs a little more than the one before.
    Gold().SetGold(Room(1)->upgradePrice * 2.5);
    // Pointer events take screen positions, so the button's rectangle is converted first and its
    // centre pressed.
    engine::Rect px;
    ASSERT_TRUE(engine::UiInput::Instance().ScreenRect(*ui.btnUpgrade->gameObject().GetComponent<engine::RectTransform>(), px));
    auto& in = engine::UiInput::Instance();
    in.PointerDown(px.center());
    // Ends before the first repeat at 0.4 s, and pressing down alone buys nothing.
    RunScene(0.3f);
    EXPECT_EQ(data.GetUpgradeTime(), 1) << "nothing before the first repeat";
    // The press is now 0.7 s old, past the repeats at 0.4 and 0.65 s, so two purchases take the
    // level from 1 to 3.
    RunScene(0.4f);
    EXPECT_EQ(data.GetUpgradeTime(), 3) << "each repeat is a purchase";
    EXPECT_FALSE(ui.btnUpgrade->interactable) << "the gold ran out";
    // The pointer is still down here; losing interactable is what ended the press.
    EXPECT_FALSE(ui.btnUpgrade->pressed());
    // Gold returns while the pointer is held, which must not revive the ended press.
    Gold().SetGold(1e12);
    RunScene(1.f);
    in.PointerUp(px.center());
    RunScene(0.1f);
    EXPECT_EQ(data.GetUpgradeTime(), 3) << "the press ended with the gold; its release buys nothing";

    // Held with gold to spare, it speeds up: about twelve purchases a second after a second.
    // Repeats at 0.4, 0.65, 0.85, 1.01, 1.138, 1.24 s, then every 1/12 s: fourteen by 1.95 s.
    in.PointerDown(px.center());
    // Six repeats lie up to 1.24 s, and eight more at 1/12 s steps reach about 1.91 s; the next
    // would come at about 1.99 s, after the release.
    RunScene(1.95f);
    in.PointerUp(px.center());
    // The release after a repeating hold adds no purchase of its own.
    EXPECT_EQ(data.GetUpgradeTime(), 3 + 14);
    EXPECT_EQ(Tips(ui.addLevelTR), (std::vector<std::string>{"Level +1"})) << "one level tip at a time while held";
}

TEST_F(RoomUITest, ProductionBarFillsOrStaysFullForFastRooms) {
    AddDefaultPrison();  // room 1: 1 s cycle, room 2: 2 s
    StoreUnlocked(1, 2);
    StartScene();
    RoomUI& fast = Panel(1);
    RoomUI& slow = Panel(2);
    RunScene(0.5f);
    EXPECT_FLOAT_EQ(fast.imgIcomeFill->fillAmount, 1.f);
    EXPECT_TRUE(fast.fillEffectGO->activeSelf());
    EXPECT_EQ(TextOf(fast.txtCoinValue), ToolMgr::ACNum(Room(1)->roomData->goldPerSecond, false, 3) + "/s");
    EXPECT_NEAR(slow.imgIcomeFill->fillAmount, Room(2)->productTime / 2.f, 1e-5f);
    // A quarter of the 2 s cycle has passed, so the fill is near 0.25; this bound keeps the check
    // above from passing with both sides at zero.
    EXPECT_GT(slow.imgIcomeFill->fillAmount, 0.2f);
    EXPECT_FALSE(slow.fillEffectGO->activeSelf());
    EXPECT_EQ(TextOf(slow.txtCoinValue), ToolMgr::ACNum(Room(2)->roomData->coinValue, false, 3));

    // A cycle below a second counts as fast too; the text is rewritten only when the income
    // per second changes.
    Room(2)->roomData->coinTime = 0.8f;
    Send::SendMsg(SendType::RoomProductTimeChange, Room(2));
    EXPECT_FLOAT_EQ(slow.imgIcomeFill->fillAmount, 1.f);
    EXPECT_TRUE(slow.fillEffectGO->activeSelf());
    EXPECT_EQ(TextOf(slow.txtCoinValue), ToolMgr::ACNum(Room(2)->roomData->coinValue, false, 3));
    Room(2)->roomData->goldPerSecond = 7.0;
    Send::SendMsg(SendType::RoomProductTimeChange, Room(2));
    EXPECT_EQ(TextOf(slow.txtCoinValue), "7/s");
}

TEST_F(RoomUITest, WhileTheBoostRunsTheIncomeShowsItIsDoubled) {
    AddDefaultPrison();
    StoreUnlocked(1, 2);
    StartScene();
    // Taken before the boost starts; both rooms must leave this colour and later return to it.
    const engine::Color plain = Panel(1).txtCoinValue->color;
    Send::SendMsg(SendType::OpenBoost);
    for (int room : {1, 2}) {
        EXPECT_TRUE(Shown(Panel(room).txtMul)) << room;
        EXPECT_NE(Panel(room).txtCoinValue->color, plain) << room;
    }
    // One-second frames keep this to 301 steps instead of some 18000.
    RunScene(301.f, 1.f);  // the boost ends after 300 s
    for (int room : {1, 2}) {
        EXPECT_FALSE(Shown(Panel(room).txtMul)) << room;
        EXPECT_EQ(Panel(room).txtCoinValue->color, plain) << room;
    }
}

TEST_F(RoomUITest, GoldTipsRiseOnlyForSlowRoomsOfTheShownWorld) {
    AddDefaultPrison();  // room 1: 1 s, room 2 and room 20 (world 2): 2 s
    StoreUnlocked(1, 2);
    StoreState(20, ROOM_STATE::NORMAL);
    StartScene();
    // By 2.1 s room 1 has ended two cycles and room 2 one, so the empty list for room 1 comes from
    // its speed, not from a lack of income.
    RunScene(2.1f);
    EXPECT_TRUE(Tips(Panel(1).addGoldTR).empty());
    const std::vector<std::string> tips = Tips(Panel(2).addGoldTR);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "+" + ToolMgr::ACNum(Room(2)->roomData->coinValue, false, 3));
    // The tip rises and fades, then returns to the pool.
    engine::GameObject& tip = Panel(2).addGoldTR->GetChild(0)->gameObject();
    const float startY = tip.transform().localPosition().y;
    RunScene(0.6f);
    EXPECT_GT(tip.transform().localPosition().y, startY + 20.f);
    // The scene is now at 3.5 s, before room 2 ends its second cycle at 4 s, so no new tip can
    // have taken this object from the pool again.
    RunScene(0.8f);
    EXPECT_TRUE(ObjectPool::Instance().IsFree(&tip));
}

TEST_F(RoomUITest, UpgradeTipsShowLevelsAndRevenue) {
    AddDefaultPrison();
    StoreUnlocked(1, 1);
    StartScene();
    RoomUI& ui = Panel(1);
    // The last argument is a ratio shown as a percentage, so 1.5 reads +150%.
    Send::SendMsg(SendType::ShowUpgradeTip, Room(1)->roomData, 10, 1.5f);
    EXPECT_EQ(Tips(ui.addProfitTR), (std::vector<std::string>{"+150% revenue"}));
    EXPECT_EQ(Tips(ui.addLevelTR), (std::vector<std::string>{"Level +10"}));
    // A ratio of zero raises a level tip but no revenue tip, so only the level list grows.
    Send::SendMsg(SendType::ShowUpgradeTip, Room(1)->roomData, 1, 0.f);
    EXPECT_EQ(Tips(ui.addProfitTR).size(), 1u);
    EXPECT_EQ(Tips(ui.addLevelTR).size(), 2u);
    // A ratio no milestone gives (a damaged save's) shows a capped percentage.
    Send::SendMsg(SendType::ShowUpgradeTip, Room(1)->roomData, 1, std::numeric_limits<float>::infinity());
    EXPECT_EQ(Tips(ui.addProfitTR).back(), "+1000000000% revenue");
}

TEST_F(RoomUITest, TutorialArrowsFollowStepRoomAndAffordability) {
    struct Case {
        const char* name;
        TeachType step;
        int index;
        bool unlocked;
        double gold;
        int level;
        bool unlockArrow;
        bool upgradeArrow;
    };
    // The goal level itself already hides the upgrade arrow: 9 shows it and 10 does not, and 99 is
    // still below the hundred.
    const Case cases[] = {
        {"first unlock, affordable", TeachType::Unlock1, 1, false, 1e6, 1, true, false},
        {"first unlock, too dear", TeachType::Unlock1, 1, false, 0, 1, false, false},
        {"second unlock on the second room", TeachType::Unlock2, 2, false, 1e6, 1, true, false},
        {"unlock step on a later room", TeachType::Unlock1, 4, false, 1e12, 1, false, false},
        {"ten levels, below ten", TeachType::UpgradeX10, 1, true, 1e6, 9, false, true},
        {"ten levels, reached", TeachType::UpgradeX10, 1, true, 1e6, 10, false, false},
        {"ten levels, too dear", TeachType::UpgradeX10, 1, true, 0, 5, false, false},
        {"hundred levels, below", TeachType::UpgradeX100, 1, true, 1e12, 99, false, true},
        {"hundred levels, other room", TeachType::UpgradeX100, 2, true, 1e12, 5, false, false},
        {"step button", TeachType::Mul, 1, true, 1e12, 5, false, false},
        {"finished", TeachType::None, 1, true, 1e12, 5, false, false},
    };
    AddDefaultPrison();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalSave::DeleteAll();
        // A view exists for the unlocked rooms and the next locked one, so a count of 3 is what
        // makes Panel(4) available to the later-room case.
        LocalSave::SetInt("ROOM_COUNT_1", 3);
        if (c.unlocked) StoreState(c.index, ROOM_STATE::NORMAL);
        LocalSave::SetInt("RoomUpgradeTime_" + std::to_string(c.index), c.level);
        LocalSave::SetInt("Teach_KEY", static_cast<int>(c.step));
        StartScene();
        // Set after the start, so the arrow has to follow the balance and not just the state at
        // start-up.
        Gold().SetGold(c.gold);
        RoomUI& ui = Panel(c.index);
        EXPECT_EQ(Shown(ui.teachUnlockGO), c.unlockArrow);
        EXPECT_EQ(Shown(ui.teachUpgradeGO), c.upgradeArrow);
        ResetGameWorld();
    }
}

TEST_F(RoomUITest, UpgradeArrowStaysExactlyUntilThePurchaseThatEndsItsStep) {
    // The arrow and the step's end read one goal: the level that ends the step hides the arrow
    // in the same purchase, and the level before it leaves both as they are.
    const struct {
        TeachType step;
        int goal;
        TeachType next;
    } cases[] = {{TeachType::UpgradeX10, 10, TeachType::Mul}, {TeachType::UpgradeX100, 100, TeachType::Unlock2}};
    AddDefaultPrison();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        LocalSave::DeleteAll();
        StoreUnlocked(1, 1);
        // Two levels short of the goal, so the first tap stops just before it and the second
        // reaches it: 8, 9, 10 for the first step.
        LocalSave::SetInt("RoomUpgradeTime_1", c.goal - 2);
        LocalSave::SetInt("Teach_KEY", static_cast<int>(c.step));
        StartScene();
        Gold().SetGold(1e12);
        RoomUI& ui = Panel(1);
        ASSERT_TRUE(Shown(ui.teachUpgradeGO));
        // The result is asserted so that a tap that fails to land stops the test here, not at a
        // level check.
        ASSERT_TRUE(engine::UiInput::Instance().Tap(*ui.btnUpgrade));
        EXPECT_EQ(Room(1)->roomData->GetUpgradeTime(), c.goal - 1);
        EXPECT_EQ(TeachMgr::Instance().CurTeachType(), c.step);
        EXPECT_TRUE(Shown(ui.teachUpgradeGO));
        ASSERT_TRUE(engine::UiInput::Instance().Tap(*ui.btnUpgrade));
        EXPECT_EQ(Room(1)->roomData->GetUpgradeTime(), c.goal);
        EXPECT_EQ(TeachMgr::Instance().CurTeachType(), c.next);
        EXPECT_FALSE(Shown(ui.teachUpgradeGO));
        ResetGameWorld();
    }
}

TEST_F(RoomUITest, ArrowsFollowTheStepAndTheBalanceAsTheyChange) {
    AddDefaultPrison();
    // Nothing was stored, so the first room is locked and the tutorial stands at its first unlock.
    StartScene();
    RoomUI& ui = Panel(1);
    Gold().SetGold(0);
    EXPECT_FALSE(Shown(ui.teachUnlockGO));
    Gold().SetGold(1e6);  // the starting gold covers the first room
    EXPECT_TRUE(Shown(ui.teachUnlockGO));
    ASSERT_TRUE(engine::UiInput::Instance().Tap(*ui.btnUnlock));  // through the pointer, as a player
    EXPECT_EQ(Room(1)->State(), ROOM_STATE::NORMAL);
    // The purchase moves the tutorial on by itself, and the arrow passes from the unlock button to
    // the upgrade button.
    EXPECT_EQ(TeachMgr::Instance().CurTeachType(), TeachType::UpgradeX10);
    EXPECT_TRUE(Shown(ui.teachUpgradeGO));
    Gold().SetGold(0);
    EXPECT_FALSE(Shown(ui.teachUpgradeGO));
    Gold().SetGold(1e6);  // affordable again: the arrow comes back without an upgrade
    EXPECT_TRUE(Shown(ui.teachUpgradeGO));
}

TEST_F(RoomUITest, UnaffordableUnlockTellsThePlayer) {
    AddDefaultPrison();
    StartScene();
    Gold().SetGold(0);
    RoomUI& ui = Panel(1);
    EXPECT_EQ(SpriteOf(ui.imgLock), "btnNone");
    // Unlike the upgrade button, this one still answers when the gold is short: the click opens
    // the message window and leaves the room locked.
    ui.btnUnlock->Click();
    EXPECT_EQ(Room(1)->State(), ROOM_STATE::LOCK);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow"));
    Gold().SetGold(1e6);
    EXPECT_EQ(SpriteOf(ui.imgLock), "btnCost");
}

}  // namespace
}  // namespace warden::testing
