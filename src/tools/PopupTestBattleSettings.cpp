/*
 * Takes a weapon id and a control effect id as text and starts the battle test with them.
 * ButtonFightClick turns both texts into a config through ConfigOf, leaves it in StaticData and
 * then loads the battle scene, so the choice travels through that static. Closing destroys the
 * popup and leaves the stored config as it was.
 */
#include "tools/PopupTestBattleSettings.h"

#include <memory>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "state/context/StaticData.h"
#include "tools/BattleTestConfig.h"

// Each call makes a new popup on the canvas. Null comes back when the template is missing
// (logged), when nothing is instantiated or when the object lacks the component.
PopupTestBattleSettings* PopupTestBattleSettings::ShowUp() {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!tpl) {
        engine::Debug::LogError(std::string("---- Missing template: ") + kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* go = engine::Instantiate(tpl, CanvasHelper::GetCanvasNew());
    return go ? go->Get<PopupTestBattleSettings>() : nullptr;
}

BattleTestConfig PopupTestBattleSettings::ConfigOf(const std::string& weapon,
                                                   const std::string& controlEffect) {
    BattleTestConfig config;
    // The fields are parsed apart: "12" and "abc" give weapon 12 and an effect of UNSET. No range
    // is checked, so any number that parses is kept.
    config.m_WeaponId = DialogTemplates::ParseNumber(weapon).value_or(BattleTestConfig::UNSET);
    config.m_ControlEffectId = DialogTemplates::ParseNumber(controlEffect).value_or(BattleTestConfig::UNSET);
    return config;
}

void PopupTestBattleSettings::ButtonFightClick() {
    const BattleTestConfig config =
        ConfigOf(m_InputWeapon ? m_InputWeapon->text() : std::string(),
                 m_InputControlEffect ? m_InputControlEffect->text() : std::string());
    // Must be stored before LoadScene; a new config replaces the one of an earlier fight.
    StaticData::m_BattleTestConfig = std::make_shared<BattleTestConfig>(config);
    engine::SceneManager::LoadScene(kBattleScene);
}

void PopupTestBattleSettings::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupTestBattleSettings::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupTestBattleSettings>(
        kTemplatePath, {560, 360},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupTestBattleSettings::m_InputWeapon, "Content/InputWeapon")
                .Ref(&PopupTestBattleSettings::m_InputControlEffect, "Content/InputControlEffect");
            FrameTemplates::BindClick(b, "Content/ButtonFight", &PopupTestBattleSettings::ButtonFightClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupTestBattleSettings::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            struct Field {
                const char* name;
                const char* label;
                float y;
            };
            // Each entry builds two children in one row, for example InputWeaponLabel and
            // InputWeapon at height 60. Their lambdas hold copies of the name or label and of y,
            // so they do not depend on f.
            for (Field f : {Field{"InputWeapon", "Weapon id", 60.f},
                            Field{"InputControlEffect", "Control effect id", -20.f}}) {
                c.Child(std::string(f.name) + "Label",
                        [text = std::string(f.label), y = f.y](engine::TreeBuilder& t) {
                            Centred(t, {-130, y}, {220, 56});
                            t.Add<engine::Text>([&text](engine::Text& label) {
                                label.SetText(text);
                                label.SetFontSize(22);
                                // Keeps the label from catching clicks.
                                label.SetRaycastTarget(false);
                            });
                        });
                c.Child(f.name, [name = std::string(f.name), y = f.y](engine::TreeBuilder& in) {
                    Centred(in, {110, y}, {240, 56});
                    in.Add<engine::Image>().Add<engine::InputField>();
                    TextChild(in, "Text", {0, 0}, {220, 50}, 24);
                    // With name InputWeapon the path is Content/InputWeapon/Text, counted from the
                    // popup's root.
                    in.Ref(&engine::InputField::textComponent, "Content/" + name + "/Text");
                });
            }
            ButtonChild(c, "ButtonFight", {0, -120}, {220, 72}, "TextFight");
            ButtonChild(c, "ButtonClose", {250, 150}, {56, 56});
        });
}
