/*
 * Shows what a quick reward gave in a popup: the loot cells, an idle-time line and the VIP bonus
 * text. ShowUp opens the popup from the shared template path and fills it through LoadData; Start
 * and Update then run the idle counter on the template's time label. Closing runs the optional
 * callback, asks for the quick-bonus status and destroys the popup's object.
 */
#include "campaign/PopupCampaignQuickReward.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

PopupCampaignQuickReward* PopupCampaignQuickReward::ShowUp(std::shared_ptr<const BonusModel> bonus) {
    auto* popup = ShowPopup<PopupCampaignQuickReward>(kTemplatePath);
    // ShowPopup can give null; the bonus is then dropped and the caller gets null too.
    if (popup) popup->LoadData(std::move(bonus));
    return popup;
}

void PopupCampaignQuickReward::LoadData(std::shared_ptr<const BonusModel> bm) {
    CampaignRewardTexts::FillLoot(m_TransformLoot.get(), bm);
    if (m_TextContent)
        m_TextContent->SetText(CampaignRewardTexts::VipBonusText(GameContext::GetIntance().m_LevelVIP,
                                                                 CampaignRewardTexts::kQuickColours));
}

void PopupCampaignQuickReward::Start() {
    BasePopup::Start();
    // LoadData sets neither the count nor the cap, so the counter begins from whatever the two
    // fields hold, 0 and 0 by default.
    m_TimerCounter.Start(m_CountTimeAfk, m_MaxSecAfk, m_TextTimeAfk);
}

void PopupCampaignQuickReward::Update() {
    m_TimerCounter.Update(engine::Time::deltaTime());
    // The counter owns the running time; the field is a copy refreshed each frame, so writing to
    // it after Start does not change the count.
    m_CountTimeAfk = m_TimerCounter.Count();
}

void PopupCampaignQuickReward::ButtonCloseClick() {
    // The callback runs before the object is destroyed, so it can still use the popup.
    if (m_CloseClickCb) m_CloseClickCb();
    if (auto sender = GameContext::GetIntance().dataSender) sender->CampaignCollectGetQuickBonusStatus();
    engine::Destroy(sceneObject());
}

void PopupCampaignQuickReward::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupCampaignQuickReward>(
        kTemplatePath, {760, 480},
        [](engine::TreeBuilder& b) {
            // Both fields point at the same "Content/Loot" node, so renaming that child means
            // changing both paths.
            b.Ref(&PopupCampaignQuickReward::m_TransformLoot, "Content/Loot")
                .Ref(&PopupCampaignQuickReward::m_GoScrollView, "Content/Loot")
                .Ref(&PopupCampaignQuickReward::m_TextTimeAfk, "Content/TextTimeAfk")
                .Ref(&PopupCampaignQuickReward::m_TextContent, "Content/TextContent");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupCampaignQuickReward::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/ButtonClose/Text", "LBL_CLOSE");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTimeAfk", {0, 190}, {400, 40}, 26);
            c.Child("Loot", [](engine::TreeBuilder& l) {
                Centred(l, {0, 20}, {680, 200});
                l.Add<engine::HorizontalLayoutGroup>();
            });
            TextChild(c, "TextContent", {0, -130}, {680, 80}, 20);
            ButtonChild(c, "ButtonClose", {0, -200}, {200, 60}, "Text");
        });
}
