/*
 * Builds and drives a hide-VIP toggle for two hosts, a settings row and a box over the chat
 * window. Both lay out the toggle through one helper and bind it through BindHideVip in Start, so
 * they behave alike. The state lives in GameContext, and the toggle displays it and reports
 * changes.
 */
#include "guild/chat/SettingChat.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

using engine::TreeBuilder;
using engine::Vec2;

// Both children are placed around position: the label is centred 90 to the left, the toggle 110 to
// the right. Their names are part of the contract, since the hosts find them by path for the Ref
// and the caption.
void HideVipRow(TreeBuilder& parent, Vec2 position) {
    DialogTemplates::TextChild(parent, "TextHideVip", {position.x - 90, position.y}, {260, 40}, 24);
    parent.Child("ToggleHideVip", [&](TreeBuilder& t) {
        DialogTemplates::Centred(t, {position.x + 110, position.y}, {90, 48});
        t.Add<engine::Image>().Add<engine::Toggle>(
            [](engine::Toggle& toggle) { toggle.SetIsOnWithoutNotify(false); });
        t.Child("Checkmark", [](TreeBuilder& c) {
            DialogTemplates::Centred(c, {0, 0}, {40, 40});
            Faces::Add(c, Faces::kCheck);
        });
    });
}

}  // namespace

void SettingChat::BindHideVip(engine::Toggle* toggle, const std::shared_ptr<DataSender>& sender) {
    if (!toggle) return;
    // Set silently, so that showing the stored state does not count as a change by the player.
    toggle->SetIsOnWithoutNotify(GameContext::GetIntance().m_HideVIP > 0);
    // The new value comes from the flag, not from the bool passed in: 0 becomes 1, and any
    // positive value becomes 0.
    toggle->onValueChanged.AddListener([sender](bool) {
        GameContext& context = GameContext::GetIntance();
        context.m_HideVIP = context.m_HideVIP > 0 ? 0 : 1;
        // A sender missing at bind time is looked up again at each change, so a toggle bound early
        // can still send.
        auto to = sender ? sender : context.dataSender;
        if (to) to->SetChatHidenVIP();
    });
}

void SettingChat::BuildChild(TreeBuilder& parent, const std::string& path, Vec2 position) {
    parent.Child("SettingChat", [&](TreeBuilder& s) {
        DialogTemplates::Centred(s, position, {420, 56});
        s.Add<SettingChat>();
        s.Ref(&SettingChat::m_ModeHideVIP, path + "ToggleHideVip");
        HideVipRow(s, {0, 0});
        FrameTemplates::BindCaption(s, path + "TextHideVip", "LBL_HIDE_VIP");
    });
}

void SettingChat::Start() {
    MonoEventHandler::Start();
    BindHideVip(m_ModeHideVIP.get(), m_DataSender);
}

void BoxChatSetting::BuildChild(TreeBuilder& parent, const std::string& path) {
    parent.Child("BoxChatSetting", [&](TreeBuilder& box) {
        box.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
        box.Add<BoxChatSetting>();
        box.Ref(&BoxChatSetting::m_ModeHideVIP, path + "Panel/ToggleHideVip");
        // A clear background over the window: a click beside the panel closes the box.
        box.Child("Background", [](TreeBuilder& bg) {
            bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            bg.Add<engine::Image>([](engine::Image& i) { i.SetColor({0, 0, 0, 0}); }).Add<engine::Button>();
        });
        FrameTemplates::BindClick(box, path + "Background", &BoxChatSetting::ButtonBackgroundClick);
        box.Child("Panel", [&](TreeBuilder& panel) {
            // Hangs from the top right corner: 440 wide, ending 20 before the right edge and
            // starting 90 below the top.
            panel.Rect({1, 1}, {1, 1}, {1, 1}, {-20, -90}, {440, 90});
            panel.Add<engine::Image>();
            HideVipRow(panel, {0, 0});
        });
        FrameTemplates::BindCaption(box, path + "Panel/TextHideVip", "LBL_HIDE_VIP");
    });
}

void BoxChatSetting::Start() {
    MonoEventHandler::Start();
    SettingChat::BindHideVip(m_ModeHideVIP.get(), m_DataSender);
}

void BoxChatSetting::ShowBoxChat() { sceneObject()->SetActive(true); }

void BoxChatSetting::HideBoxChat() { sceneObject()->SetActive(false); }
