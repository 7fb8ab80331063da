/*
 * Fills a strip with prize items built from one hidden template. RefreshReward stores the amounts
 * and asks ShowItem for gold, experience and perhaps a card; ShowItem takes a free view or clones
 * a new one, SetData dresses it and marks it in use, and CenterItems then pads the row by the
 * number in use. OnClose marks the views free but keeps them for the next refresh, so a refresh
 * should follow an OnClose, or the earlier items stay on show beside the new ones.
 */
#include "screens/fight_reward_proxy.h"

#include "engine/scene/prefab.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "framework/enum_names.h"
#include "framework/tool_mgr.h"
#include "framework/util.h"
#include "framework/view_bindings.h"

#include <algorithm>

namespace warden {
namespace {

const char* IconName(FightRewardType type) { return type == FightRewardType::Exp ? "Exp" : "Gold"; }
const char* KindName(FightRewardType type) { return type == FightRewardType::Exp ? "experience" : "gold"; }

}  // namespace

std::span<const ViewBinding> FightRewardView::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&FightRewardView::txtDes>("txtCount"),
        BindPath<&FightRewardView::imgIcon>("imgIcon"),
        BindPath<&FightRewardView::imgCard>("card"),
        BindPath<&FightRewardView::txtKind>("txtKind"),
    };
    return kBindings;
}

FightRewardView::FightRewardView(engine::GameObject& item) : ItemGO(&item), Trans(&item.transform()) {
    Bind(this, &item, "Reward/item", Bindings());
}

void FightRewardView::SetData(FightRewardType type, const std::string& des) {
    fightRewardType = type;
    // Gives nullptr for a member that was not bound, so that no missing child is dereferenced
    // here.
    auto objectOf = [](engine::Component* c) { return c ? &c->gameObject() : nullptr; };
    // A view is reused for other types, so both branches switch every part on or off; otherwise a
    // card turned into gold would keep its card image.
    if (type == FightRewardType::Card) {
        Util::SetExpandActive(objectOf(imgIcon), false);
        Util::SetExpandActive(objectOf(txtDes), false);
        Util::SetExpandActive(objectOf(imgCard), true);
        Util::SetExpandActive(objectOf(txtKind), false);
    } else {
        Util::SetExpandActive(objectOf(imgIcon), true);
        Util::SetSprite(imgIcon, IconName(type), "UI", false);
        Util::SetExpandActive(objectOf(imgCard), false);
        Util::SetExpandActive(objectOf(txtDes), true);
        if (txtDes) txtDes->setText(des);
        if (txtKind) txtKind->setText(KindName(type));
        Util::SetExpandActive(objectOf(txtKind), true);
    }
    State = ItemState::Use;
    Util::SetExpandActive(ItemGO, true);
}

void FightRewardView::ClearData() {
    State = ItemState::None;
    Util::SetExpandActive(ItemGO, false);
}

std::span<const ViewBinding> FightRewardProxy::Bindings() {
    static constexpr ViewBinding kBindings[] = {BindPath<&FightRewardProxy::itemTemplate>("item")};
    return kBindings;
}

FightRewardProxy::FightRewardProxy(engine::GameObject* strip) : ItemGO(strip) {
    if (!strip) return;
    grid_ = strip->GetComponent<engine::GridLayoutGroup>();
    Bind(this, strip, "Reward", Bindings());
    // The template itself stays hidden; a clone is switched on by SetData.
    Util::SetExpandActive(itemTemplate, false);
}

void FightRewardProxy::RefreshReward(double _rewardGold, int _rewardExp, bool _isRewardCard) {
    rewardGold = _rewardGold;
    rewardExp = _rewardExp;
    isRewardCard = _isRewardCard;
    ShowItem(FightRewardType::Gold, 0, "+" + ToolMgr::ACNum(rewardGold, false, 3));
    ShowItem(FightRewardType::Exp, 1, "+" + ToolMgr::ACNum(rewardExp, false, 3));
    if (isRewardCard) ShowItem(FightRewardType::Card, 2, "");
    CenterItems(ShownCount());
}

// The index places only a new clone among its siblings; a reused view keeps its place. After a
// refresh with a card and an OnClose, three views are free: a refresh without a card takes the
// first two and the third stays hidden.
void FightRewardProxy::ShowItem(FightRewardType type, int index, const std::string& des) {
    FightRewardView* view = nullptr;
    for (auto& item : itemViewList) {
        if (item->State == ItemState::None) {
            view = item.get();
            break;
        }
    }
    if (!view) {
        if (!itemTemplate) return;
        engine::GameObject* clone = engine::Prefab::Clone(*itemTemplate, itemTemplate->transform().parent());
        clone->transform().SetSiblingIndex(index);
        itemViewList.push_back(std::make_unique<FightRewardView>(*clone));
        view = itemViewList.back().get();
    }
    view->SetData(type, des);
}

void FightRewardProxy::OnClose() {
    for (auto& item : itemViewList)
        if (item->State == ItemState::Use) item->ClearData();
}

engine::Image* FightRewardProxy::GoldIcon() const {
    // Only a view in use counts, because a freed one keeps its old type.
    for (const auto& item : itemViewList)
        if (item->State == ItemState::Use && item->fightRewardType == FightRewardType::Gold) return item->imgIcon;
    return nullptr;
}

int FightRewardProxy::ShownCount() const {
    return static_cast<int>(std::count_if(itemViewList.begin(), itemViewList.end(),
                                          [](const auto& item) { return item->State == ItemState::Use; }));
}

void FightRewardProxy::CenterItems(int count) {
    if (!grid_ || count <= 0) return;
    const auto* rect = ItemGO->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Three cells of 100 with gaps of 10 use 320, so a strip 400 wide gets a left padding of 40; a
    // row wider than the strip gets 0.
    const float used = grid_->cellSize.x * static_cast<float>(count) + grid_->spacing.x * static_cast<float>(count - 1);
    grid_->paddingLeft = std::max(0.f, (rect->sizeDelta.x - used) * 0.5f);
}

}  // namespace warden
