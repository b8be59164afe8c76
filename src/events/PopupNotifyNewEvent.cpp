/*
 * Shows one pending notice as a popup and manages its place in the shared queue
 * StaticData::m_ShopNotification. ShowUp makes the popup from its template, then LoadData confirms
 * the showing through the data sender and fills the picture, the banner and the reward cells. The
 * two buttons leave by different routes: closing removes the front notice, while going to the
 * event scene keeps it queued.
 */
#include "events/PopupNotifyNewEvent.h"

#include <utility>

#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "events/EventUtils.h"
#include "events/KvTextBannerUI.h"
#include "events/PopupGameEvents.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "home/HubEntries.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/context/ShopNotification.h"
#include "state/context/StaticData.h"

PopupNotifyNewEvent* PopupNotifyNewEvent::ShowUp(const std::shared_ptr<ShopNotification>& notifi) {
    PopupNotifyNewEvent* popup = ShowPopup<PopupNotifyNewEvent>(kTemplatePath);
    if (popup) popup->LoadData(notifi);
    return popup;
}

// The confirmation goes out before the null check, so it is sent even when there is no notice to
// draw. Reward cells are appended under m_TransformLoot and none are cleared here, so call this
// once per popup; a second call would repeat the row.
void PopupNotifyNewEvent::LoadData(const std::shared_ptr<ShopNotification>& notifi) {
    if (m_DataSender) m_DataSender->SendConfirmShowPopupNotifyNewEvent();
    if (!notifi) return;
    if (imgBgr) imgBgr->SetSprite(PopupGameEvents::LoadEventSprite(notifi->urlImage));
    if (m_ParrentTextBanner)
        KvEvent::KvTextBannerUI::GenTextBanner(m_ParrentTextBanner.get(), notifi->m_TextBanner);
    if (!notifi->bm || !m_TransformLoot) return;
    for (const ModelObject& model : notifi->bm->ToListModelObject(false)) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kRewardCellPath, m_TransformLoot.get());
        if (auto* cell = go ? go->Get<GameItem>() : nullptr) cell->SetItemInScrollview(model, false);
    }
}

void PopupNotifyNewEvent::ButtonGoTo() {
    // The notice stays first in the queue: the event scene takes it when it starts.
    HubEntries::Scene(EventUtils::GetNameSceneEvent());
}

// Drops the front notice by position, without comparing it to the one on show, so the popup has to
// be opened for the first entry. The empty check is needed because erasing at begin() of an empty
// container is undefined.
void PopupNotifyNewEvent::ClosePopup() {
    auto& notices = StaticData::m_ShopNotification;
    if (!notices.empty()) notices.erase(notices.begin());
    BasePopup::ClosePopup();
}

// The first builder binds by path from the popup root and the second creates the children under
// Content, so the names must agree in both: the child TextBanner is bound as Content/TextBanner.
void PopupNotifyNewEvent::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupNotifyNewEvent>(
        kTemplatePath, {820, 560},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupNotifyNewEvent::imgBgr, "Content/ImageBgr")
                .Ref(&PopupNotifyNewEvent::m_ParrentTextBanner, "Content/TextBanner")
                .Ref(&PopupNotifyNewEvent::m_GoScrollView, "Content/PanelReward/ScrollView")
                .Ref(&PopupNotifyNewEvent::m_TransformLoot,
                     "Content/PanelReward/ScrollView/Viewport/Content");
            FrameTemplates::BindClick(b, "Content/ButtonGoTo", &PopupNotifyNewEvent::ButtonGoTo);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupNotifyNewEvent::ClosePopup);
        },
        [](engine::TreeBuilder& c) {
            ImageChild(c, "ImageBgr", {0, 0}, {820, 560});
            c.Child("TextBanner", [](engine::TreeBuilder& t) { Centred(t, {0, 140}, {720, 180}); });
            c.Child("PanelReward", [](engine::TreeBuilder& p) {
                Centred(p, {0, -90}, {720, 130});
                p.Add<PanelRewardNewEvent>();
                RevealTemplates::BuildScrollView(
                    p, "Content/PanelReward/ScrollView", {0, 0}, {720, 130},
                    RevealTemplates::ScrollAxis::Horizontal, [](engine::TreeBuilder& content) {
                        // Pinned to the left edge over the full height with its pivot on the left,
                        // so added width extends to the right.
                        content.Rect({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
                        content.Add<engine::HorizontalLayoutGroup>(
                            [](engine::HorizontalLayoutGroup& g) { g.SetSpacing(10); });
                    });
            });
            ButtonChild(c, "ButtonGoTo", {0, -220}, {240, 72}, "Text");
            ButtonChild(c, "ButtonClose", {380, 250}, {56, 56});
        });
}
