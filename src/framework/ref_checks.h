#pragma once
// The rules the game relies on in its reference tables, checked once when a table has been
// loaded. Each broken rule gets one error line that names the table, the row, the column
// and the value, and the record gets a safe value or is left out:
// - every table: a number cell that does not read as a number (or does not fit its type);
// - generator: Index a room number, unique; WorldID 1 to 5 (else the room is left out);
//   BaseCost above 0, MultFactor above 1, WorkingTime 1 or more, TimeUnlock 0 or more;
// - units and soldier: a table without rows.
#include "framework/ref_records.h"

namespace warden {

// Room numbers run from 1 (save keys, the world-start list and neighbour lookups add and
// subtract one, so the top of the int range is out too).
inline constexpr int kMaxRoomIndex = 9999;
inline constexpr int kMaxWorldID = 5;
// Safe values for broken generator cells.
inline constexpr double kDefaultBaseCost = 1.0;
inline constexpr float kDefaultMultFactor = 1.07f;

template <class T>
void CheckRefTable();
template <>
void CheckRefTable<RefGenerator>();
template <>
void CheckRefTable<RefUnits>();
template <>
void CheckRefTable<RefAttack>();
template <>
void CheckRefTable<RefSoldier>();

}  // namespace warden
