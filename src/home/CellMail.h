#pragma once
// One row of the mail box: title, time, unread tag, the active or inactive background, and the icon
// that tells rewards (grey once collected), a guild mail or a system mail apart.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class MailContent;

class CellMail : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/CellMail";
    static constexpr const char* kIconGuild = "Images/Misc/icon_mail_guild";
    static constexpr const char* kIconSystem = "Images/Misc/icon_mail_system";
    // A mail with gifts.
    static constexpr const char* kIconLetter = "Images/Misc/icon_mail_gift";
    using MailClickCb = std::function<void(const std::shared_ptr<MailContent>&)>;

    static void RegisterTemplate();

    void SetMail(std::shared_ptr<MailContent> mail);
    void MailClick();

    engine::Ref<engine::SceneObject> m_GoBgrActive;
    engine::Ref<engine::SceneObject> m_GoBgrInactive;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextTime;
    engine::Ref<engine::Image> m_MailIcon;
    engine::Ref<engine::SceneObject> m_GoTagUnread;
    MailClickCb m_MailClickCb;
    std::shared_ptr<MailContent> m_Mail;
};
