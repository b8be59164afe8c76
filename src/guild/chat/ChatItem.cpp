#include "guild/chat/ChatItem.h"

#include "engine/Template.h"

void ChatItem::RegisterTemplates() {
    engine::Templates::Register(kTemplateOther, [](engine::TreeBuilder& b) { b.Add<ChatItem>(); });
    engine::Templates::Register(kTemplateMine, [](engine::TreeBuilder& b) { b.Add<ChatItem>(); });
}

void ChatItem::initData(std::shared_ptr<ChatModel> model) { modelCache = std::move(model); }

void ChatItem::SetAddFriendCallback(UserCallback cb) {
    if (cb) addFriendCB = std::move(cb);
}

void ChatItem::SetActionText(ModelCallback cb) {
    if (cb) actionTextCB = std::move(cb);
}

void ChatItem::SetActionCallback(const std::string&, ModelCallback act1, const std::string&, ModelCallback act2) {
    if (act1) action1CB = std::move(act1);
    if (act2) action2CB = std::move(act2);
}

void ChatItem::ShowPanelActiton() {}

engine::Vec2 ChatItem::contentSize() const { return {}; }
