/*
 * Drives the rating prompt through RateMgr::ShowRate with the platform's URL opener swapped for a
 * recorder. SetUp saves the environment variable and the opener, replaces both and then installs
 * the prompt; TearDown puts them back. The tests set the address after the install, so it has to
 * be read when the prompt is shown. The recorded URLs and the captured log lines together show
 * what the player's request led to.
 */
#include "services/store_rating_prompt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/rate_mgr.h"
#include "game/game_test_fixture.h"

namespace warden::testing {
namespace {

class StoreRatingPrompt : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Stays empty when the variable was not set, so that TearDown can tell unset from set to
        // an empty string.
        if (const char* v = std::getenv(kStoreUrlVariable)) saved_ = v;
        ::unsetenv(kStoreUrlVariable);
        savedOpenUrl_ = engine::Application::openUrl;
        // The opener is static and the lambda holds this fixture's pointer, so it must be replaced
        // again before the fixture dies.
        engine::Application::openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return openSucceeds;
        };
        InstallStoreRatingPrompt();
    }
    void TearDown() override {
        engine::Application::openUrl = savedOpenUrl_;
        if (saved_)
            ::setenv(kStoreUrlVariable, saved_->c_str(), 1);
        else
            ::unsetenv(kStoreUrlVariable);
        GameTest::TearDown();
    }
    static void SetUrl(const std::string& url) { ::setenv(kStoreUrlVariable, url.c_str(), 1); }

    std::vector<std::string> opened;
    bool openSucceeds = true;

private:
    std::optional<std::string> saved_;
    std::function<bool(const std::string&)> savedOpenUrl_;
};

TEST_F(StoreRatingPrompt, OpensTheStorePageFromTheEnvironmentBeforeTheLogLine) {
    SetUrl("https://store.example/warden?review=1");
    engine::LogCapture cap;
    RateMgr::Instance().ShowRate();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/warden?review=1"}));
    ASSERT_FALSE(cap.Entries().empty());
    EXPECT_EQ(cap.Entries().back().text, "Show Rate");
}

TEST_F(StoreRatingPrompt, WithoutAnAddressOnlyTheLogLine) {
    engine::LogCapture cap;
    RateMgr::Instance().ShowRate();
    // The first call ran with the variable unset, this one with it empty; both count as no address
    // and give no warning.
    SetUrl("");
    RateMgr::Instance().ShowRate();
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(cap.Entries().size(), 2u);
    EXPECT_EQ(cap.Count(engine::LogLevel::Info), 2);
}

TEST_F(StoreRatingPrompt, OnlyPlainWebAddressesAreHandedToThePlatform) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "https://a b",
                            "http://store.example/\n-x", "ftp://store.example"}) {
        SetUrl(url);
        // A fresh capture for each address keeps an earlier warning from satisfying this check.
        engine::LogCapture cap;
        RateMgr::Instance().ShowRate();
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning,
                                 "WARDEN_STORE_URL is not an http or https address; the store page is not opened"))
            << url;
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "Show Rate")) << url;
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(IsStoreUrlAcceptable("http://store.example"));
}

TEST_F(StoreRatingPrompt, APlatformThatCannotOpenItIsReported) {
    SetUrl("https://store.example/warden");
    openSucceeds = false;
    engine::LogCapture cap;
    RateMgr::Instance().ShowRate();
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "the store page could not be opened: https://store.example/warden"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "Show Rate"));
}

}  // namespace
}  // namespace warden::testing
