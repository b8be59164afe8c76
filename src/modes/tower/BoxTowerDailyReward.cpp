/*
 * Shows a tower floor's daily reward and lets the player collect it. SetTower2Level fills the
 * cells and sets the button's look, a click sends the request, and ProcessKEvent shows the bonus
 * and notifies the owner. The box does not mark itself collected after a reply: that look comes
 * from another SetTower2Level call with collected set.
 */
#include "modes/tower/BoxTowerDailyReward.h"

#include <string>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "events/EventUtils.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "modes/tower/TowerRewards.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/models/TowerLevelInfo.h"

void BoxTowerDailyReward::Show() {
    if (m_GoContents) m_GoContents->SetActive(true);
}

void BoxTowerDailyReward::Hide() {
    if (m_GoContents) m_GoContents->SetActive(false);
}

void BoxTowerDailyReward::SetTower2Level(int levelId, bool collected) {
    auto level = DbManager::GetInstance().GetTower2Level(levelId);
    if (level && !level->m_LstDataBonusDaily.empty()) {
        auto bonus = BonusModel::ParseBonusPreview(level->m_LstDataBonusDaily);
        // A bonus that cannot be parsed is passed on as an empty list.
        auto cells = EventUtils::FillListItemModelToListGameItem2(
            bonus ? TowerRewards::Models(*bonus) : std::vector<ModelObject>{}, m_TfRewards.get(),
            kRewardScale, false);
        if (collected)
            for (auto& cell : cells)
                if (cell) cell->SetActiveGroupDoneEvent(true);
    } else if (m_TfRewards) {
        // A floor that is unknown or has no daily bonus must not keep the cells of the floor shown
        // before.
        CanvasHelper::ClearChild(m_TfRewards.get());
    }
    if (m_GoButtonCollect) {
        // The enabled look loads the material "None": no such material, the default one.
        if (auto* image = m_GoButtonCollect->Get<engine::Image>())
            image->SetMaterial(collected ? ResourceHelper::LoadMaterialGray() : nullptr);
        if (auto* button = m_GoButtonCollect->Get<engine::Button>()) button->SetInteractable(!collected);
    }
    StartCoroutine(RebuildLayouts());
}

// Waits a frame before laying out the rewards and another before their container, so the outer
// layout works with the inner one's settled size. The references are tested after each wait
// because the objects may have gone meanwhile.
engine::Routine BoxTowerDailyReward::RebuildLayouts() {
    co_await engine::NextFrame{};
    if (m_TfRewards) engine::Layout::RebuildNow(m_TfRewards->transform());
    co_await engine::NextFrame{};
    if (m_TfContents) engine::Layout::RebuildNow(m_TfContents->transform());
}

void BoxTowerDailyReward::ButtonCollectClick() {
    if (m_DataSender) m_DataSender->Tower2CollectDailyBonus();
}

void BoxTowerDailyReward::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::TOWER_2_COLLECT_DAILY_REWARDS) return;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    auto bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
    if (bonus) PopupShowBonusEffect::ShowUp(bonus);
    // Runs for every reply that parses, even if no bonus could be read from it, so the owner can
    // still update its state.
    if (m_CollectedRewardSuccessCb) m_CollectedRewardSuccessCb();
}

// References are looked up from the template root and need the path prefix, while children are
// added relative to b: with path "Tab/", the rewards are found at "Tab/Contents/Rewards". The
// component sits on b, above Contents, so Hide leaves the component's own object active.
void BoxTowerDailyReward::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<BoxTowerDailyReward>();
    b.Ref(&BoxTowerDailyReward::m_GoContents, path + "Contents")
        .Ref(&BoxTowerDailyReward::m_TfContents, path + "Contents")
        .Ref(&BoxTowerDailyReward::m_TfRewards, path + "Contents/Rewards")
        .Ref(&BoxTowerDailyReward::m_GoButtonCollect, path + "Contents/ButtonCollect");
    FrameTemplates::BindClick(b, path + "Contents/ButtonCollect", &BoxTowerDailyReward::ButtonCollectClick);
    b.Child("Contents", [](engine::TreeBuilder& c) {
        c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        c.Add<engine::Image>();
        TextChild(c, "TextTitle", {0, 60}, {240, 30}, 22);
        c.Child("Rewards", [](engine::TreeBuilder& r) {
            Centred(r, {0, 0}, {240, 80});
            r.Add<engine::HorizontalLayoutGroup>();
        });
        ButtonChild(c, "ButtonCollect", {0, -60}, {140, 48}, "Text");
    });
}
