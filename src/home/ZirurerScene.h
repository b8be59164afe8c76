#pragma once
// The Zirurer hub: two cards leading to the brave trial and the Vuzivadida challenge, with the
// countdowns the server gives (274), the Vuzivadida lock, the hub's shop and the way back to the map.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
}
namespace pbdson {
class CommonVector;
}
class CardZirurer;
class CardZirurerData;
class TranslateController;

class ZirurerScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "ZirurerScene";
    static constexpr int CARD_BRAVE_TRIAL = 1;
    static constexpr int CARD_VUZIVADIDA = 2;
    // The Vuzivadida challenge needs the campaign cleared past this level.
    static constexpr int kVuzivadidaCampaignLevel = 120;
    static constexpr int kShopId = 10;
    static constexpr float kSlideSeconds = 0.6f;

    // The two cards of a 274 reply: [brave state, brave seconds, Vuzivadida state, Vuzivadida seconds],
    // state 1 counting down to the close, any other to the opening.
    static std::vector<std::shared_ptr<CardZirurerData>> ReadConfig(const pbdson::CommonVector& reply);

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void OnCardClick(int cardId);
    void OnClickButtonLockVuzivadida();
    void ButtonShopClick();
    void OnBackClick();
    // The two cards with default records, without server data.
    void Layout();

    // The scene as the app shows it: two cards on a sliding content, the lock, the shop and back buttons.
    static void RegisterScene();

    std::vector<engine::Ref<CardZirurer>> m_ListCard;
    engine::Ref<TranslateController> m_AniMoveContent;
    engine::Ref<engine::SceneObject> m_GoLockVuzivadida;

private:
    void FillCards(const std::vector<std::shared_ptr<CardZirurerData>>& cards);
};
