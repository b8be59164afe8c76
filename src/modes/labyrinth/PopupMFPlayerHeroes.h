#pragma once
// The player's labyrinth heroes with their health, and the revive-all group (617).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "modes/labyrinth/MFHeroInfo.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class MFHeroHead;

class PopupMFPlayerHeroes : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/PopupMFPlayerHeroes";
    // The consumable that pays for revives.
    static constexpr int ITEM_KEY_POTION_REVINE = 2049;

    static void RegisterTemplate();
    // Under the top canvas; loads the heroes and shows or hides the revive-all group.
    static PopupMFPlayerHeroes* ShowUp(const std::vector<std::shared_ptr<MFHeroInfo>>& lstMfHero,
                                       bool showRevineButton);

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void LoadListHero(const std::vector<std::shared_ptr<MFHeroInfo>>& lstMfHero);
    // Healing and revive effects: pairs of (hero id, new health percentage).
    void ShowEffectHealing(const std::vector<int64_t>& lstDataLong);
    void ShowEffectRevineRandom(const std::vector<int64_t>& lstDataLong);
    void ShowEffectAddSupport(const std::shared_ptr<MFHeroInfo>& mfHeroInfo);
    void ShowGroupRevine(bool show);
    void ButtonRevineClick();
    void OnMaterialClick();
    void ButtonCloseClick();

    engine::Ref<engine::Image> m_ImagePotionRevine;
    engine::Ref<engine::Text> m_TextNumItemRevine;
    engine::Ref<engine::SceneObject> m_TfHeadContainer;
    engine::Ref<engine::SceneObject> m_GroupRevine;
    std::function<void()> m_CloseCb;
    std::vector<std::shared_ptr<MFHeroInfo>> _lstMfHeroInfo;
    std::vector<engine::Ref<MFHeroHead>> _listMFHeroHead;

private:
    MFHeroHead* HeadOf(int64_t heroId) const;
    void RefreshPotionCount();
    void OnRevineAll(const engine::Bytes* data);
};
