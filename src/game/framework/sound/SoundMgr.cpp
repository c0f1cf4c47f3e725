#include "game/framework/sound/SoundMgr.h"

#include "game/framework/sound/SoundManager.h"

namespace game::SoundMgr {

// TODO(data): honour PlayerData.isSound and isMusic

int PlaySound(std::string_view url, bool loop) {
    return SoundManager::Instance().PlaySound(url, loop);
}

int PlayOneShot(std::string_view url, bool loop) {
    return SoundManager::Instance().PlayOneShot(url, loop);
}

void StopSound(int soundid) {
    SoundManager::Instance().StopSound(soundid);
}

void StopLoopSound(int soundid) {
    SoundManager::Instance().StopLoopSound(soundid);
}

void PlayMusic(std::string_view url, bool loop) {
    SoundManager::Instance().PlayMusic(url, loop);
}

void ResumeMusic() {
    PlayMusic(Sound::Music01);
}

void StopMuisc() {
    SoundManager::Instance().StopMusic();
}

}  // namespace game::SoundMgr
