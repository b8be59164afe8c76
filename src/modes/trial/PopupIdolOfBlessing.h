/*
 * Declares a dialog built around one shared BadgeInfo, with a number, a background and a spine
 * object for each of rage, rock and storm. Input arrives from two sides: the public click
 * handlers, and ProcessKEvent, which brings an event id with raw bytes, the same form the private
 * OnBless takes.
 */
#pragma once
// The idol of blessing: the three blessings' turns and one purchase (661) that adds to them.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BadgeInfo;

class PopupIdolOfBlessing : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BraveTrialNew/PopupIdolOfBlessing";
    static constexpr int KEY_COIN = 57;

    static PopupIdolOfBlessing* ShowPopup(std::shared_ptr<BadgeInfo> badgeInfo);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void LoadData();
    void OnClickBless();
    void ClickButtonAddBadge();
    void ButtonCloseClick();

    engine::Ref<engine::Image> m_ImgCoin;
    engine::Ref<engine::Image> m_ImgCoinButton;
    engine::Ref<engine::Text> numberBadge;
    engine::Ref<engine::Text> textNumberCoin;
    engine::Ref<engine::Text> numberRage;
    engine::Ref<engine::Text> numberRock;
    engine::Ref<engine::Text> numberStorm;
    engine::Ref<engine::SceneObject> bgrRage;
    engine::Ref<engine::SceneObject> bgrRock;
    engine::Ref<engine::SceneObject> bgrStorm;
    engine::Ref<engine::SceneObject> spineRage;
    engine::Ref<engine::SceneObject> spineRock;
    engine::Ref<engine::SceneObject> spineStorm;
    // Held by shared_ptr, so the popup and whoever opened it look at the same object, and a change
    // made through one holder is seen by the other.
    std::shared_ptr<BadgeInfo> badgeInfo;

private:
    void OnBless(const engine::Bytes* data);
};
