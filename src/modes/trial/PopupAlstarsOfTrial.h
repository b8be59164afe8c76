#pragma once
// The trial's altar: the badge count and the three idols (revival, healing, blessing). It hears the
// idols' events, keeps what they bring, redraws and passes the change on to the scene (event 25).
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/base/IR7UIEventHandler.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class BadgeInfo;
class HeroModel;

class PopupAlstarsOfTrial : public BasePopup, public IR7UIEventHandler {
public:
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    static constexpr const char* kTemplatePath = "Prefabs/BraveTrialNew/PopupAltarsOfTrial";

    static PopupAlstarsOfTrial* ShowPopup(std::shared_ptr<BadgeInfo> badgeInfo,
                                          std::shared_ptr<HeroList> lstHealing,
                                          std::shared_ptr<HeroList> lstRiveval);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ProcessR7Event(const R7EventData& eventData) override;

    void LoadData(std::shared_ptr<BadgeInfo> info, std::shared_ptr<HeroList> healing,
                  std::shared_ptr<HeroList> riveval);
    void HelpClick();
    void IdleOfRevivalClick();
    void IdleOfHealingClick();
    void IdleOfBlessingClick();
    void ClickButtonAddBadge();
    void ButtonCloseClick();

    engine::Ref<engine::Text> numberBadge;
    engine::Ref<engine::Image> imageBadge;
    std::shared_ptr<BadgeInfo> badgeInfo;
    std::shared_ptr<HeroList> lstHealing;
    std::shared_ptr<HeroList> lstRiveval;
    static constexpr int KEY_COIN = 57;

private:
    void Redraw();
};
