// Scroll views: drags and the wheel move the content within its ends, and the viewport
// clips what it hides.
#include "engine/ui/layout.h"

#include "tests/engine/ui/ui_test_support.h"

namespace {

using engine::Vec2;

class ScrollRectTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Canvas* canvas = MakeCanvas("Canvas");
        // A 400x400 viewport in the middle of the canvas with a 400x1000 list anchored at its top.
        engine::GameObject* view = &MakeImage(canvas->gameObject(), "View", {0, 0}, {400, 400})->gameObject();
        engine::GameObject* contentGo = MakeWidget(*view, "Content", {0, 0}, {400, 1000});
        content = contentGo->GetComponent<engine::RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1000};
        scroll = view->AddComponent<engine::ScrollRect>();
        item = MakeButton(*contentGo, "Item", {0, -50}, {400, 100}, &clicks);
        auto* ir = item->gameObject().GetComponent<engine::RectTransform>();
        ir->anchorMin = ir->anchorMax = {0.5f, 1};
    }
    float ContentY() const { return content->anchoredPosition().y; }

    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::Button* item = nullptr;
    int clicks = 0;
    engine::UiInput& in = engine::UiInput::Instance();
};

TEST_F(ScrollRectTest, DragMovesTheContentAndStopsAtItsEnds) {
    const Vec2 start = Px(540, 1110);  // on the item at the top of the list
    in.PointerDown(start);
    in.PointerMove(start + Vec2{0, -100});  // finger up 100 px = 200 canvas units: content rises
    EXPECT_FLOAT_EQ(ContentY(), 200.f);
    EXPECT_NEAR(scroll->normalizedPosition.y, 1.f - 200.f / 600.f, 1e-5f);
    in.PointerMove(start + Vec2{0, -1000});  // far past the bottom end
    EXPECT_FLOAT_EQ(ContentY(), 600.f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition.y, 0.f);
    in.PointerUp(start + Vec2{0, -1000});
    EXPECT_EQ(clicks, 0);  // a drag that starts on the item is not a tap

    scroll->Scroll({0, -5000});  // and back past the top
    EXPECT_FLOAT_EQ(ContentY(), 0.f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition.y, 1.f);
    scroll->Scroll({300, 0});  // not a horizontal view
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.f);

    in.Wheel(start, -1.f);  // wheel down shows what lies below
    EXPECT_FLOAT_EQ(ContentY(), scroll->wheelStep);

    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(ContentY(), 300.f);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(ContentY(), 0.f);
}

TEST_F(ScrollRectTest, ShortContentStaysAtTheTop) {
    content->sizeDelta = {0, 300};
    scroll->Scroll({0, 250});
    EXPECT_FLOAT_EQ(ContentY(), 0.f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition.y, 1.f);
}

TEST_F(ScrollRectTest, ContentScrolledOutOfTheViewportCannotBeTapped) {
    EXPECT_TRUE(in.Tap(*item));
    scroll->Scroll({0, 300});  // the item (top 100 units) is now above the viewport
    EXPECT_FALSE(in.Tap(*item));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
