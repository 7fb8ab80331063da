/*
 * Finds asset files under an ordered list of roots and keeps what it has read. Single lookups go
 * through Resolve, which vets the path and returns the first root's match; templates, sprites and
 * audio answers are then cached in maps keyed by path without extension. Preload fills the
 * template and sprite maps early with the same keys and root order, so later loads find them
 * there. SetRoots comes first and empties the maps, as their contents depend on the roots.
 */
#include "engine/assets/asset_store.h"

#include "engine/core/log.h"

#include <algorithm>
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
    // Whole steps between slashes are compared, so "a/../b" is refused while "a..b/c" passes.
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string_view step = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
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
    // Cached answers, misses included, belong to the old roots. Sprite and audio pointers handed
    // out earlier dangle after this, while templates still held by a caller live on through their
    // shared_ptr.
    ClearCaches();
    // Every lookup below a folder that is not there fails; say so once, with the folders,
    // rather than leave only the failed lookups to explain it.
    std::string searched;
    bool anyFound = false;
    for (const auto& root : roots_) {
        std::error_code ec;
        const bool found = fs::is_directory(root, ec);
        anyFound = anyFound || found;
        if (!searched.empty()) searched += ", ";
        searched += root;
        if (!found) searched += " (missing)";
    }
    // One existing root out of several gives a warning such as "a, b (missing)"; the error is for
    // when none exists. An empty list logs nothing.
    if (!roots_.empty() && !anyFound)
        Log::Error("no asset folder found (searched " + searched + "): tables, templates, sprites and sounds will be missing");
    else if (searched.find(" (missing)") != std::string::npos)
        Log::Warning("asset folders: " + searched);
}

void AssetStore::ClearCaches() {
    templates_.clear();
    sprites_.clear();
    audio_.clear();
}

std::optional<std::string> AssetStore::Resolve(std::string_view path, std::string_view extension) const {
    // An absolute path would replace the root in the path join below, so it must be refused first.
    if (!IsSafeRelative(path)) return std::nullopt;
    std::string rel(path);
    rel += extension;
    for (const auto& root : roots_) {
        fs::path full = fs::path(root) / rel;
        std::error_code ec;
        if (fs::is_regular_file(full, ec)) return full.string();
    }
    return std::nullopt;
}

std::optional<std::string> AssetStore::LoadText(std::string_view path) const {
    auto file = Resolve(path, ".txt");
    if (!file) return std::nullopt;
    // Read from disk on each call, and in binary so that line endings arrive as stored.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<const nlohmann::json> AssetStore::ParseTemplate(const std::string& file) const {
    std::ifstream in(file, std::ios::binary);
    // The flags turn exceptions off and let comments through; bad input comes back as a discarded
    // value.
    auto parsed = nlohmann::json::parse(in, nullptr, false, true);
    if (parsed.is_discarded() || !parsed.is_object()) return nullptr;
    return std::make_shared<const nlohmann::json>(std::move(parsed));
}

std::shared_ptr<const nlohmann::json> AssetStore::LoadTemplate(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    auto file = Resolve(path, ".json");
    if (!file) return nullptr;
    auto shared = ParseTemplate(*file);
    // Failures are not cached, so a broken template is parsed and logged again on each request.
    if (!shared) {
        Log::Error("template " + *file + " is not a valid JSON object");
        return nullptr;
    }
    templates_.emplace(std::string(path), shared);
    return shared;
}

const Sprite* AssetStore::FindAtlasSprite(std::string_view atlasAndName) {
    // Without this an empty name would look for "Atlas/.png" and cache the miss.
    if (atlasAndName.empty()) return nullptr;
    std::string path = "Atlas/";
    path += atlasAndName;
    return LoadSprite(path);
}

std::unique_ptr<Sprite> AssetStore::ReadSprite(std::string_view path, const std::string& file, bool quiet) const {
    auto sprite = std::make_unique<Sprite>();
    sprite->file = file;
    const size_t slash = path.rfind('/');
    sprite->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!ReadPngHeader(file, width, height)) {
        if (!quiet) Log::Error("sprite " + file + " is not a PNG file");
        return nullptr;
    }
    if (width == 0 || height == 0 || width > kMaxSpriteSide || height > kMaxSpriteSide) {
        // Decoding would allocate what the header claims (or fail on a zero size).
        if (!quiet) {
            Log::Error("sprite " + file + ": its header claims " + std::to_string(width) + " x " +
                       std::to_string(height) + " pixels, outside 1 to " + std::to_string(kMaxSpriteSide) +
                       " a side; not loaded");
        }
        return nullptr;
    }
    sprite->width = static_cast<int>(width);
    sprite->height = static_cast<int>(height);
    return sprite;
}

const Sprite* AssetStore::LoadSprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    if (auto file = Resolve(path, ".png")) sprite = ReadSprite(path, *file, false);
    const Sprite* raw = sprite.get();
    // A miss is stored as a null pointer, so a file added later stays unseen until ClearCaches.
    // The map owns the sprite through a unique_ptr, so raw stays valid until then too.
    sprites_.emplace(std::string(path), std::move(sprite));
    return raw;
}

int AssetStore::Preload(std::string_view folder) {
    if (!IsSafeRelative(folder)) return 0;
    int added = 0;
    std::vector<std::string> failed;  // a broken file hides the same path in later roots, as in Resolve
    // Roots in order and cached paths skipped: the first root that has a file wins, as in Resolve.
    for (const auto& root : roots_) {
        const fs::path base = fs::path(root);
        std::error_code ec;
        fs::recursive_directory_iterator it(base / fs::path(folder), ec), end;
        // A root without the folder sets ec, which ends its walk at once and moves on to the next
        // root.
        for (; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const fs::path& file = it->path();
            const std::string ext = file.extension().string();
            if (ext != ".json" && ext != ".png") continue;
            // Made relative to the root, not to folder, and with forward slashes, so the key
            // equals what callers pass: root "assets" and file "assets/Atlas/ui/ok.png" give
            // "Atlas/ui/ok".
            std::string path = file.lexically_relative(base).replace_extension().generic_string();
            const std::string name = file.string();
            // The extension stays in this key so that a broken x.png does not hide x.json.
            const std::string key = path + ext;
            if (std::find(failed.begin(), failed.end(), key) != failed.end()) continue;
            if (ext == ".json") {
                if (templates_.contains(path)) continue;
                if (auto tpl = ParseTemplate(name)) {
                    templates_.emplace(std::move(path), std::move(tpl));
                    ++added;
                    continue;
                }
            } else {
                // A cached miss counts as present as well, so it is not read again.
                if (sprites_.contains(path)) continue;
                if (auto sprite = ReadSprite(path, name, true)) {
                    sprites_.emplace(std::move(path), std::move(sprite));
                    ++added;
                    continue;
                }
            }
            failed.push_back(key);
        }
    }
    return added;
}

std::optional<std::string> AssetStore::ResolveAudio(std::string_view path) const {
    // The roots are all tried for .wav before any is tried for .ogg, so a .wav in the second root
    // beats an .ogg in the first.
    if (auto f = Resolve(path, ".wav")) return f;
    return Resolve(path, ".ogg");
}

const std::string* AssetStore::FindAudio(std::string_view path) {
    auto it = audio_.find(path);
    if (it == audio_.end()) it = audio_.emplace(std::string(path), ResolveAudio(path)).first;
    // Points into the map's entry, valid until the caches are cleared.
    return it->second ? &*it->second : nullptr;
}

std::optional<std::string> AssetStore::ResolveFont(std::string_view path) const { return Resolve(path, ".ttf"); }

bool ReadPngHeader(const std::string& file, std::uint32_t& width, std::uint32_t& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    // The signature, then the IHDR chunk, which every PNG starts with.
    static const unsigned char sig[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int i = 0; i < 16; ++i)
        if (h[i] != sig[i]) return false;
    auto be32 = [&](int o) {
        // Big-endian: bytes 0, 0, 1, 0 give 256. The casts come before the shifts because a byte
        // of 0x80 or more shifted by 24 as an int would run into the sign bit.
        return (static_cast<std::uint32_t>(h[o]) << 24) | (static_cast<std::uint32_t>(h[o + 1]) << 16) |
               (static_cast<std::uint32_t>(h[o + 2]) << 8) | static_cast<std::uint32_t>(h[o + 3]);
    };
    width = be32(16);
    height = be32(20);
    return true;
}

bool ReadPngSize(const std::string& file, int& width, int& height) {
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    if (!ReadPngHeader(file, w, h)) return false;
    // Checked on locals, so width and height keep their old values on failure.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace engine
