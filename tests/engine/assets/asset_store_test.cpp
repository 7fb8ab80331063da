// The asset store's own failures: sprites whose PNG header claims an unusable size, and asset
// folders that are not there; and loading a folder ahead of play.
#include "engine/assets/asset_store.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// A PNG signature and IHDR chunk claiming `w` x `h` pixels (no pixel data follows).
void WritePngHeader(const fs::path& file, std::uint32_t w, std::uint32_t h) {
    // An output stream does not create missing folders, so without this the file would silently
    // not be written.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The eight signature bytes, then the chunk length 13 as a big-endian number, then the chunk
    // type. Width and height follow at once, so the finished file is 24 bytes long.
    const unsigned char head[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    for (std::uint32_t v : {w, h}) {
        // PNG numbers are big-endian. Shifting gives that order on any host: 8193, which is
        // 0x2001, is written as 00 00 20 01.
        const unsigned char be[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                     static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(be), 4);
    }
}

// The store is one instance for the whole process, so a test that changes its roots would affect
// the tests after it. The fixture keeps the earlier roots and puts them back, and gives each test
// an empty folder of its own to fill.
class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoots_ = engine::AssetStore::Instance().Roots();
        // The process id keeps test programs that run at the same time out of each other's files.
        // Tests within one process share the name, which works because TearDown removes the folder
        // each time.
        root_ = fs::temp_directory_path() / ("warden-assets-" + std::to_string(::getpid()));
        fs::create_directories(root_);
    }
    void TearDown() override {
        // The store stops pointing at the folder before the folder is deleted.
        engine::AssetStore::Instance().SetRoots(savedRoots_);
        fs::remove_all(root_);
    }
    fs::path root_;
    std::vector<std::string> savedRoots_;
};

// Only the header decides here: the files hold no pixels, yet the first case must still load and
// report its width.
TEST_F(AssetStoreTest, SpritesWhoseHeaderClaimsAnUnusableSizeAreNotLoaded) {
    struct Case {
        const char* name;
        std::uint32_t w, h;
        const char* problem;  // nullptr: loads
    };
    // The limit is tested on both sides, 8192 accepted and 8193 refused, and so is a zero height.
    // The huge case does not fit in a signed int, so its message also shows that the numbers are
    // not wrapped to negative ones on the way.
    const Case cases[] = {
        {"fine", 8192, 16, nullptr},
        {"wide", 8193, 16, "8193 x 16 pixels"},
        {"huge", 0xFFFFFFFFu, 0x7FFFFFFFu, "4294967295 x 2147483647 pixels"},
        {"flat", 64, 0, "64 x 0 pixels"},
    };
    for (const Case& c : cases) WritePngHeader(root_ / "Atlas/T" / (std::string(c.name) + ".png"), c.w, c.h);
    engine::AssetStore::Instance().SetRoots({root_.string()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the error counts below start from zero.
        engine::LogCapture cap;
        const engine::Sprite* sprite = engine::AssetStore::Instance().LoadSprite(std::string("Atlas/T/") + c.name);
        if (c.problem == nullptr) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->width, static_cast<int>(c.w));
            EXPECT_EQ(cap.Count(LogLevel::Error), 0);
            continue;
        }
        EXPECT_EQ(sprite, nullptr);
        const std::string file = (root_ / "Atlas/T" / (std::string(c.name) + ".png")).string();
        // The check can fail with nothing logged at all, so the extra output looks for an entry
        // before reading the first one.
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "sprite " + file + ": its header claims " + c.problem +
                                                      ", outside 1 to 8192 a side; not loaded"))
            << (cap.Entries().empty() ? "" : cap.Entries()[0].text);
        // The miss is kept: asking again says nothing more.
        EXPECT_EQ(engine::AssetStore::Instance().LoadSprite(std::string("Atlas/T/") + c.name), nullptr);
        // Still one error after two calls: the second null came without a second report.
        EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    }
}

TEST_F(AssetStoreTest, MissingAssetFoldersAreNamed) {
    // Neither folder is ever created; only the names are used.
    const std::string gone = (root_ / "gone").string();
    const std::string alsoGone = (root_ / "also-gone").string();
    {
        engine::LogCapture cap;
        engine::AssetStore::Instance().SetRoots({gone, alsoGone});
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "no asset folder found (searched " + gone + " (missing), " + alsoGone +
                                                      " (missing)): tables, templates, sprites and sounds will be missing"));
        EXPECT_EQ(cap.Entries().size(), 1u);
    }
    {
        engine::LogCapture cap;
        // One usable root lowers the report from an error to a warning, but the missing one is
        // still marked, in the order the roots were given.
        engine::AssetStore::Instance().SetRoots({root_.string(), gone});
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, "asset folders: " + root_.string() + ", " + gone + " (missing)"));
        EXPECT_EQ(cap.Entries().size(), 1u);
    }
    engine::LogCapture cap;
    engine::AssetStore::Instance().SetRoots({root_.string()});
    EXPECT_TRUE(cap.Entries().empty());
}

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the text is on disk when the
    // function returns.
    std::ofstream(file, std::ios::binary) << text;
}

// Preloading must not change what a later lookup returns or logs. Two roots hold overlapping
// files, some of them broken, and the same capture stays open throughout to show when each message
// appears.
TEST_F(AssetStoreTest, PreloadParsesAFolderAheadAndLeavesBrokenFilesToTheirFirstUse) {
    const fs::path second = root_ / "second";
    WriteText(root_ / "first/Prefab/Env/plate.json", R"({"name": "plate"})");
    WriteText(root_ / "first/Prefab/broken.json", "{ not json");
    WritePngHeader(root_ / "first/Prefab/bad.png", 0, 0);
    WritePngHeader(root_ / "first/Prefab/icon.png", 32, 16);
    WriteText(root_ / "first/Prefab/notes.txt", "not an asset");
    WriteText(root_ / "first/ui/Win_Other.json", R"({"name": "outside the folder"})");
    // The same paths in a later root: the first root's file wins, even a broken one.
    WriteText(second / "Prefab/Env/plate.json", R"({"name": "second plate"})");
    WriteText(second / "Prefab/broken.json", R"({"name": "second broken"})");
    WriteText(second / "Prefab/extra.json", R"({"name": "extra"})");
    engine::AssetStore& store = engine::AssetStore::Instance();
    store.SetRoots({(root_ / "first").string(), second.string()});

    engine::LogCapture cap;
    // Of the first root, plate and icon count; broken.json and bad.png fail, and notes.txt is no
    // asset. Of the second root only extra counts, since plate and broken are hidden by the first
    // root's files. That makes 3.
    EXPECT_EQ(store.Preload("Prefab"), 3);  // plate, icon and the second root's extra
    // The message is built only when the check fails, and then there is at least one entry to
    // read.
    EXPECT_TRUE(cap.Entries().empty()) << cap.Entries()[0].text;
    EXPECT_EQ(store.Preload("Prefab"), 0);  // all cached already
    // A folder name that climbs out of the roots loads nothing and, as the later check of the log
    // shows, reports nothing.
    EXPECT_EQ(store.Preload("../outside"), 0);

    // Preloaded or not, every lookup answers as it would have without.
    auto plate = store.LoadTemplate("Prefab/Env/plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->at("name"), "plate");
    EXPECT_EQ(store.LoadTemplate("Prefab/extra")->at("name"), "extra");
    const engine::Sprite* icon = store.LoadSprite("Prefab/icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, "icon");
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->file, (root_ / "first/Prefab/icon.png").string());
    EXPECT_TRUE(cap.Entries().empty());
    // The second root holds a valid file at this path, but the lookup must not fall through to it.
    // The errors that Preload kept quiet about appear now, one for each broken file.
    EXPECT_EQ(store.LoadTemplate("Prefab/broken"), nullptr);
    EXPECT_EQ(store.LoadSprite("Prefab/bad"), nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Error), 2);
    EXPECT_TRUE(cap.Contains(LogLevel::Error,
                             "template " + (root_ / "first/Prefab/broken.json").string() + " is not a valid JSON object"));
    // Outside the folder nothing was loaded, but it still loads on first use.
    EXPECT_EQ(store.LoadTemplate("ui/Win_Other")->at("name"), "outside the folder");
}

}  // namespace
