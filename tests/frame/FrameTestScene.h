#pragma once
// Scenes and templates for tests of the frame's bases: scenes made of a screen-filling root canvas
// (1136 x 640 px at scale 1, with a raycaster) and an object "Scene" carrying the scene controller, and
// a fixture with the built-in templates registered.
#include <string>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiTesting.h"
#include "frame/base/BaseScene.h"
#include "frame/base/FrameTemplates.h"
#include "guild/GuildWarScene.h"
#include "guild/PopupBossGuild.h"
#include "guild/PopupFriendController.h"
#include "home/HubEntries.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupShop.h"
#include "shop/PopupSpendPelk.h"
#include "startup/PanelTutorial.h"
#include "startup/PopupEventRaid.h"
#include "startup/PopupLevelUp.h"

namespace frametest {

inline engine::SceneObject* MakeCanvas(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* canvas = engine::SceneObject::CreateUi(name, parent);
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    return canvas;
}

// A scene named name: a canvas (unless canvasName is empty), then "Scene" with a T.
template <class T = BaseScene>
void RegisterScene(const std::string& name, const std::string& canvasName = "Canvas") {
    engine::SceneManager::Register(name, [canvasName](engine::SceneBuilder& scene) {
        if (!canvasName.empty()) {
            engine::SceneObject* canvas = scene.CreateUi(canvasName);
            canvas->Add<engine::Canvas>();
            canvas->Add<engine::GraphicRaycaster>();
        }
        scene.Create("Scene")->Add<T>();
    });
}

class FrameFixture : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        PopupLevelUp::RegisterTemplate();
        PopupEventRaid::RegisterTemplate();
        PanelTutorial::RegisterTemplate();
        PopupFriendController::RegisterTemplate();
        PopupBossGuild::RegisterTemplate();
        PopupShop::RegisterTemplate();
        PopupSpendPelk::RegisterTemplate();
        PopupHandOfMidas::RegisterTemplate();
        for (const char* name :
             {"LoginScene", "BattleScene", "Home2Scene", "WorldScene", "CampaignScene", "HeroListNewScene"})
            RegisterScene(name);
        RegisterScene<GuildWarScene>("GuildWarScene");
    }

    // Loads the scene now (at the end of one frame); its Starts run in the next frame.
    void Load(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        RunFrames(1);
    }
    BaseScene* Scene() const {
        engine::SceneObject* o = engine::SceneObject::Find("Scene");
        return o ? o->Get<BaseScene>() : nullptr;
    }
    template <class T>
    static int CountOf() {
        return static_cast<int>(engine::SceneObject::FindAll<T>().size());
    }
    // The not-available answer of a screen this client does not carry yet was logged.
    bool NotAvailable(const std::string& what) const {
        return log.Contains(engine::LogType::Warning, std::string(HubEntries::kNotAvailableLog) + what);
    }
};

}  // namespace frametest
