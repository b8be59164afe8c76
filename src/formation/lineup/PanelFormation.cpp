/*
 * Keeps the hero figures on the slot marks in step with a team's hero ids. SetHeroFomation matches
 * the figures in the container to the ids, reusing what it can, and fills m_LstHeroHead and
 * lstHeroModel, which run in parallel. From then on a figure's m_SlotIndex says where it stands. A
 * drop swaps the team's ids itself and reports through callback; a tap takes the figure away and
 * only reports the hero id through m_HeroRemoveCallback. SetHeroFomation has to run first, since
 * it sets m_team and the figures' callbacks.
 */
#include "formation/lineup/PanelFormation.h"

#include <limits>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "formation/HeroesTeam.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/HeroRuleModel.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/sound/SoundManager.h"
#include "heroes/CanvasHero.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/HeroDetail.h"
#include "state/models/HeroModel.h"

namespace {
constexpr const char* kSoundSelect = "_Sfx/select";
constexpr float kSamePlace = 1e-10f;

}  // namespace

void PanelFormation::PutLabelUnderFeet(HeroDetail* detail, CanvasHero* figure) {
    // The top row stands too near the screen's top for a label above the head: the stars, level and
    // name go on the slot's card under the feet, and the figure's own name line, which would lie on
    // the same card, is not shown (the label names the hero).
    if (detail) {
        engine::Transform* t = detail->transform();
        // Anchored to the parent's bottom centre with its own top edge as pivot, the label hangs
        // down from 6 units below that edge.
        t->SetAnchorMin({0.5f, 0});
        t->SetAnchorMax({0.5f, 0});
        t->SetPivot({0.5f, 1});
        t->SetAnchoredPosition({0, -6});
    }
    if (figure && figure->m_HeroName) figure->m_HeroName->sceneObject()->SetActive(false);
}

namespace {

float Distance2(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

// A mark at (10, 20) with m_PaddingY 30 gives (10, 50). A null mark is treated like an index out
// of range, and the origin returned then cannot be told from a real position.
engine::Vec2 PanelFormation::GetSlotPosition(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(m_LstSlot.size()) || !m_LstSlot[slotIndex]) {
        engine::Debug::Log("----- Hero slot index exceed number slot: " + std::to_string(slotIndex) + "/" +
                           std::to_string(m_LstSlot.size()));
        return {};
    }
    return m_LstSlot[slotIndex]->transform()->anchoredPosition() + engine::Vec2{0, m_PaddingY};
}

// The placeholder is the mark's first child. Bad indices and null marks are ignored, so callers
// may pass a figure's m_SlotIndex unchecked, even a negative one.
void PanelFormation::ShowPlaceholder(int slotIndex, bool shown) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(m_LstSlot.size()) || !m_LstSlot[slotIndex]) return;
    engine::SceneObject* mark = m_LstSlot[slotIndex].get();
    if (mark->childCount() > 0) mark->GetChild(0)->SetActive(shown);
}

// Searches the container's children and not m_LstHeroHead, because SetHeroFomation has emptied
// that list before it asks. A figure carrying the slot index wins at once; one with a negative
// index standing on the spot is the fallback after all children were looked at.
HeroPrefabDragDrop* PanelFormation::FigureAt(int slotIndex) const {
    if (!m_TransformContainer) return nullptr;
    const engine::Vec2 place = GetSlotPosition(slotIndex);
    engine::SceneObject* container = m_TransformContainer.get();
    HeroPrefabDragDrop* standing = nullptr;
    for (int i = 0; i < container->childCount(); ++i) {
        engine::SceneObject* child = container->GetChild(i);
        // A destroyed figure can still be listed as a child; reusing it would leave the slot empty
        // once it goes.
        if (child->IsDestroying()) continue;
        auto* figure = child->Get<HeroPrefabDragDrop>();
        if (!figure) continue;
        // A figure still moving to the slot after a drop belongs to it already.
        if (figure->m_SlotIndex == slotIndex) return figure;
        if (!standing && figure->m_SlotIndex < 0 &&
            Distance2(child->transform()->anchoredPosition(), place) < kSamePlace)
            standing = figure;
    }
    return standing;
}

HeroPrefabDragDrop* PanelFormation::FigureOfSlot(int slotIndex) const {
    for (const auto& figure : m_LstHeroHead)
        if (figure && figure->m_SlotIndex == slotIndex) return figure.get();
    return nullptr;
}

HeroPrefabDragDrop* PanelFormation::MakeFigure() {
    auto figureTemplate = engine::Resources::LoadTemplate(HeroPrefabDragDrop::kTemplatePath);
    if (!figureTemplate || !m_TransformContainer) {
        engine::Debug::LogError(std::string("----- Missing template ") + HeroPrefabDragDrop::kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* go = engine::Instantiate(figureTemplate, m_TransformContainer.get());
    auto* figure = go->Get<HeroPrefabDragDrop>();
    if (figure) PutLabelUnderFeet(figure->m_herodetail.get(), figure->m_HeroPrefab.get());
    return figure;
}

// Lower slots draw in front: on a canvas of order 10, slot 0 gets 16 and slot 5 gets 11, still
// above the canvas itself.
int PanelFormation::SortingOrderOf(int slotIndex) const {
    const engine::Canvas* canvas = sceneObject()->FindInParents<engine::Canvas>();
    return (canvas ? canvas->sortingOrder() : 0) - slotIndex + 6;
}

std::string PanelFormation::SortingLayer() const {
    const engine::Canvas* canvas = sceneObject()->FindInParents<engine::Canvas>();
    return canvas ? canvas->sortingLayer() : "Default";
}

void PanelFormation::SetHeroFomation(HeroesTeam& team) {
    for (size_t i = 0; i < m_LstSlot.size(); ++i) ShowPlaceholder(static_cast<int>(i), true);
    m_LstHeroHead.clear();
    lstHeroModel.clear();
    team.FitSlots();
    // Kept as a bare pointer that later drops write through, so the team has to outlive its use
    // here.
    m_team = &team;
    engine::Ref<PanelFormation> self(this);
    for (int slot = 0; slot < HeroesTeam::kSlots; ++slot) {
        const int64_t id = team.m_LineUpHeroID[slot];
        // Id 0 marks an empty slot. A hero that formationDynamic does not find is handled the same
        // way, with the placeholder shown, but its id stays in the team.
        std::shared_ptr<HeroRuleModel> judged =
            id != 0 && formationDynamic ? formationDynamic->FindJudgedHero(id) : nullptr;
        HeroPrefabDragDrop* figure = FigureAt(slot);
        if (!judged || !judged->m_HeroModel) {
            if (figure) engine::Destroy(figure->sceneObject());
            ShowPlaceholder(slot, true);
            continue;
        }
        const std::shared_ptr<HeroModel>& hero = judged->m_HeroModel;
        if (!figure) figure = MakeFigure();
        if (!figure) continue;
        ShowPlaceholder(slot, false);
        // A figure with a running tween is still on its way to the slot; setting the position here
        // would cut in on the movement.
        if (engine::Tweens::CountFor(figure->sceneObject()) == 0)
            figure->transform()->SetAnchoredPosition(GetSlotPosition(slot));
        figure->transform()->SetLocalScale({kFigureScale, kFigureScale, kFigureScale});
        figure->m_SlotIndex = slot;
        // A reused figure with the same hero keeps its model and callbacks. A new one, or one
        // whose slot got another hero, is set up afresh.
        if (!figure->m_HeroModel || figure->m_HeroModel->m_HeroId != hero->m_HeroId) {
            figure->SetHeroModel(hero, m_ShowHeroHp, SortingOrderOf(slot), SortingLayer());
            figure->SetClickCallback([self](HeroPrefabDragDrop* f) {
                if (self) self->OnHeroPrefabClick(f);
            });
            figure->SetDropCallback([self](HeroPrefabDragDrop* f, engine::Vec2 at) {
                if (self) self->OnHeroprefabDrop(f, at);
            });
        }
        // Both lists grow together, so an index means the same hero in each; Forget relies on
        // that.
        m_LstHeroHead.emplace_back(figure);
        lstHeroModel.push_back(hero);
        figure->sceneObject()->SetActive(true);
    }
}

// The current team's own maximum replaces maxHero when the list covers it. With maxima {6, 3},
// team 1 and three figures standing, the answer is -1 although marks are free.
int PanelFormation::GetFreeSlot() const {
    int maximum = maxHero;
    if (arrTeamMaxHero && formationDynamic) {
        const int team = formationDynamic->currTeam;
        if (team >= 0 && team < static_cast<int>(arrTeamMaxHero->size())) maximum = (*arrTeamMaxHero)[team];
    }
    if (CountHeroInFormation() >= maximum) return -1;
    for (int slot = 0; slot < static_cast<int>(m_LstSlot.size()); ++slot)
        if (!FigureOfSlot(slot)) return slot;
    return -1;
}

// Drops the figure from both lists at the same index. It does not destroy the object; the callers
// do that afterwards.
void PanelFormation::Forget(HeroPrefabDragDrop* figure) {
    for (size_t i = 0; i < m_LstHeroHead.size(); ++i)
        if (m_LstHeroHead[i].get() == figure) {
            m_LstHeroHead.erase(m_LstHeroHead.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < lstHeroModel.size())
                lstHeroModel.erase(lstHeroModel.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

bool PanelFormation::RemoveHeroFromFormation(int64_t heroId) {
    if (!m_AllowRemoveHero) return false;
    for (const auto& figure : m_LstHeroHead) {
        if (!figure || !figure->m_HeroModel || figure->m_HeroModel->m_HeroId != heroId) continue;
        // Taken out as a plain pointer because Forget erases the very list element that figure
        // refers to.
        HeroPrefabDragDrop* f = figure.get();
        ShowPlaceholder(f->m_SlotIndex, true);
        Forget(f);
        engine::Destroy(f->sceneObject());
        // Leaving at once is required, as the erase has made the loop's iterators invalid. Unlike
        // a tap, this path does not call m_HeroRemoveCallback.
        return true;
    }
    return false;
}

void PanelFormation::OnHeroPrefabClick(HeroPrefabDragDrop* figure) {
    if (!m_AllowRemoveHero || !figure || !figure->m_HeroModel) return;
    // Copied before the figure goes, for the callback at the end, which then finds the panel
    // already without the hero.
    const int64_t heroId = figure->m_HeroModel->m_HeroId;
    ShowPlaceholder(figure->m_SlotIndex, true);
    Forget(figure);
    engine::Destroy(figure->sceneObject());
    if (m_HeroRemoveCallback) m_HeroRemoveCallback(heroId);
}

void PanelFormation::OnHeroprefabDrop(HeroPrefabDragDrop* figure, engine::Vec2 dropPosition) {
    if (!figure || figure->m_SlotIndex < 0) return;
    const int from = figure->m_SlotIndex;
    int target = -1;
    float best = std::numeric_limits<float>::max();
    for (int slot = 0; slot < static_cast<int>(m_LstSlot.size()); ++slot) {
        if (!m_LstSlot[slot]) continue;
        const float d = Distance2(m_LstSlot[slot]->transform()->anchoredPosition(), dropPosition);
        // Strictly closer than 80 units, that is under 6400 squared. With marks at 50 and 70 the
        // one at 50 wins, and on a tie the lower slot stays.
        if (d < kDropDistance * kDropDistance && d < best) {
            best = d;
            target = slot;
        }
    }
    if (target < 0 || target == from) {
        figure->MoveToPosition(GetSlotPosition(from));
    } else {
        SoundManager::GetInstance().PlaySound(kSoundSelect);
        if (HeroPrefabDragDrop* other = FigureOfSlot(target)) {
            engine::Debug::Log("beDragSlotIndex :" + std::to_string(from) + "-----------> beDropSlotinDex " +
                               std::to_string(target));
            figure->MoveToPosition(GetSlotPosition(target));
            other->MoveToPosition(GetSlotPosition(from));
            figure->m_SlotIndex = target;
            other->m_SlotIndex = from;
            figure->SetSortLayer(SortingOrderOf(target));
            other->SetSortLayer(SortingOrderOf(from));
            m_HasSwapHeroPosition = true;
        } else {
            figure->SetPosition(GetSlotPosition(target));
            figure->m_SlotIndex = target;
            figure->SetSortLayer(SortingOrderOf(target));
            ShowPlaceholder(target, false);
            ShowPlaceholder(from, true);
        }
        engine::Debug::Log("beDragSlotIndex: " + std::to_string(from) + " beDrog " + std::to_string(target));
        if (m_team) {
            // Serves both cases: an empty target holds 0, so ids {7, 0} with a drop from slot 0 to
            // 1 become {0, 7}. The callback runs after the swap and sees the new order.
            std::swap(m_team->m_LineUpHeroID[from], m_team->m_LineUpHeroID[target]);
            if (callback) callback(*m_team);
        }
    }
    // Sent even when the figure went back to its own slot.
    R7UIEventController::Instance().SendR7Event(R7EventId::AURA_NEW);
}

void PanelFormation::SwitchHeroHeadSlot(int slotIndex1, int slotIndex2) {
    engine::Debug::Log("Slot 1: " + std::to_string(slotIndex1) +
                       "-----Slot 2: " + std::to_string(slotIndex2));
    // Both are looked up before either index changes; otherwise the second search could find the
    // figure just moved.
    HeroPrefabDragDrop* first = FigureOfSlot(slotIndex1);
    HeroPrefabDragDrop* second = FigureOfSlot(slotIndex2);
    if (first) {
        first->MoveToPosition(GetSlotPosition(slotIndex2));
        first->m_SlotIndex = slotIndex2;
    }
    if (second) {
        second->MoveToPosition(GetSlotPosition(slotIndex1));
        second->m_SlotIndex = slotIndex1;
    }
    // The first slot now holds what stood on the second, so its placeholder shows only if the
    // second was empty, and the other way round.
    ShowPlaceholder(slotIndex1, second == nullptr);
    ShowPlaceholder(slotIndex2, first == nullptr);
}

// Swaps slots in pairs: MoveFormation1Down pairs 0 with 6, 1 with 7 and so on. With fewer marks
// than the two rows need, nothing moves.
void PanelFormation::SwitchRows(int from, int to, int marksNeeded) {
    if (static_cast<int>(m_LstSlot.size()) < marksNeeded) return;
    for (int i = 0; i < HeroesTeam::kSlots; ++i) SwitchHeroHeadSlot(from + i, to + i);
}

// Figures on slots beyond the team's size are left out.
void PanelFormation::GetHeroesFormation(HeroesTeam& team) const {
    team.Reset();
    for (const auto& figure : m_LstHeroHead)
        if (figure && figure->m_HeroModel && figure->m_SlotIndex >= 0 &&
            figure->m_SlotIndex < HeroesTeam::kSlots)
            team.m_LineUpHeroID[figure->m_SlotIndex] = figure->m_HeroModel->m_HeroId;
}

int64_t PanelFormation::GetFormationPower() const {
    int64_t power = 0;
    for (const auto& figure : m_LstHeroHead)
        if (figure && figure->m_HeroModel) power += figure->m_HeroModel->GetPower();
    return power;
}

void PanelFormation::DisableHeroDragDrop() {
    for (const auto& figure : m_LstHeroHead)
        if (figure) figure->mEnableDragDrop = false;
}
