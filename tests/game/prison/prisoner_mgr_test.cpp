// The prisoner pool: spare agents first, the world change recycling everyone, the step of
// the agents in use.
#include "prison_test_support.h"

#include "prison/room_cell_view.h"
#include "prison/room_cell_view_point.h"
#include "prison/room_hall_view.h"
#include "prison/wait_point_proxy.h"

#include <algorithm>

namespace warden::testing {
namespace {

class PrisonerMgrTest : public PrisonTest {};

TEST_F(PrisonerMgrTest, CreateViewReusesTheFirstSpareBeforeTakingANewFigure) {
    AddDefaultPrison();
    StartPrison(false);
    PrisonerMgr& mgr = PrisonerMgr::Instance();
    PrisonerView* a = mgr.CreateView();
    PrisonerView* b = mgr.CreateView();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->ItemGO, b->ItemGO);
    EXPECT_EQ(mgr.UseViewList, (std::vector<PrisonerView*>{a, b}));
    a->SetData(PrisonerState::Idle, nullptr, 99, true);
    b->SetData(PrisonerState::Idle, nullptr, 98, true);
    b->ClearData();
    a->ClearData();
    EXPECT_TRUE(mgr.UseViewList.empty());
    EXPECT_EQ(mgr.WaitViewList, (std::vector<PrisonerView*>{b, a}));
    engine::GameObject* bObject = b->ItemGO;
    EXPECT_EQ(mgr.CreateView(), b);
    EXPECT_EQ(b->ItemGO, bObject);
    EXPECT_EQ(mgr.CreateView(), a);
    EXPECT_TRUE(mgr.WaitViewList.empty());
    PrisonerView* c = mgr.CreateView();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(mgr.UseViewList.size(), 3u);
}

TEST_F(PrisonerMgrTest, AWorldChangeRecyclesEveryPrisonerWhereverItIs) {
    AddDefaultPrison();
    StoreRoom(1, 25);
    StoreRoom(2, 50);
    LocalSave::SetInt("ROOM_COUNT_1", 2);
    StoreState(20, ROOM_STATE::NORMAL);
    StartPrison();
    auto* hall = dynamic_cast<RoomHallView*>(View(1));
    auto* cells = dynamic_cast<RoomCellView*>(View(2));
    ASSERT_TRUE(hall && cells);
    ASSERT_TRUE(RunPrisonUntil([&] { return !hall->tempPrisonerList.empty(); }, 20.f));
    std::vector<PrisonerView*> before = InUse();
    ASSERT_GE(before.size(), 7u);  // five in the cells, some queued, one walking out

    Send::SendMsg(SendType::NextWorld);
    EXPECT_TRUE(std::none_of(before.begin(), before.end(), [](PrisonerView* p) {
        return p->ItemGO->activeSelf() || p->State != PrisonerState::None;
    }));
    EXPECT_EQ(PrisonerMgr::Instance().WaitViewList.size(), before.size());
    // The outgoing rooms let go of them at once, and create nobody while they slide out.
    EXPECT_TRUE(hall->tempPrisonerList.empty());
    for (WaitPointProxy* p : hall->waitPointList) EXPECT_TRUE(p->prisonerViewList.empty());
    for (CellPointView* c : cells->cellPointList) EXPECT_TRUE(c->prisonerViewList.empty());
    RunPrison(0.3f);
    ASSERT_NE(View(20), nullptr);
    // The second world's hall has just started and its cells are at level 1: nobody yet.
    EXPECT_TRUE(InUse().empty());
}

}  // namespace
}  // namespace warden::testing
