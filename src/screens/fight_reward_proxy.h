#pragma once
// The strip of prize items the uprising windows show: gold, experience and, when the
// prize holds one, a guard card. Items are cloned from the strip's hidden child "item" on
// first need and reused; a window frees them when it closes.
#include "framework/item_state.h"
#include "framework/view_bindings.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class GridLayoutGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace warden {

enum class FightRewardType : std::int32_t { Gold = 0, Exp = 1, Card = 2 };

class FightRewardView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    explicit FightRewardView(engine::GameObject& item);
    FightRewardView(const FightRewardView&) = delete;
    FightRewardView& operator=(const FightRewardView&) = delete;

    // Shows the prize of that type with its text (cards show the card image only).
    void SetData(FightRewardType type, const std::string& des);
    void ClearData();

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    FightRewardType fightRewardType = FightRewardType::Gold;
    ItemState State = ItemState::None;
    engine::Text* txtDes = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Image* imgCard = nullptr;
    // Under the amount: what it is ("gold", "experience"); hidden for a card.
    engine::Text* txtKind = nullptr;
};

class FightRewardProxy {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    // Wraps the strip object (nothing is shown when it is missing).
    explicit FightRewardProxy(engine::GameObject* strip);
    FightRewardProxy(const FightRewardProxy&) = delete;
    FightRewardProxy& operator=(const FightRewardProxy&) = delete;

    void RefreshReward(double _rewardGold, int _rewardExp, bool _isRewardCard);
    // Frees every item in use.
    void OnClose();
    // Items currently shown, in strip order.
    int ShownCount() const;
    // The icon of the gold prize on show, or nullptr.
    engine::Image* GoldIcon() const;

    engine::GameObject* ItemGO = nullptr;
    engine::GameObject* itemTemplate = nullptr;
    std::vector<std::unique_ptr<FightRewardView>> itemViewList;
    double rewardGold = 0.0;
    int rewardExp = 0;
    bool isRewardCard = false;

private:
    void ShowItem(FightRewardType type, int index, const std::string& des);
    // Centres the shown items in the strip (the grid lays them out from its left edge).
    void CenterItems(int count);

    engine::GridLayoutGroup* grid_ = nullptr;
};

}  // namespace warden
