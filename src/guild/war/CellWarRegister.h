#pragma once
// One row of the war registration list: avatar, row number, name, defence line-up and the registration
// mark (the leader's toggle, a read-only tick for everyone else).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine
class HeroesLineup;
class HeroModel;
class PlayerAvatar;

class PlayerGuildWarRegister {
public:
    int m_Index = 0;
    int m_PlayerId = 1;
    std::string m_Playername;
    int m_AvatarId = 0;
    int m_TypeAvatar = 0;
    int m_AvatarFrameId = 0;
    int m_Level = 0;
    std::vector<std::shared_ptr<HeroModel>> m_LstHeroModel;
    bool m_SelectForWar = false;
};

class CellWarRegister : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/CellWarRegister";
    static constexpr engine::Color kOwnRow{1, 0.9764706f, 0.8235294f, 1};
    // Asked when the leader turns a row's toggle: false refuses the change.
    using ChangeCallback = std::function<bool(int index, bool on)>;

    static void RegisterTemplate();

    void SetPlayerRegister(const PlayerGuildWarRegister& player, bool allowEdit);

    PlayerGuildWarRegister m_Player;
    ChangeCallback m_OnChange;
    engine::Ref<PlayerAvatar> m_Avatar;
    engine::Ref<engine::Text> m_TextIndex;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<HeroesLineup> m_Lineup;
    engine::Ref<engine::Image> m_Background;
    engine::Ref<engine::SceneObject> m_GoTick;
    engine::Ref<engine::Toggle> m_ToggleTick;

private:
    void Listen();
    bool m_Listening = false;
};
