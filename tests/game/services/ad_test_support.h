#pragma once
// A game world with a fresh save and an AdManager on a scripted network and a memory sink.
#include "engine/prefs/memory_prefs_store.h"
#include "framework/local_save.h"
#include "game/game_test_fixture.h"
#include "services/ad_manager.h"
#include "services/memory_analytics_sink.h"
#include "services/scripted_ad_network.h"
#include "services/sdk_bundle.h"

#include <memory>
#include <string>

namespace warden::testing {

class AdServicesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LocalSave::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        SDKBundle::SetInterIntervalTime(SDKBundle::kDefaultInterIntervalTime);
        auto scripted = std::make_unique<ScriptedAdNetwork>();
        network = scripted.get();
        auto sink = std::make_unique<MemoryAnalyticsSink>();
        events = sink.get();
        Ads().SetNetwork(std::move(scripted));
        Ads().SetAnalytics(std::move(sink));
    }
    void TearDown() override {
        GameTest::TearDown();
        SDKBundle::SetInterIntervalTime(SDKBundle::kDefaultInterIntervalTime);
        warden::AdManager::Configure({});
        LocalSave::SetStore(nullptr);
    }

    static warden::AdManager& Ads() { return warden::AdManager::Instance(); }
    // A rewarded request that counts its done and failure actions.
    void ShowReward(const std::string& placement) {
        Ads().ShowRewardAD(placement, [this] { ++done; }, [this] { ++failed; });
    }

    ScriptedAdNetwork* network = nullptr;
    MemoryAnalyticsSink* events = nullptr;
    int done = 0;
    int failed = 0;
};

}  // namespace warden::testing
