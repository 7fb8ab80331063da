/*
 * Checks which save path DefaultSavePath derives from XDG_DATA_HOME and HOME, setting both for
 * each case and restoring them afterwards.
 */
#include "engine/prefs/save_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears an environment variable for one scope, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may invalidate the pointer getenv returned. An
        // unset variable leaves old_ empty, which differs from one set to an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after another scope had changed
    // it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultSavePath, FollowsTheDataHomeThenTheHomeFolder) {
    struct Case {
        const char* xdgDataHome;  // nullptr: unset
        const char* home;
        const char* expected;
    };
    // An empty or relative data home counts as unset. With no usable home either, the path falls
    // back to the working directory.
    const Case cases[] = {
        {"/data", "/home/ann", "/data/warden/save.db"},
        {"/data/", "/home/ann", "/data/warden/save.db"},
        {nullptr, "/home/ann", "/home/ann/.local/share/warden/save.db"},
        {"", "/home/ann", "/home/ann/.local/share/warden/save.db"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/warden/save.db"},
        {nullptr, nullptr, "./warden-save.db"},
        {"", "", "./warden-save.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
                                        << " HOME=" << (c.home ? c.home : "(unset)"));
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(engine::DefaultSavePath(), c.expected);
    }
}

}  // namespace
