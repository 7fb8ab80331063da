#pragma once
// The pool of prisoner agents. Rooms take agents with CreateView and recycle them with
// PrisonerView::ClearData; a spare agent is always reused before a new figure is taken from
// the object pool. A world change (HideAllView) recycles every agent in use.
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

namespace warden {

class PrisonerView;

class PrisonerMgr : public Singleton<PrisonerMgr> {
public:
    static constexpr const char* kPoolPath = "Prisoner";
    static constexpr int kTemplateCount = 8;
    // "prisoner-<k>".
    static std::string TemplateName(int k);

    PrisonerMgr();
    ~PrisonerMgr() override;

    // Loads the bare-skin bodies and registers HideAllView.
    void Init();
    void Clear();
    // Per frame, after the camera: steps every agent in use.
    void Update();

    // An agent in use: the first spare one, else a new figure "prisoner-<k>" with k drawn
    // from 1..8. nullptr only when the template cannot be loaded (logged by the pool).
    PrisonerView* CreateView();
    // Called by PrisonerView::ClearData: from the in-use list to the spare list.
    void Release(PrisonerView* view);

    void OnHideAllView(MsgArgs);

    // The bare-skin body sprites (lighter and darker skin), loaded by Init.
    static constexpr const char* kBodyWhite = "Figures/bodyWhite";
    static constexpr const char* kBodyBlock = "Figures/bodyBlock";
    const engine::Sprite* matBody1 = nullptr;
    const engine::Sprite* matBody2 = nullptr;

    std::vector<PrisonerView*> UseViewList;
    std::vector<PrisonerView*> WaitViewList;

private:
    std::vector<std::unique_ptr<PrisonerView>> owned_;
    bool registered_ = false;
};

}  // namespace warden
