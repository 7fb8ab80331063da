#pragma once
// One attacker of an uprising: hit points and hit damage from the uprising level, its state,
// the room it attacks. It takes hits from the room's guard and the player's taps, strikes the
// guard, dies and hides, and announces every change on the bus. Nothing of it is saved.
#include <cstdint>

namespace warden {

class RoomInfo;

enum class EnemyState : std::int32_t { None = 0, Idle = 1, MoveShow = 2, Hide = 3, Attack = 4, Death = 5, win = 6 };
enum class EnemyType : std::int32_t { Normal = 0, Boss = 1 };

class EnemyInfo {
public:
    EnemyInfo() = default;
    EnemyInfo(const EnemyInfo&) = delete;
    EnemyInfo& operator=(const EnemyInfo&) = delete;

    // Set up for an uprising: index, type, attributes, state Idle (no message).
    void SetData(int index, EnemyType type);
    // Back to the director's free list.
    void ClearData();
    // Sent into a room: the room enters FIGHT, the attacker walks in (its view jumps to the
    // room's entrance when isResetPos).
    void SetStartFight(RoomInfo* room, bool isResetPos);
    // The prison is overrun: the escape run starts.
    void SetWinAnim();
    // Walked out of its room / out of the prison during the escape run (called by the view).
    void Hide();
    void HideWin();
    // One strike on the room's guard.
    void ATK();
    void BeATK(int damage, bool isTap);
    // One player tap.
    void BeTapDamage();
    // False (and no change) when dead or already in that state.
    bool SetState(EnemyState state);
    float GetBloodProgress() const;
    int GetDamage() const { return damage; }
    int Blood() const { return blood_; }
    void SetBlood(int v);  // posts EnemyHPChange
    // Hit points and damage for the current uprising level and row.
    void SetAttribute();

    int Index = -1;
    EnemyState State = EnemyState::None;
    EnemyType CurEnemyType = EnemyType::Normal;
    RoomInfo* FightRoomInfo = nullptr;
    float AtkTime = 2.f;
    int damage = 0;
    int originBlood = 0;

private:
    void Death();

    int blood_ = 0;
};

}  // namespace warden
