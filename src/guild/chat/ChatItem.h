#pragma once
// One chat row: the sender's avatar, name and level, the time, the text (or a shared hero's name with
// a details button) and up to two action buttons. The row grows with its text, which wraps once it
// would be wider than MAX_SIZE_BOX.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/widgets/ButtonTmp.h"

namespace engine {
class Image;
class LayoutElement;
class SceneObject;
class Text;
}  // namespace engine
class ChatModel;
class PlayerAvatar;

class ChatItem : public engine::Behaviour {
public:
    // Row templates: the others' messages and the player's own.
    static constexpr const char* kTemplateOther = "Prefabs/Chat/ChatItem";
    static constexpr const char* kTemplateMine = "Prefabs/Chat/ChatItemMine";
    static constexpr float MAX_SIZE_BOX = 490.0f;
    static constexpr int AVATAR_ID_ADMIN = -1;
    static constexpr const char* kDateFormat = "dd/MM/yyyy hh:mm tt";
    static constexpr const char* kHeroNameColor = "#9CC4FF";  // light: it stands on the dark panel
    static constexpr const char* kAdminAtlas = "SpriteAtlas/Home2";

    using ModelCallback = std::function<void(std::shared_ptr<ChatModel>)>;
    using UserCallback = std::function<void(int userId)>;

    static void RegisterTemplates();
    // The sender's name colour.
    static engine::Color NameColor();

    void initData(std::shared_ptr<ChatModel> model);
    // The row's size for the message, as initData would lay it out (with the first action button shown
    // when asked), without loading the avatar's pictures: used by the hidden measuring row.
    engine::Vec2 MeasureSize(std::shared_ptr<ChatModel> model, bool withAction);
    void SetAddFriendCallback(UserCallback cb);
    void SetActionText(ModelCallback cb);
    // Shows button 1 and 2 with their captions when the title is not empty (keeping a given callback),
    // hides them otherwise.
    void SetActionCallback(const std::string& title1, ModelCallback act1, const std::string& title2,
                           ModelCallback act2);
    // Shows button 1 (used when measuring a row).
    void ShowPanelActiton();
    // The row's size after a layout update.
    engine::Vec2 contentSize() const;

    // The sender's profile, with the actions the sender allows: none for the player's own message,
    // send-message for a friend, add-friend and send-message for anyone else.
    void ShowProfile();
    // The profile's buttons for this row's sender (what ShowProfile hands the profile).
    std::vector<ButtonTmp> ProfileActions() const;

    void ButtonAvatarClick();
    void ButtonAct1Click();
    void ButtonAct2Click();
    void ButtonActTextClick();

    std::shared_ptr<ChatModel> modelCache;
    ModelCallback action1CB;
    ModelCallback action2CB;
    ModelCallback actionTextCB;
    UserCallback addFriendCB;

    engine::Ref<PlayerAvatar> avatar;
    engine::Ref<engine::Image> icon_rank;
    engine::Ref<engine::Text> user_name;
    engine::Ref<engine::Text> time;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::SceneObject> btn_Act1;
    engine::Ref<engine::SceneObject> btn_Act2;
    engine::Ref<engine::SceneObject> btn_ActText;
    engine::Ref<engine::Text> m_TextAct1;
    engine::Ref<engine::Text> m_TextAct2;
    // The row of action buttons, shown while one of them is.
    engine::Ref<engine::SceneObject> m_GroupAction;
    // The content's width limit, on only for texts at least MAX_SIZE_BOX wide.
    engine::Ref<engine::LayoutElement> m_ContentLimit;

private:
    void UpdateCanvas();
    void ShowAdminAvatar();
    // The texts of initData (name, level, content, time), the action buttons hidden; false without a model.
    bool FillTexts(std::shared_ptr<ChatModel> model);
};
