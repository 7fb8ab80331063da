#pragma once
// The platform side of the rating prompt on desktop: the store page whose address is in
// the environment variable WARDEN_STORE_URL is opened in the browser. Without the variable
// nothing is opened (RateMgr still logs "Show Rate"). Only http and https addresses are
// handed to the platform.
#include <optional>
#include <string>
#include <string_view>

namespace warden {

inline constexpr const char* kStoreUrlVariable = "WARDEN_STORE_URL";

// The address from the environment, or nothing when the variable is unset or empty.
std::optional<std::string> StoreUrlSetting();
// An http or https address without spaces or control characters.
bool IsStoreUrlAcceptable(std::string_view url);
// Opens the store page when one is set and acceptable; logs why not otherwise.
void OpenStoreRatingPage();
// Makes OpenStoreRatingPage the platform prompt of RateMgr.
void InstallStoreRatingPrompt();

}  // namespace warden
