#pragma once
// Another player's card: avatar, name, level, guild, power and heroes, with the buttons the opener
// gives. Least form: what the friend lists need.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ButtonTmp.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class HeroModel;
class PlayerAvatar;

class PlayerInfoData {
public:
    int64_t m_UserId = 0;
    std::string m_Name;
    int m_AvatarType = 0;
    int m_AvatarId = 0;
    int m_Level = 1;
    std::string m_GuildName;
    std::vector<std::shared_ptr<HeroModel>> m_ListHero;
    int64_t m_Power = 0;
    int m_AvatarFrame = 0;
};

class PopupPlayerInfoNew : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupPlayerInfoNew";
    static constexpr int kButtons = 2;

    static PopupPlayerInfoNew* ShowUp(const PlayerInfoData& data);
    static void RegisterTemplate();

    // The action buttons, in order; buttons beyond the list hide.
    void SetAction(const std::vector<ButtonTmp>& buttons);
    void ButtonClick(size_t index);
    void ButtonCloseClick() { ClosePopup(); }

    PlayerInfoData m_Data;
    engine::Ref<PlayerAvatar> m_Avatar;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextGuild;
    engine::Ref<engine::Text> m_TextPower;
    std::vector<engine::Ref<engine::SceneObject>> m_Buttons;
    std::vector<ButtonTmp> m_Actions;
};
