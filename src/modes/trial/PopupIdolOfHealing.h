/*
 * Declares the popup as a thin holder of state: the offered heroes, the badge data, the chosen
 * hero's id and the scene references. Its methods are entry points for the engine, the buttons and
 * incoming events. ShowPopup takes both data objects as shared pointers, so the popup shares them
 * with its opener.
 */
#pragma once
// The idol that brings a wounded trial hero to full health for badges: pick one hero of the list and ask the
// server.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BadgeInfo;
class GridPoolGroup;
class HeroHeadClickable;
class HeroModel;

class PopupIdolOfHealing : public BasePopup {
public:
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    static constexpr const char* kTemplatePath = "Prefabs/BraveTrialNew/PopupIdolOfHealing";
    static constexpr const char* kSuccessKey = "MISC_2_HEALING_SUCCESS";
    static constexpr int KEY_COIN = 57;

    static PopupIdolOfHealing* ShowPopup(std::shared_ptr<BadgeInfo> badgeInfo,
                                         std::shared_ptr<HeroList> lstHealing);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void LoadData();
    void OnSelect(HeroHeadClickable* head);
    void OnClickHead();
    void ClickButtonAddBadge();
    void ButtonCloseClick();

    engine::Ref<engine::Image> m_ImgCoin;
    engine::Ref<engine::Image> m_ImgCoinButton;
    // This reference, lstHealing and feeHeal are reached through member pointers in the popup's
    // IdolKind, so they must stay public, and a rename has to be made there too.
    engine::Ref<engine::SceneObject> buttonHealing;
    engine::Ref<engine::SceneObject> notifyNoHero;
    engine::Ref<engine::SceneObject> scrollView;
    std::shared_ptr<HeroList> lstHealing;
    std::shared_ptr<BadgeInfo> badgeInfo;
    engine::Ref<GridPoolGroup> m_PoolGrid;
    // Stays at -1 until a hero's id is put in.
    int64_t HERO_ID = -1;
    engine::Ref<engine::Text> badgeNumber;
    engine::Ref<engine::Text> feeHeal;
};
