// Template files: any bytes are read as a template (JSON with comments allowed, as the
// asset store reads them) and built into an object tree with every component type of the
// game registered. Nested templates name the shipped ones.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "boot/game_boot.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    warden::GameBoot::RegisterComponents();
    engine::AssetStore::Instance().SetRoots(warden::GameBoot::DefaultAssetRoots());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = nlohmann::json::parse(data, data + size, nullptr, false, true);
    if (!parsed.is_discarded() && parsed.is_object()) {
        auto tpl = std::make_shared<const nlohmann::json>(std::move(parsed));
        std::unique_ptr<engine::GameObject> built = engine::Prefab::Build(tpl, "fuzz");
        if (!built) __builtin_trap();
    }
    // Nothing of this input reaches the next one.
    engine::Scene::Current().Clear();
    engine::AssetStore::Instance().ClearCaches();
    engine::Log::ResetCounters();
    return 0;
}
