/*
 * Routes sound requests to one shared device. AudioSource turns an asset path into a file through
 * AssetStore, plays it on Audio::Device() and, for its main clip, keeps the channel number that
 * Stop and SetVolume then use. RecordingAudioDevice logs calls and models channels instead of
 * making sound, and its queries read those two lists.
 */
#include "engine/audio/audio.h"

#include "engine/assets/asset_store.h"

#include <algorithm>

namespace engine {
namespace {
std::unique_ptr<AudioDevice>& DeviceSlot() {
    // Starts with the silent device, so Device() has something to dereference before SetDevice is
    // called.
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}
}  // namespace

AudioDevice& Audio::Device() { return *DeviceSlot(); }
void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    // Channel numbers held by sources belong to the replaced device, so sources should be stopped
    // before a swap.
    DeviceSlot() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

// ---- recording device ---------------------------------------------------------------------

std::string RecordingAudioDevice::ClipName(const std::string& file) {
    // The folder is cut first, so a dot in a folder name is not taken for the extension.
    const size_t slash = file.find_last_of("/\\");
    std::string stem = slash == std::string::npos ? file : file.substr(slash + 1);
    if (const size_t dot = stem.rfind('.'); dot != std::string::npos) stem.resize(dot);
    return stem;
}

bool RecordingAudioDevice::Preload(const std::string& file) {
    calls_.push_back({Op::Preload, ClipName(file)});
    return true;
}

int RecordingAudioDevice::PlayClip(const std::string& file, float volume, bool loop, int channel) {
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        // Reuse an ended channel, as a mixer would.
        auto free = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.playing; });
        // With no free channel this equals the old size, the index that emplace_back fills next.
        channel = static_cast<int>(free - channels_.begin());
        if (free == channels_.end()) channels_.emplace_back();
    }
    channels_[channel] = {ClipName(file), volume, loop, loop, ++plays_};
    calls_.push_back({Op::Play, ClipName(file), volume, loop, channel});
    return channel;
}

void RecordingAudioDevice::StopChannel(int channel) {
    if (channel >= 0 && channel < static_cast<int>(channels_.size())) channels_[channel].playing = false;
    calls_.push_back({Op::Stop, {}, 0.f, false, channel});
}

void RecordingAudioDevice::SetChannelVolume(int channel, float volume) {
    if (channel >= 0 && channel < static_cast<int>(channels_.size())) channels_[channel].volume = volume;
    calls_.push_back({Op::Volume, {}, volume, false, channel});
}

int RecordingAudioDevice::Plays(std::string_view clip) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.op == Op::Play && !c.loop && c.clip == clip;
    }));
}

std::vector<std::string> RecordingAudioDevice::OneShots() const {
    std::vector<std::string> out;
    for (const Call& c : calls_)
        if (c.op == Op::Play && !c.loop) out.push_back(c.clip);
    return out;
}

const RecordingAudioDevice::Channel* RecordingAudioDevice::Loop() const {
    // The start order decides, not the position: a newer loop may have reused channel 0 while an
    // older one still plays on channel 1.
    const Channel* latest = nullptr;
    for (const Channel& c : channels_)
        if (c.playing && c.loop && (!latest || c.started > latest->started)) latest = &c;
    return latest;
}

std::string RecordingAudioDevice::LoopPlaying() const {
    const Channel* loop = Loop();
    return loop ? loop->clip : std::string();
}

float RecordingAudioDevice::LoopVolume() const {
    const Channel* loop = Loop();
    return loop ? loop->volume : 0.f;
}

// ---- audio source -------------------------------------------------------------------------

bool AudioSource::Play(const std::string& clipPath) {
    const std::string* file = AssetStore::Instance().FindAudio(clipPath);
    // Returning before Stop leaves the current clip playing when the new one is missing.
    if (!file) return false;
    Stop();
    clip_ = clipPath;
    // The result tells that the clip was found; the device may still answer -1, which leaves
    // playing() false.
    channel_ = Audio::Device().PlayClip(*file, mute ? 0.f : volume, loop, -1);
    return true;
}

bool AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
    const std::string* file = AssetStore::Instance().FindAudio(clipPath);
    if (!file) return false;
    PlayOneShotFile(*file, volumeScale);
    return true;
}

void AudioSource::PlayOneShotFile(const std::string& file, float volumeScale) {
    // The channel is not kept, so Stop and SetVolume do not reach a one-shot. A volume of 0.5 with
    // a scale of 0.5 plays at 0.25.
    Audio::Device().PlayClip(file, mute ? 0.f : volume * volumeScale, false, -1);
}

void AudioSource::Stop() {
    // The check matters: SDL_mixer takes channel -1 to mean all channels.
    if (channel_ >= 0) Audio::Device().StopChannel(channel_);
    channel_ = -1;
}

void AudioSource::SetVolume(float v) {
    // Stored even while muted; after mute changes, calling this applies it to the playing channel.
    volume = v;
    if (channel_ >= 0) Audio::Device().SetChannelVolume(channel_, mute ? 0.f : volume);
}

}  // namespace engine
