/*
 * Holds what opponent popups share: their widget tree, the filling of it, and the step on to the
 * formation popup. BuildContent creates the widgets, and Fill writes the opponent's data through
 * the Targets it is handed, skipping null ones. OpenLineUp starts from the stored trial formation
 * and, on the popup's action, saves the chosen one and passes its hero ids to the caller's send.
 * Nothing is remembered here between calls.
 */
#include "modes/trial/OpponentPopupParts.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/HeroesFormation.h"
#include "formation/PetHeadUI.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroesLineup.h"
#include "heroes/PlayerAvatar.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"

namespace OpponentPopupParts {

namespace {

// The row's width and spacing are fitted to six heads; a seventh would be centred at 350, outside
// a row that ends at 300.
constexpr int kHeads = 6;

}  // namespace

void BuildContent(engine::TreeBuilder& c) {
    using namespace DialogTemplates;
    TextChild(c, "TextTitle", {0, 250}, {500, 44}, 30);
    c.Child("ImageBgr", [](engine::TreeBuilder& bgr) {
        Centred(bgr, {0, -20}, {680, 460});
        // This path, like those of the pet and the heads, is written from the dialog's root
        // although the child is built inside ImageBgr.
        PlayerAvatar::BuildChild(bgr, "Content/ImageBgr/PlayerAvatar/", {-260, 170}, 100);
        TextChild(bgr, "TextPlayerName", {-60, 190}, {300, 36}, 26);
        TextChild(bgr, "TextGuildName", {-60, 150}, {300, 32}, 22);
        TextChild(bgr, "TextPower", {200, 170}, {200, 36}, 24);
        bgr.Child("PetHead", [](engine::TreeBuilder& p) {
            Centred(p, {280, 60}, {80, 80});
            p.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kFrameBack); }).Add<PetHeadUI>();
            ImageChild(p, "ImagePet", {0, 0}, {70, 70});
            p.Ref(&PetHeadUI::m_ImagePet, "Content/ImageBgr/PetHead/ImagePet");
        });
        bgr.Child("HeroesLineup", [](engine::TreeBuilder& row) {
            Centred(row, {-40, 60}, {600, 90});
            row.Add<HeroesLineup>();
            for (int i = 0; i < kHeads; ++i) {
                const std::string head = "Head" + std::to_string(i);
                const std::string path = "Content/ImageBgr/HeroesLineup/" + head;
                row.Child(head, [&](engine::TreeBuilder& h) {
                    // Centres run from -250 for the first head to 250 for the sixth, 100 apart, so
                    // heads 86 wide leave gaps of 14 and fit the 600 wide row.
                    Centred(h, {-250.f + 100.f * static_cast<float>(i), 0}, {86, 86});
                    ItemCellTemplates::BuildHeroHeadView(h, path);
                });
                // Adds the head to the lineup's list. The lineup is found through the target's
                // parent, so each popup built from the template fills its own list; a missing
                // component returns false and adds nothing.
                row.Link(path, [](engine::SceneObject* target) {
                    auto* lineUp = target->parent() ? target->parent()->Get<HeroesLineup>() : nullptr;
                    auto* head = target->Get<HeroHeadClickable>();
                    if (!lineUp || !head) return false;
                    lineUp->m_LstGoHeroHead.emplace_back(head);
                    return true;
                });
            }
        });
        // The row starts empty; FillRewards puts its cells here, and the layout group lines them
        // up.
        bgr.Child("Rewards", [](engine::TreeBuilder& r) {
            Centred(r, {0, -80}, {600, 100});
            r.Add<engine::HorizontalLayoutGroup>();
        });
        ButtonChild(bgr, "ButtonBattle", {0, -190}, {220, 64}, "Text");
        FrameTemplates::BindCaption(bgr, "Content/ImageBgr/ButtonBattle/Text", "LBL_BATTLE");
    });
    ButtonChild(c, "ButtonClose", {330, 250}, {56, 56});
}

// Creates one cell for each reward and returns those that were made. It adds to whatever the
// parent already holds, so filling the same parent again first needs the old cells removed.
std::vector<GameItem*> FillRewards(engine::SceneObject* parent, const BonusModel& reward) {
    std::vector<GameItem*> cells;
    if (!parent) return cells;
    for (const auto& item : reward.ToListItemModelByOrder()) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, parent);
        GameItem* cell = go ? go->Get<GameItem>() : nullptr;
        // A cell that fails to load is skipped and the rest still appear, so the result can be
        // shorter than the reward list.
        if (!cell) continue;
        cell->SetItem(ModelObject(item), false);
        cells.push_back(cell);
    }
    return cells;
}

void Fill(const Targets& w, int typeAvatar, int avatar, int level, const std::string& name,
          const std::string& guild, int power, const std::vector<std::shared_ptr<HeroModel>>& team,
          const BonusModel& reward, bool showButtonBattle) {
    if (w.avatar) w.avatar->SetAvatarInfo(typeAvatar, avatar, level);
    if (w.name) w.name->SetText(name);
    if (w.guild) w.guild->SetText(guild);
    // The button is only ever hidden here: passing true leaves it as it was and doesn't switch it
    // back on.
    if (!showButtonBattle) {
        if (w.battle) w.battle->SetActive(false);
        // Rebuilt after the button is hidden, so the layout is worked out without it.
        if (w.layoutRoot) engine::Layout::RebuildNow(w.layoutRoot->transform());
    }
    if (w.power) w.power->SetText(Utils::FormatThreeDot(power));
    if (w.lineUp) w.lineUp->SetLineup(team, true, false);
    FillRewards(w.rewards, reward);
}

// Opens the formation popup in one of two ways. With the rule it gets the enemy, their power, the
// allowed heroes and a display of health; without it, heroes, enemy and power are ignored and only
// the saved formation is passed.
void OpenLineUp(std::shared_ptr<std::vector<std::shared_ptr<HeroModel>>> heroes,
                std::shared_ptr<std::vector<std::shared_ptr<HeroModel>>> enemy, int power, bool withRule,
                std::function<void(const std::vector<int64_t>&)> send) {
    // The popup gets its own copy of the saved formation; the settings are written only in the
    // action callback below.
    auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormationBrave());
    PopupFormationDynamic* popup = nullptr;
    if (withRule) {
        auto rule = std::make_shared<HeroesFormationRule>();
        rule->showHp = true;
        popup = PopupFormationDynamic::ShowUp(
            saved, std::make_shared<FormationEnemyData>(enemy, power, false), rule, std::move(heroes));
    } else {
        popup = PopupFormationDynamic::ShowUp(saved, nullptr, nullptr, nullptr);
    }
    // When no popup opens, send is dropped without being called.
    if (!popup) return;
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                             [send = std::move(send)](std::shared_ptr<HeroesFormation> formation) {
                                 // No formation means that nothing is saved or sent. Otherwise
                                 // saving comes first and happens even when send is empty.
                                 if (!formation) return;
                                 SettingManager::SaveFormationBrave(*formation);
                                 if (send) send(formation->ToListServerHeroId());
                             });
}

}  // namespace OpponentPopupParts
