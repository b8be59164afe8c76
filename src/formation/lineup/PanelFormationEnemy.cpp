/*
 * Shows one enemy team as figures on a grid of cards, or a boss on its stage. ShowEnemy clears the
 * last team's figures and goes by m_data->type to the method for monsters, heroes or the boss, so
 * m_data must be set before. The monster and hero lists hold the teams one after another. A tap on
 * a team's figure opens the skill popup and lights a slot. Build lays out the tree, and the other
 * methods lean on its child order: the card or stage first, the figure second.
 */
#include "formation/lineup/PanelFormationEnemy.h"

#include <string>

#include "battle/record/DbBattleHeroes.h"
#include "content/DbManager.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/PetHeadUI.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/PanelFormation.h"
#include "formation/pets/PetTemplates.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/HeroDetail.h"
#include "heroes/PopupSkillDetailEnemy.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace {
constexpr int kTeam = FormationEnemyData::kTeamSize;
constexpr float kFigureScale = 0.8f;
// The slots mirror the own team's (PanelFormation): two columns of three cards, the front column (slots
// 0 to 2) nearer the middle, each figure's feet on its card's top edge and its label on the card.
constexpr engine::Vec2 kSlotSize{140, 64};
constexpr float kSlotColumn = 85;
constexpr float kSlotTop = 120;
// Rows go down from 120 in steps of 108: 120, 12 and -96.
constexpr float kSlotRow = 108;

bool IsTowerMode() {
    return StaticData::m_ModeSave == ModePlay::MODE_TOWER_OBLIVION ||
           StaticData::m_ModeSave == ModePlay::MODE_TOWER2;
}
}  // namespace

void PanelFormationEnemy::Awake() {
    for (auto& mark : tf_GroupSlotEnemy)
        if (mark) mark->SetActive(false);
    if (go_boss) go_boss->SetActive(false);
}

int PanelFormationEnemy::CanvasOrder() const {
    const engine::Canvas* canvas = sceneObject()->FindInParents<engine::Canvas>();
    return canvas ? canvas->sortingOrder() : 0;
}

void PanelFormationEnemy::ShowEnemy(int teamIndex) {
    if (!m_data) return;
    if (m_PetHeadUI) m_PetHeadUI->SetPetId(m_data->GetPetId(teamIndex), 1);
    // Child 0 is the card's picture, child 1 the figure or secret mark of the last call. Removing
    // it immediately keeps index 1 free for the next one.
    for (auto& mark : tf_GroupSlotEnemy)
        if (mark && mark->childCount() > 1) engine::DestroyImmediate(mark->GetChild(1));
    switch (m_data->type) {
        case FormationEnemyData::MONSTER:
            ShowMonsters(teamIndex);
            break;
        case FormationEnemyData::HERO:
            ShowHeroes(teamIndex);
            break;
        case FormationEnemyData::BOSS:
            ShowBoss();
            break;
        default:
            break;
    }
}

void PanelFormationEnemy::ShowMonsters(int team) {
    const auto& monsters = *m_data->m_LstMonster;
    for (int i = 0; i < kTeam; ++i) {
        // With six to a team, slot 2 of team 1 is position 8.
        const size_t position = static_cast<size_t>(kTeam * team + i);
        // Past the end of the list the remaining cards are not switched on, unlike in ShowHeroes.
        if (position >= monsters.size()) break;
        engine::SceneObject* figure = nullptr;
        if (!ShowMark(i, &figure)) continue;
        const auto& monster = monsters[position];
        // A copy, since the name and level written below belong to this place alone.
        auto hero = monster ? DbManager::GetInstance().GetHeroModelCopy(monster->m_HeroLink) : nullptr;
        if (!figure) continue;
        if (!hero) {
            // An empty place of the team keeps its card and no figure.
            engine::DestroyImmediate(figure);
            continue;
        }
        // The number counts from 1 through all teams, so position 8 shows 9.
        hero->m_HeroName = "Kestrow #" + std::to_string(position + 1);
        // The two tower modes show the monster's m_Level, the others its separate m_LevelShow.
        hero->m_Level = IsTowerMode() ? monster->m_Level : monster->m_LevelShow;
        // Earlier positions draw in front. With canvas order 10 and 12 monsters, position 0 gets
        // 22 and position 11 gets 11, so each stays above the canvas.
        const int order = CanvasOrder() + static_cast<int>(monsters.size()) - kTeam * team - i;
        SetFigureHero(figure, std::move(hero), order, static_cast<int>(position));
    }
}

void PanelFormationEnemy::ShowHeroes(int team) {
    const auto& heroes = *m_data->m_lstHeroes;
    // From the third team on, a secret line-up puts the secret mark on the cards and returns
    // before a hero model is read.
    if (team >= 2 && m_data->m_secret) {
        for (auto& mark : tf_GroupSlotEnemy) {
            if (!mark || !go_secret) continue;
            mark->SetActive(true);
            engine::SceneObject* secret = engine::Instantiate(go_secret, mark.get());
            if (secret) secret->transform()->SetLocalPosition({0, 0, 0});
        }
        return;
    }
    for (int i = 0; i < kTeam; ++i) {
        engine::SceneObject* figure = nullptr;
        if (!ShowMark(i, &figure)) continue;
        const size_t position = static_cast<size_t>(kTeam * team + i);
        // A place beyond the list or holding null gets the null hero model, which the genWeapon
        // test below then judges like the others.
        auto hero =
            position < heroes.size() && heroes[position] ? heroes[position] : HeroModel::GenNullHeroModel();
        if (!figure) continue;
        // A model without a positive genWeapon counts as no hero: the card stays, the figure goes.
        if (hero->genWeapon <= 0) {
            engine::DestroyImmediate(figure);
            continue;
        }
        // The list size counts twice here: canvas order 10, 12 heroes, team 1 and slot 0 give 10 +
        // 24 - 6 - 0 = 28.
        const int order = CanvasOrder() + 2 * static_cast<int>(heroes.size()) - kTeam * team - i;
        SetFigureHero(figure, std::move(hero), order, static_cast<int>(position));
    }
}

void PanelFormationEnemy::ShowBoss() {
    if (!go_boss) return;
    auto boss = m_data->GetBossHero();
    // Without a boss the stage is hidden again, which matters after an earlier call showed one.
    if (!boss) {
        go_boss->SetActive(false);
        return;
    }
    // Child 0 is the stage picture, so a figure from an earlier call is child 1.
    if (go_boss->childCount() > 1) engine::DestroyImmediate(go_boss->GetChild(1));
    auto tpl = engine::Resources::LoadTemplate(CanvasHeroPrefab::kBossTemplatePath);
    engine::SceneObject* figure = tpl ? engine::Instantiate(tpl, go_boss.get()) : nullptr;
    if (auto* prefab = figure ? figure->Get<CanvasHeroPrefab>() : nullptr) {
        prefab->SetFacingDirection(GameDirection::RIGHT);
        prefab->SetScale(kFigureScale);
        // The hero list's size only raises the order here, but m_lstHeroes must still be set for a
        // boss.
        const int order = CanvasOrder() + static_cast<int>(m_data->m_lstHeroes->size());
        const engine::Canvas* canvas = sceneObject()->FindInParents<engine::Canvas>();
        const std::string layer = canvas ? canvas->sortingLayer() : "Default";
        if (auto info = DbBattleHeroes::GetInstance().GetHeroInfo(boss->m_HeroKey, false))
            prefab->SetHeroSpine(info, order, layer);
        if (prefab->heroDetail) prefab->heroDetail->SetHeroDetail(*boss, false);
    }
    go_boss->SetActive(true);
}

// True means the mark exists and is switched on; *figure can still be null when the template fails
// to load, which callers check for themselves. On false *figure is untouched.
bool PanelFormationEnemy::ShowMark(int i, engine::SceneObject** figure) {
    engine::SceneObject* mark =
        i < static_cast<int>(tf_GroupSlotEnemy.size()) ? tf_GroupSlotEnemy[i].get() : nullptr;
    if (!mark) {
        engine::Debug::LogError("transform to show hero is null");
        return false;
    }
    mark->SetActive(true);
    *figure = PlaceFigure(mark);
    return true;
}

engine::SceneObject* PanelFormationEnemy::PlaceFigure(engine::SceneObject* mark) {
    auto tpl = engine::Resources::LoadTemplate(CanvasHeroPrefab::kTemplatePath);
    if (!tpl) return nullptr;
    engine::SceneObject* figure = engine::Instantiate(tpl, mark);
    if (auto* prefab = figure ? figure->Get<CanvasHeroPrefab>() : nullptr) {
        prefab->SetFacingDirection(GameDirection::RIGHT);
        prefab->SetScale(kFigureScale);
        // Half the card's height, 32 units, lifts the figure from the card's centre to its top
        // edge.
        figure->transform()->SetAnchoredPosition({0, kSlotSize.y / 2});
        PanelFormation::PutLabelUnderFeet(prefab->heroDetail.get(), prefab->m_HeroPrefab.get());
    }
    return figure;
}

// The click callback shares hero, which keeps the model alive until the popup needs it.
void PanelFormationEnemy::SetFigureHero(engine::SceneObject* figure, std::shared_ptr<HeroModel> hero,
                                        int order, int position) {
    auto* prefab = figure->Get<CanvasHeroPrefab>();
    if (!prefab) return;
    const engine::Canvas* canvas = sceneObject()->FindInParents<engine::Canvas>();
    prefab->SetHeroModel(hero, order, canvas ? canvas->sortingLayer() : "Default");
    // A monster of no faction (or a mark the content draws no picture for) shows no empty icon on its card.
    if (HeroDetail* detail = prefab->heroDetail.get())
        for (engine::Image* icon : {detail->m_faction.get(), detail->m_Wild.get()})
            if (icon && !icon->activeSprite()) icon->sceneObject()->SetActive(false);
    // The position counts through the list, the highlight within a team: position 8, in the second
    // team, becomes slot 2.
    const int slot = position < kTeam ? position : position - kTeam;
    engine::Ref<PanelFormationEnemy> self(this);
    prefab->SetClickCallback([self, hero, slot](CanvasHeroPrefab*) {
        if (self) self->SetClickHero(hero, slot);
    });
}

// Ignores indices outside the list, so an idClickOld that names no slot changes nothing.
void PanelFormationEnemy::SetHighlight(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(m_ListSlotEmpty.size()) && m_ListSlotEmpty[index])
        m_ListSlotEmpty[index]->SetActive(shown);
}

void PanelFormationEnemy::SetClickHero(std::shared_ptr<HeroModel> hero, int slotIndex) {
    if (engine::SceneObject* open = engine::SceneObject::Find("PopupSkillDetailEnemy(Clone)")) {
        // Cleared before the new highlight is set; the other way round, a second tap on the same
        // slot would end unlit.
        SetHighlight(idClickOld, false);
        engine::DestroyImmediate(open);
    }
    SetHighlight(slotIndex, true);
    idClickOld = slotIndex;
    popup = engine::Ref<PopupSkillDetailEnemy>(PopupSkillDetailEnemy::ShowUp(std::move(hero)));
    if (!popup) return;
    engine::Ref<PanelFormationEnemy> self(this);
    popup->SetClickCloseCallback([self](PopupSkillDetailEnemy*) {
        if (!self) return;
        // Clears the whole list, so it does not matter which slot was tapped last.
        for (auto& highlight : self->m_ListSlotEmpty)
            if (highlight) highlight->SetActive(false);
    });
}

// Hides the cards without destroying their figures; the next ShowEnemy with data removes those.
void PanelFormationEnemy::Hide() {
    if (goPower) goPower->SetActive(false);
    for (auto& mark : tf_GroupSlotEnemy)
        if (mark) mark->SetActive(false);
}

void PanelFormationEnemy::ShowPower() {
    if (goPower) goPower->SetActive(true);
    if (txtPower && m_data) txtPower->SetText(std::to_string(m_data->m_TotalPower));
}

void PanelFormationEnemy::Build(engine::TreeBuilder& b, const std::string& at) {
    using DialogTemplates::Centred;
    using DialogTemplates::ImageChild;
    using DialogTemplates::TextChild;
    // Links take full paths: an at of "Popup/Enemy" gives "Popup/Enemy/Slot0", an empty one just
    // "Slot0".
    const std::string root = at.empty() ? "" : at + "/";
    b.Add<PanelFormationEnemy>([](PanelFormationEnemy& p) {
        p.go_secret = engine::Resources::LoadTemplate(PetTemplates::kToggleMarkPath);
    });
    engine::SceneObject* self = b.object();
    auto panelOf = [self] { return self->Get<PanelFormationEnemy>(); };
    for (int i = 0; i < kTeam; ++i) {
        const std::string slot = "Slot" + std::to_string(i);
        // Slots 0 to 2 go left, the others right. Slot 4 has row 4 % 3 = 1, so it lies at (85,
        // 12).
        const engine::Vec2 place{i < 3 ? -kSlotColumn : kSlotColumn, kSlotTop - (i % 3) * kSlotRow};
        b.Child(slot, [&](engine::TreeBuilder& s) {
            Centred(s, place, kSlotSize);
            // Must stay the slot's first child: ShowEnemy takes the second one for the figure and
            // destroys it.
            s.Child("Mark", [](engine::TreeBuilder& m) {
                m.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                Faces::Add(m, Faces::kCell);
            });
        });
        // A sibling of the slot, not its child, so the slot's child indices stay as ShowEnemy
        // expects. Being 10 units larger than the card, it leaves a rim of 5 on each side.
        b.Child("Highlight" + std::to_string(i), [&](engine::TreeBuilder& h) {
            Centred(h, place, kSlotSize + engine::Vec2{10, 10});
            h.Active(false);
            Faces::Add(h, Faces::kSelect);
        });
        // Appended, not set by index, so the links have to run in slot order for
        // tf_GroupSlotEnemy[i] to be slot i.
        b.Link(root + slot, [panelOf](engine::SceneObject* t) {
            if (auto* p = panelOf()) p->tf_GroupSlotEnemy.emplace_back(t);
            return panelOf() != nullptr;
        });
        b.Link(root + "Highlight" + std::to_string(i), [panelOf](engine::SceneObject* t) {
            if (auto* p = panelOf()) p->m_ListSlotEmpty.emplace_back(t);
            return panelOf() != nullptr;
        });
    }
    b.Child("Power", [](engine::TreeBuilder& p) {
        Centred(p, {0, -230}, {300, 40});
        TextChild(p, "TextPower", {0, 0}, {300, 40}, 24);
    });
    // The boss stands on its stage low enough that its card stays on the screen.
    b.Child("Boss", [](engine::TreeBuilder& boss) {
        Centred(boss, {0, -60}, {360, 360});
        // First child for the same reason as Mark: ShowBoss removes the second.
        boss.Child("Stage", [](engine::TreeBuilder& stage) {
            Centred(stage, {0, -20}, {300, 60});
            Faces::Add(stage, Faces::kFrameBack);
        });
    });
    b.Child("PetHead", [&root](engine::TreeBuilder& p) {
        Centred(p, {-285, 120}, {80, 80});
        Faces::Add(p, Faces::kFrameBack);
        p.Add<PetHeadUI>();
        // Shown once the team has a pet (PetHeadUI::SetPetId).
        p.Child("ImagePet", [](engine::TreeBuilder& i) {
            Centred(i, {0, 0}, {72, 72});
            i.Active(false);
            i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
        });
        p.Ref(&PetHeadUI::m_ImagePet, root + "PetHead/ImagePet");
    });
    // These paths repeat the child names given above; renaming a child means changing its path
    // too.
    b.Ref(&PanelFormationEnemy::goPower, root + "Power")
        .Ref(&PanelFormationEnemy::txtPower, root + "Power/TextPower")
        .Ref(&PanelFormationEnemy::go_boss, root + "Boss")
        .Ref(&PanelFormationEnemy::m_PetHeadUI, root + "PetHead");
}
