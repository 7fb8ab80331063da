#pragma once
// Loads the four reference tables at start-up, one after another, as a routine awaited by
// the start-up sequence.
#include "engine/routines/routine.h"
#include "framework/singleton.h"

namespace warden {

template <typename TLoader>
class BaseRefDataMgr : public Singleton<TLoader> {
public:
    // Tables requested and not yet parsed, shared by all tables of the loader.
    static inline int pendings = 0;

    // Loads one table into its record map and finishes when it has been parsed.
    template <typename TRecord>
    engine::Routine Co_LoadGeneric();
};

class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
public:
    // The routine that loads generator, units, attack and soldier, in this order.
    engine::Routine Init();
    void InitBasic() {}
    // Connects the number text to the loaded units table.
    static void WireUnits();
};

}  // namespace warden
