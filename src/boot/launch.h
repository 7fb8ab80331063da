#pragma once
// The start-up object: the program's entry point into the game. It loads the tables,
// initialises every manager in the binding order, enters the main state, drives the
// per-frame update of the managers and turns focus changes and quit into saving.
#include "engine/routines/routine.h"
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <cstdint>
#include <memory>

namespace warden {

class HeadlessFight;

class Launch : public SingletonBehavior<Launch> {
public:
    Launch();
    ~Launch() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();

    // True once InitLogic has run (the managers exist).
    bool initialised() const { return initialised_; }

    // Fights play through the guard and attacker figures of the scene; false drives the
    // headless stand-in instead (the balance simulator). Set before the start-up object exists.
    static inline bool sceneFights = true;

protected:
    void OnSingletonAwake() override;

private:
    engine::Routine InitClient();
    void InitLogic();
    void OnWorldChange(MsgArgs);

    // Without scene fights, this stand-in sends the models the messages the figures would
    // send, so that uprisings play out in the balance simulator.
    std::unique_ptr<HeadlessFight> fightStandIn_;
    std::uint64_t focusListener_ = 0;
    std::uint64_t quitListener_ = 0;
    bool initialised_ = false;
    bool worldChangeBound_ = false;
};

}  // namespace warden
