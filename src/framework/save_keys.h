#pragma once
// Every key of the saved state. Per-object keys join a constant and the object's number
// with LocalSave::Key ("ROOM_STATE_KEY_0"); the room economy keys append the room's Index
// to a prefix instead ("RoomUpgradeTime_1").
//
// Defaults when absent: Gold "75", Diamond "0", OfflineDate "0", OpenMusic 1, OpenSound 1, OpenVirate 1,
// Teach_KEY 0, WORLD_ID 1, ROOM_COUNT_{world} 0, IS_UNLOCK_SOLDIER 0, ROOM_STATE_KEY_{i} 0,
// BARRIER_STATE_KEY_{i} 0, ADS_COUNT_{i} 0, RoomUpgradeTime_ 1, RoomLevelUpgrade_ 0,
// RoomLastBoost_ 1, IS_FIRST_UNLOCK_SOLDIER 1, SOLDIER_SORTY_TYPE 0, SOLDIER_DEATH_TIME_{id} "0",
// SAVE_WORLD_ID_{id} -1, SAVE_ROOM_ID_{id} -1, SOLDIER_LEVEL_{id} 1, SOLDIER_EXP_{id} 0,
// IS_SOLDIER_UNLOCK_{id} 0, ENEMY_BE_TAP_COUNT 0, IS_SHOW_ENEMY 0, ENEMY_ATTACK_LEVEL 1.
#include <string_view>

namespace warden::save_keys {

inline constexpr std::string_view GOLD_KEY = "Gold";
inline constexpr std::string_view DIAMOND_KEY = "Diamond";
inline constexpr std::string_view OFFLINE_DATE_KEY = "OfflineDate";
inline constexpr std::string_view MUSIC_KEY = "OpenMusic";
inline constexpr std::string_view SOUND_KEY = "OpenSound";
inline constexpr std::string_view VIRATE_KEY = "OpenVirate";
inline constexpr std::string_view TEACH_KEY = "Teach_KEY";
inline constexpr std::string_view WORLD_ID_KEY = "WORLD_ID";
inline constexpr std::string_view ROOM_COUNT_KEY = "ROOM_COUNT";
inline constexpr std::string_view IS_UNLOCK_SOLDIER_KEY = "IS_UNLOCK_SOLDIER";
inline constexpr std::string_view ROOM_STATE_KEY = "ROOM_STATE_KEY";
inline constexpr std::string_view BARRIER_STATE_KEY = "BARRIER_STATE_KEY";
inline constexpr std::string_view ADS_COUNT_KEY = "ADS_COUNT";
inline constexpr std::string_view ADS_TIME_KEY = "ADS_TIME";
inline constexpr std::string_view BARRIER_TIME_START_KEY = "BARRIER_TIME_START";
inline constexpr std::string_view ROOM_UPGRADE_TIME_PREFIX = "RoomUpgradeTime_";
inline constexpr std::string_view ROOM_LEVEL_UPGRADE_PREFIX = "RoomLevelUpgrade_";
inline constexpr std::string_view ROOM_LAST_BOOST_PREFIX = "RoomLastBoost_";
inline constexpr std::string_view IS_FIRST_UNLOCK_SOLDIER_KEY = "IS_FIRST_UNLOCK_SOLDIER";
inline constexpr std::string_view SOLDIER_SORTY_TYPE_KEY = "SOLDIER_SORTY_TYPE";
inline constexpr std::string_view SOLDIER_DEATH_TIME_KEY = "SOLDIER_DEATH_TIME";
inline constexpr std::string_view SAVE_WORLD_ID_KEY = "SAVE_WORLD_ID";
inline constexpr std::string_view SAVE_ROOM_ID_KEY = "SAVE_ROOM_ID";
inline constexpr std::string_view SOLDIER_LEVEL_KEY = "SOLDIER_LEVEL";
inline constexpr std::string_view SOLDIER_EXP_KEY = "SOLDIER_EXP";
inline constexpr std::string_view IS_SOLDIER_UNLOCK_KEY = "IS_SOLDIER_UNLOCK";
inline constexpr std::string_view ENEMY_BE_TAP_COUNT_KEY = "ENEMY_BE_TAP_COUNT";
inline constexpr std::string_view IS_SHOW_ENEMY_KEY = "IS_SHOW_ENEMY";
inline constexpr std::string_view ENEMY_ATTACK_LEVEL_KEY = "ENEMY_ATTACK_LEVEL";

}  // namespace warden::save_keys
