/*
 * Plays music on one channel and effects on a ring of eight, each an AudioSource added to this
 * component's node. OnCreate builds the channels with the stored mute and volume, so it has to run
 * before the other methods touch them. Both ways of starting an effect go through LoadNextChannel,
 * which takes the channels in order whether or not the next one is still busy. The setters change
 * the live channels and then the store, so the next start finds the same settings.
 */
#include "game/framework/sound/SoundManager.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/platform/Platform.h"
#include "game/framework/resources/ResMgr.h"

namespace game {

namespace {

constexpr std::string_view kMusicMuted = "music_muted";
constexpr std::string_view kSoundMuted = "sound_muted";
constexpr std::string_view kMusicVolume = "music_volume";
constexpr std::string_view kSoundVolume = "sound_volume";

KeyValueStore& Preferences() {
    return *Platform::Current().preferences;
}

// NaN fails both comparisons and so counts as outside the range.
bool IsVolume(float value) {
    return value >= 0 && value <= 1;
}

// A missing or unreadable entry leaves the initial 1 in place, and a number outside 0 to 1 also
// becomes 1: "1.5" reads as full volume, "0.3" as 0.3.
float StoredVolume(std::string_view key) {
    const std::string text = Preferences().Read(key).value_or("");
    float volume = 1;
    std::from_chars(text.data(), text.data() + text.size(), volume);
    return IsVolume(volume) ? volume : 1;
}

bool IsChannel(int soundid) {
    return soundid >= 0 && soundid < SoundManager::MAX_SOUNDS;
}

void Silence(AudioSource& channel) {
    channel.Stop();
    channel.clip = nullptr;
}

}  // namespace

void SoundManager::OnCreate() {
    ComponentSingleton::OnCreate();
    music = AddChannel(kMusicMuted, kMusicVolume);
    for (Ref<AudioSource>& channel : sounds) channel = AddChannel(kSoundMuted, kSoundVolume);
}

AudioSource& SoundManager::AddChannel(std::string_view mutedKey, std::string_view volumeKey) {
    auto& channel = GetNode().Add<AudioSource>();
    channel.mute = Preferences().Read(mutedKey) == "1";
    channel.volume = StoredVolume(volumeKey);
    return channel;
}

int SoundManager::PlaySound(std::string_view url, bool loop) {
    const auto earlier = soundDic.find(url);
    if (earlier != soundDic.end() && sounds[earlier->second]->IsPlaying()) {
        sounds[earlier->second]->Stop();
    } else {
        // Recorded before LoadNextChannel runs, since that call moves now_soundid on and the entry
        // would name the wrong channel.
        soundDic[std::string(url)] = now_soundid;
    }
    const int id = LoadNextChannel(url, loop);
    sounds[id]->Play();
    return id;
}

int SoundManager::PlayOneShot(std::string_view url, bool loop) {
    const int id = LoadNextChannel(url, loop);
    sounds[id]->PlayOneShot(sounds[id]->clip);
    return id;
}

int SoundManager::LoadNextChannel(std::string_view url, bool loop) {
    // Hands out the current index and steps on, wrapping from 7 to 0, so a ninth start takes over
    // the channel of the first.
    const int id = std::exchange(now_soundid, (now_soundid + 1) % MAX_SOUNDS);
    sounds[id]->clip = ResMgr::GetAssetCache<AudioClip>(url);
    sounds[id]->loop = loop;
    return id;
}

void SoundManager::StopSound(int soundid) {
    if (IsChannel(soundid)) Silence(*sounds[soundid]);
}

void SoundManager::StopLoopSound(int soundid) {
    if (IsChannel(soundid)) sounds[soundid]->loop = false;
}

void SoundManager::StopAllSounds() {
    for (const Ref<AudioSource>& channel : sounds) Silence(*channel);
}

void SoundManager::PlayMusic(std::string_view url, bool loop) {
    music->clip = ResMgr::GetAssetCache<AudioClip>(url);
    music->loop = loop;
    music->Play();
}

void SoundManager::StopMusic() {
    Silence(*music);
}

void SoundManager::SetMusicMute(bool mute) {
    if (mute == MusicMuted()) return;
    music->mute = mute;
    Preferences().Write(kMusicMuted, mute ? "1" : "0");
}

void SoundManager::SetSoundMute(bool mute) {
    // Channel 0 speaks for all eight here, which holds because AddChannel and the setters give
    // them the same value.
    if (mute == SoundMuted()) return;
    for (const Ref<AudioSource>& channel : sounds) channel->mute = mute;
    Preferences().Write(kSoundMuted, mute ? "1" : "0");
}

void SoundManager::SetMusicVolume(float value) {
    if (!IsVolume(value)) return;
    music->volume = value;
    Preferences().Write(kMusicVolume, fmt::to_string(value));
}

void SoundManager::SetSoundVolume(float value) {
    if (!IsVolume(value)) return;
    for (const Ref<AudioSource>& channel : sounds) channel->volume = value;
    Preferences().Write(kSoundVolume, fmt::to_string(value));
}

}  // namespace game
