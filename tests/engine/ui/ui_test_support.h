#pragma once
// A clean scene with a 540x960 screen and helpers that build widgets in code.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"

namespace ui_test {

class UiFixture : public testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { ResetWorld(); }

    static void ResetWorld() {
        engine::Scene::Current().Clear();
        auto& in = engine::UiInput::Instance();
        in.Reset();
        in.SetScreenSize({540.f, 960.f});
        in.onSceneTap = nullptr;
        in.onSceneDrag = nullptr;
        in.onSceneDragEnd = nullptr;
        in.onSceneWheel = nullptr;
        in.onAnyWheel = nullptr;
    }

    static engine::Canvas* MakeCanvas(const char* name, int order = 0) {
        engine::GameObject* go = engine::Scene::Current().CreateObject(name);
        auto* c = go->AddComponent<engine::Canvas>();
        c->sortingOrder = order;
        return c;
    }

    // A widget with a rect centred at `pos` (anchored at the parent's centre) of `size`.
    static engine::GameObject* MakeWidget(engine::GameObject& parent, const char* name, engine::Vec2 pos,
                                          engine::Vec2 size) {
        engine::GameObject* go = engine::Scene::Current().CreateObject(name, &parent.transform());
        auto* r = go->AddComponent<engine::RectTransform>();
        r->sizeDelta = size;
        r->setAnchoredPosition(pos);
        return go;
    }

    static engine::Image* MakeImage(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size) {
        return MakeWidget(parent, name, pos, size)->AddComponent<engine::Image>();
    }

    // A button with a raycast image; `clicks` counts its taps.
    static engine::Button* MakeButton(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                                      int* clicks = nullptr) {
        engine::Image* img = MakeImage(parent, name, pos, size);
        auto* b = img->gameObject().AddComponent<engine::Button>();
        if (clicks) b->AddListener([clicks] { ++*clicks; });
        return b;
    }

    // Screen pixel of a canvas point on the 540x960 screen (canvas 1080x1920, y up).
    static engine::Vec2 Px(float canvasX, float canvasY) { return {canvasX * 0.5f, 960.f - canvasY * 0.5f}; }
};

}  // namespace ui_test
