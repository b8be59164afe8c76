// An enemy slot's team; its battle group opens the line-up popup, whose confirm sends 611.
#include "modes/labyrinth/PopupMFStage.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "events/EventUtils.h"
#include "formation/HeroesFormation.h"
#include "formation/PetHeadUI.h"
#include "formation/PetModel.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "modes/VuzivadidaScene.h"
#include "modes/labyrinth/MFHeroHead.h"
#include "modes/labyrinth/MFPopupTemplates.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

namespace {

// Shown in the pet place when the slot has no pet.
constexpr const char* kNoPetPicture = "Images/Common/icon_gear";

// Clamps instead of wrapping, since the enemy data takes an int: 3000000000 becomes 2147483647
// where a plain cast could turn negative.
int NarrowPower(int64_t power) {
    if (power > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (power < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(power);
}

}  // namespace

// Returns null when the popup cannot be opened; otherwise the slot data is already filled in, so a
// caller needs no further call to show it.
PopupMFStage* PopupMFStage::ShowUp(std::shared_ptr<MFSlotData> mfSlotData, bool showAction) {
    auto* popup = ShowPopup<PopupMFStage>(kTemplatePath);
    if (popup) popup->SetStageInfo(std::move(mfSlotData), showAction);
    return popup;
}

// Collects the heads in child order, so the head at index i shows the hero at index i of the
// line-up.
void PopupMFStage::Awake() {
    BasePopup::Awake();
    m_ListHeroHead.clear();
    if (!m_GoHeads) return;
    for (int i = 0; i < m_GoHeads->childCount(); ++i)
        if (auto* head = m_GoHeads->GetChild(i)->Get<MFHeroHead>()) m_ListHeroHead.emplace_back(head);
}

// Fills the popup from one slot and rebuilds lstMonter, the enemy team that ButtonBattleClick
// passes on. With a null slot the team ends up empty and the widgets keep their content.
void PopupMFStage::SetStageInfo(std::shared_ptr<MFSlotData> mfSlotData, bool showAction) {
    _mfSlotData = std::move(mfSlotData);
    lstMonter.clear();
    if (!_mfSlotData) return;
    const MFSlotData& slot = *_mfSlotData;
    // Rows count from 0 and the title from 1, so row 2 reads as 3.
    if (m_TextTitle) m_TextTitle->SetText("Ải " + std::to_string(slot.m_RowIndex + 1));
    // Kept in full 64 bits; it is narrowed only when the line-up popup is opened.
    m_MonsterPower = slot.m_StagePower;
    if (m_TextPower) m_TextPower->SetText(Utils::FormatThreeDot(slot.m_StagePower));
    if (m_GroupAction) m_GroupAction->SetActive(showAction);
    if (m_PetHeadUI) {
        m_PetHeadUI->sceneObject()->SetActive(true);
        if (slot.m_PetModel) {
            m_PetHeadUI->SetPetId(slot.m_PetModel->m_PetId, slot.m_PetModel->m_Tier);
        } else if (m_PetHeadUI->m_ImagePet) {
            m_PetHeadUI->m_ImagePet->sceneObject()->SetActive(true);
            m_PetHeadUI->m_ImagePet->SetSprite(engine::Resources::TryLoad<engine::Sprite>(kNoPetPicture));
        }
    }
    const auto& lineUp = slot.m_ListHeroModelLineUp;
    // Goes over the heads, not the heroes, so unused places are cleared too. For a line-up of A,
    // null, B and six heads, lstMonter becomes A, an empty model, B, and heads 3 to 5 are cleared
    // without adding to it.
    for (size_t i = 0; i < m_ListHeroHead.size(); ++i) {
        MFHeroHead* head = m_ListHeroHead[i].get();
        if (!head) continue;
        if (i >= lineUp.size()) {
            head->SetNullHero();
            continue;
        }
        const auto& hero = lineUp[i];
        if (!hero || hero->IsModelNull()) {
            head->SetNullHero();
            // A gap inside the line-up gets an empty model so that later heroes keep their
            // position; skipping it would move B from place 2 to place 1.
            lstMonter.push_back(HeroModel::GenNullHeroModel());
            continue;
        }
        // The head takes an MFHeroInfo while the slot holds plain hero models, so each is wrapped
        // in a fresh record with just the model set.
        auto info = std::make_shared<MFHeroInfo>();
        info->m_HeroModel = hero;
        head->SetHero(info);
        lstMonter.push_back(hero);
    }
    if (m_TransformRewards) {
        // A slot without a bonus gives an empty list, and the fill still runs with it.
        std::vector<ModelObject> rewards;
        if (slot.m_BonusModel) rewards = slot.m_BonusModel->ToListModelObject(false);
        EventUtils::FillListItemModelToListGameItem2(rewards, m_TransformRewards.get(), 1.f, false);
    }
}

// Gathers the player's heroes, the saved line-up and the enemy team, then opens the line-up popup
// over them. The attack is not sent here but from OnLineUpConfirmed, once the player confirms.
void PopupMFStage::ButtonBattleClick() {
    auto candidates = std::make_shared<PopupFormationDynamic::HeroList>();
    // Without the scene the candidate list stays empty and the popup still opens; entries lacking
    // a hero model are dropped.
    if (VuzivadidaScene::Instance)
        for (const auto& info : VuzivadidaScene::Instance->m_LstPlayerMfHero)
            if (info && info->m_HeroModel) candidates->push_back(info->m_HeroModel);
    auto rule = std::make_shared<HeroesFormationRule>();
    rule->showHp = true;
    auto saved = std::make_shared<HeroesFormation>(
        SettingManager::GetFormation(SettingManager::KEY_LINEUP_VUZIVADIDA));
    // A new list is made from lstMonter, so a later SetStageInfo, which clears that vector, does
    // not empty the list the other popup holds.
    auto enemyHeroes = std::make_shared<FormationEnemyData::HeroList>(lstMonter);
    auto enemy = std::make_shared<FormationEnemyData>(enemyHeroes, NarrowPower(m_MonsterPower), false);
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, enemy, rule, candidates);
    if (!popup) return;
    // This popup can be closed while the line-up popup is open, so the callback holds a Ref and
    // does nothing once it is gone.
    engine::Ref<PopupMFStage> self(this);
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                             [self](std::shared_ptr<HeroesFormation> formation) {
                                 if (self && formation) self->OnLineUpConfirmed(*formation);
                             });
}

void PopupMFStage::OnLineUpConfirmed(const HeroesFormation& formation) {
    // Saved before anything can return early, so the line-up is remembered even if the slot or the
    // sender is absent and no attack goes out.
    SettingManager::SaveFormation(SettingManager::KEY_LINEUP_VUZIVADIDA, formation);
    const std::vector<int64_t> lineUp = formation.ToListServerHeroId();
    std::string line = "---------- LINE UP ATTACK:";
    for (int64_t id : lineUp) line += " " + std::to_string(id);
    engine::Debug::Log(line);
    // The row and slot are sent as stored, from 0, not as the title shows them: the title with
    // number 3 sends row 2.
    if (!_mfSlotData) return;
    if (auto sender = GameContext::GetIntance().dataSender)
        sender->MFAttack(_mfSlotData->m_RowIndex, _mfSlotData->m_SlotIndex, lineUp);
}

// Destroys the scene object directly and does not pass through ClosePopup, so code that must run
// on this button belongs here or in m_CloseCb.
void PopupMFStage::ButtonCloseClick() {
    engine::Destroy(sceneObject());
    if (m_CloseCb) m_CloseCb();
}

// Paths in the first lambda start at Content, the parent of what the second lambda builds. Names
// must agree in both for the members and clicks to be bound.
void PopupMFStage::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupMFStage>(
        kTemplatePath, {760, 560},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupMFStage::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupMFStage::m_TextPower, "Content/TextPower")
                .Ref(&PopupMFStage::m_GoHeads, "Content/Heads")
                .Ref(&PopupMFStage::m_PetHeadUI, "Content/PetHead")
                .Ref(&PopupMFStage::m_TransformRewards, "Content/Rewards")
                .Ref(&PopupMFStage::m_GroupAction, "Content/GroupAction");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupMFStage::ButtonCloseClick);
            MFPopupTemplates::Caption(b, "Content/GroupAction/ButtonBattle/Text", "LBL_TITLE_ATTACK");
            // The battle button sits inside GroupAction, so hiding that group for showAction =
            // false also removes the way to attack.
            FrameTemplates::BindClick(b, "Content/GroupAction/ButtonBattle",
                                      &PopupMFStage::ButtonBattleClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 240}, {500, 44}, 30);
            TextChild(c, "TextPower", {0, 190}, {300, 36}, 24);
            c.Child("Heads", [](engine::TreeBuilder& row) {
                Centred(row, {-50, 90}, {620, 120});
                for (int i = 0; i < kHeadPlaces; ++i) {
                    const std::string name = "Head" + std::to_string(i);
                    row.Child(name, [&](engine::TreeBuilder& h) {
                        // Centres run from x = -255 to 255 in steps of 102, which leaves 6 between
                        // heads 96 wide. The count and step must fit the row width of 620: the
                        // outer edges are at -303 and 303.
                        Centred(h, {-255.f + 102.f * static_cast<float>(i), 0}, {96, 112});
                        MFHeroHead::Build(h, "Content/Heads/" + name, 86);
                    });
                }
            });
            c.Child("PetHead", [](engine::TreeBuilder& p) {
                // The row of heads ends at x = 260 and this one begins at 277, so the two do not
                // overlap.
                Centred(p, {320, 90}, {86, 86});
                p.Add<PetHeadUI>();
                p.Ref(&PetHeadUI::m_ImagePet, "Content/PetHead/ImagePet");
                ImageChild(p, "ImagePet", {0, 0}, {86, 86});
            });
            c.Child("Rewards", [](engine::TreeBuilder& r) {
                Centred(r, {0, -60}, {600, 100});
                r.Add<engine::HorizontalLayoutGroup>();
            });
            c.Child("GroupAction", [](engine::TreeBuilder& g) {
                Centred(g, {0, -220}, {300, 70});
                ButtonChild(g, "ButtonBattle", {0, 0}, {220, 60}, "Text");
            });
            ButtonChild(c, "ButtonClose", {350, 250}, {56, 56});
        });
}
