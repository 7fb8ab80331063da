#pragma once
// The four reference records (rooms, number suffixes, uprising levels, guards)
// and the per-type maps the loader fills at start-up.
#include <string>
#include <string_view>

#include "framework/ref_base.h"
#include "framework/soldier_enums.h"

namespace warden {

// Reports a lookup of an id that is not in the table ("error RefUnits key:7").
void ReportMissingRef(std::string_view typeName, int id);

// Gives every record type its own map and lookup. `T` names its key column
// (kKeyName) and itself (kTypeName).
template <class T>
class RefRecord : public RefBase {
public:
    // Records by id; walking it visits ids in ascending order (the shipped
    // tables keep their ids ascending in file order).
    static inline RefMap<T> cacheMap;

    // The record stored under `id`, or nullptr (reported) when there is none.
    static const T* GetRef(int id) {
        auto it = cacheMap.find(id);
        if (it == cacheMap.end()) {
            ReportMissingRef(T::kTypeName, id);
            return nullptr;
        }
        return it->second.get();
    }

    std::string_view GetFirstKeyName() const override { return T::kKeyName; }
    std::string_view GetTypeName() const override { return T::kTypeName; }
};

// One room (generator) of one world.
class RefGenerator : public RefRecord<RefGenerator> {
public:
    static constexpr std::string_view kTypeName = "RefGenerator";
    static constexpr std::string_view kKeyName = "GeneratorID";

    int GeneratorID = 0;
    int Index = 0;
    double BaseIncome = 0.0;
    double BaseCost = 0.0;
    float MultFactor = 0.0f;
    float BaseCostInc = 0.0f;
    int WorkingTime = 0;
    int BaseValue = 0;
    int UpgradeValue = 0;
    int PromotionValue = 0;
    int TimeUnlock = 0;
    int NameIndex = 0;
    int WorldID = 0;
    std::string Name;

    void LoadByLine(const RefRow& row, int rowLine) override;
};

// Suffix of the amounts divided UnitsID + 1 times by 1000.
class RefUnits : public RefRecord<RefUnits> {
public:
    static constexpr std::string_view kTypeName = "RefUnits";
    static constexpr std::string_view kKeyName = "UnitsID";

    int UnitsID = 0;
    std::string Part;

    void LoadByLine(const RefRow& row, int rowLine) override;
};

// One uprising level.
class RefAttack : public RefRecord<RefAttack> {
public:
    static constexpr std::string_view kTypeName = "RefAttack";
    static constexpr std::string_view kKeyName = "AttackID";

    int AttackID = 0;
    int Index = 0;
    int Level = 0;
    int TurnStart = 0;
    float ExpBonus = 0.0f;

    void LoadByLine(const RefRow& row, int rowLine) override;
};

// One guard.
class RefSoldier : public RefRecord<RefSoldier> {
public:
    static constexpr std::string_view kTypeName = "RefSoldier";
    static constexpr std::string_view kKeyName = "SoldierID";

    int SoldierID = 0;
    int StarLevel = 0;
    int MaxLevel = 0;
    float TotalValue = 0.0f;
    int Control = 0;
    SoldierAbillity Abillity1 = SoldierAbillity::None;
    SoldierAbillity Abillity2 = SoldierAbillity::None;
    float BaseAbillity1Value = 0.0f;
    float AddAbillity1Value = 0.0f;
    float BaseAbillity2Value = 0.0f;
    float AddAbillity2Value = 0.0f;
    warden::SoldierQuality SoldierQuality = warden::SoldierQuality::Common;
    int Weight = 0;
    std::string Name;

    void LoadByLine(const RefRow& row, int rowLine) override;
};

// Empties the four maps (tests start every case from no tables).
void ClearAllRefTables();

}  // namespace warden
