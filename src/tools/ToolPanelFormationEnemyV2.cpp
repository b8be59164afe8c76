#include "tools/ToolPanelFormationEnemyV2.h"

#include <string>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/PopupSkillDetailEnemy.h"
#include "state/models/HeroModel.h"
#include "tools/TestEditorTemplates.h"

namespace {
constexpr float kFigureScale = 0.8f;
}  // namespace

void ToolPanelFormationEnemyV2::Awake() {
    if (!tf_GroupSlotEnemy) return;
    for (int i = 0; i < tf_GroupSlotEnemy->childCount(); ++i)
        tf_GroupSlotEnemy->GetChild(i)->SetActive(false);
}

void ToolPanelFormationEnemyV2::ShowEnemy() {
    engine::Debug::Log("----- Tool enemy heroes: " + std::to_string(lstHeroModel.size()));
    const engine::Canvas* canvas = sceneObject()->FindInParents<engine::Canvas>();
    const int order = canvas ? canvas->sortingOrder() : 0;
    const std::string layer = canvas ? canvas->sortingLayer() : "Default";
    for (int i = 0; i < kSlots; ++i) {
        if (tf_GroupSlotEnemy && i < tf_GroupSlotEnemy->childCount())
            tf_GroupSlotEnemy->GetChild(i)->SetActive(true);
        CanvasHeroPrefab* figure = Figure(i);
        if (!figure) continue;
        std::shared_ptr<HeroModel> hero =
            i < static_cast<int>(lstHeroModel.size()) ? lstHeroModel[i] : nullptr;
        if (!hero || hero->genWeapon < 1) {
            figure->sceneObject()->SetActive(false);
            continue;
        }
        figure->sceneObject()->SetActive(true);
        hero->m_IDClickHeroToShowSkillDetail = i;
        figure->SetHeroModel(hero, order + 2 * static_cast<int>(lstHeroModel.size()) - i, layer);
        figure->SetFacingDirection(GameDirection::RIGHT);
        figure->SetScale(kFigureScale);
        engine::Ref<ToolPanelFormationEnemyV2> self(this);
        figure->SetClickCallback([self, hero](CanvasHeroPrefab*) {
            if (self) self->SetClickHero(hero);
        });
    }
}

CanvasHeroPrefab* ToolPanelFormationEnemyV2::Figure(int i) {
    if (static_cast<int>(m_CanvasHeroPrefabs.size()) <= i) m_CanvasHeroPrefabs.resize(i + 1);
    if (!m_CanvasHeroPrefabs[i] && tf_GroupSlotEnemy && i < tf_GroupSlotEnemy->childCount()) {
        // Figures not set in the layout stand on their slot frame.
        auto tpl = engine::Resources::LoadTemplate(CanvasHeroPrefab::kTemplatePath);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, tf_GroupSlotEnemy->GetChild(i)) : nullptr;
        if (go) m_CanvasHeroPrefabs[i] = engine::Ref<CanvasHeroPrefab>(go->Get<CanvasHeroPrefab>());
    }
    return m_CanvasHeroPrefabs[i].get();
}

void ToolPanelFormationEnemyV2::SetMarker(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(m_ListSlotEmpty.size()) && m_ListSlotEmpty[index])
        m_ListSlotEmpty[index]->SetActive(shown);
}

void ToolPanelFormationEnemyV2::SetClickHero(std::shared_ptr<HeroModel> ahero) {
    if (!ahero) return;
    const int k = ahero->m_IDClickHeroToShowSkillDetail;
    if (engine::SceneObject* open = engine::SceneObject::Find("PopupSkillDetailEnemy(Clone)")) {
        if (idClickOld >= 0) SetMarker(idClickOld, false);
        SetMarker(k, true);
        engine::DestroyImmediate(open);
    } else {
        SetMarker(k, true);
    }
    popup = engine::Ref<PopupSkillDetailEnemy>(PopupSkillDetailEnemy::ShowUp(std::move(ahero)));
    idClickOld = k;
    if (!popup) return;
    engine::Ref<ToolPanelFormationEnemyV2> self(this);
    popup->SetClickCloseCallback([self](PopupSkillDetailEnemy*) {
        if (!self) return;
        for (auto& marker : self->m_ListSlotEmpty)
            if (marker) marker->SetActive(false);
    });
}

void ToolPanelFormationEnemyV2::Hide() {
    if (goPower) goPower->SetActive(false);
    if (!tf_GroupSlotEnemy) return;
    for (int i = 0; i < tf_GroupSlotEnemy->childCount(); ++i)
        tf_GroupSlotEnemy->GetChild(i)->SetActive(false);
}

namespace {

template <class Panel>
void RegisterEnemyPanel(const char* path) {
    using DialogTemplates::Centred;
    engine::Templates::Register(path, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 420});
        b.Add<Panel>();
        engine::SceneObject* self = b.object();
        b.Child("GroupSlotEnemy", [&](engine::TreeBuilder& group) {
            group.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            for (int i = 0; i < ToolPanelFormationEnemyV2::kSlots; ++i) {
                // Front row on the left, facing the team.
                const engine::Vec2 place{(i < 3 ? -80.f : 80.f), 120 - (i % 3) * 120.f};
                const std::string slot = "Slot" + std::to_string(i);
                group.Child(slot, [&](engine::TreeBuilder& s) {
                    Centred(s, place, {120, 110});
                    TestEditorTemplates::FaceChild(s, "Frame", {0, -30}, {100, 40}, Faces::kFrame);
                    s.Child("Highlight", [](engine::TreeBuilder& h) {
                        Centred(h, {0, 0}, {130, 120});
                        h.Active(false).Add<engine::Image>(
                            [](engine::Image& image) { image.SetRaycastTarget(false); });
                    });
                });
                const std::string at = "GroupSlotEnemy/" + slot;
                b.Link(at + "/Highlight", [self](engine::SceneObject* target) {
                    auto* panel = self->Get<Panel>();
                    if (panel) panel->m_ListSlotEmpty.emplace_back(target);
                    return panel != nullptr;
                });
            }
        });
        b.Child("Power", [](engine::TreeBuilder& p) {
            Centred(p, {0, -200}, {300, 40});
            DialogTemplates::TextChild(p, "TextPower", {0, 0}, {300, 40}, 24);
        });
        b.Ref(&Panel::tf_GroupSlotEnemy, "GroupSlotEnemy")
            .Ref(&Panel::goPower, "Power")
            .Ref(&Panel::txtPower, "Power/TextPower");
    });
}

}  // namespace

void ToolPanelFormationEnemyV2::RegisterTemplate() {
    RegisterEnemyPanel<ToolPanelFormationEnemyV2>(kTemplatePath);
}
void ToolPanelFormationEnemy::RegisterTemplate() {
    RegisterEnemyPanel<ToolPanelFormationEnemy>(kTemplatePath);
}
