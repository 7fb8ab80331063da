// Holds the shipped reference tables to the rules the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/ref_records.h"
#include "framework/ref_table_load.h"
#include "guards/soldier_info.h"

namespace warden {
namespace {

// Opens in binary mode so that carriage returns reach the line-ending check untranslated. A file
// that cannot be opened gives an empty string, which Load reports as a failure.
std::string ReadAsset(const std::string& assetName) {
    std::ifstream in(std::string(WARDEN_ASSET_DIR) + "/refdata/" + assetName + ".txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Walks the map by id, which matches the file only while ids ascend there;
// ExpectIdsAscendInFileOrder checks that. The pointers are borrowed from cacheMap and end with the
// next clearing of the tables.
template <class T>
std::vector<const T*> InFileOrder() {
    std::vector<const T*> records;
    for (const auto& [id, record] : T::cacheMap) records.push_back(record.get());
    return records;
}

// Loads the four shipped tables afresh for each test and keeps three views of them: the raw text,
// the rows as string cells and the converted records. Tests can so compare what was written with
// what was read.
class RefTables : public ::testing::Test {
protected:
    void SetUp() override {
        ClearAllRefTables();
        // The capture spans all four loads, so an error logged by one of them fails whichever test
        // is running.
        engine::LogCapture cap;
        Load<RefGenerator>();
        Load<RefUnits>();
        Load<RefAttack>();
        Load<RefSoldier>();
        for (const auto& entry : cap.Entries()) {
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
        }
    }
    void TearDown() override { ClearAllRefTables(); }

    template <class T>
    void Load() {
        const std::string name = RefAssetName<T>();
        texts_[name] = ReadAsset(name);
        // A failed ASSERT leaves only this Load call; SetUp goes on with the remaining tables.
        ASSERT_FALSE(texts_[name].empty()) << name;
        EXPECT_TRUE(LoadRefTable<T>(name, &texts_[name]));
        // Parses the same text a second time because the records hold converted values, and some
        // checks need the cells as they were typed.
        rows_.emplace(name, D2TableMgr::LoadTableByText(name, texts_[name], 2, 3));
    }

    // Every row made a record, and ids ascend in file order, so walking a
    // record map by id is walking the file.
    template <class T>
    void ExpectIdsAscendInFileOrder(std::string_view keyColumn) {
        const RefTableRows& rows = rows_.at(RefAssetName<T>());
        // Equal sizes mean that no row was dropped for a bad cell and that no two rows shared an
        // id.
        ASSERT_EQ(rows.Size(), T::cacheMap.size()) << T::kTypeName;
        int previous = std::numeric_limits<int>::min();
        for (const auto& entry : rows.Entries()) {
            const int id = ParseCellInt(entry.row.at(std::string(keyColumn)));
            // Writing the id back as text catches forms such as "05", which parses to 5 but does
            // not match "5". It also ties the key column to the first cell of the row.
            EXPECT_EQ(entry.firstCell, std::to_string(id)) << T::kTypeName;
            // The comparison is strict, so a repeated id fails here too.
            EXPECT_GT(id, previous) << T::kTypeName;
            previous = id;
        }
    }

    std::map<std::string, std::string> texts_;
    std::map<std::string, RefTableRows> rows_;
};

TEST_F(RefTables, FilesUseLineFeedsAndUniqueAscendingIds) {
    for (const auto& [name, text] : texts_) {
        EXPECT_EQ(text.find('\r'), std::string::npos) << name;
    }
    ExpectIdsAscendInFileOrder<RefGenerator>("GeneratorID");
    ExpectIdsAscendInFileOrder<RefUnits>("UnitsID");
    ExpectIdsAscendInFileOrder<RefAttack>("AttackID");
    ExpectIdsAscendInFileOrder<RefSoldier>("SoldierID");
}

TEST_F(RefTables, GeneratorHasTenRoomsPerWorldInOrder) {
    const std::vector<const RefGenerator*> rooms = InFileOrder<RefGenerator>();
    ASSERT_EQ(rooms.size(), 50u);
    // Index of the first room in each world. World 1 takes 1 to 10 and world 2 starts at 20, so
    // the values 11 to 19 stay unused and the last room of world 1 has no Index + 1 to hand on to.
    const int worldStart[] = {1, 20, 30, 40, 50};
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const RefGenerator& room = *rooms[i];
        // For example, i = 23 gives world 3 and position 4, hence id 1024 and Index 30 + 4 - 1 =
        // 33.
        const int world = static_cast<int>(i / 10) + 1;
        const int position = static_cast<int>(i % 10) + 1;
        SCOPED_TRACE(room.GeneratorID);
        EXPECT_EQ(room.GeneratorID, 1001 + static_cast<int>(i));
        EXPECT_EQ(room.WorldID, world);
        EXPECT_EQ(room.NameIndex, position);
        // The unlock chain hands on to Index + 1 inside a world.
        EXPECT_EQ(room.Index, worldStart[world - 1] + position - 1);
        EXPECT_FALSE(room.Name.empty());
        EXPECT_EQ(room.UpgradeValue, world);
    }
}

TEST_F(RefTables, GeneratorEconomyKeepsItsBounds) {
    const std::vector<const RefGenerator*> rooms = InFileOrder<RefGenerator>();
    // The first room is read by index next, so an empty table has to stop the test here.
    ASSERT_FALSE(rooms.empty());
    // Room 1 must be affordable from the starting 75 gold (price in float as the game computes it).
    EXPECT_LE(rooms[0]->BaseCost * static_cast<double>(std::pow(rooms[0]->MultFactor, 20.0f)), 75.0);
    int barriers = 0;
    for (const RefGenerator* room : rooms) {
        SCOPED_TRACE(room->GeneratorID);
        // A factor of 1 or less would keep the price from rising with the level.
        EXPECT_GT(room->MultFactor, 1.0f);
        EXPECT_GT(room->BaseCost, 0.0);
        EXPECT_GT(room->BaseIncome, 0.0);
        EXPECT_GE(room->BaseCostInc, 0.0f);
        EXPECT_GE(room->WorkingTime, 1);
        EXPECT_GE(room->TimeUnlock, 0);
        EXPECT_LE(room->TimeUnlock, 86400);
        // The first room of a world is never handed on to by a previous room,
        // so a barrier there could never reach its open state.
        if (room->NameIndex == 1) {
            EXPECT_EQ(room->TimeUnlock, 0);
        }
        if (room->TimeUnlock > 0) ++barriers;
        // Price of one level at level 1000: tier 9 growth factor, in float.
        const float tierFactor = room->MultFactor + std::pow(9.0f, 1.9f) * room->BaseCostInc;
        // The power is taken in double because a float ends near 3.4e38. With a MultFactor of 1.07
        // and a BaseCostInc of 0.002 the factor is about 1.20 and the result is finite; at a
        // BaseCost of 1, a factor above roughly 2.03 would overflow even a double.
        EXPECT_TRUE(std::isfinite(room->BaseCost * std::pow(static_cast<double>(tierFactor), 1000.0)));
    }
    EXPECT_GE(barriers, 3);
}

TEST_F(RefTables, UnitsRunFromZeroAndCoverEveryFiniteAmount) {
    const std::vector<const RefUnits*> units = InFileOrder<RefUnits>();
    std::set<std::string> parts;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Ids equal positions, so there is no gap and a suffix can be found by index.
        EXPECT_EQ(units[i]->UnitsID, static_cast<int>(i));
        EXPECT_FALSE(units[i]->Part.empty());
        // insert reports false for a suffix seen before; two magnitudes sharing one would look the
        // same to the player.
        EXPECT_TRUE(parts.insert(units[i]->Part).second) << units[i]->Part;
    }
    // Divisions by 1000 until below 1000: row n - 1 holds the suffix.
    auto divisions = [](double amount) {
        // 1500 takes one division and uses row 0; 2.5 million takes two and uses row 1. Amounts
        // below 1000 take none and need no row.
        int n = 0;
        while (amount >= 1000.0) {
            amount /= 1000.0;
            ++n;
        }
        return n;
    };
    EXPECT_GE(static_cast<int>(units.size()), divisions(1e63));
    // The largest double is about 1.8e308 and takes 102 divisions, so the table needs at least 102
    // rows.
    EXPECT_GE(static_cast<int>(units.size()), divisions(std::numeric_limits<double>::max()));
}

TEST_F(RefTables, AttackLevelsGrowHarderAndRicher) {
    const std::vector<const RefAttack*> levels = InFileOrder<RefAttack>();
    ASSERT_GE(levels.size(), 100u);
    EXPECT_EQ(levels[0]->Level, 1);
    EXPECT_FLOAT_EQ(levels[0]->ExpBonus, 1.0f);
    // The attackers of a level are as strong as Level + TurnStart. Bosses come on every fifth
    // level and the 150x boss factor follows that strength, so it is a multiple of 5 exactly
    // there; neither the normal attackers nor the bosses ever get weaker from one level of
    // their kind to the next.
    std::map<bool, int> strength{{false, 1}, {true, 5}};
    std::set<int> seen;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const RefAttack& row = *levels[i];
        SCOPED_TRACE(row.AttackID);
        EXPECT_TRUE(seen.insert(row.Level).second);
        EXPECT_EQ(row.Level, static_cast<int>(i) + 1);
        const bool boss = row.Level % 5 == 0;
        const int d = row.Level + row.TurnStart;
        EXPECT_EQ(d % 5 == 0, boss);
        EXPECT_GE(d, strength[boss]);
        strength[boss] = std::max(strength[boss], d);
        if (i == 0) continue;
        EXPECT_GE(row.ExpBonus, levels[i - 1]->ExpBonus);
    }
    EXPECT_GT(strength[false], levels[0]->Level + levels[0]->TurnStart);
    EXPECT_GT(strength[true], 5);
    EXPECT_GT(levels.back()->ExpBonus, 1.0f);
}

TEST_F(RefTables, EveryGuardGrowsVisiblyWithItsLevel) {
    // Before any ability, ten levels add at least a tenth to a guard's hit points and a
    // twenty-fifth to its attack, over the first fifty levels.
    for (const RefSoldier* guard : InFileOrder<RefSoldier>()) {
        SCOPED_TRACE(guard->SoldierID);
        const float r = guard->TotalValue - static_cast<float>(guard->Control);
        for (int level = 1; level <= 41; level += 10) {
            SCOPED_TRACE(level);
            const int hp = SoldierInfo::GuardianHpValue(level, r, guard->StarLevel);
            const int attack = SoldierInfo::GuardianControlValue(level, guard->Control, guard->StarLevel);
            EXPECT_GE(SoldierInfo::GuardianHpValue(level + 10, r, guard->StarLevel), hp * 1.1);
            EXPECT_GE(SoldierInfo::GuardianControlValue(level + 10, guard->Control, guard->StarLevel), attack * 1.04);
        }
    }
}

TEST_F(RefTables, SoldierEnumCellsAreExactMemberNames) {
    for (const auto& entry : rows_.at("soldier").Entries()) {
        SCOPED_TRACE(entry.firstCell);
        for (const char* column : {"Abillity1", "Abillity2"}) {
            const std::string& cell = entry.row.at(column);
            const auto value = EnumFromName<SoldierAbillity>(cell);
            ASSERT_TRUE(value.has_value()) << cell;
            // The loader ignores case, so a cell such as "common" would load without complaint.
            // Turning the value back into its name and comparing it with the cell holds the file
            // to the exact spelling.
            EXPECT_EQ(EnumName(*value), cell);
        }
        const std::string& quality = entry.row.at("SoldierQuality");
        const auto value = EnumFromName<SoldierQuality>(quality);
        ASSERT_TRUE(value.has_value()) << quality;
        EXPECT_EQ(EnumName(*value), quality);
    }
}

TEST_F(RefTables, SoldiersCoverEveryQualityAndAbility) {
    const std::vector<const RefSoldier*> guards = InFileOrder<RefSoldier>();
    ASSERT_GE(guards.size(), 12u);
    EXPECT_EQ(guards[0]->SoldierQuality, SoldierQuality::Common);  // the first free guard
    std::set<SoldierAbillity> abilities;
    std::map<SoldierQuality, std::pair<int, int>> weightRange;  // min, max
    bool fiveStar = false;
    for (const RefSoldier* guard : guards) {
        SCOPED_TRACE(guard->SoldierID);
        abilities.insert(guard->Abillity1);
        abilities.insert(guard->Abillity2);
        EXPECT_GT(guard->Weight, 0);
        EXPECT_GT(guard->TotalValue, static_cast<float>(guard->Control));
        EXPECT_GT(guard->Control, 0);
        EXPECT_GE(guard->StarLevel, 1);
        EXPECT_LE(guard->StarLevel, 5);
        EXPECT_GE(guard->MaxLevel, 40);  // both abilities can be reached
        fiveStar = fiveStar || guard->StarLevel == 5;
        // Damage reduction stays below 100 % up to the maximum level.
        auto valueAt = [&](int slot, int level) {
            // The first ability grows from level 20 and the second from level 40. With a base of
            // 0.1, a step of 0.01 and a maximum level of 50, the first reaches 0.1 + 0.01 * 30 =
            // 0.4.
            return slot == 1 ? guard->BaseAbillity1Value + guard->AddAbillity1Value * static_cast<float>(level - 20)
                             : guard->BaseAbillity2Value + guard->AddAbillity2Value * static_cast<float>(level - 40);
        };
        if (guard->Abillity1 == SoldierAbillity::DECREASE_DAMAGE) {
            EXPECT_LT(valueAt(1, guard->MaxLevel), 1.0f);
        }
        if (guard->Abillity2 == SoldierAbillity::DECREASE_DAMAGE) {
            EXPECT_LT(valueAt(2, guard->MaxLevel), 1.0f);
        }
        // The first guard of a quality sets both ends of the range to its own weight; later ones
        // get the existing entry back, and the next two lines widen it.
        auto it = weightRange.try_emplace(guard->SoldierQuality, guard->Weight, guard->Weight).first;
        it->second.first = std::min(it->second.first, guard->Weight);
        it->second.second = std::max(it->second.second, guard->Weight);
    }
    EXPECT_TRUE(fiveStar);
    // A member added to the enum fails here until some guard in the table uses it.
    for (const auto& member : kSoldierAbillityMembers) {
        EXPECT_EQ(abilities.count(member.value), 1u) << member.name;
    }
    // The reads below use operator[], which would quietly insert a range of zeros for a quality
    // that no guard has.
    ASSERT_EQ(weightRange.size(), 3u);
    // Rarer guards are drawn less often.
    EXPECT_LT(weightRange[SoldierQuality::Rare].second, weightRange[SoldierQuality::Common].first);
    // The largest weight of one quality is compared with the smallest of the next, so the ranges
    // may not even touch.
    EXPECT_LT(weightRange[SoldierQuality::Legend].second, weightRange[SoldierQuality::Rare].first);
}

}  // namespace
}  // namespace warden
