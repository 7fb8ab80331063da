#pragma once
// The packaged-resource store: text assets, templates, sprites, audio clips and fonts,
// looked up by paths without extension below one or more asset roots (the first root
// that has the file wins). A missing asset returns nothing; the caller logs its own line.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite {
    std::string name;  // bare sprite name
    std::string file;  // absolute file path of the PNG
    int width = 0;     // native size in pixels
    int height = 0;
};

class AssetStore {
public:
    static AssetStore& Instance();

    void SetRoots(std::vector<std::string> roots);
    const std::vector<std::string>& Roots() const { return roots_; }

    // Absolute file of `path` + `extension` in the first root that has it.
    std::optional<std::string> Resolve(std::string_view path, std::string_view extension) const;

    std::optional<std::string> LoadText(std::string_view path) const;          // .txt
    // Parsed template (.json), cached for the run. A file that does not parse logs an error
    // and yields nothing.
    std::shared_ptr<const nlohmann::json> LoadTemplate(std::string_view path);
    // Sprite (.png) with its native size, cached (misses too).
    const Sprite* LoadSprite(std::string_view path);
    // The sprite "atlas/name" (file Atlas/<atlas>/<name>.png), or nullptr when missing.
    const Sprite* FindAtlasSprite(std::string_view atlasAndName);
    std::optional<std::string> ResolveAudio(std::string_view path) const;      // .wav or .ogg
    // ResolveAudio's answer, cached (misses too): what players ask on every play.
    const std::string* FindAudio(std::string_view path);
    std::optional<std::string> ResolveFont(std::string_view path) const;       // .ttf

    // Parses every template (.json) and reads every sprite (.png) below `folder` in each
    // root ahead of play, so that a room or window shown for the first time parses nothing.
    // A file that fails is skipped quietly and left for its first real use to report.
    // Returns how many assets were added to the caches.
    int Preload(std::string_view folder);

    void ClearCaches();

private:
    std::shared_ptr<const nlohmann::json> ParseTemplate(const std::string& file) const;
    std::unique_ptr<Sprite> ReadSprite(std::string_view path, const std::string& file, bool quiet) const;

    std::vector<std::string> roots_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> templates_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::optional<std::string>, std::less<>> audio_;
};

// Sprites larger than this on a side are not loaded (a damaged or hostile header would
// otherwise make the decoder allocate gigabytes).
inline constexpr std::uint32_t kMaxSpriteSide = 8192;

// Reads the width and height from a PNG file header as written; false if it is not a PNG.
bool ReadPngHeader(const std::string& file, std::uint32_t& width, std::uint32_t& height);
// The same as ints; false too for a zero size or one beyond the int range.
bool ReadPngSize(const std::string& file, int& width, int& height);

}  // namespace engine
