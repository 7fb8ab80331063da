// Trees built ahead are the same as trees built when needed, and run their callbacks only
// once they are placed in the scene.
#include "engine/scene/prefab_stock.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/json_fields.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_components.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::PrefabStock;
using engine::Scene;

// Points at the running fixture's `calls`, and is null between tests, when Record drops what it is
// given.
std::vector<std::string>* g_stockCalls = nullptr;

// Records Awake and OnEnable as "<object>.<callback>"; its field comes from the template.
class StockProbe : public engine::Component {
public:
    std::string tag = "none";
    // The current value is passed as the fallback, so a template without "tag" leaves "none" in
    // place.
    void Load(const nlohmann::json& j) override { tag = engine::json_fields::String(j, "tag", tag); }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }

private:
    void Record(const char* what) {
        if (g_stockCalls) g_stockCalls->push_back(gameObject().name() + "." + what);
    }
};

// Everything a template gives an object, for the whole tree, as text.
void Describe(const GameObject& go, std::ostringstream& out, int depth) {
    const engine::Transform& t = go.transform();
    out << std::string(static_cast<std::size_t>(depth), ' ') << go.name() << " active=" << go.activeSelf()
        << " inHierarchy=" << go.activeInHierarchy() << " layer=" << go.layer() << " pos=" << t.localPosition().x
        << "," << t.localPosition().y << "," << t.localPosition().z << " scale=" << t.localScale().x << "\n";
    for (const auto& c : go.components()) {
        // Dereferencing gives typeid the component's dynamic type. The name's spelling depends on
        // the compiler, which is harmless because the texts compared come from the same run.
        out << std::string(static_cast<std::size_t>(depth + 1), ' ') << typeid(*c).name() << " enabled=" << c->enabled();
        if (const auto* probe = dynamic_cast<const StockProbe*>(c.get())) out << " tag=" << probe->tag;
        if (const auto* text = dynamic_cast<const engine::Text*>(c.get())) out << " text=" << text->text;
        out << "\n";
    }
    // Children follow in sibling order, one space deeper, so a child that is missing, reordered or
    // hung under another parent changes the text.
    for (int i = 0; i < go.childCount(); ++i) Describe(*go.child(i), out, depth + 1);
}

std::string Describe(const GameObject& go) {
    std::ostringstream out;
    Describe(go, out, 0);
    return out.str();
}

// Every call parses a new document, so two calls give equal text behind different pointers. The
// tests rely on this to tell matching by identity from matching by content.
std::shared_ptr<const nlohmann::json> FigureTemplate() {
    return std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Figure", "layer": 3, "position": [1, 2, 3], "scale": 2,
        "components": [{"type": "StockProbe", "tag": "root"}, {"type": "StockProbe", "tag": "off", "enabled": false}],
        "children": [
            {"name": "Label", "rect": {"size": [10, 4]}, "components": [{"type": "Text", "text": "Level +0"}]},
            {"name": "Hidden", "active": false, "components": [{"type": "StockProbe", "tag": "hidden"}],
             "children": [{"name": "Deep"}]}
        ]})"));
}

class PrefabStockTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_stockCalls = &calls;
        engine::RegisterUiComponents();
        // The name must equal the "type" used in FigureTemplate, and must be registered before a
        // tree is built from it.
        engine::ComponentRegistry::Instance().Register<StockProbe>("StockProbe");
    }
    // The stock and the scene outlive a single test, so both are emptied here. The pointer is
    // reset last, because `calls` goes away with the fixture.
    void TearDown() override {
        PrefabStock::Instance().Clear();
        Scene::Current().Clear();
        g_stockCalls = nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(PrefabStockTest, APlacedTreeFromStockIsTheSameAsAFreshInstanceAndWakesOnlyWhenPlaced) {
    auto tpl = FigureTemplate();
    PrefabStock& stock = PrefabStock::Instance();
    stock.Fill(tpl, "Env/Figure", 2);
    EXPECT_EQ(stock.Count(tpl), 2u);
    EXPECT_TRUE(calls.empty()) << "building ahead runs no callbacks";

    GameObject* parent = Scene::Current().CreateObject("Parent");
    GameObject* fresh = engine::Prefab::Instantiate(tpl, "Env/Figure", &parent->transform());
    // Copied because `calls` is cleared below and then filled again by the placed tree. The probe
    // under "Hidden" is absent from the list, since its object is inactive.
    const std::vector<std::string> freshCalls = calls;
    // The switched-off probe awakes but is not enabled.
    EXPECT_EQ(freshCalls, (std::vector<std::string>{"Figure(Clone).Awake", "Figure(Clone).OnEnable",
                                                    "Figure(Clone).Awake"}));
    calls.clear();

    std::unique_ptr<GameObject> tree = stock.Take(tpl);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(stock.Count(tpl), 1u);
    EXPECT_TRUE(calls.empty());
    // Ownership moves into the call and leaves `tree` null, so the checks below go through the
    // returned pointer.
    GameObject* placed = engine::Prefab::Place(std::move(tree), "Env/Figure", &parent->transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(calls, freshCalls) << "Awake and OnEnable ran once each, at the attach";
    // Both trees hang under the same parent, so the names, the inHierarchy flags and the local
    // transforms can be compared directly.
    EXPECT_EQ(Describe(*placed), Describe(*fresh));
    EXPECT_EQ(placed->transform().parent(), &parent->transform());

    // The inactive part wakes when it is shown, as in a fresh instance.
    calls.clear();
    // "Deep" has no components, so only the probe on "Hidden" itself adds calls.
    placed->transform().Find("Hidden")->gameObject().SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable"}));
}

TEST_F(PrefabStockTest, FillTopsUpAndTreesAreKeptForTheirOwnTemplateOnly) {
    auto tpl = FigureTemplate();
    auto sameText = FigureTemplate();  // the same text loaded again: another document
    PrefabStock& stock = PrefabStock::Instance();
    stock.Fill(tpl, "Figure", 3);
    // The count is a level to reach, not a number to add: with 3 trees waiting, asking for 2
    // builds nothing, where adding would give 5.
    stock.Fill(tpl, "Figure", 2);
    EXPECT_EQ(stock.Count(tpl), 3u) << "a fill never builds past its count";
    EXPECT_EQ(stock.Take(sameText), nullptr);
    EXPECT_EQ(stock.Take(nullptr), nullptr);
    stock.Fill(sameText, "Figure", 1);
    // Total counts across templates: 3 trees for `tpl` and 1 for `sameText`.
    EXPECT_EQ(stock.Total(), 4u);

    std::unique_ptr<GameObject> a = stock.Take(tpl);
    std::unique_ptr<GameObject> b = stock.Take(tpl);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a.get(), b.get());
    // A tree taken out still shares ownership of the very document it was built from.
    EXPECT_EQ(a->sourceKeepAlive().get(), tpl.get());
    EXPECT_EQ(stock.Count(tpl), 1u);

    // Emptied, the stock lets its templates go.
    std::weak_ptr<const nlohmann::json> watch = sameText;
    // This drops the test's last strong reference. `a` and `b` were built from `tpl`, so only the
    // tree waiting in the stock can still hold this document.
    sameText.reset();
    EXPECT_FALSE(watch.expired()) << "a waiting tree keeps its template";
    stock.Clear();
    EXPECT_EQ(stock.Total(), 0u);
    EXPECT_EQ(stock.Count(tpl), 0u);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
