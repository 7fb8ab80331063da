#pragma once
// Shared number, time-text, colour and random helpers of the game. Stateless: every
// operation is static.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

#include "framework/singleton.h"

namespace warden {

class ToolMgr : public Singleton<ToolMgr> {
public:
    using UnitRowCount = std::function<int()>;
    // The `Part` of the units row with that key, or nullptr when there is no such row
    // (the lookup reports the missing row itself).
    using UnitPartOf = std::function<const std::string*(int key)>;

    // Where GetUnit reads the suffixes. Empty functions (the default) mean a table with no rows.
    static void SetUnitsSource(UnitRowCount rowCount, UnitPartOf partOf);

    // Abbreviated amount: 1234 -> "1.23" + the first suffix; amounts below the threshold as
    // plain digits ("#0", or "#0.00"/"#0.0" with getFloat).
    static std::string ACNum(double num, bool getFloat, int unitCount);
    // The same abbreviation with no decimals.
    static std::string ACNumToRound(double num, int unitCount);
    // Suffix for an amount divided `Units` times by 1000; empty outside the table.
    static std::string GetUnit(int Units);
    // "mm:ss" countdown text (minutes are not wrapped into hours); "--:--" for 0 unless
    // containZero.
    static std::string GetTimeDesc(float _second, bool containZero);
    // "#RRGGBBAA" (also "#RGB", "#RGBA", "#RRGGBB") to a colour with components 0..1.
    static engine::Color HexToColor(std::string_view hex);
    static double Lerp(double a, double b, double t);
    // A fair coin from the shared generator.
    static bool RangeTrueOrFalse();

    // Weighted pick: the element whose share of the summed weights covers a uniform draw.
    // An empty list or all-zero weights give T{}; one element is returned without drawing.
    // Draws from the shared generator unless given a stream.
    template <typename T>
    static T RandomWithWeight(const std::vector<T>& list, const std::vector<int>& weightList) {
        return RandomWithWeight(list, weightList, engine::Random::Shared());
    }
    template <typename T>
    static T RandomWithWeight(const std::vector<T>& list, const std::vector<int>& weightList,
                              engine::RandomStream& random);
};

template <typename T>
T ToolMgr::RandomWithWeight(const std::vector<T>& list, const std::vector<int>& weightList,
                            engine::RandomStream& random) {
    if (list.empty()) {
        engine::Log::Error("getrandom list is null");
        return T{};
    }
    if (list.size() == 1) return list.front();
    if (list.size() != weightList.size()) {
        engine::Log::Error("list and weight count is unique");
        return list.front();
    }
    std::int64_t sum = 0;
    for (int w : weightList) sum += w;
    // Weights come from tables; a sum past the int range is capped rather than overflowing.
    const int total = sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum);
    const int r = random.Range(0, total);
    std::int64_t running = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        running += weightList[i];
        if (running > r) return list[i];
    }
    return T{};
}

}  // namespace warden
