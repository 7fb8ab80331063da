// The clips the build synthesises: every one the game names is there, decodes as 16-bit mono
// PCM, and keeps the mix rules (effects start and end on silence and never peak above the
// music; the loops join without a jump).
#include "screens/sound_director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace warden {
namespace {

// The samples of a 16-bit mono PCM WAV file; empty when it is not one.
std::vector<std::int16_t> ReadPcm16Mono(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    auto u16 = [&](size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                          (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0)
        return {};
    bool pcm16mono = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = u32(at + 4);
        if (at + 8 + size > bytes.size()) return {};
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0)
            pcm16mono = u16(at + 8) == 1 && u16(at + 10) == 1 && u16(at + 22) == 16;
        if (std::memcmp(&bytes[at], "data", 4) == 0 && pcm16mono) {
            std::vector<std::int16_t> samples(size / 2);
            for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(u16(at + 8 + 2 * i));
            return samples;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

int Peak(const std::vector<std::int16_t>& s) {
    int peak = 0;
    for (std::int16_t x : s) peak = std::max(peak, std::abs(static_cast<int>(x)));
    return peak;
}

std::string ClipFile(std::string_view name) {
    return std::string(WARDEN_GEN_ASSET_DIR) + "/Sound/" + std::string(name) + ".wav";
}

TEST(SoundClips, EveryClipIsBuiltAndEffectsStaySilentAtTheirEndsAndUnderTheMusic) {
    EXPECT_GE(sound_clips::kEffects.size(), 15u);
    int musicPeak = 1 << 15;
    for (std::string_view loop : {sound_clips::kMusicCalm, sound_clips::kMusicUprising}) {
        SCOPED_TRACE(std::string(loop));
        const auto s = ReadPcm16Mono(ClipFile(loop));
        ASSERT_GT(s.size(), 22050u * 8);  // several bars
        musicPeak = std::min(musicPeak, Peak(s));
        EXPECT_LE(std::abs(s.front() - s.back()), 600);  // where it wraps around: no jump
    }
    for (std::string_view clip : sound_clips::kEffects) {
        SCOPED_TRACE(std::string(clip));
        const auto s = ReadPcm16Mono(ClipFile(clip));
        ASSERT_FALSE(s.empty());
        EXPECT_LT(s.size(), 22050u * 2);  // short
        EXPECT_EQ(s.front(), 0);
        EXPECT_EQ(s.back(), 0);
        EXPECT_GT(Peak(s), 0);
        EXPECT_LE(Peak(s), musicPeak);
    }
}

}  // namespace
}  // namespace warden
