/*
 * Takes a pooled text object, sets its label and checks that it goes back to the pool by itself
 * once the proxy's wait is over, then shows the same object a second time.
 */
#include "framework/recycle_go_proxy.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "framework/object_pool.h"
#include "game/game_test_fixture.h"

namespace warden::testing {
namespace {

using engine::GameObject;

class RecycleGOProxy : public GameTest {
protected:
    static warden::ObjectPool& Pool() { return warden::ObjectPool::Instance(); }
};

TEST_F(RecycleGOProxy, FloatingTextShowsItsLabelAndReturnsAfterItsWait) {
    GameObject* tip = Pool().Get("Tips", "txtProbeTip", false);
    ASSERT_NE(tip, nullptr);
    auto* proxy = tip->GetComponent<warden::RecycleGOProxy>();
    ASSERT_NE(proxy, nullptr);
    proxy->SetData("Level +1");
    EXPECT_EQ(tip->GetComponent<engine::Text>()->text, "Level +1");
    // The two steps bracket the return, from 0.1 s before the end of the wait to 0.05 s after it.
    Advance(warden::RecycleGOProxy::wait - 0.1f);
    EXPECT_TRUE(tip->activeSelf());
    Advance(0.15f);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_TRUE(Pool().IsFree(tip));

    // Shown again: a fresh wait of its own.
    EXPECT_EQ(Pool().Get("Tips", "txtProbeTip", false), tip);
    // A wait still counted from the first showing would be over by now.
    Advance(warden::RecycleGOProxy::wait - 0.1f);
    EXPECT_TRUE(tip->activeSelf());
    Advance(0.15f);
    EXPECT_TRUE(Pool().IsFree(tip));
}

}  // namespace
}  // namespace warden::testing
