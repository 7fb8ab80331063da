#pragma once
// A small fixture for game unit tests that need scene objects, templates, tweens or routines
// without booting the whole game: the component types are registered, the asset roots are
// the test data first and the shipped assets second, and every test starts from an empty
// scene with no managers, tweens, routines or cached sprites, at time zero.
#include <gtest/gtest.h>

#include "boot/game_boot.h"
#include "engine/assets/asset_store.h"
#include "engine/core/clock.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "framework/singleton.h"
#include "framework/util.h"

namespace warden::testing {

// Everything a test may leave behind, gone: the running world's half of the game's teardown.
inline void ResetGameWorld() { GameBoot::ClearWorld(); }

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameWorld();
        GameBoot::RegisterComponents();
        engine::AssetStore::Instance().SetRoots({WARDEN_TEST_DATA_DIR, WARDEN_ASSET_DIR});
    }
    void TearDown() override { ResetGameWorld(); }

    // Runs whole frames of `dt` real seconds until `seconds` have passed.
    static void Advance(float seconds, float dt = 0.05f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) engine::FrameLoop::RunFrame(dt);
    }
};

}  // namespace warden::testing
