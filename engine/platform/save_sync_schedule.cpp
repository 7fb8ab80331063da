#include "engine/platform/save_sync_schedule.h"

namespace engine {

bool SaveSyncSchedule::Poll(double nowSeconds) {
    if (!dirty_ || running_ > 0) return false;
    if (started_ && nowSeconds - lastStart_ < gap_) return false;
    Start(nowSeconds);
    return true;
}

void SaveSyncSchedule::StartNow(double nowSeconds) { Start(nowSeconds); }

void SaveSyncSchedule::Finished() {
    if (running_ > 0) --running_;
}

void SaveSyncSchedule::Start(double nowSeconds) {
    // The write takes the folder as it is now: what changes after this needs another one.
    dirty_ = false;
    ++running_;
    started_ = true;
    lastStart_ = nowSeconds;
}

}  // namespace engine
