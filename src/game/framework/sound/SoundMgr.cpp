/*
 * Puts the player's sound and music switches in front of SoundManager. The switch is read at each
 * start, so turning it off does not by itself end what already plays; stops are passed on
 * unchecked, which lets a sound be ended after its switch went off.
 */
#include "game/framework/sound/SoundMgr.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/sound/SoundManager.h"

namespace game::SoundMgr {

namespace {

/// Before the save has been loaded the player's wish is unknown, so all stays quiet.
bool IsOn(bool PlayerData::*setting) {
    const Saved<PlayerData>& player = GameDataMgr::Instance().playerData;
    return player && (*player).*setting;
}

}  // namespace

int PlaySound(std::string_view url, bool loop) {
    return IsOn(&PlayerData::isSound) ? SoundManager::Instance().PlaySound(url, loop) : kNoChannel;
}

int PlayOneShot(std::string_view url, bool loop) {
    return IsOn(&PlayerData::isSound) ? SoundManager::Instance().PlayOneShot(url, loop) : kNoChannel;
}

void StopSound(int soundid) {
    SoundManager::Instance().StopSound(soundid);
}

void StopLoopSound(int soundid) {
    SoundManager::Instance().StopLoopSound(soundid);
}

void PlayMusic(std::string_view url, bool loop) {
    if (IsOn(&PlayerData::isMusic)) SoundManager::Instance().PlayMusic(url, loop);
}

void ResumeMusic() {
    // Goes through the checked PlayMusic above, so it starts nothing while music is off, and it
    // loops by default.
    PlayMusic(Sound::Music01);
}

void StopMuisc() {
    SoundManager::Instance().StopMusic();
}

}  // namespace game::SoundMgr
