/*
 * Shows one skill as a toggled icon with a level mark and passes presses on to the scene's
 * description panel. The button does not know the scene: a static map holds show and hide
 * callbacks by scene name, and each press or release looks up the entry for the active scene.
 * Build lays out the children and wires the references that SetSkillInfo later fills.
 */
#include "tools/ButtonSkillInforTest.h"

#include <map>

#include "content/ResourceHelper.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/widgets/ToggleScript.h"

namespace {

// The second static makes the shutdown hook register once, on first use; the hook empties the map
// so that no callback outlives the engine run.
std::map<std::string, ButtonSkillInforTest::DescHost>& Hosts() {
    static std::map<std::string, ButtonSkillInforTest::DescHost> hosts;
    static const bool reset = [] {
        engine::Engine::OnShutdown([] { Hosts().clear(); });
        return true;
    }();
    (void)reset;
    return hosts;
}

// An active scene with any name other than kSceneV1 is looked up as kSceneV2. Null when that scene
// has set no host.
const ButtonSkillInforTest::DescHost* ActiveHost() {
    const std::string scene = engine::SceneManager::GetActiveScene().name() == ButtonSkillInforTest::kSceneV1
                                  ? ButtonSkillInforTest::kSceneV1
                                  : ButtonSkillInforTest::kSceneV2;
    auto it = Hosts().find(scene);
    return it == Hosts().end() ? nullptr : &it->second;
}

}  // namespace

void ButtonSkillInforTest::SetDescHost(const std::string& sceneName, DescHost host) {
    Hosts()[sceneName] = std::move(host);
}

void ButtonSkillInforTest::SetSkillInfo(const SkillInfo& skillInfo) {
    m_SkillInfo = skillInfo;
    auto icon = ResourceHelper::LoadHeroSkillSprite(skillInfo.m_SkillIconId);
    if (m_Toggle) m_Toggle->SetSprite(icon, icon);
    if (m_ImageIconOff) m_ImageIconOff->SetMaterial(ResourceHelper::LoadMaterialGray());
    if (m_Toggle) {
        if (skillInfo.m_Active)
            m_Toggle->SetOn();
        else
            m_Toggle->SetOff();
    }
    // The mark appears from level 2 up, so a level 1 skill shows no number.
    if (m_GoLevel) m_GoLevel->SetActive(skillInfo.m_SkillLevel >= 2);
    if (m_TextLevel && skillInfo.m_SkillLevel >= 2) m_TextLevel->SetText(std::to_string(skillInfo.m_SkillLevel));
}

void ButtonSkillInforTest::OnPointerDown(const engine::PointerEvent&) {
    const DescHost* host = ActiveHost();
    // m_SkillInfo is empty until SetSkillInfo has run, so a press before that shows nothing.
    if (host && host->show && m_SkillInfo) host->show(*m_SkillInfo);
}

void ButtonSkillInforTest::OnPointerUp(const engine::PointerEvent&) {
    const DescHost* host = ActiveHost();
    if (host && host->hide) host->hide();
}

void ButtonSkillInforTest::Build(engine::TreeBuilder& b, const std::string& at) {
    using namespace DialogTemplates;
    b.Add<engine::Image>().Add<ToggleScript>().Add<ButtonSkillInforTest>();
    ImageChild(b, "On", {0, 0}, {70, 70});
    ImageChild(b, "Off", {0, 0}, {70, 70});
    b.Child("Level", [](engine::TreeBuilder& l) {
        Centred(l, {24, -24}, {30, 30});
        l.Active(false);
        TextChild(l, "Text", {0, 0}, {30, 30}, 18);
    });
    // The button's own path is at without its closing slash: "Row/Skill/" gives "Row/Skill", and
    // an empty at stays empty for the template root.
    const std::string self = at.empty() ? "" : at.substr(0, at.size() - 1);
    b.Ref(&ButtonSkillInforTest::m_Toggle, self)
        .Ref(&ButtonSkillInforTest::m_ImageIconOn, at + "On")
        .Ref(&ButtonSkillInforTest::m_ImageIconOff, at + "Off")
        .Ref(&ButtonSkillInforTest::m_GoLevel, at + "Level")
        .Ref(&ButtonSkillInforTest::m_TextLevel, at + "Level/Text");
    b.Ref(&ToggleScript::m_GoOn, at + "On").Ref(&ToggleScript::m_GoOff, at + "Off");
}
