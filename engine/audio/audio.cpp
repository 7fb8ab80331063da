/*
 * Plays clips by resolving their path in the AssetStore and passing the file to one shared device,
 * which is a NullAudioDevice until another is set. A source remembers the channel of its main
 * clip, with a negative number meaning none.
 */
#include "engine/audio/audio.h"

#include "engine/assets/asset_store.h"

namespace engine {
namespace {
std::unique_ptr<AudioDevice>& DeviceSlot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}
}  // namespace

AudioDevice& Audio::Device() { return *DeviceSlot(); }
void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    DeviceSlot() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

bool AudioSource::Play(const std::string& clipPath) {
    auto file = AssetStore::Instance().ResolveAudio(clipPath);
    if (!file) return false;
    // Comes after the lookup, so a missing clip leaves the current one playing.
    Stop();
    clip_ = clipPath;
    channel_ = Audio::Device().PlayClip(*file, mute ? 0.f : volume, loop, -1);
    return true;
}

bool AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
    auto file = AssetStore::Instance().ResolveAudio(clipPath);
    if (!file) return false;
    // The channel is not kept, so Stop and SetVolume do not reach this sound.
    Audio::Device().PlayClip(*file, mute ? 0.f : volume * volumeScale, false, -1);
    return true;
}

void AudioSource::Stop() {
    if (channel_ >= 0) Audio::Device().StopChannel(channel_);
    channel_ = -1;
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (channel_ >= 0) Audio::Device().SetChannelVolume(channel_, mute ? 0.f : volume);
}

}  // namespace engine
