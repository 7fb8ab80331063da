/*
 * Gives RateMgr a prompt that reads the address anew on each call, checks it and only then hands
 * it to the platform.
 */
#include "services/store_rating_prompt.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/rate_mgr.h"

#include <cstdlib>

namespace warden {

std::optional<std::string> StoreUrlSetting() {
    const char* value = std::getenv(kStoreUrlVariable);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

bool IsStoreUrlAcceptable(std::string_view url) {
    const bool scheme = url.starts_with("https://") || url.starts_with("http://");
    if (!scheme) return false;
    const std::string_view rest = url.substr(url.find("//") + 2);
    if (rest.empty()) return false;
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
    // as control characters.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    return true;
}

void OpenStoreRatingPage() {
    const std::optional<std::string> url = StoreUrlSetting();
    if (!url) return;
    if (!IsStoreUrlAcceptable(*url)) {
        engine::Log::Warning(std::string(kStoreUrlVariable) + " is not an http or https address; the store page is not opened");
        return;
    }
    if (!engine::Application::openUrl) {
        engine::Log::Info("no browser on this platform; the store page is not opened");
        return;
    }
    if (!engine::Application::openUrl(*url)) engine::Log::Warning("the store page could not be opened: " + *url);
}

void InstallStoreRatingPrompt() { RateMgr::Instance().platformPrompt = OpenStoreRatingPage; }

}  // namespace warden
