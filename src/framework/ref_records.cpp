/*
 * Fills the typed fields of each reference record from the current table row and empties the
 * record maps. Each LoadByLine first calls the base version, which sets the row and line number
 * that the cell readers depend on. Cells are found by column name, so the column order in the
 * table does not matter, but each string here must match its header exactly.
 */
#include "framework/ref_records.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace warden {

// GetRef calls this before it returns nullptr, so callers need not log the miss again.
void ReportMissingRef(std::string_view typeName, int id) {
    engine::Log::Error(fmt::format("error {0} key:{1}", typeName, id));
}

void RefGenerator::LoadByLine(const RefRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    GeneratorID = GetInt("GeneratorID");
    Index = GetInt("Index");
    BaseIncome = GetDouble("BaseIncome");
    BaseCost = GetDouble("BaseCost");
    MultFactor = GetFloat("MultFactor");
    BaseCostInc = GetFloat("BaseCostInc");
    WorkingTime = GetInt("WorkingTime");
    BaseValue = GetInt("BaseValue");
    UpgradeValue = GetInt("UpgradeValue");
    PromotionValue = GetInt("PromotionValue");
    TimeUnlock = GetInt("TimeUnlock");
    NameIndex = GetInt("NameIndex");
    WorldID = GetInt("WorldID");
    Name = GetString("Name");
}

void RefUnits::LoadByLine(const RefRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}

void RefAttack::LoadByLine(const RefRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    AttackID = GetInt("AttackID");
    Index = GetInt("Index");
    Level = GetInt("Level");
    TurnStart = GetInt("TurnStart");
    ExpBonus = GetFloat("ExpBonus");
}

void RefSoldier::LoadByLine(const RefRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    SoldierID = GetInt("SoldierID");
    StarLevel = GetInt("StarLevel");
    MaxLevel = GetInt("MaxLevel");
    TotalValue = GetFloat("TotalValue");
    Control = GetInt("Control");
    // An empty cell gives the enumerator with value 0 and is accepted. An unknown name or a
    // missing column marks the record as failed, yet the remaining fields are still read, so one
    // pass reports further bad cells too.
    Abillity1 = GetEnum<SoldierAbillity>("Abillity1");
    Abillity2 = GetEnum<SoldierAbillity>("Abillity2");
    BaseAbillity1Value = GetFloat("BaseAbillity1Value");
    AddAbillity1Value = GetFloat("AddAbillity1Value");
    BaseAbillity2Value = GetFloat("BaseAbillity2Value");
    AddAbillity2Value = GetFloat("AddAbillity2Value");
    // The field has the same name as its enumeration and hides it in this scope, so the type needs
    // the warden:: qualifier.
    SoldierQuality = GetEnum<warden::SoldierQuality>("SoldierQuality");
    Weight = GetInt("Weight");
    Name = GetString("Name");
}

// Destroys the records, so pointers obtained earlier from GetRef dangle after this call.
void ClearAllRefTables() {
    RefGenerator::cacheMap.clear();
    RefUnits::cacheMap.clear();
    RefAttack::cacheMap.clear();
    RefSoldier::cacheMap.clear();
}

}  // namespace warden
