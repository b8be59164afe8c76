#pragma once
// A relic card of the picker and of the single-relic popup: a back, a front that turns over with its
// animation, and a selected state whose contents rise.
#include <functional>
#include <memory>

#include "modes/labyrinth/MFRelicView.h"

class SpineObject;
class TranslateController;

class MFCardRelic : public MFRelicView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/MFCardRelic";
    static constexpr const char* kCardSpine = "Spine/Vuzivadida/CardRelic";
    static constexpr float kContentsDelay = 0.5f;
    static constexpr float kTextsDelay = 0.3f;
    static constexpr float kSelectSeconds = 0.14f;

    static void RegisterTemplate();
    // The card's parts under node b (at its path from the template root).
    static void Build(engine::TreeBuilder& b, const std::string& at);

    void Awake() override;
    void Start() override;

    void ShowCardBack();
    void ShowCardFont(std::shared_ptr<MFRelicInfo> relicInfo);
    void PlayOpenCard(std::shared_ptr<MFRelicInfo> relicInfo);
    void ResumeOpenState();
    void PlaySelectCard();
    void OnClick();

    int m_CardId = 0;
    engine::Ref<engine::SceneObject> m_GoCardBack;
    engine::Ref<engine::SceneObject> m_GoCardFront;
    engine::Ref<engine::SceneObject> m_GroupContents;
    engine::Ref<SpineObject> m_SpineCard;
    engine::Ref<TranslateController> m_MoveContent;
    std::function<void(int)> m_OnCardClick;

protected:
    bool ShowsEnemyAllyText() const override { return false; }

private:
    void ShowTexts(bool show);
    void PlayNextFrame(const char* once, const char* loop);
};
