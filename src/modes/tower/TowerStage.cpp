/*
 * Builds one floor cell and fills it from a floor's data. Build lays out the figure, label and
 * reward row and ties them to the component's references; SetStageInfo then writes a floor into
 * those widgets and keeps it in _levelInfo, which OnHeroClick reads when the figure is tapped.
 */
#include "modes/tower/TowerStage.h"

#include "battle/record/HeroBattleInfo.h"
#include "content/DbManager.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/EventUtils.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/CanvasHero.h"
#include "modes/tower/PopupTowerLevelInfo.h"
#include "modes/tower/TowerRewards.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"
#include "state/models/TowerLevelInfo.h"

void TowerStage::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<TowerStage>();
    // The names here must match the children added below. With path "Cell/", the figure is
    // referenced as "Cell/CanvasHero" and its own parts are built under "Cell/CanvasHero/".
    b.Ref(&TowerStage::m_CanvasHero, path + "CanvasHero")
        .Ref(&TowerStage::m_TextLevel, path + "TextLevel")
        .Ref(&TowerStage::m_TfRewardContainer, path + "Rewards");
    b.Child("CanvasHero", [&path](engine::TreeBuilder& h) {
        Centred(h, {0, 20}, {120, 120});
        CanvasHero::Build(h, path + "CanvasHero/");
    });
    TextChild(b, "TextLevel", {0, -60}, {200, 30}, 22);
    b.Child("Rewards", [](engine::TreeBuilder& r) {
        // Room for three cells side by side (an equipment cell is the widest), apart.
        Centred(r, {180, 0}, {300, 90});
        r.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) { g.SetSpacing(6); });
    });
}

void TowerStage::SetStageInfo(std::shared_ptr<TowerLevelInfo> towerLevelInfo) {
    // A null floor leaves the cell showing what it had.
    if (!towerLevelInfo) return;
    _levelInfo = std::move(towerLevelInfo);
    const TowerLevelInfo& level = *_levelInfo;
    // The figure is that of the floor's first monster, found through its hero link. With no
    // monster, or one the static data does not know, hero stays null and the figure is hidden
    // below, while label and reward are still filled.
    std::shared_ptr<HeroModel> hero;
    if (!level.m_LstMonsterId.empty())
        if (auto monster = DbManager::GetInstance().GetMonsterModelCopy(level.m_LstMonsterId[0]))
            hero = DbManager::GetInstance().GetMonster(monster->m_HeroLink);
    if (m_CanvasHero) {
        m_CanvasHero->sceneObject()->SetActive(hero != nullptr);
        if (hero) {
            auto info = HeroBattleInfo::Convert(*hero);
            if (info) {
                info->SetAnimation(HeroAnimationType::SPINE_MIX_GEN);
                m_CanvasHero->SetHeroInfo(info, true);
            }
            // The callback holds a reference that it tests at the tap, instead of relying on a raw
            // this.
            engine::Ref<TowerStage> self(this);
            m_CanvasHero->SetClickCallback([self] {
                if (self) self->OnHeroClick();
            });
        }
    }
    if (m_TextLevel)
        m_TextLevel->SetText(I2LanguagesHelper::GetTranslation("LBL_FLOOR") + " " +
                             std::to_string(level.m_LevelId));
    if (m_TfRewardContainer)
        EventUtils::FillListItemModelToListGameItem2(TowerRewards::WinModels(level),
                                                     m_TfRewardContainer.get(), kRewardScale, false);
}

// Uses the floor stored last, so a cell that was refilled opens its new floor. The popup comes up
// without its attack button.
void TowerStage::OnHeroClick() {
    if (!_levelInfo) return;
    if (PopupTowerLevelInfo* popup = PopupTowerLevelInfo::ShowUp(_levelInfo)) popup->ShowButtonAttack(false);
}
