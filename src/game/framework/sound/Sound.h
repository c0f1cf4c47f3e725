/*
 * Names each sound once, so that callers pass a constant and a moved or renamed file is changed in
 * one place.
 */
#pragma once

#include <string_view>

/// The package paths of the sounds. Most buttons play `Button`, a refusal `NotUnlocked`, and a
/// celebration `Unlock01`.
namespace game::Sound {

// The views point at string literals, which last for the whole program, so they can be kept
// without copying. As inline constants they are one object across all the sources that include
// them.
inline constexpr std::string_view Bomb = "Sounds/Bomb.wav";
inline constexpr std::string_view CarUnlock = "Sounds/CarUnlock.wav";
inline constexpr std::string_view Button = "Sounds/Button.wav";
inline constexpr std::string_view Cash = "Sounds/Cash.wav";
inline constexpr std::string_view Click = "Sounds/Click.wav";
inline constexpr std::string_view Complete01 = "Sounds/Complete01.wav";
inline constexpr std::string_view Complete02 = "Sounds/Complete02.wav";
inline constexpr std::string_view CountDown = "Sounds/CountDown.wav";
inline constexpr std::string_view Fireworks = "Sounds/Fireworks.wav";
inline constexpr std::string_view Fireworks02 = "Sounds/Fireworks02.wav";
inline constexpr std::string_view Flop = "Sounds/Flop.wav";
// The numbered gear sounds are separate constants, so a caller that picks one by number needs its
// own mapping to them.
inline constexpr std::string_view Gear01 = "Sounds/Gear01.wav";
inline constexpr std::string_view Gear02 = "Sounds/Gear02.wav";
inline constexpr std::string_view Gear03 = "Sounds/Gear03.wav";
inline constexpr std::string_view Gear04 = "Sounds/Gear04.wav";
inline constexpr std::string_view Gold_Fly = "Sounds/Gold_Fly.wav";
inline constexpr std::string_view HitTheGas01 = "Sounds/HitTheGas01.wav";
inline constexpr std::string_view Idling01 = "Sounds/Idling01.wav";
inline constexpr std::string_view LevelUp = "Sounds/LevelUp.wav";
// The extension is part of the path, and the formats are mixed: this one is an .mp3 among mostly
// .wav files.
inline constexpr std::string_view Music01 = "Sounds/Music01.mp3";
inline constexpr std::string_view NotUnlocked = "Sounds/NotUnlocked.wav";
inline constexpr std::string_view ReceiveRewards = "Sounds/ReceiveRewards.wav";
inline constexpr std::string_view RES_Diamonds = "Sounds/RES_Diamonds.wav";
inline constexpr std::string_view RES_GoldCoins = "Sounds/RES_GoldCoins.wav";
inline constexpr std::string_view Riffle = "Sounds/Riffle.wav";
inline constexpr std::string_view SellingSuccess = "Sounds/SellingSuccess.wav";
inline constexpr std::string_view Shift01 = "Sounds/Shift01.wav";
inline constexpr std::string_view Starting01 = "Sounds/Starting01.wav";
inline constexpr std::string_view TurntableRing = "Sounds/TurntableRing.wav";
// The constant and its file have different names, so a search for "Unlock01" among the assets does
// not lead to this sound.
inline constexpr std::string_view Unlock01 = "Sounds/qingzhu.wav";
inline constexpr std::string_view Victory = "Sounds/Victory.wav";
inline constexpr std::string_view RepairComplete = "Sounds/RepairComplete.ogg";
// Kept in the racing scene's folder, not under Sounds. GameMgr::LoadRacing() plays it only after
// waiting for the racing bundle.
inline constexpr std::string_view RacingMusic = "MainScenes/RacingScene/RacingMusic.mp3";
inline constexpr std::string_view GOGOGO = "Sounds/GOGOGO.wav";
inline constexpr std::string_view BurningTires = "Sounds/BurningTires.wav";
inline constexpr std::string_view Shift_Perfect = "Sounds/Shift_Perfect.wav";

}  // namespace game::Sound
