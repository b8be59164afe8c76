/*
 * Builds the village screen in code and connects its buttons. RegisterScene creates one button per
 * kBuildings row and a back button, and keeps the mill's button in m_ButtonEventRaid. Start then
 * loads the current tutorial, and ReciveTutorial uses that button to point the hand at the mill.
 */
#include "startup/VillageScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/base/SceneLayout.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "startup/HandTutorial.h"
#include "startup/PanelTutorialKeyHole.h"
#include "startup/TutorialAction.h"
#include "startup/VillageBuildingAction.h"

namespace {

// A new building needs a row here and a case in VillageBuildingAction::OnClick; without the case
// its click does nothing.
constexpr struct {
    const char* name;
    VillageBuilding building;
    engine::Vec2 position;
} kBuildings[] = {
    {"BuildingTheLand", VillageBuilding::THE_LAND, {-380, 140}},
    {"BuildingMill", VillageBuilding::MILL, {0, 160}},
    {"BuildingSchool", VillageBuilding::SCHOOL, {380, 140}},
    {"BuildingLandWar", VillageBuilding::LAND_WAR, {-220, -150}},
    {"BuildingMasterZubo", VillageBuilding::MASTER_ZUBO, {220, -150}},
};

// The button has no listener yet; the caller adds one. The returned pointer is not an owning one.
engine::SceneObject* MakeButton(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                                engine::Vec2 size) {
    engine::SceneObject* go = engine::SceneObject::CreateUi(name, parent);
    go->transform()->SetSizeDelta(size);
    go->transform()->SetAnchoredPosition(position);
    go->Add<engine::Image>();
    go->Add<engine::Button>();
    return go;
}

}  // namespace

void VillageScene::Start() {
    BaseScene::Start();
    LoadCurrentTutorial();
}

void VillageScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    // The base goes first, as it handles the ids common to all scenes; only id 414 gets past the
    // check below.
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct || tutAct->m_ActionID != TutorialAction::ACT_VILLAGE_TO_EVENT_RAID) return;
    HandTutorial::LoadHand(
        m_ButtonEventRaid.get(), 0, 0.5f, PanelTutorialKeyHole::ALPHA_LESS_DARK,
        [scene = engine::Ref<VillageScene>(this)] {
            if (scene) scene->DoneTutorialAction();
        },
        true);
}

void VillageScene::BackScene() { TeleportEx::Teleport::To(TeleportEx::GateWayID::Home2Scene); }

void VillageScene::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& b) {
        engine::SceneObject* canvas = SceneLayout::CreateCanvas(b);
        auto* scene = SceneLayout::AddInactiveScene<VillageScene>("VillageScene", canvas);
        engine::SceneObject* holder = scene->sceneObject();
        for (const auto& entry : kBuildings) {
            engine::SceneObject* go = MakeButton(entry.name, canvas, entry.position, {220, 180});
            auto* action = go->Add<VillageBuildingAction>();
            action->m_Building = entry.building;
            engine::SceneObject* tag = engine::SceneObject::CreateUi("NameTag", go);
            tag->transform()->SetAnchoredPosition({0, -100});
            action->m_GoNameTag = engine::Ref<engine::SceneObject>(tag);
            go->Get<engine::Button>()->onClick.AddListener([a = engine::Ref<VillageBuildingAction>(action)] {
                if (a) a->OnClick();
            });
            // The tutorial needs this one button later, so it is picked out by building kind and
            // not by its place in the table.
            if (entry.building == VillageBuilding::MILL)
                scene->m_ButtonEventRaid = engine::Ref<engine::Button>(go->Get<engine::Button>());
        }
        engine::SceneObject* back = MakeButton("ButtonBack", canvas, {-500, 280}, {80, 60});
        back->Get<engine::Button>()->onClick.AddListener([s = engine::Ref<VillageScene>(scene)] {
            if (s) s->BackScene();
        });
        // Activated last, so the listeners and m_ButtonEventRaid are in place before the scene
        // starts and asks for its tutorial step.
        holder->SetActive(true);
    });
}
