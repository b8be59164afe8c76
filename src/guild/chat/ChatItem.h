#pragma once
// One chat row: the sender's avatar, name and level, the time, the text (or a shared hero's name with
// a details button) and up to two action buttons.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Types.h"

class ChatModel;

class ChatItem : public engine::Behaviour {
public:
    // Row templates: the others' messages and the player's own.
    static constexpr const char* kTemplateOther = "Prefabs/Chat/ChatItem";
    static constexpr const char* kTemplateMine = "Prefabs/Chat/ChatItemMine";
    static constexpr float MAX_SIZE_BOX = 490.0f;

    using ModelCallback = std::function<void(std::shared_ptr<ChatModel>)>;
    using UserCallback = std::function<void(int userId)>;

    static void RegisterTemplates();

    void initData(std::shared_ptr<ChatModel> model);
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

    std::shared_ptr<ChatModel> modelCache;
    ModelCallback action1CB;
    ModelCallback action2CB;
    ModelCallback actionTextCB;
    UserCallback addFriendCB;
};
