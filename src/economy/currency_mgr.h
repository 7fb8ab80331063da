#pragma once
// The gold and diamond balances: stored on every change; every gold write posts GoldChange.
#include "framework/singleton.h"

#include <cstdint>
#include <string>

namespace warden {

enum class CurrencyType : std::int32_t { Cash = 0, Diamond = 1 };

class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    static constexpr const char* GOLD = "Gold";
    static constexpr const char* DIAMOND_KEY = "Diamond";

    void Init();
    void InitMsg() {}
    void ClearMsg() {}
    void Clear() {}

    double Gold() const { return m_gold; }
    // Negative values store 0; the balance is rounded half to even; the stored text is the
    // unrounded value in format "0"; a value beyond the finite range stays at the largest
    // finite value. Posts GoldChange (change, new balance).
    void SetGold(double value);
    double Diamond() const { return m_diamond; }
    void SetDiamond(double value);

    void AddCoin(double value) { SetGold(m_gold + value); }
    void MinusCoin(double value) { SetGold(m_gold - value); }
    void AddDiamond(double value) { SetDiamond(m_diamond + value); }
    void MinusDiamond(double value) { SetDiamond(m_diamond - value); }

private:
    double m_gold = 0.0;
    std::string goldText_;  // the stored text of the balance, reused by every payout
    double m_diamond = 0.0;
};

}  // namespace warden
