#pragma once
// The player's moves on the guard chests: a new set of nine chests (granted by the "add_soldier"
// advertisement), the three keys refilled (the "add_key" advertisement), and opening a chest
// with a key.
#include "actions/verdict.h"

namespace engine {
class Component;
}

namespace warden {

class NewChestSetAction {
public:
    // Always allowed: the watched advertisement pays for it.
    Verdict Query() const { return Verdict::Allow(); }
    bool Execute() const;
};

class RefillKeysAction {
public:
    // Offered once the keys have run out with chests still closed: refused while a key is
    // left and once every chest of the set is open.
    Verdict Query() const;
    bool Execute() const;
};

class OpenChestAction {
public:
    // `button`: the chest's button, handed back with the prize (nullptr without a view).
    explicit OpenChestAction(int index, engine::Component* button = nullptr) : index_(index), button_(button) {}
    // Refused without a key and once every chest of the set is open.
    Verdict Query() const;
    bool Execute() const;

private:
    int index_;
    engine::Component* button_;
};

}  // namespace warden
