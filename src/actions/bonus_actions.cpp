/*
 * Pays out the collected gifts: offline gold is added only while its offer is open, and the flying
 * bonus needs no such check.
 */
#include "actions/bonus_actions.h"

#include "economy/currency_mgr.h"
#include "framework/send.h"

namespace warden {

Verdict CollectOfflineEarningsAction::Query() const {
    if (!offerOpen_) return Verdict::Refuse(Refusal::NoOffer);
    return Verdict::Allow();
}

bool CollectOfflineEarningsAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    CurrencyMgr::Instance().AddCoin(gold_);
    return true;
}

bool CollectFlyingBonusAction::Execute() const {
    // A boost pays no gold; it only sends the message.
    if (boost_)
        Send::SendMsg(SendType::OpenBoost);
    else
        CurrencyMgr::Instance().AddCoin(gold_);
    return true;
}

}  // namespace warden
