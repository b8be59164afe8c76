/*
 * Fills one row of the raid challenge list and passes its battle click on to the open list popup.
 * SetData may run again on the same row: it rewrites the texts, switches between the battle and
 * locked groups, and reuses the reward cells already made. It also stores the challenge, which a
 * click needs later, so it must run before the row can be clicked. The template below builds the
 * row and binds the button.
 */
#include "modes/CellRaidChallenge.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "modes/PopupListRaidChallenge.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/context/StaticData.h"

int CellRaidChallenge::NumberSmashLastSelected = 0;

void CellRaidChallenge::SetData(const RaidChallengeInfo& raidInfo) {
    m_RaidInfo = raidInfo;
    // Indexes count from zero, the row shows them from one.
    if (m_TextIndex) m_TextIndex->SetText(std::to_string(raidInfo.m_RaidIndex + 1));
    const bool open = RaidChallengeInfo::IsOpen(raidInfo.m_LevelRequire, StaticData::m_LastCampaignLevelId);
    if (m_GoGroupBattle) m_GoGroupBattle->SetActive(open);
    if (m_GoGroupLocked) m_GoGroupLocked->SetActive(!open);
    // Required levels are zero-based with ten to a chapter, so 23 reads as 23 / 10 + 1 and 23 % 10
    // + 1: "3 - 4".
    if (!open && m_TextLocked)
        m_TextLocked->SetText(I2LanguagesHelper::GetTranslation("LBL_TITLE_CAMPAIGN_LEVEL") + " " +
                              std::to_string(raidInfo.m_LevelRequire / 10 + 1) + " - " +
                              std::to_string(raidInfo.m_LevelRequire % 10 + 1));
    // A challenge without a bonus counts as an empty list, which hides all the cells below.
    const std::vector<ModelObject> models =
        raidInfo.m_BonusModel ? raidInfo.m_BonusModel->ToListModelObject(false) : std::vector<ModelObject>{};
    while (m_LstGameItemReward.size() < models.size() && m_TfRewards) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, m_TfRewards.get());
        // Without this exit a failed load would loop forever, as the list would never grow.
        if (!go) break;
        m_LstGameItemReward.emplace_back(go);
    }
    for (size_t i = 0; i < m_LstGameItemReward.size(); ++i) {
        engine::SceneObject* go = m_LstGameItemReward[i].get();
        if (!go) continue;
        // Surplus cells are hidden, not destroyed: with five cells and two rewards, cells 0 and 1
        // show and 2 to 4 wait for a longer list.
        go->SetActive(i < models.size());
        if (i < models.size())
            if (auto* item = go->Get<GameItem>()) item->SetItem(models[i], false);
    }
}

// Without an open list popup a click does nothing, and the row's callback is not run either.
void CellRaidChallenge::OnBattleClick() {
    PopupListRaidChallenge* list = PopupListRaidChallenge::Instance;
    if (!list) return;
    // The callback hears of the choice before the list starts the battle; the popup that Battle
    // returns then goes to the second callback, if one is set.
    if (callback) callback(m_RaidInfo);
    ShowPopupFormation(list->Battle(m_RaidInfo));
}

void CellRaidChallenge::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {640, 110});
        Faces::Add(b, Faces::kCell, true);
        b.Add<CellRaidChallenge>();
        // These paths name children that are added further down, so renaming a child means
        // changing its path here and in the click and caption bindings.
        b.Ref(&CellRaidChallenge::m_TextIndex, "TextIndex")
            .Ref(&CellRaidChallenge::m_GoGroupBattle, "GroupBattle")
            .Ref(&CellRaidChallenge::m_GoButtonBattle, "GroupBattle/ButtonBattle")
            .Ref(&CellRaidChallenge::m_GoGroupLocked, "GroupLocked")
            .Ref(&CellRaidChallenge::m_TextLocked, "GroupLocked/TextLocked")
            .Ref(&CellRaidChallenge::m_TfRewards, "Rewards");
        FrameTemplates::BindClick(b, "GroupBattle/ButtonBattle", &CellRaidChallenge::OnBattleClick);
        TextChild(b, "TextIndex", {-280, 0}, {60, 40}, 28);
        b.Child("Rewards", [](engine::TreeBuilder& g) {
            Centred(g, {-40, 0}, {360, 90});
            g.Add<engine::HorizontalLayoutGroup>();
        });
        // Battle and locked groups share the same centre, since SetData shows only one of them at
        // a time.
        b.Child("GroupBattle", [](engine::TreeBuilder& g) {
            Centred(g, {240, 0}, {140, 70});
            ButtonChild(g, "ButtonBattle", {0, 0}, {140, 60}, "Text");
        });
        FrameTemplates::BindCaption(b, "GroupBattle/ButtonBattle/Text", "LBL_TITLE_ATTACK");
        b.Child("GroupLocked", [](engine::TreeBuilder& g) {
            Centred(g, {240, 0}, {180, 70});
            TextChild(g, "TextLocked", {0, 0}, {180, 60}, 18);
        });
    });
}
