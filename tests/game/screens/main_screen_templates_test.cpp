// The templates of the main screen, its bonus window and the advertisement overlay carry
// every child the code looks up, with the component it expects there.
#include "../game_test_fixture.h"

#include "boot/framework_components.h"
#include "boot/game_boot.h"
#include "engine/anim/animator.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "screens/ad_overlay_view.h"
#include "screens/anim_text.h"
#include "screens/fly_reward_window.h"
#include "screens/main_window.h"
#include "screens/screen_components.h"

#include <functional>

namespace warden::testing {
namespace {

using Has = std::function<bool(const engine::GameObject&)>;

// Builds the predicate for one component type. GetComponent runs when Check calls the predicate,
// not here, so a test can prepare its predicates before any template has been built.
template <typename T>
Has Component() {
    return [](const engine::GameObject& go) { return go.GetComponent<T>() != nullptr; };
}
// For children that only have to exist. Check has already asserted that the path was found before
// it calls a predicate, so returning true adds no further demand.
const Has kAny = [](const engine::GameObject&) { return true; };

// One requirement on a template. A child that needs two components takes two rows with the same
// path, as Root/btnFight does for its Button and its Animator.
struct Expect {
    // Slash-separated path below the template's top object, whose own name is left out. Names must
    // match exactly, including spaces and brackets, as in "Root/BG/Text (1)".
    const char* path;
    Has has;
};

class MainScreenTemplates : public GameTest {
protected:
    // The components are registered and the asset roots set before a test body runs, because Check
    // loads and builds templates straight away.
    void SetUp() override {
        GameTest::SetUp();
        RegisterScreenComponents();
        engine::AssetStore::Instance().SetRoots(GameBoot::DefaultAssetRoots());
    }
    // Builds one template and tests each row against it. The function returns void because the
    // ASSERT macros need that. A failed ASSERT leaves only this call, so a test with two Check
    // calls still runs the second.
    static void Check(const char* templatePath, std::initializer_list<Expect> expects) {
        // Opened before the load and the build, so that errors logged by either are counted at the
        // end.
        engine::LogCapture cap;
        auto built = engine::Prefab::Build(engine::AssetStore::Instance().LoadTemplate(templatePath), templatePath);
        ASSERT_NE(built, nullptr) << templatePath;
        for (const Expect& e : expects) {
            engine::Transform* found = built->transform().Find(e.path);
            // A missing child ends the check, since the next line dereferences it. A wrong
            // component is only an EXPECT, so the rows after it are still tried and one run can
            // report several.
            ASSERT_NE(found, nullptr) << templatePath << ": " << e.path;
            EXPECT_TRUE(e.has(found->gameObject())) << templatePath << ": " << e.path;
        }
        // Catches problems that no row describes. Only the Error level is counted, so a warning
        // does not fail the template.
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0) << templatePath;
    }
};

TEST_F(MainScreenTemplates, MainWindowCarriesEveryWidgetItLooksUp) {
    const Has button = Component<engine::Button>(), text = Component<engine::Text>();
    Check("ui/Win_MainWindow",
          {{"Root/btnUpgradeType", button}, {"Root/btnSoldier", button}, {"Root/btnLeft", button},
           {"Root/btnRight", button}, {"Root/btnFight", button}, {"Root/btnFight", Component<engine::Animator>()},
           {"Root/btnFight/txtDes", text}, {"Root/btnFight/txtTime", text}, {"Root/btnUpgradeType/txtUpgrade", text},
           {"Root/COINS/txtGold", Component<AnimText>()}, {"Root/btnUpgradeType/Teach", kAny},
           {"Root/TimeProgress", Component<engine::GridLayoutGroup>()}, {"Root/TimeProgress/Boost/Icon", Component<engine::Image>()},
           {"Root/TimeProgress/Boost/Text", text}, {"Root/FlyReward/Button", button},
           {"Root/FlyReward/Button/fly/Bonus_1", Component<engine::Image>()},
           {"Root/FlyReward/Button/fly/Bonus_2", Component<engine::Image>()},
           {"Root/btnUpgradeType/Teach/Arrow", Component<engine::Image>()},
           {"Root/btnUpgradeType/Teach/Bubble/txtTeach", text}, {"Root/btnSetting", button},
           {"Root/NextGoal/Icon", Component<engine::Image>()}, {"Root/NextGoal/txtGoal", text},
           {"Root/NextGoal/imgCoin", Component<engine::Image>()}, {"Root/NextGoal/txtPrice", text}});
}

// Music, Sound and Vibration repeat one layout: a button on the row itself, an Off image under
// Icon, and a Switch image holding Knob and txtState. A change to that layout has to be made in
// all three groups of rows.
TEST_F(MainScreenTemplates, SettingsWindowCarriesItsRowsButtonsAndHelpPage) {
    const Has button = Component<engine::Button>(), text = Component<engine::Text>(),
              image = Component<engine::Image>();
    Check("ui/Win_SettingWindow",
          {{"Root/BG", kAny}, {"Root/BG/btnClose", button}, {"Root/BG/btnHelp", button}, {"Root/BG/btnQuit", button},
           {"Root/BG/Music", button}, {"Root/BG/Music/Icon/Off", image}, {"Root/BG/Music/Switch", image},
           {"Root/BG/Music/Switch/Knob", kAny}, {"Root/BG/Music/Switch/txtState", text},
           {"Root/BG/Sound", button}, {"Root/BG/Sound/Icon/Off", image}, {"Root/BG/Sound/Switch", image},
           {"Root/BG/Sound/Switch/Knob", kAny}, {"Root/BG/Sound/Switch/txtState", text},
           {"Root/BG/Vibration", button}, {"Root/BG/Vibration/Icon/Off", image}, {"Root/BG/Vibration/Switch", image},
           {"Root/BG/Vibration/Switch/Knob", kAny}, {"Root/BG/Vibration/Switch/txtState", text},
           {"Root/Help", kAny}, {"Root/Help/btnBack", button}, {"Root/Help/Guards/txtBody", text}});
}

TEST_F(MainScreenTemplates, BonusWindowAndAdvertisementOverlayCarryTheirWidgets) {
    const Has button = Component<engine::Button>(), text = Component<engine::Text>();
    Check("ui/Win_FlyRewardWindow",
          {{"Root/BG", kAny}, {"Root/BG/btnClose", button}, {"Root/BG/title", text},
           {"Root/BG/BG/Image_coin", Component<engine::Image>()}, {"Root/BG/Text (1)", text},
           {"Root/BG/BG/txtCount", text}, {"Root/BG/btnCollect", button}, {"Root/BG/btnBoost", button}});
    // The overlay's paths start at Panel, while the window templates in these tests start at Root.
    Check("ui/Prefab/AdOverlay",
          {{"Panel", kAny}, {"Panel/Dim", Component<engine::Image>()}, {"Panel/Card/txtTitle", text},
           {"Panel/Card/txtPlacement", text}, {"Panel/Card/txtCountdown", text},
           {"Panel/Card/Progress/Fill", Component<engine::Image>()}, {"Panel/Card/btnClose", button}});
}

}  // namespace
}  // namespace warden::testing
