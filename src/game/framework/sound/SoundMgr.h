#pragma once

#include "game/Prelude.h"
#include "game/framework/sound/Sound.h"

/// Sound as the game plays it, only while the player's switch is on; `SoundManager` is the component
/// behind it that owns the channels.
///
///     SoundMgr::PlaySound(Sound::Button);
namespace game::SoundMgr {

inline constexpr int kNoChannel = -1;

/// Both answer the channel used, or `kNoChannel` while the sound is off. A one-shot plays over
/// whatever its channel plays.
int PlaySound(std::string_view url, bool loop = false);
int PlayOneShot(std::string_view url, bool loop = false);
void StopSound(int soundid);
/// Lets the sound end after its current pass.
void StopLoopSound(int soundid);

void PlayMusic(std::string_view url, bool loop = true);
/// The workshop's music, from its start.
void ResumeMusic();
void StopMuisc();

}  // namespace game::SoundMgr
