// Widgets built from templates: registered type names, fields, and sprites by atlas name.
#include "engine/ui/ui_components.h"

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/ui/layout.h"
#include "tests/engine/ui/ui_test_support.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// The smallest file the asset store reads as a PNG: signature and IHDR size.
void WritePngHeader(const fs::path& file, int w, int h) {
    // An ofstream creates the file but not its folders; without this the open would fail silently
    // and nothing would be written.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const unsigned char head[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    // PNG stores width, then height, as big-endian 32-bit numbers: 120 becomes 0, 0, 0, 120.
    // Shifting gives that order whatever the byte order of the host.
    for (int v : {w, h}) {
        const unsigned char be[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                     static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(be), 4);
    }
}

// Points the process-wide asset store at a private temporary folder holding one sprite, so lookups
// do not depend on the real assets. Each test gets a new folder, and the store's earlier roots
// come back afterwards for other suites.
class UiComponentsTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Templates name their components by string, so the types have to be registered before the
        // first Build.
        engine::RegisterUiComponents();
        // Must be read before SetRoots below replaces the list; TearDown hands it back.
        savedRoots_ = engine::AssetStore::Instance().Roots();
        // The process id keeps test processes running at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("warden-ui-" + std::to_string(::getpid()));
        WritePngHeader(root_ / "Atlas/UI/btnCost.png", 120, 48);
        engine::AssetStore::Instance().SetRoots({root_.string()});
    }
    void TearDown() override {
        // Roots go back before the folder is deleted, so the store is never left pointing at a
        // missing directory.
        engine::AssetStore::Instance().SetRoots(savedRoots_);
        fs::remove_all(root_);
        UiFixture::TearDown();
    }
    // Parses the text and instantiates it as a prefab with no parent. Malformed JSON throws from
    // parse, which fails the test; a null result is left to the caller to check.
    static engine::GameObject* Build(const char* json) {
        auto tpl = std::make_shared<const nlohmann::json>(nlohmann::json::parse(json));
        return engine::Prefab::Instantiate(tpl, "ui/Test", nullptr);
    }

    fs::path root_;
    std::vector<std::string> savedRoots_;
};

TEST_F(UiComponentsTest, TemplatesBuildEveryWidgetTypeWithItsFields) {
    engine::GameObject* go = Build(R"({
        "name": "Root",
        "components": [{"type": "Canvas", "sortingOrder": 3}, {"type": "CanvasGroup", "alpha": 0.5}],
        "children": [
          {"name": "btn", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                   "size": [10, 10], "pos": [30, -40]},
           "components": [{"type": "Image", "sprite": "UI/btnCost", "imageType": "Sliced",
                           "border": [4, 5, 6, 7], "color": "#FF000080"},
                          {"type": "Button", "pressScale": 0.8}]},
          {"name": "fill", "rect": {"stretch": true},
           "components": [{"type": "Image", "imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 0.25}]},
          {"name": "txt", "components": [{"type": "Text", "text": "Hi", "fontSize": 30, "bold": true,
                                          "alignment": "UpperRight", "outlineWidth": 2}]},
          {"name": "list", "components": [{"type": "ScrollRect", "horizontal": true, "vertical": false},
                                          {"type": "GridLayoutGroup", "cellSize": [50, 60], "constraintCount": 3}]}
        ]})");
    // ASSERT rather than EXPECT for pointers used further down: it ends the test here instead of
    // letting a null be dereferenced.
    ASSERT_NE(go, nullptr);
    auto* canvas = go->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 3);
    EXPECT_FLOAT_EQ(go->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);

    ASSERT_NE(go->transform().Find("btn"), nullptr);
    engine::GameObject* btn = &go->transform().Find("btn")->gameObject();
    auto* rect = btn->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // The template's "pos" arrives as the anchored position, with its negative y kept as written.
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{30, -40}));
    EXPECT_EQ(rect->pivot, (engine::Vec2{0, 1}));
    auto* img = btn->GetComponent<engine::Image>();
    ASSERT_NE(img->sprite, nullptr);
    EXPECT_EQ(img->sprite->name, "btnCost");
    EXPECT_EQ(img->type, engine::ImageType::Sliced);
    // The last of the four border numbers, which shows that the whole array was read.
    EXPECT_FLOAT_EQ(img->border[3], 7.f);
    // The last two hex digits of the colour are alpha: 80 is 128, so about 0.502.
    EXPECT_NEAR(img->color.a, 128.f / 255.f, 1e-6f);
    img->SetNativeSize();
    // The size comes from the PNG header written in SetUp and replaces the template's 10 by 10.
    // Both anchors are the same point, so sizeDelta is the full size.
    EXPECT_EQ(rect->sizeDelta, (engine::Vec2{120, 48}));
    EXPECT_FLOAT_EQ(btn->GetComponent<engine::Button>()->pressScale, 0.8f);

    auto* fill = go->transform().Find("fill")->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(fill->fillMethod, engine::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    auto* fillRect = fill->gameObject().GetComponent<engine::RectTransform>();
    // "stretch" alone sets the far anchor to the parent's corner and leaves no size offset, so the
    // widget follows its parent's size.
    EXPECT_EQ(fillRect->anchorMax, (engine::Vec2{1, 1}));
    EXPECT_EQ(fillRect->sizeDelta, (engine::Vec2{0, 0}));

    auto* txt = go->transform().Find("txt")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(txt->text, "Hi");
    EXPECT_TRUE(txt->bold);
    EXPECT_EQ(txt->alignment, engine::TextAnchor::UpperRight);
    // The template does not mention this field, so the check covers the default: a label does not
    // catch taps meant for the widget under it.
    EXPECT_FALSE(txt->raycastTarget);

    engine::GameObject& list = go->transform().Find("list")->gameObject();
    EXPECT_TRUE(list.GetComponent<engine::ScrollRect>()->horizontal);
    EXPECT_EQ(list.GetComponent<engine::GridLayoutGroup>()->constraintCount, 3);
}

TEST_F(UiComponentsTest, MissingSpriteLogsAndDrawsAPlainRectangle) {
    // Has to exist before Build, since the error is logged while the template is being
    // instantiated.
    engine::LogCapture cap;
    engine::GameObject* go = Build(R"({"name": "Root", "components": [{"type": "Image", "sprite": "UI/nope"}]})");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<engine::Image>()->sprite, nullptr);
    // The message names the object, the sprite as written in the template and the file path
    // derived from it.
    EXPECT_TRUE(cap.Contains(
        LogLevel::Error, "Image on Root: sprite \"UI/nope\" not found (Atlas/UI/nope.png); drawing a plain rectangle"));
    // Exactly one error: the missing sprite is reported once and causes no further failure.
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
}

}  // namespace
