/*
 * Gives refusals their player text and handles the refused end of an Execute. An action passes its
 * failed verdict to Refuse, which looks the text up through reason() only when a tip is wanted.
 */
#include "actions/verdict.h"

#include "economy/room_info.h"
#include "framework/player_notices.h"

namespace warden {

std::string_view RefusalText(Refusal refusal) {
    // The result is a view, so each text must outlive the call; string literals do. A new Refusal
    // needs its own case here, or its text comes out empty.
    switch (refusal) {
        case Refusal::None: return {};
        case Refusal::NotEnoughCash: return RoomInfo::NOT_ENOUGH_CASH;
        case Refusal::RoomLocked: return "Room locked";
        case Refusal::RoomUnlocked: return "Room already open";
        case Refusal::BehindBarrier: return "Open the barrier first";
        case Refusal::NoBarrier: return "No barrier";
        case Refusal::BarrierBought: return "Barrier already bought";
        case Refusal::BarrierNotBought: return "Buy the barrier first";
        case Refusal::BarrierNotReady: return "Barrier not open yet";
        case Refusal::NoAdsLeft: return "Wait";
        case Refusal::NoGuard: return "No guard";
        case Refusal::GuardNotOwned: return "Guard not owned";
        case Refusal::GuardPostedHere: return "Guard already posted here";
        case Refusal::NoGuardPosted: return "Not posted";
        case Refusal::NotEnoughExperience: return "Not enough experience";
        case Refusal::NoUprisingOffered: return "Wait";
        case Refusal::FightRunning: return "Uprising!";
        case Refusal::NoRoomToDefend: return "No room to defend";
        case Refusal::NoRewardDue: return "No reward to collect";
        case Refusal::NoKeys: return "No keys left";
        case Refusal::KeysLeft: return "Keys left";
        case Refusal::ChestsOpened: return "All chests opened";
        case Refusal::NoOffer: return "Offer closed";
    }
    // Reached only by a value outside the named ones, such as a cast integer.
    return {};
}

bool Refuse(const Verdict& verdict) {
    // A price refusal made with true shows its text; RoomLocked, made with the default false,
    // shows nothing.
    if (verdict.tip) PlayerNotices::ShowTip(verdict.reason());
    return false;
}

}  // namespace warden
