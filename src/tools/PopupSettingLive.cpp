/*
 * Collects a battle type and two user ids and passes them to a callback set through
 * SetClickCallback. The callback is static: it is shared by all popups of this type, outlives each
 * of them, and a later one replaces it. Confirming does not check the ids, and without a callback
 * it does nothing.
 */
#include "tools/PopupSettingLive.h"

#include "engine/Dropdown.h"
#include "engine/Engine.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "tools/TestEditorTemplates.h"

PopupSettingLive::Callback PopupSettingLive::m_Cb;

PopupSettingLive* PopupSettingLive::ShowUp() { return ShowPopup<PopupSettingLive>(kTemplatePath); }

void PopupSettingLive::OnClickSetTeam() {
    // The type is the zero-based option index, so "Battle type 2" arrives as 1; a missing control
    // gives 0 or an empty text. The call comes last because the callback may destroy the popup.
    if (m_Cb)
        m_Cb(mDropTypeBattle ? mDropTypeBattle->value() : 0, mUser1 ? mUser1->text() : "",
             mUser2 ? mUser2->text() : "");
}

void PopupSettingLive::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupSettingLive::RegisterTemplate() {
    using namespace DialogTemplates;
    // The static local runs this once however often the template is registered; the comma
    // expression only supplies its value. Clearing m_Cb at shutdown releases whatever it captured.
    static const bool hooked = (engine::Engine::OnShutdown([] { m_Cb = nullptr; }), true);
    (void)hooked;
    RegisterDialog<PopupSettingLive>(
        kTemplatePath, {560, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupSettingLive::mDropTypeBattle, "Content/DropTypeBattle")
                .Ref(&PopupSettingLive::mUser1, "Content/InputUser1")
                .Ref(&PopupSettingLive::mUser2, "Content/InputUser2");
            b.Link("Content/DropTypeBattle", [](engine::SceneObject* go) {
                auto* drop = go->Get<engine::Dropdown>();
                if (!drop) return false;
                drop->SetOptions({{"Battle type 1", nullptr}, {"Battle type 2", nullptr}});
                return true;
            });
            FrameTemplates::BindClick(b, "Content/ButtonSetTeam", &PopupSettingLive::OnClickSetTeam);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSettingLive::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TestEditorTemplates::CaptionButton(c, "ButtonClose", {250, 180}, {48, 48}, "X");
            TestEditorTemplates::DropdownChild(c, "DropTypeBattle", {0, 110}, {300, 52});
            TestEditorTemplates::InputChild(c, "InputUser1", "Content/InputUser1", {0, 30}, {300, 52}, "User 1");
            TestEditorTemplates::InputChild(c, "InputUser2", "Content/InputUser2", {0, -50}, {300, 52}, "User 2");
            TestEditorTemplates::CaptionButton(c, "ButtonSetTeam", {0, -150}, {220, 60}, "Set teams");
        });
}
