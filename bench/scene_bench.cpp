// The scene's per-frame walks (Update then LateUpdate) over a tree shaped like the game's:
// about 800 active objects carrying 1,000 components, of which only a few dozen update.
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using engine::GameObject;
using engine::Scene;

class Ticker : public engine::Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class Still : public engine::Component {};

// Rooms of nested parts; every part holds a still component, every fourth a second one, and
// one part in `updaterEvery` updates.
void BuildTree(int objects, int updaterEvery) {
    int made = 0;
    for (int room = 0; made < objects; ++room) {
        GameObject* root = Scene::Current().CreateObject("room" + std::to_string(room));
        root->AddComponent<Still>();
        ++made;
        for (int wing = 0; wing < 8 && made < objects; ++wing) {
            GameObject* w = Scene::Current().CreateObject("wing", &root->transform());
            w->AddComponent<Still>();
            ++made;
            for (int part = 0; part < 12 && made < objects; ++part, ++made) {
                GameObject* p = Scene::Current().CreateObject("part", &w->transform());
                p->AddComponent<Still>();
                if (made % 4 == 0) p->AddComponent<Still>();
                if (made % updaterEvery == 0) p->AddComponent<Ticker>();
            }
        }
    }
}

void BM_SceneUpdateWalks(benchmark::State& state) {
    BuildTree(800, 800 / 25);
    Scene& scene = Scene::Current();
    for (auto _ : state) {
        scene.Update();
        scene.LateUpdate();
    }
    scene.Clear();
}
BENCHMARK(BM_SceneUpdateWalks)->Unit(benchmark::kMicrosecond);

}  // namespace
