#include "arena/PopupPlayerInfoNew.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/PlayerAvatar.h"

PopupPlayerInfoNew* PopupPlayerInfoNew::ShowUp(const PlayerInfoData& data) {
    auto* popup = ShowPopup<PopupPlayerInfoNew>(kTemplatePath);
    if (!popup) return nullptr;
    popup->m_Data = data;
    if (popup->m_Avatar) popup->m_Avatar->SetAvatarInfo(data.m_AvatarType, data.m_AvatarId, data.m_Level);
    if (popup->m_TextName) popup->m_TextName->SetText(data.m_Name);
    if (popup->m_TextLevel) popup->m_TextLevel->SetText(std::to_string(data.m_Level));
    if (popup->m_TextGuild) popup->m_TextGuild->SetText(data.m_GuildName);
    if (popup->m_TextPower) popup->m_TextPower->SetText(std::to_string(data.m_Power));
    popup->SetAction({});
    return popup;
}

void PopupPlayerInfoNew::SetAction(const std::vector<ButtonTmp>& buttons) {
    m_Actions = buttons;
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        engine::SceneObject* go = m_Buttons[i].get();
        if (!go) continue;
        go->SetActive(i < buttons.size());
        if (i >= buttons.size()) continue;
        if (auto sprite = ButtonManeger::LoadSpite(buttons[i].m_Type))
            if (auto* image = go->Get<engine::Image>()) image->SetSprite(sprite);
        if (engine::SceneObject* label = go->FindChild("Text"))
            if (auto* text = label->Get<engine::Text>()) {
                text->SetText(buttons[i].m_text);
                text->SetColor(buttons[i].m_colorText);
            }
    }
}

void PopupPlayerInfoNew::ButtonClick(size_t index) {
    if (index < m_Actions.size() && m_Actions[index].m_action) m_Actions[index].m_action();
}

void PopupPlayerInfoNew::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupPlayerInfoNew>(
        kTemplatePath, {600, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupPlayerInfoNew::m_Avatar, "Content/PlayerAvatar")
                .Ref(&PopupPlayerInfoNew::m_TextName, "Content/TextName")
                .Ref(&PopupPlayerInfoNew::m_TextLevel, "Content/TextLevel")
                .Ref(&PopupPlayerInfoNew::m_TextGuild, "Content/TextGuild")
                .Ref(&PopupPlayerInfoNew::m_TextPower, "Content/TextPower");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupPlayerInfoNew::ButtonCloseClick);
            for (int i = 0; i < kButtons; ++i) {
                const std::string path = "Content/Button" + std::to_string(i);
                b.Link(path, [i](engine::SceneObject* target) {
                    auto* popup = target->FindInParents<PopupPlayerInfoNew>();
                    auto* button = target->Get<engine::Button>();
                    if (!popup || !button) return false;
                    popup->m_Buttons.emplace_back(target);
                    engine::Ref<PopupPlayerInfoNew> ref(popup);
                    button->onClick.AddListener([ref, i] {
                        if (ref) ref->ButtonClick(static_cast<size_t>(i));
                    });
                    return true;
                });
            }
        },
        [](engine::TreeBuilder& c) {
            PlayerAvatar::BuildChild(c, "Content/PlayerAvatar/", {-200, 100}, 120);
            TextChild(c, "TextName", {60, 140}, {320, 40}, 28);
            TextChild(c, "TextLevel", {60, 95}, {320, 36}, 22);
            TextChild(c, "TextGuild", {60, 50}, {320, 36}, 22);
            TextChild(c, "TextPower", {60, 5}, {320, 36}, 22);
            for (int i = 0; i < kButtons; ++i)
                ButtonChild(c, "Button" + std::to_string(i), {-110.f + 220.f * static_cast<float>(i), -150},
                            {190, 60}, "Text");
            ButtonChild(c, "ButtonClose", {270, 180}, {56, 56});
        });
}
