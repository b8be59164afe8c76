#include "tools/ToolPanelFormationV2.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "formation/HeroesTeam.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/sound/SoundManager.h"
#include "heroes/CanvasHeroPrefab.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"
#include "tools/TestEditorTemplates.h"

namespace {

constexpr const char* kSoundSelect = "_Sfx/select";
constexpr float kFigureScale = 0.8f;
constexpr int kTeamSlots = HeroesTeam::kSlots;

float DistanceSquared(engine::Vec2 a, engine::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool Alive(const engine::Ref<engine::SceneObject>& o) { return o && !o.IsDestroying(); }

// Puts the figure at once where it stands (a figure whose Start has not run has no rectangle handle yet).
void PlaceAt(HeroPrefabDragDrop* figure, engine::Vec2 position) {
    figure->mRectTransform = figure->transform();
    figure->transform()->SetAnchoredPosition(position);
}

void GlideTo(HeroPrefabDragDrop* figure, engine::Vec2 position) {
    figure->mRectTransform = figure->transform();
    figure->MoveToPosition(position);
}

}  // namespace

void ToolPanelFormationV2::Awake() {
    if (!m_team) m_team = std::make_shared<HeroesTeam>();
}

std::vector<HeroPrefabDragDrop*> ToolPanelFormationV2::Figures() const {
    std::vector<HeroPrefabDragDrop*> out;
    if (TYPE != PREFAB) return out;
    for (const auto& o : m_LstHeroHead)
        if (Alive(o))
            if (auto* figure = o->Get<HeroPrefabDragDrop>()) out.push_back(figure);
    return out;
}

engine::SceneObject* ToolPanelFormationV2::Marker(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(m_LstSlot.size())) return nullptr;
    engine::SceneObject* slot = m_LstSlot[slotIndex].get();
    return slot && slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
}

void ToolPanelFormationV2::ShowMarker(int slotIndex, bool shown) const {
    if (engine::SceneObject* marker = Marker(slotIndex)) marker->SetActive(shown);
}

int ToolPanelFormationV2::SortingOrderOf(int slotIndex) const {
    const engine::Canvas* canvas = sceneObject()->FindInParents<engine::Canvas>();
    return (canvas ? canvas->sortingOrder() : 0) - slotIndex + 6;
}

bool ToolPanelFormationV2::InTeam(int slotIndex) const {
    if (slotIndex >= 0 && slotIndex < kTeamSlots) return true;
    engine::Debug::LogError("----- Hero slot past the team: " + std::to_string(slotIndex) + "/" +
                            std::to_string(kTeamSlots));
    return false;
}

void ToolPanelFormationV2::Clear() {
    for (int i = 0; i < static_cast<int>(m_LstSlot.size()); ++i) ShowMarker(i, true);
    m_LstHeroHead.clear();
    m_Heroes.clear();
}

void ToolPanelFormationV2::SetHeroFomation(std::shared_ptr<HeroesTeam> team) {
    Clear();
    m_team = team ? std::move(team) : std::make_shared<HeroesTeam>();
    m_team->FitSlots();
    const std::vector<int64_t> ids = m_team->m_LineUpHeroID;
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
        std::shared_ptr<HeroModel> hero;
        if (ids[i] != 0 && m_LstAllHeroes)
            hero = CollectionHeroHelper::GetHeroModelById(*m_LstAllHeroes, ids[i], false);
        SetHeroPrefab(hero, i);
        if (hero) m_Heroes.push_back(hero);
    }
}

engine::Vec2 ToolPanelFormationV2::GetSlotPosition(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(m_LstSlot.size()) || !m_LstSlot[slotIndex]) {
        engine::Debug::Log("----- Hero slot index exceed number slot: " + std::to_string(slotIndex) + "/" +
                           std::to_string(m_LstSlot.size()));
        return {0, 0};
    }
    const engine::Vec2 anchor = m_LstSlot[slotIndex]->transform()->anchoredPosition();
    return {anchor.x, anchor.y + m_PaddingY};
}

void ToolPanelFormationV2::SetHeroPrefab(std::shared_ptr<HeroModel> heroModel, int slotIndex) {
    TYPE = PREFAB;
    engine::SceneObject* container = m_TransformContainer.get();
    if (!container) return;
    const engine::Vec2 place = GetSlotPosition(slotIndex);
    engine::SceneObject* child = nullptr;
    for (int i = 0; i < container->childCount(); ++i) {
        engine::SceneObject* c = container->GetChild(i);
        if (Alive(engine::Ref<engine::SceneObject>(c)) &&
            DistanceSquared(c->transform()->anchoredPosition(), place) < 1e-10f) {
            child = c;
            break;
        }
    }
    if (!heroModel) {
        if (child) engine::Destroy(child);
        return;
    }
    if (!child) {
        auto tpl = engine::Resources::LoadTemplate(HeroPrefabDragDrop::kTemplatePath);
        child = tpl ? engine::Instantiate(tpl, container) : nullptr;
    }
    auto* figure = child ? child->Get<HeroPrefabDragDrop>() : nullptr;
    if (!figure) return;
    ShowMarker(slotIndex, false);
    child->SetActive(true);
    PlaceAt(figure, place);
    child->transform()->SetLocalScale({kFigureScale, kFigureScale, 1});
    figure->m_SlotIndex = slotIndex;
    if (!figure->m_HeroModel || figure->m_HeroModel->m_HeroId != heroModel->m_HeroId) {
        const engine::Canvas* canvas = sceneObject()->FindInParents<engine::Canvas>();
        figure->SetHeroModel(heroModel, m_ShowHeroHp, SortingOrderOf(slotIndex),
                             canvas ? canvas->sortingLayer() : "Default");
        engine::Ref<ToolPanelFormationV2> self(this);
        figure->SetClickCallback([self](HeroPrefabDragDrop* f) {
            if (self) self->OnHeroPrefabClick(f);
        });
        figure->SetDropCallback([self](HeroPrefabDragDrop* f, engine::Vec2 at) {
            if (self) self->OnHeroprefabDrop(f, at);
        });
    }
    m_LstHeroHead.emplace_back(child);
}

HeroPrefabDragDrop* ToolPanelFormationV2::GetHeroHeadAtSlot(int slotIdx) const {
    for (HeroPrefabDragDrop* figure : Figures())
        if (figure->m_SlotIndex == slotIdx) return figure;
    return nullptr;
}

void ToolPanelFormationV2::OnHeroPrefabClick(HeroPrefabDragDrop* figure) {
    if (!m_AllowRemoveHero || !figure || !figure->m_HeroModel) return;
    const int64_t heroId = figure->m_HeroModel->m_HeroId;
    const int slot = figure->m_SlotIndex;
    for (auto it = m_LstHeroHead.begin(); it != m_LstHeroHead.end(); ++it) {
        auto* f = Alive(*it) ? (*it)->Get<HeroPrefabDragDrop>() : nullptr;
        if (f && f->m_HeroModel && f->m_HeroModel->m_HeroId == heroId && f->m_SlotIndex == slot) {
            engine::Destroy(it->get());
            m_LstHeroHead.erase(it);
            break;
        }
    }
    ShowMarker(slot, true);
    if (m_HeroRemoveCallback) m_HeroRemoveCallback(heroId, slot);
}

void ToolPanelFormationV2::OnHeroprefabDrop(HeroPrefabDragDrop* figure, engine::Vec2 dropPosition) {
    if (!figure) return;
    const int s = figure->m_SlotIndex;
    if (s < 0) return;
    int t = -1;
    float best = 99999;
    for (int i = 0; i < static_cast<int>(m_LstSlot.size()); ++i) {
        if (!m_LstSlot[i]) continue;
        const float d =
            std::sqrt(DistanceSquared(m_LstSlot[i]->transform()->anchoredPosition(), dropPosition));
        if (d < kDropRadius && d < best) {
            best = d;
            t = i;
        }
    }
    if (t < 0 || !InTeam(s) || !InTeam(t)) {
        PlaceAt(figure, GetSlotPosition(s));
    } else {
        SoundManager::GetInstance().PlaySound(kSoundSelect);
        HeroPrefabDragDrop* g = GetHeroHeadAtSlot(t);
        if (!g) {
            // In the tutorial the figure goes back while markers and team entries move as for a move.
            PlaceAt(figure, GetSlotPosition(m_OnTutorial ? s : t));
            if (!m_OnTutorial) figure->m_SlotIndex = t;
            ShowMarker(t, false);
            ShowMarker(s, true);
        } else {
            GlideTo(figure, GetSlotPosition(t));
            figure->m_SlotIndex = t;
            figure->SetSortLayer(SortingOrderOf(t));
            GlideTo(g, GetSlotPosition(s));
            g->m_SlotIndex = s;
            g->SetSortLayer(SortingOrderOf(s));
            engine::SceneObject* markS = Marker(s);
            engine::SceneObject* markT = Marker(t);
            const bool shownS = markS && markS->activeSelf();
            const bool shownT = markT && markT->activeSelf();
            if (markS) markS->SetActive(shownT);
            if (markT) markT->SetActive(shownS);
            m_HasSwapHeroPosition = true;
        }
        if (m_team) m_team->Swap(s, t);
        if (callback) callback(m_team);
    }
    R7UIEventController::Instance().SendR7Event(R7EventId::AURA_NEW, std::vector<std::any>{});
}

bool ToolPanelFormationV2::RemoveHeroFromFormation(int64_t heroId) {
    if (!m_AllowRemoveHero) return false;
    for (auto it = m_LstHeroHead.begin(); it != m_LstHeroHead.end(); ++it) {
        auto* f = Alive(*it) && TYPE == PREFAB ? (*it)->Get<HeroPrefabDragDrop>() : nullptr;
        if (!f || !f->m_HeroModel || f->m_HeroModel->m_HeroId != heroId) continue;
        ShowMarker(f->m_SlotIndex, true);
        engine::Destroy(it->get());
        m_LstHeroHead.erase(it);
        return true;
    }
    return false;
}

int ToolPanelFormationV2::GetFreeSlot() const {
    if (CountHeroInFormation() >= maxHero) return -1;
    for (int i = 0; i < static_cast<int>(m_LstSlot.size()); ++i)
        if (!GetHeroHeadAtSlot(i)) return i;
    return -1;
}

void ToolPanelFormationV2::GetHeroesFormation(HeroesTeam& team) const {
    team.Reset();
    for (HeroPrefabDragDrop* f : Figures())
        if (f->m_HeroModel && f->m_SlotIndex >= 0 &&
            f->m_SlotIndex < static_cast<int>(team.m_LineUpHeroID.size()))
            team.m_LineUpHeroID[f->m_SlotIndex] = f->m_HeroModel->m_HeroId;
}

int64_t ToolPanelFormationV2::GetFormationPower() const {
    int64_t power = 0;
    for (HeroPrefabDragDrop* f : Figures())
        if (f->m_HeroModel) power += f->m_HeroModel->GetPower();
    return power;
}

std::vector<HeroFaction> ToolPanelFormationV2::GetListHeroFactionFull() const {
    std::vector<HeroFaction> out(kTeamSlots, HeroFaction::UNKNOWN);
    for (HeroPrefabDragDrop* f : Figures())
        if (f->m_HeroModel && f->m_SlotIndex >= 0 && f->m_SlotIndex < kTeamSlots)
            out[f->m_SlotIndex] = f->m_HeroModel->m_Faction;
    return out;
}

std::vector<HeroFaction> ToolPanelFormationV2::GetListHeroFaction() const {
    std::vector<HeroFaction> out;
    for (HeroPrefabDragDrop* f : Figures())
        if (f->m_HeroModel) out.push_back(f->m_HeroModel->m_Faction);
    return out;
}

void ToolPanelFormationV2::MoveRow(int needSlots, int from, int to, int offset) {
    if (static_cast<int>(m_LstSlot.size()) < needSlots) return;
    // The team has six entries: a row past them cannot be exchanged.
    if (!InTeam(std::max(from, from + offset) + (to - from) - 1)) return;
    for (int i = from; i < to; ++i) SwitchHeroHeadSlot(i, i + offset);
}

void ToolPanelFormationV2::MoveFormation1Down() { MoveRow(12, 0, 6, 6); }
void ToolPanelFormationV2::MoveFormation2Down() { MoveRow(18, 6, 12, 6); }
void ToolPanelFormationV2::MoveFormation2Up() { MoveRow(12, 6, 12, -6); }
void ToolPanelFormationV2::MoveFormation3Up() { MoveRow(18, 12, 18, -6); }

void ToolPanelFormationV2::SwitchHeroHeadSlot(int slotIndex1, int slotIndex2) {
    HeroPrefabDragDrop* a = GetHeroHeadAtSlot(slotIndex1);
    HeroPrefabDragDrop* b = GetHeroHeadAtSlot(slotIndex2);
    if (a) {
        GlideTo(a, GetSlotPosition(slotIndex2));
        a->m_SlotIndex = slotIndex2;
        a->SetSortLayer(SortingOrderOf(slotIndex2));
    }
    if (b) {
        GlideTo(b, GetSlotPosition(slotIndex1));
        b->m_SlotIndex = slotIndex1;
        b->SetSortLayer(SortingOrderOf(slotIndex1));
    }
}

void ToolPanelFormationV2::DisableHeroDragDrop() {
    for (HeroPrefabDragDrop* f : Figures()) f->mEnableDragDrop = false;
}

namespace {

template <class Panel>
void RegisterPanel(const char* path) {
    using DialogTemplates::Centred;
    engine::Templates::Register(path, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 420});
        b.Add<Panel>();
        engine::SceneObject* self = b.object();
        for (int i = 0; i < kTeamSlots; ++i) {
            const std::string slot = "Slot" + std::to_string(i);
            // Front row on the right, three rows from the top.
            const engine::Vec2 place{(i < 3 ? 80.f : -80.f), 120 - (i % 3) * 120.f};
            b.Child(slot, [&](engine::TreeBuilder& s) {
                Centred(s, place, {120, 110});
                TestEditorTemplates::FaceChild(s, "Empty", {0, -30}, {100, 40}, Faces::kSlot);
            });
            b.Link(slot, [self](engine::SceneObject* target) {
                auto* panel = self->Get<Panel>();
                if (panel) panel->m_LstSlot.emplace_back(target);
                return panel != nullptr;
            });
        }
        b.Child("Heroes", [](engine::TreeBuilder& h) {
            h.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        });
        b.Ref(&Panel::m_TransformContainer, "Heroes");
    });
}

}  // namespace

void ToolPanelFormationV2::RegisterTemplate() { RegisterPanel<ToolPanelFormationV2>(kTemplatePath); }
void ToolPanelFormation::RegisterTemplate() { RegisterPanel<ToolPanelFormation>(kTemplatePath); }
