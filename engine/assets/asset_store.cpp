/*
 * Turns asset paths into files below the roots and reads them. Each lookup goes through Resolve,
 * which checks the path and tries the roots in order. Templates and sprites are then kept in maps
 * under the path as given, while text is read afresh on each call.
 */
#include "engine/assets/asset_store.h"

#include "engine/core/log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

namespace {
// Asset paths are relative and stay inside their root.
bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string_view step = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        // Whole steps are compared, so "a/../b" is refused while "a..b" passes.
        if (step == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}
}  // namespace

AssetStore& AssetStore::Instance() {
    static AssetStore store;
    return store;
}

void AssetStore::SetRoots(std::vector<std::string> roots) {
    roots_ = std::move(roots);
    ClearCaches();
}

// Pointers handed out by LoadSprite dangle after this; templates live on for as long as a caller
// holds them.
void AssetStore::ClearCaches() {
    templates_.clear();
    sprites_.clear();
}

std::optional<std::string> AssetStore::Resolve(std::string_view path, std::string_view extension) const {
    if (!IsSafeRelative(path)) return std::nullopt;
    std::string rel(path);
    // Appended, not replaced, so a dot in the name survives: "v1.2" becomes "v1.2.png".
    rel += extension;
    for (const auto& root : roots_) {
        fs::path full = fs::path(root) / rel;
        // With an error code, a root that cannot be read counts as a miss instead of throwing.
        std::error_code ec;
        if (fs::is_regular_file(full, ec)) return full.string();
    }
    return std::nullopt;
}

std::optional<std::string> AssetStore::LoadText(std::string_view path) const {
    auto file = Resolve(path, ".txt");
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<const nlohmann::json> AssetStore::LoadTemplate(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    auto file = Resolve(path, ".json");
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    // The last two arguments turn exceptions off, giving a discarded value on bad input, and allow
    // comments in the file.
    auto parsed = nlohmann::json::parse(in, nullptr, false, true);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("template " + *file + " is not a valid JSON object");
        // Failures are not cached, so the next call reads the file again.
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(parsed));
    templates_.emplace(std::string(path), shared);
    return shared;
}

const Sprite* AssetStore::LoadSprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    if (auto file = Resolve(path, ".png")) {
        sprite = std::make_unique<Sprite>();
        sprite->file = *file;
        const size_t slash = path.rfind('/');
        sprite->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
        if (!ReadPngSize(*file, sprite->width, sprite->height)) {
            Log::Error("sprite " + *file + " is not a PNG file");
            sprite.reset();
        }
    }
    const Sprite* raw = sprite.get();
    // A null entry records a miss, so a file added later stays unseen until ClearCaches. The
    // sprite itself does not move when the map grows, which keeps raw valid.
    sprites_.emplace(std::string(path), std::move(sprite));
    return raw;
}

std::optional<std::string> AssetStore::ResolveAudio(std::string_view path) const {
    // A .wav in any root wins over an .ogg, even one in an earlier root.
    if (auto f = Resolve(path, ".wav")) return f;
    return Resolve(path, ".ogg");
}

std::optional<std::string> AssetStore::ResolveFont(std::string_view path) const { return Resolve(path, ".ttf"); }

bool ReadPngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    // Covers the 8-byte signature, the length and type of the first chunk, then width and height
    // at offsets 16 and 20.
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return false;
    // Most significant byte first: 00 00 01 00 gives 256. A set top bit turns negative and fails
    // the final check.
    auto be32 = [&](int o) {
        return static_cast<int>((static_cast<unsigned>(h[o]) << 24) | (static_cast<unsigned>(h[o + 1]) << 16) |
                                (static_cast<unsigned>(h[o + 2]) << 8) | static_cast<unsigned>(h[o + 3]));
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

}  // namespace engine
