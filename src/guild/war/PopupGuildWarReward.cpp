/*
 * Shows a preview of the guild-war reward. Start asks the server for it, and ProcessKEvent fills
 * the row of item cells when the matching reply arrives, so the popup opens with an empty row.
 * RegisterTemplate must have run before ShowUp, as it provides the layout and the RewardWin
 * container the cells are put in.
 */
#include "guild/war/PopupGuildWarReward.h"

#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

PopupGuildWarReward* PopupGuildWarReward::ShowUp() { return ShowPopup<PopupGuildWarReward>(kTemplatePath); }

void PopupGuildWarReward::Start() {
    BasePopup::Start();
    // With no sender nothing is requested, and the row stays empty.
    if (m_DataSender) m_DataSender->GuildWarPreviewReward();
}

void PopupGuildWarReward::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::GUILD_WAR_PREVIEW_REWARD) return;
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // An unreadable or empty reply returns before the clearing below, so cells already displayed
    // remain.
    if (!reply || reply->aVector().empty() || !m_TfRewardWin) return;
    // Clears the old cells so a repeated reply does not add a second set. Counting down keeps the
    // remaining indexes valid even if a child is removed at once.
    for (int i = m_TfRewardWin->childCount() - 1; i >= 0; --i) engine::Destroy(m_TfRewardWin->GetChild(i));
    // Only the first vector of the reply is read. If it does not parse, the row has already been
    // cleared and stays empty.
    auto bonus = BonusModel::ParseBonusPreview(reply->aVector()[0].aLong());
    if (!bonus) return;
    for (const ModelObject& model : bonus->ToListModelObject(false)) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kGameItemPath, m_TfRewardWin.get());
        // An item whose prefab fails to load, or has no GameItem, is skipped and the rest still
        // appear.
        if (auto* cell = go ? go->Get<GameItem>() : nullptr) cell->SetItem(model, false);
    }
}

void PopupGuildWarReward::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupGuildWarReward::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupGuildWarReward>(
        kTemplatePath, {700, 360},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupGuildWarReward::m_TfRewardWin, "Content/RewardWin");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildWarReward::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_WAR_REWARD");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 140}, {500, 44}, 30);
            // Left without children here; its cells are created from the reply.
            c.Child("RewardWin", [](engine::TreeBuilder& r) {
                Centred(r, {0, 0}, {640, 120});
                r.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& layout) {
                    layout.SetSpacing(8);
                    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
                });
            });
            GuildTemplates::GlyphButton(c, "ButtonClose", {320, 150}, {56, 56}, Faces::kClose);
        });
}
