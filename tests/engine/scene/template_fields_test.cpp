// Template fields that are there but unusable: a number beyond the range of its type or of
// its field is clamped, a value of the wrong type keeps the default, and each gets one
// warning naming the template and the field, however often the template is built.
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_components.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <functional>
#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::LogLevel;

class TemplateFields : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::RegisterPhysicsComponents();
        engine::Scene::Current().Clear();
    }
    void TearDown() override { engine::Scene::Current().Clear(); }
};

engine::Text& TextOf(GameObject& go) { return *go.GetComponent<engine::Text>(); }

TEST_F(TemplateFields, OutOfRangeNumbersAreClampedAndWrongTypesIgnoredWithOneWarning) {
    struct Case {
        const char* node;
        std::function<double(GameObject&)> read;
        double expected;
        std::string warning;
    };
    const Case cases[] = {
        // Beyond the int range (a float that no int conversion takes).
        {R"({"name": "A", "layer": 1e300})", [](GameObject& g) { return g.layer(); }, 31,
         R"(template Prefab/Fields: A "layer" 1e+300 is outside 0 to 31; using 31)"},
        {R"({"name": "A", "components": [{"type": "Text", "fontSize": 1e21}]})",
         [](GameObject& g) { return TextOf(g).fontSize; }, 1000,
         R"(template Prefab/Fields: Text "fontSize" 1e+21 is outside 1 to 1000; using 1000)"},
        {R"({"name": "A", "components": [{"type": "CapsuleCollider", "direction": -3e10}]})",
         [](GameObject& g) { return g.GetComponent<engine::CapsuleCollider>()->direction; }, 0,
         R"(template Prefab/Fields: CapsuleCollider "direction" -30000000000.0 is outside 0 to 2; using 0)"},
        // Within the int range but not within the field's, and a 64-bit integer.
        {R"({"name": "A", "components": [{"type": "Text", "fontSize": 0}]})",
         [](GameObject& g) { return TextOf(g).fontSize; }, 1,
         R"(template Prefab/Fields: Text "fontSize" 0 is outside 1 to 1000; using 1)"},
        {R"({"name": "A", "layer": 99999999999})", [](GameObject& g) { return g.layer(); }, 31,
         R"(template Prefab/Fields: A "layer" 99999999999 is outside 0 to 31; using 31)"},
        // Beyond the float range.
        {R"({"name": "A", "components": [{"type": "Text", "outlineWidth": -1e300}]})",
         [](GameObject& g) { return TextOf(g).outlineWidth; }, -FLT_MAX,
         R"(template Prefab/Fields: Text "outlineWidth" -1e+300 is beyond the float range; using -3.4028235e+38)"},
        // Wrong types keep the default.
        {R"({"name": "A", "components": [{"type": "Text", "fontSize": "big"}]})",
         [](GameObject& g) { return TextOf(g).fontSize; }, 40,
         R"(template Prefab/Fields: Text "fontSize" "big" is text, not a number; ignored)"},
        {R"({"name": "A", "active": "yes"})", [](GameObject& g) { return g.activeSelf(); }, 1,
         R"(template Prefab/Fields: A "active" "yes" is text, not true or false; ignored)"},
        {R"({"name": "A", "position": {"x": 1}})", [](GameObject& g) { return g.transform().localPosition().x; }, 0,
         R"(template Prefab/Fields: A "position" {"x":1} is an object, not a number or a list of 2 or 3 numbers; ignored)"},
        {R"({"name": "A", "components": [{"type": "Text", "outlineColor": "red"}]})",
         [](GameObject& g) { return TextOf(g).outlineColor.a; }, engine::Text{}.outlineColor.a,
         R"(template Prefab/Fields: Text "outlineColor" "red" is text, not a colour ("#RRGGBB", "#RRGGBBAA" or a list of 3 or 4 numbers); ignored)"},
        {R"({"name": "A", "components": [{"type": "Image", "imageType": "Slice"}]})",
         [](GameObject& g) { return static_cast<int>(g.GetComponent<engine::Image>()->type); }, 0,
         R"(template Prefab/Fields: Image "imageType" "Slice" names none of Simple, Sliced, Filled; ignored)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        auto tpl = std::make_shared<const nlohmann::json>(nlohmann::json::parse(c.node));
        engine::LogCapture cap;
        GameObject* first = engine::Prefab::Instantiate(tpl, "Prefab/Fields", nullptr);
        GameObject* second = engine::Prefab::Instantiate(tpl, "Prefab/Fields", nullptr);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(c.read(*first), c.expected);
        EXPECT_EQ(c.read(*second), c.expected);
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, c.warning)) << (cap.Entries().empty() ? "" : cap.Entries()[0].text);
        EXPECT_EQ(cap.Count(LogLevel::Warning), 1) << "once per loaded template";
        // A copy of a live object is built from the same node and is not reported again.
        engine::Prefab::Clone(*first, nullptr);
        EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
        engine::Scene::Current().Clear();
    }
}

}  // namespace
