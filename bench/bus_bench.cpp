// The bus is posted every frame per producing room; a post must stay cheap and allocation-free.
#include "framework/send.h"

#include <benchmark/benchmark.h>

namespace {

struct Handler {
    double sum = 0;
    void OnProduct(warden::MsgArgs args) { sum += warden::Arg<double>(args, 0); }
};

void BM_PostToThreeHandlers(benchmark::State& state) {
    Handler a, b, c;
    for (Handler* h : {&a, &b, &c})
        warden::Send::RegisterMsg(warden::SendType::RoomProductTimeChange,
                                  warden::BroadcastCallBack::Bind<&Handler::OnProduct>(h));
    for (auto _ : state) warden::Send::SendMsg(warden::SendType::RoomProductTimeChange, 1.0);
    benchmark::DoNotOptimize(a.sum + b.sum + c.sum);
    warden::SingletonRegistry::DestroyAll();
}
BENCHMARK(BM_PostToThreeHandlers);

}  // namespace
