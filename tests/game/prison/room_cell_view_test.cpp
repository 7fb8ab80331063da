// The cells: how many prisoners each level shows and where, strolls between spots, fights,
// and the log lines of rooms with too few cells or spots.
#include "prison_test_support.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "framework/util.h"
#include "prison/room_cell_view.h"
#include "prison/room_cell_view_point.h"

#include <algorithm>
#include <vector>

namespace warden::testing {
namespace {

// Checks how the cells room fills its cells with prisoners, and how those prisoners stroll, draw
// against the bars and lie down in a fight. A test stores the room level or raises it, starts the
// prison, steps frames where time matters, and reads the cell lists and prisoner states directly.
// Tests that need the full room use the view made at start-up. Those that take away cells or spots
// start without views and build one from the template, because creation runs as the view gets its
// data and the children must be gone by then.
class RoomCellViewTest : public PrisonTest {
protected:
    // Looked up afresh on each call, since the level test tears the world down between cases and
    // an older pointer would dangle. Null if room 2 has no view of this type.
    static RoomCellView* Cells() { return dynamic_cast<RoomCellView*>(View(2)); }
    // Head counts in the order of the cell list, so {1, 2, 0} means one in the first cell, two in
    // the second and none in the third.
    static std::vector<size_t> Residents(const RoomCellView& view) {
        std::vector<size_t> n;
        for (const CellPointView* cell : view.cellPointList) n.push_back(cell->prisonerViewList.size());
        return n;
    }
    // Compares on the floor plane only: height is dropped, so a figure standing above or below the
    // marker still counts.
    static bool OnSpotOf(const CellPointView& cell, engine::Vec3 p) {
        return std::any_of(cell.pointList.begin(), cell.pointList.end(), [&](const engine::Transform* spot) {
            engine::Vec3 d = spot->position() - p;
            d.y = 0.f;
            return d.Length() < 1e-4f;
        });
    }
    // Where the drawable of `go` comes in the frame's drawing order (-1: not drawn).
    static int DrawIndex(const std::vector<engine::SceneDrawItem>& items, const engine::GameObject* go) {
        for (size_t i = 0; i < items.size(); ++i)
            if (&items[i].graphic->gameObject() == go) return static_cast<int>(i);
        return -1;
    }
};

// The sums go 0, 1, 2, 3, 4, 5: the first cell takes one prisoner, then the second fills to two,
// then the third. Levels 9 and 49 sit just under a step, and 300 shows that five is the ceiling.
TEST_F(RoomCellViewTest, TheLevelDecidesHowManyPrisonersLiveInWhichCell) {
    struct Case {
        int level;
        std::vector<size_t> residents;
    };
    const Case cases[] = {
        {1, {0, 0, 0}}, {9, {0, 0, 0}}, {10, {1, 0, 0}}, {20, {1, 1, 0}}, {30, {1, 2, 0}},
        {49, {1, 2, 1}}, {50, {1, 2, 2}}, {300, {1, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        AddDefaultPrison();
        StoreUnlocked(1, 2);
        LocalSave::SetInt("RoomUpgradeTime_2", c.level);
        // Capturing begins before start-up, because the prisoners are created, and a full room
        // would be logged, during StartPrison.
        engine::LogCapture cap;
        StartPrison();
        ASSERT_NE(Cells(), nullptr);
        EXPECT_EQ(Residents(*Cells()), c.residents);
        EXPECT_FALSE(cap.Contains(engine::LogLevel::Error, "CellPoint Full!"));
        for (const CellPointView* cell : Cells()->cellPointList)
            for (const PrisonerView* p : cell->prisonerViewList) {
                // No PrisonFrame has run yet, so this is where creation placed them, before any
                // stroll.
                EXPECT_TRUE(OnSpotOf(*cell, p->Trans->position()));
                EXPECT_EQ(p->State, PrisonerState::Idle);
                EXPECT_TRUE(p->Obstacle()->enabled());
            }
        // The next level starts from scratch: no scene, managers, save or tables.
        ResetGameWorld();
        LocalSave::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        ClearAllRefTables();
    }
}

TEST_F(RoomCellViewTest, LevellingUpAddsTheMissingPrisonersOnly) {
    AddDefaultPrison();
    StoreUnlocked(1, 2);
    StartPrison();
    RoomCellView* cells = Cells();
    ASSERT_EQ(Residents(*cells), (std::vector<size_t>{0, 0, 0}));
    SetLevel(2, 10);
    EXPECT_EQ(Residents(*cells), (std::vector<size_t>{1, 0, 0}));
    SetLevel(2, 20);
    EXPECT_EQ(Residents(*cells), (std::vector<size_t>{1, 1, 0}));
    // Level 25 lies between the steps at 20 and 30, so the message arrives but nobody is added.
    SetLevel(2, 25);
    EXPECT_EQ(Residents(*cells), (std::vector<size_t>{1, 1, 0}));
    EXPECT_EQ(InUse().size(), 2u);
    // Priorities count down from 99, one per prisoner.
    EXPECT_EQ(cells->cellPointList[0]->prisonerViewList[0]->Agent()->avoidancePriority(), 99);
    EXPECT_EQ(cells->cellPointList[1]->prisonerViewList[0]->Agent()->avoidancePriority(), 98);
    // The next priority to hand out: 99 and 98 are taken.
    EXPECT_EQ(cells->navIndex, 97);
}

TEST_F(RoomCellViewTest, PrisonersStrollToOtherSpotsOfTheirCell) {
    AddDefaultPrison();
    StoreUnlocked(1, 2);
    LocalSave::SetInt("RoomUpgradeTime_2", 30);
    StartPrison();
    CellPointView& cell = *Cells()->cellPointList[1];
    ASSERT_EQ(cell.prisonerViewList.size(), 2u);
    PrisonerView* first = cell.prisonerViewList[0];
    // 2.4375 s is 39 frames of 1/16 s, one short of the first stroll; the single frame after it
    // completes 2.5 s.
    RunPrison(2.5f - kDt);
    EXPECT_EQ(first->State, PrisonerState::Idle);
    PrisonFrame();
    // The first prisoner always goes (r is at least 1), to a spot of its own cell.
    EXPECT_EQ(first->State, PrisonerState::Walk);
    EXPECT_TRUE(OnSpotOf(cell, first->targetPos));
    // The timer belongs to the cell, not the prisoner. Starting a stroll zeroes it and leaves a
    // wait between 2.5 and 5 s for the next one.
    EXPECT_EQ(cell.curWaitTime, 0.f);
    EXPECT_GE(cell.WaitTime, 2.5f);
    EXPECT_LE(cell.WaitTime, 5.f);
    ASSERT_TRUE(RunPrisonUntil([&] { return first->State == PrisonerState::Idle; }, 3.f));
    EXPECT_TRUE(first->IsNear(first->targetPos));
}

TEST_F(RoomCellViewTest, PrisonersInACellDrawUnderItsBarsAndOverThemOutside) {
    AddDefaultPrison();
    StoreUnlocked(1, 2);
    LocalSave::SetInt("RoomUpgradeTime_2", 50);
    StartPrison();
    RoomCellView* cells = Cells();
    std::vector<engine::GameObject*> bars;
    for (size_t c = 0; c < cells->cellPointList.size(); ++c)
        bars.push_back(Util::GetChildControl(cells->ItemGO, "Root/Furniture/Bars" + std::to_string(c)));
    // Pairs Bars0 with the first cell in the list, Bars1 with the second and so on, so the list
    // order must match the numbering in the template.
    std::vector<engine::SceneDrawItem> items;
    // Wherever they stroll in their cells, the bars in front are drawn over them.
    for (int check = 0; check < 16; ++check) {
        RunPrison(0.5f);
        engine::SceneGraphic::CollectInDrawOrder(items);
        for (size_t c = 0; c < bars.size(); ++c) {
            const int front = DrawIndex(items, bars[c]);
            ASSERT_GE(front, 0) << c;
            for (PrisonerView* p : cells->cellPointList[c]->prisonerViewList) {
                const int body = DrawIndex(items, Util::GetChildControl(p->ItemGO, "body"));
                // Needed before the comparison: a body that is not drawn gives -1, which would
                // pass as being under the bars.
                ASSERT_GE(body, 0);
                EXPECT_LT(body, front) << "cell " << c << " at " << p->Trans->position().x;
            }
        }
    }
    // Led out in front of the bars, a prisoner is drawn over them.
    PrisonerView* out = cells->cellPointList[1]->prisonerViewList[0];
    // Ends any stroll first, so that the figure is standing still when it is placed by hand.
    out->StopMove(PrisonerState::Idle);
    engine::Vec3 at = out->Trans->position();
    at.x = bars[1]->transform().position().x - 0.5f;
    out->Trans->setPosition(at);
    // Collected again without stepping a frame, so the order has to follow the new position at
    // once.
    engine::SceneGraphic::CollectInDrawOrder(items);
    EXPECT_GT(DrawIndex(items, Util::GetChildControl(out->ItemGO, "body")), DrawIndex(items, bars[1]));
}

TEST_F(RoomCellViewTest, RandomSpotsNeverRepeatAndASingleSpotAlwaysComesBack) {
    AddDefaultPrison();
    StoreUnlocked(1, 2);
    StartPrison(false);
    // Leaves the second cell with one spot, while the first keeps more than one.
    auto* view = BuildView<RoomCellView>(2, {"Root/Points/Cell1/Spot1"});
    CellPointView& two = *view->cellPointList[0];
    engine::Transform* last = two.GetRandomPoint();
    for (int i = 0; i < 20; ++i) {
        engine::Transform* next = two.GetRandomPoint();
        // Only back-to-back repeats are ruled out; a spot may return after another one has been
        // drawn.
        EXPECT_NE(next, last);
        last = next;
    }
    CellPointView& one = *view->cellPointList[1];
    ASSERT_EQ(one.pointList.size(), 1u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(one.GetRandomPoint(), one.pointList[0]);
}

TEST_F(RoomCellViewTest, AFightPutsEveryPrisonerDownUntilItEnds) {
    AddDefaultPrison();
    StoreUnlocked(1, 2);
    LocalSave::SetInt("RoomUpgradeTime_2", 30);
    StartPrison();
    RoomCellView* cells = Cells();
    RunPrison(2.5f);  // some are strolling now
    // The state changes before the message goes out, so whatever handles the message already finds
    // the room in a fight. The end of the fight keeps the same order.
    Room(2)->SetState(ROOM_STATE::FIGHT);
    Send::SendMsg(SendType::RoomStartFight, Room(2));
    for (const CellPointView* cell : cells->cellPointList)
        for (PrisonerView* p : cell->prisonerViewList) {
            EXPECT_EQ(p->State, PrisonerState::Down);
            EXPECT_FALSE(p->isMove);
            // A walk still waiting to start would otherwise get a prisoner up in mid-fight.
            EXPECT_FALSE(p->HasPendingStart());
            EXPECT_FALSE(p->Agent()->enabled());
        }
    // Nobody strolls during the fight.
    RunPrison(6.f);
    for (const CellPointView* cell : cells->cellPointList)
        for (PrisonerView* p : cell->prisonerViewList) EXPECT_EQ(AnimState(p->Anim()), "Down");
    Room(2)->SetState(ROOM_STATE::NORMAL);
    Send::SendMsg(SendType::RoomCompleteFight, Room(2));
    for (const CellPointView* cell : cells->cellPointList)
        for (PrisonerView* p : cell->prisonerViewList) EXPECT_EQ(p->State, PrisonerState::Idle);
}

TEST_F(RoomCellViewTest, TooFewCellsOrSpotsAreLoggedAndSkipped) {
    AddDefaultPrison();
    StoreUnlocked(1, 2);
    LocalSave::SetInt("RoomUpgradeTime_2", 50);
    StartPrison(false);
    {
        engine::LogCapture cap;
        auto* view = BuildView<RoomCellView>(2, {"Root/Points/Cell2"});
        // Level 50 asks for five: three fit in the two cells left, and the other two are logged
        // and dropped.
        EXPECT_EQ(Residents(*view), (std::vector<size_t>{1, 2}));
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "CellPoint Full!"));
    }
    {
        engine::LogCapture cap;
        auto* view = BuildView<RoomCellView>(2, {"Root/Points"});
        // Without the parent node there are no cells at all, which has its own message, unlike
        // cells that are full.
        EXPECT_TRUE(view->cellPointList.empty());
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "watiPoint is null!"));
    }
    {
        engine::LogCapture cap;
        auto* view = BuildView<RoomCellView>(2, {"Root/Points/Cell0/Spot0", "Root/Points/Cell0/Spot1"});
        // The first cell still looks free, so every creation picks it and places nobody.
        EXPECT_EQ(Residents(*view), (std::vector<size_t>{0, 0, 0}));
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Point Count is null!"));
    }
}

}  // namespace
}  // namespace warden::testing
