#pragma once
// The sealed land: a ladder of levels per faction, a wheel to pick the faction and its level list to
// challenge the current level or sweep cleared ones, with turns bought for gems.
#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class SealedLandSelectBattle;

class SealedLandScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "SealedLand";
    static constexpr const char* kLayoutPath = "Prefabs/SealedLand/SealedLandScene";
    static constexpr const char* LIST_LEVEL_ACTIVE_KEY = "LIST_LEVEL_ACTIVE_KEY";
    static constexpr int PANEL_LIST_LEVEL_ACTIVE = 1;
    static constexpr int PANEL_LIST_LEVEL_DISABLE = 0;
    static constexpr int SHOP_SEALEDLAND = 10;
    static constexpr int kBuyAttackLimit = 999;

    // The open scene; null once it is gone.
    static SealedLandScene* Instance;
    static void RegisterScene();
    // The stored key of the engine's settings (not per user).
    static int StoredListLevel();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void BtnBackHome();
    void ButtonShopClick();
    void HelpClick();
    void ButtonBuySmash();
    void ButtonBuyAttack();
    void ShowTurns();

    engine::Ref<engine::Text> m_textNumberSmash;
    engine::Ref<engine::Text> m_textNumberAttack;
    engine::Ref<engine::SceneObject> m_GoBoxSelectFaction;
    engine::Ref<engine::SceneObject> m_GoBoxFactionLevel;
    engine::Ref<SealedLandSelectBattle> m_PanelSelectFaction;
    int64_t m_feeBuySmash = 0;
    int64_t m_feeBuyAtk = 0;
    int m_numberBuySmashLeft = 0;
    int m_NumberSmash = 0;
    int m_NumberAttack = 0;
    int m_limitLevel = 0;
    int m_ShowListLevel = PANEL_LIST_LEVEL_DISABLE;
    std::shared_ptr<engine::Sprite> m_SpriteChallengeIcon;
    std::shared_ptr<engine::Sprite> m_SpriteSmashIcon;

private:
    void OnStatus(const engine::Bytes* data);
    void OnSmash(const engine::Bytes* data);
    void OnBuy(const engine::Bytes* data);
};
