#pragma once
// A small prison for economy tests: room records made by the test, the managers of the
// economy initialised in start-up order on a memory store, a wall clock the test moves,
// a scripted advertisement network, and a recorder of bus messages.
#include "../game_test_fixture.h"

#include "economy/battle_mgr.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/core/clock.h"
#include "engine/platform/frame_loop.h"
#include "engine/prefs/memory_prefs_store.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "scene/world_mgr.h"
#include "screens/screen_components.h"
#include "services/ad_manager.h"
#include "services/memory_analytics_sink.h"
#include "services/scripted_ad_network.h"
#include "services/sdk_bundle.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace warden::testing {

// Every post of the chosen ids, arguments copied (texts kept alive by the recorder).
class MsgRecorder {
public:
    explicit MsgRecorder(std::initializer_list<SendType> ids) {
        for (SendType id : ids) {
            auto listener = std::make_unique<Listener>();
            listener->id = id;
            Send::RegisterMsg(id, BroadcastCallBack::Bind<&Listener::On>(listener.get()));
            listeners_[id] = std::move(listener);
        }
    }
    ~MsgRecorder() {
        for (auto& [id, l] : listeners_) Send::UnregisterMsg(id, BroadcastCallBack::Bind<&Listener::On>(l.get()));
    }
    MsgRecorder(const MsgRecorder&) = delete;
    MsgRecorder& operator=(const MsgRecorder&) = delete;

    const std::vector<std::vector<MsgArg>>& Posts(SendType id) const { return listeners_.at(id)->posts; }
    int Count(SendType id) const { return static_cast<int>(Posts(id).size()); }
    // The ids in the order they were posted.
    const std::vector<SendType>& Order() const { return order_; }
    template <typename T>
    T Last(SendType id, size_t index) const {
        const auto& p = Posts(id).back();
        return Arg<T>(MsgArgs(p.data(), p.size()), index);
    }
    void Clear() {
        order_.clear();
        for (auto& [id, l] : listeners_) l->posts.clear();
    }
    // Also records the order of the posts.
    MsgRecorder& WithOrder() {
        for (auto& [id, l] : listeners_) l->order = &order_;
        return *this;
    }

private:
    struct Listener {
        SendType id{};
        std::vector<std::vector<MsgArg>> posts;
        std::deque<std::string> texts;
        std::vector<SendType>* order = nullptr;
        void On(MsgArgs args) {
            std::vector<MsgArg> copy(args.begin(), args.end());
            for (MsgArg& a : copy)
                if (auto* v = std::get_if<std::string_view>(&a)) a = std::string_view(texts.emplace_back(*v));
            posts.push_back(std::move(copy));
            if (order) order->push_back(id);
        }
    };
    std::map<SendType, std::unique_ptr<Listener>> listeners_;
    std::vector<SendType> order_;
};

// The fields of a room's row in the generator table that tests set (AddRoom adds the row).
struct TestRoomRow {
    int generatorID = 1001;
    int index = 1;
    int world = 1;
    double baseCost = 10.0;
    double baseIncome = 1.0;
    float multFactor = 1.07f;
    float baseCostInc = 0.01f;
    int workingTime = 1;
    int timeUnlock = 0;
};

class EconomyTest : public GameTest {
protected:
    // A whole second, so that stored date-time texts (whole seconds) read back exactly.
    static constexpr engine::UtcMicros kStart = 1'800'000'000LL * 1'000'000;

    void SetUp() override {
        GameTest::SetUp();
        RegisterScreenComponents();
        engine::AssetStore::Instance().SetRoots({WARDEN_TEST_DATA_DIR, WARDEN_ASSET_DIR, WARDEN_GEN_ASSET_DIR});
        LocalSave::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        wall.Set(kStart);
        engine::Clock::SetWall(&wall);
        ClearAllRefTables();
        SDKBundle::SetInterIntervalTime(0.f);
    }
    void TearDown() override {
        GameTest::TearDown();
        ClearAllRefTables();
        engine::Clock::SetWall(nullptr);
        LocalSave::SetStore(nullptr);
        SDKBundle::SetInterIntervalTime(SDKBundle::kDefaultInterIntervalTime);
    }

    static const RefGenerator& AddRoom(const TestRoomRow& s) {
        auto ref = std::make_unique<RefGenerator>();
        ref->GeneratorID = s.generatorID;
        ref->Index = s.index;
        ref->WorldID = s.world;
        ref->BaseCost = s.baseCost;
        ref->BaseIncome = s.baseIncome;
        ref->MultFactor = s.multFactor;
        ref->BaseCostInc = s.baseCostInc;
        ref->WorkingTime = s.workingTime;
        ref->TimeUnlock = s.timeUnlock;
        ref->NameIndex = s.world == 1 ? s.index : s.index - 10 * s.world + 1;  // worlds start at Index 20, 30...
        ref->UpgradeValue = s.world;
        ref->Name = "Room" + std::to_string(s.index);
        const RefGenerator& out = *ref;
        RefGenerator::cacheMap[s.generatorID] = std::move(ref);
        return out;
    }

    // World 1: rooms 1 to 5 (room 3 behind a 7200 s barrier, room 5 behind a long one);
    // world 2: rooms 20 and 21. Every room earns 1 gold per second at level 1.
    static void AddDefaultPrison() {
        AddRoom({.generatorID = 1001, .index = 1});
        AddRoom({.generatorID = 1002, .index = 2, .workingTime = 2});
        AddRoom({.generatorID = 1003, .index = 3, .timeUnlock = 7200});
        AddRoom({.generatorID = 1004, .index = 4});
        AddRoom({.generatorID = 1005, .index = 5, .timeUnlock = 100000});
        AddRoom({.generatorID = 1011, .index = 20, .world = 2, .workingTime = 2});
        AddRoom({.generatorID = 1012, .index = 21, .world = 2});
    }

    // The economy's managers in start-up order, with a scripted network and sink.
    void StartEconomy() {
        WorldMgr::Instance().Init();
        BattleMgr::Instance().Init();
        CurrencyMgr::Instance().Init();
        OfflineMgr::Instance().Init();
        RoomMgr::Instance().Init();
        TeachMgr::Instance().Init();
        BoostMgr::Instance().Init();
        auto network = std::make_unique<ScriptedAdNetwork>();
        ads = network.get();
        AdManager::Instance().SetNetwork(std::move(network));
        auto sink = std::make_unique<MemoryAnalyticsSink>();
        analytics = sink.get();
        AdManager::Instance().SetAnalytics(std::move(sink));
    }
    // Everything but the store, the tables and the clock goes; the economy starts again.
    void Restart() {
        ResetGameWorld();
        StartEconomy();
    }

    // One frame: the engine's frame, then the economy's per-frame steps in frame order.
    void Frame(float dt) {
        wall.AdvanceSeconds(dt);
        engine::FrameLoop::RunFrame(dt);
        BoostMgr::Instance().Update();
        RoomMgr::Instance().Update();
    }
    void Run(float seconds, float dt = 0.25f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Frame(dt);
    }

    static RoomInfo* Room(int index) {
        for (auto& [world, list] : RoomMgr::Instance().RoomInfoDic())
            for (RoomInfo* room : list)
                if (room->roomData->roomIndex == index) return room;
        return nullptr;
    }
    static CurrencyMgr& Gold() { return CurrencyMgr::Instance(); }

    engine::ManualWallClock wall;
    ScriptedAdNetwork* ads = nullptr;
    MemoryAnalyticsSink* analytics = nullptr;
};

}  // namespace warden::testing
