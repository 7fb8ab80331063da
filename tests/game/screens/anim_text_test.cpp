// The counting gold label: which changes jump and which count, how a count runs, and the
// jump after the label was hidden.
#include "../game_test_fixture.h"

#include "engine/core/dotnet_format.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "screens/anim_text.h"
#include "screens/screen_components.h"

#include <nlohmann/json.hpp>

namespace warden::testing {
namespace {

// Holds one label that belongs to the current scene, so the pointer is not deleted here. Time
// moves when a test calls Frame, which makes the halfway values exact.
class AnimTextTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Needed before the template test, which names AnimText by its type string.
        RegisterScreenComponents();
        engine::GameObject* go = engine::Scene::Current().CreateObject("txtGold");
        label = go->AddComponent<AnimText>();
    }
    static void Frame(float dt) { engine::FrameLoop::RunFrame(dt); }

    AnimText* label = nullptr;
};

TEST_F(AnimTextTest, TheFirstValueAndSmallChangesJumpLargerOnesCountOverHalfASecond) {
    label->SetTarget(100);  // skipAnim starts set: the first value never counts
    EXPECT_EQ(label->text, "100");
    EXPECT_FALSE(label->skipAnim);
    EXPECT_FALSE(label->counting());

    struct Step {
        double target;
        bool counts;
    };
    // Steps from 100: changes of 3 up and 3 down jump, while 4 up and 8 down count. Each step
    // starts from the value the previous one reached.
    const Step steps[] = {{103, false}, {100, false}, {104, true}, {96, true}};
    for (const Step& s : steps) {
        const double from = label->curValue;
        label->SetTarget(s.target);
        EXPECT_EQ(label->counting(), s.counts) << s.target;
        if (!s.counts) {
            EXPECT_EQ(label->text, engine::FormatNumber(s.target, "#0")) << s.target;
            continue;
        }
        EXPECT_EQ(label->text, engine::FormatNumber(from, "#0")) << "a count starts from the shown value";
        // Half of the half second, and the count is linear: 100 to 104 shows 102 here, and 104 to
        // 96 shows 100.
        Frame(0.25f);
        EXPECT_DOUBLE_EQ(label->curValue, (from + s.target) / 2);
        Frame(0.25f);
        EXPECT_DOUBLE_EQ(label->curValue, s.target);
        EXPECT_EQ(label->text, engine::FormatNumber(s.target, "#0"));
        EXPECT_FALSE(label->counting());
    }
}

TEST_F(AnimTextTest, ANewTargetDuringACountCountsOnFromTheShownValue) {
    label->SetTarget(0);
    label->SetTarget(100);
    Frame(0.25f);  // 50 shown
    // The new target restarts the clock from the 50 on show, so a quarter second later the value
    // is 50 + 200 / 2 = 150.
    label->SetTarget(250);
    EXPECT_DOUBLE_EQ(label->lastValue, 50);
    Frame(0.25f);
    EXPECT_DOUBLE_EQ(label->curValue, 150);
    // 0.55 seconds of a 0.5 second count: without a stop at the end the value would run on to 270.
    Frame(0.3f);  // past the end: exactly the target
    EXPECT_DOUBLE_EQ(label->curValue, 250);
    EXPECT_EQ(label->text, "250");
}

TEST_F(AnimTextTest, TheFirstChangeAfterTheLabelShowsAgainJumps) {
    label->SetTarget(10);
    // Hiding and showing the label brings back the jump of a first value, so 10 to 900 does not
    // count.
    label->gameObject().SetActive(false);
    label->gameObject().SetActive(true);
    label->SetTarget(900);
    EXPECT_FALSE(label->counting());
    EXPECT_EQ(label->text, "900");
    label->SetTarget(500);  // only the first one
    EXPECT_TRUE(label->counting());
}

TEST_F(AnimTextTest, TemplateFieldsSetThePrefixTheLengthAndTheJumpLimit) {
    // These fields replace the defaults: a plus sign in front, one second per count, and jumps for
    // changes up to 50.
    const auto tpl = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Label",
        "components": [{"type": "AnimText", "headStr": "+", "animTime": 1.0, "skipNumLimit": 50, "fontSize": 60}]})"));
    engine::GameObject* go = engine::Prefab::Instantiate(tpl, "Label", nullptr);
    auto* t = go->GetComponent<AnimText>();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->counting());
    t->SetTarget(10);
    EXPECT_EQ(t->text, "+10");
    // A change of exactly 50, so the limit itself still counts as a jump.
    t->SetTarget(60);  // within 50: jumps
    EXPECT_EQ(t->text, "+60");
    t->SetTarget(200);
    Frame(0.5f);
    EXPECT_DOUBLE_EQ(t->curValue, 130);  // halfway through one second
    // A new prefix is drawn at once in the middle of a count and leaves the value at 130.
    t->SetHeadStr("$");
    EXPECT_EQ(t->text, "$130");
}

TEST_F(AnimTextTest, ACountOfNoLengthJumps) {
    label->SetAnimTime(0.f);
    label->SetTarget(5);
    // The first value has used up the initial jump and 495 is far above the limit, so the zero
    // length alone makes this one jump.
    label->SetTarget(500);
    EXPECT_FALSE(label->counting());
    EXPECT_DOUBLE_EQ(label->curValue, 500);
    EXPECT_EQ(label->text, "500");
}

}  // namespace
}  // namespace warden::testing
