/*
 * Builds the chat row's two mirrored layouts and fills a row from a ChatModel. initData and
 * MeasureSize share FillTexts, so a measured row and a displayed one get their texts and wrapping
 * by the same rules. FillTexts hides the action buttons again, so SetActionCallback or
 * ShowPanelActiton has to follow it. Clicks pass the cached model to callbacks that stay on the
 * row when it is filled with another message.
 */
#include "guild/chat/ChatItem.h"

#include "arena/PopupPlayerInfoNew.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteAtlas.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/texts/UIText.h"
#include "frame/timers/Timer.h"
#include "frame/widgets/ButtonTmp.h"
#include "heroes/PlayerAvatar.h"
#include "home/PopupSendMail.h"
#include "requests/LineupType.h"
#include "state/context/GameContext.h"
#include "state/models/ChatModel.h"
#include "state/models/HeroModel.h"
#include "state/models/UserFriendModel.h"

namespace {

using engine::TreeBuilder;
using engine::Vec2;

// The layout's widths derive from these: a row of 720 less the avatar's 110 and a margin of 20
// leaves 590 for the header.
constexpr float kRowWidth = 720;
constexpr float kAvatarSize = 86;
constexpr float kSide = 110;  // the avatar's column
constexpr float kHeaderHeight = 34;
constexpr float kActionHeight = 56;
constexpr Vec2 kActionSize{170, 52};
constexpr int kContentFont = 22;

// The one anchor serves as both anchors and the pivot, so position runs from the parent's edge to
// the same edge of the child: anchor {0, 0.5} with x 56 puts the child's left edge 56 from the
// parent's left.
void Place(TreeBuilder& b, Vec2 anchor, Vec2 position, Vec2 size) {
    b.Rect(anchor, anchor, anchor, position, size);
}

void Label(TreeBuilder& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, int font,
           engine::TextAnchor align) {
    parent.Child(name, [=](TreeBuilder& t) {
        Place(t, anchor, position, size);
        t.Add<engine::Text>([=](engine::Text& text) {
            text.SetFontSize(font);
            text.SetAlignment(align);
            text.SetRaycastTarget(false);
            text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        });
    });
}

void ActionButton(TreeBuilder& parent, const std::string& name) {
    parent.Child(name, [&](TreeBuilder& bt) {
        // Starts inactive; SetActionCallback or ShowPanelActiton turns it on.
        bt.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, kActionSize).Active(false);
        bt.Add<engine::Image>().Add<engine::Button>();
        // The parent's layout group controls its children's size, so the button states its size as
        // a preferred one.
        bt.Add<engine::LayoutElement>([](engine::LayoutElement& e) {
            e.SetPreferredWidth(kActionSize.x);
            e.SetPreferredHeight(kActionSize.y);
        });
        DialogTemplates::TextChild(bt, "Text", {0, 0}, kActionSize, 22);
    });
}

// The others' rows put the avatar on the left, the player's own on the right.
void BuildRow(TreeBuilder& b, bool mine) {
    // Half of the avatar's column, so the avatar sits in its middle: x is 55 from the left edge,
    // or -55 from the right one for the player's own row.
    const float avatarX = mine ? -kSide / 2 : kSide / 2;
    const Vec2 avatarAnchor = mine ? Vec2{1, 1} : Vec2{0, 1};
    const engine::TextAnchor align = mine ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft;
    b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowWidth, 100});
    b.Add<ChatItem>();
    b.Add<engine::VerticalLayoutGroup>([mine](engine::VerticalLayoutGroup& g) {
        // The wide padding keeps the stacked children out of the avatar's column; it changes sides
        // with the avatar.
        engine::Padding p;
        p.left = mine ? 20 : kSide;
        p.right = mine ? kSide : 20;
        p.top = 8;
        p.bottom = 10;
        g.SetPadding(p);
        g.SetSpacing(4);
        g.SetChildAlignment(mine ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft);
        // Children get their preferred sizes and are not stretched, so a short text stays as wide
        // as its words and lies against the avatar's side.
        g.SetControlChildWidth(true);
        g.SetControlChildHeight(true);
        g.SetChildForceExpandWidth(false);
        g.SetChildForceExpandHeight(false);
    });
    // The height follows the stacked children while the width stays at kRowWidth. This is what
    // makes contentSize depend on the message.
    b.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
        f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    });
    // The paths must match the names of the children built below, so renaming a child means
    // changing its path here and in BindClick. "Content" is bound twice, once for its Text and
    // once for its LayoutElement.
    b.Ref(&ChatItem::avatar, "PlayerAvatar")
        .Ref(&ChatItem::icon_rank, "Header/IconRank")
        .Ref(&ChatItem::user_name, "Header/TextName")
        .Ref(&ChatItem::level, "Header/TextLevel")
        .Ref(&ChatItem::time, "Header/TextTime")
        .Ref(&ChatItem::content, "Content")
        .Ref(&ChatItem::m_ContentLimit, "Content")
        .Ref(&ChatItem::btn_ActText, "Content/ButtonActText")
        .Ref(&ChatItem::m_GroupAction, "GroupAction")
        .Ref(&ChatItem::btn_Act1, "GroupAction/ButtonAct1")
        .Ref(&ChatItem::btn_Act2, "GroupAction/ButtonAct2")
        .Ref(&ChatItem::m_TextAct1, "GroupAction/ButtonAct1/Text")
        .Ref(&ChatItem::m_TextAct2, "GroupAction/ButtonAct2/Text");

    PlayerAvatar::BuildChild(b, "PlayerAvatar/", {0, 0}, kAvatarSize);
    // The avatar comes from its own builder, so it is moved to its side afterwards. The y is -86 /
    // 2 - 8 = -51, which leaves the group's top padding of 8 above a centred picture. Ignoring the
    // layout keeps the vertical group from stacking it with the texts.
    b.Link("PlayerAvatar", [avatarX, avatarAnchor](engine::SceneObject* target) {
        auto& rect = *target->transform();
        rect.SetAnchorMin(avatarAnchor);
        rect.SetAnchorMax(avatarAnchor);
        rect.SetAnchoredPosition({avatarX, -kAvatarSize / 2 - 8});
        if (auto* element = target->Add<engine::LayoutElement>()) element->SetIgnoreLayout(true);
        return true;
    });
    b.Child("ButtonAvatar", [&](TreeBuilder& bt) {
        Place(bt, avatarAnchor, {avatarX, -kAvatarSize / 2 - 8}, {kAvatarSize, kAvatarSize});
        // Fully transparent: the image draws nothing but gives the button a graphic that receives
        // clicks.
        bt.Add<engine::Image>([](engine::Image& i) { i.SetColor({1, 1, 1, 0}); }).Add<engine::Button>();
        bt.Add<engine::LayoutElement>([](engine::LayoutElement& e) { e.SetIgnoreLayout(true); });
    });
    FrameTemplates::BindClick(b, "ButtonAvatar", &ChatItem::ButtonAvatarClick);

    b.Child("Header", [&](TreeBuilder& h) {
        h.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {kRowWidth - kSide - 20, kHeaderHeight});
        h.Add<engine::LayoutElement>([](engine::LayoutElement& e) {
            e.SetPreferredWidth(kRowWidth - kSide - 20);
            e.SetPreferredHeight(kHeaderHeight);
        });
        // Mirrors the header: the offsets below are written for the left-hand row and counted from
        // the right edge in the player's own.
        const float dir = mine ? -1.f : 1.f;
        const Vec2 start = mine ? Vec2{1, 0.5f} : Vec2{0, 0.5f};
        h.Child("IconRank", [&](TreeBuilder& i) {
            Place(i, start, {dir * 16, 0}, {30, 30});
            // The rows carry no rank to show: the icon's place stays, drawing nothing.
            i.Add<engine::Image>([](engine::Image& image) {
                image.SetRaycastTarget(false);
                image.SetColor(engine::Color::clear());
            });
        });
        // The name takes the room from the rank icon to the level, so a long one stops short of it; the
        // time keeps room for a whole date ("[dd/MM/yyyy hh:mm tt]") to the header's end.
        Label(h, "TextName", start, {dir * 56, 0}, {262, kHeaderHeight}, 22, align);
        // The header's parts must not overlap: the name spans 56 to 318, the level 326 to 376 and
        // the time 384 to 590, the header's full width. Widening one means moving the next.
        Label(h, "TextLevel", start, {dir * 326, 0}, {50, kHeaderHeight}, 20, align);
        Label(h, "TextTime", start, {dir * 384, 0}, {206, kHeaderHeight}, 15, align);
    });
    b.Child("Content", [&](TreeBuilder& c) {
        c.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {ChatItem::MAX_SIZE_BOX, 30});
        c.Add<engine::Text>([align](engine::Text& text) {
            text.SetFontSize(kContentFont);
            text.SetAlignment(align);
            text.SetRaycastTarget(false);
            text.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        });
        // Off at first; FillTexts enables it for wide texts. Left on, it would give short messages
        // the full 490 as well.
        c.Add<engine::LayoutElement>([](engine::LayoutElement& e) {
            e.SetPreferredWidth(ChatItem::MAX_SIZE_BOX);
            e.SetEnabled(false);
        });
        // The details of a shared hero: the whole text is its button.
        c.Child("ButtonActText", [](TreeBuilder& bt) {
            // Stretched over the whole of its parent, so it follows the text's size. It stays
            // inactive until FillTexts puts a hero's name in the row.
            bt.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
            bt.Add<engine::Image>([](engine::Image& i) { i.SetColor({1, 1, 1, 0}); }).Add<engine::Button>();
        });
    });
    FrameTemplates::BindClick(b, "Content/ButtonActText", &ChatItem::ButtonActTextClick);
    b.Child("GroupAction", [&](TreeBuilder& g) {
        // Room for two buttons and the gap: 2 x 170 + 12 = 352. While inactive it takes no height
        // in the row.
        g.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {2 * kActionSize.x + 12, kActionHeight}).Active(false);
        g.Add<engine::HorizontalLayoutGroup>([mine](engine::HorizontalLayoutGroup& layout) {
            layout.SetSpacing(12);
            layout.SetChildAlignment(mine ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
            layout.SetControlChildWidth(true);
            layout.SetControlChildHeight(true);
            layout.SetChildForceExpandWidth(false);
            layout.SetChildForceExpandHeight(false);
        });
        ActionButton(g, "ButtonAct1");
        ActionButton(g, "ButtonAct2");
    });
    FrameTemplates::BindClick(b, "GroupAction/ButtonAct1", &ChatItem::ButtonAct1Click);
    FrameTemplates::BindClick(b, "GroupAction/ButtonAct2", &ChatItem::ButtonAct2Click);
}

// Tolerates an unset reference, so a row that lacks one of the parts can still be filled.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// Both templates share one builder, so a change in BuildRow reaches both sides and has to work
// mirrored.
void ChatItem::RegisterTemplates() {
    engine::Templates::Register(kTemplateOther, [](TreeBuilder& b) { BuildRow(b, false); });
    engine::Templates::Register(kTemplateMine, [](TreeBuilder& b) { BuildRow(b, true); });
}

// A warm light tone: the names stand on the chat's dark panel.
engine::Color ChatItem::NameColor() { return {0.96f, 0.78f, 0.52f, 1}; }

// The argument is moved into FillTexts, so the code after it reads modelCache. A null model ends
// here: the action buttons are hidden, but the earlier texts and avatar stay and no layout is run.
void ChatItem::initData(std::shared_ptr<ChatModel> model) {
    if (!FillTexts(std::move(model))) return;
    const ChatModel& m = *modelCache;
    if (m.avatarId == AVATAR_ID_ADMIN) {
        ShowAdminAvatar();
    } else if (avatar) {
        avatar->SetAvatar(m.typeAvatar, m.avatarId, m.level);
        avatar->SetAvatarFrame(m.avatarFrameId);
        // The avatar keeps this callback, so it holds a Ref to the row and tests it before use, in
        // case the row is gone by the time of the click.
        avatar->SetClickCallback([self = engine::Ref<ChatItem>(this)] {
            if (self) self->ShowProfile();
        });
    }
    UpdateCanvas();
}

// Replaces the row's model and texts like initData, so it belongs on a row kept for measuring.
// With a null model the size is that of the texts already there, without buttons.
engine::Vec2 ChatItem::MeasureSize(std::shared_ptr<ChatModel> model, bool withAction) {
    if (FillTexts(std::move(model)) && withAction) {
        SetShown(btn_Act1, true);
        SetShown(m_GroupAction, true);
    }
    return contentSize();
}

bool ChatItem::FillTexts(std::shared_ptr<ChatModel> model) {
    modelCache = std::move(model);
    // Hidden before the null check, so a reused row never carries the last message's buttons over.
    SetShown(btn_Act1, false);
    SetShown(btn_Act2, false);
    SetShown(m_GroupAction, false);
    if (!modelCache) return false;
    const ChatModel& m = *modelCache;
    PlayerText::SetPlain(user_name.get(), m.screenName);
    if (user_name) user_name->SetColor(NameColor());
    if (level) level->SetText(std::to_string(m.level));

    // Messages of other types show their own text and hide the details button, which a shared hero
    // may have left on.
    if (m.type != ChatModel::TYPE_MSG_SHOW_HERO) {
        PlayerText::SetPlain(content.get(), m.message);
        SetShown(btn_ActText, false);
    } else if (m.infoHero) {
        // A shared hero without a static model keeps the text as it was.
        if (auto hero = DbManager::GetInstance().GetHeroModel(m.infoHero->heroId())) {
            if (content) {
                // The colour tag needs rich text; the hero's name is escaped so that characters in
                // it are not read as tags.
                content->SetRichText(true);
                content->SetText(
                    "[" + UIText::StringColor(PlayerText::Escape(hero->m_HeroName), kHeroNameColor) + "]");
            }
            SetShown(btn_ActText, true);
        }
    }

    if (time) time->SetText("[" + Timer::getTimeDisplay2(m.reqTime, kDateFormat) + "]");
    // Has to come after the content is set, because it measures the new text. A text 300 wide
    // leaves the limit off and keeps its own width; one 612 wide turns it on, is held to 490 and
    // wraps.
    if (m_ContentLimit && content) m_ContentLimit->SetEnabled(content->preferredWidth() >= MAX_SIZE_BOX);
    return true;
}

// The admin has no level and no profile to open, so the level parts are hidden, fixed sprites are
// set and the click callback is cleared. If the atlas fails to load, the pictures stay as they
// were while the rest still applies.
void ChatItem::ShowAdminAvatar() {
    if (!avatar) return;
    if (avatar->m_TextLevel) avatar->m_TextLevel->sceneObject()->SetActive(false);
    if (avatar->m_GoTagLevel) avatar->m_GoTagLevel->SetActive(false);
    if (auto atlas = engine::Resources::TryLoad<engine::SpriteAtlas>(kAdminAtlas)) {
        if (avatar->m_ImageFrame) avatar->m_ImageFrame->SetSprite(atlas->GetSprite("home2_frame_avatar"));
        if (avatar->m_ImageAvatar) avatar->m_ImageAvatar->SetSprite(atlas->GetSprite("avatar"));
    }
    avatar->SetClickCallback(nullptr);
}

// Forwards to the avatar, so the row's button and the avatar share one click action, set in
// initData or cleared for the admin.
void ChatItem::ButtonAvatarClick() {
    if (avatar) avatar->OnClick();
}

// Empty without a model or for the player's own message. A missing friend list counts as not being
// a friend, so both buttons are offered then.
std::vector<ButtonTmp> ChatItem::ProfileActions() const {
    std::vector<ButtonTmp> buttons;
    if (!modelCache) return buttons;
    const int userId = modelCache->userId;
    GameContext& context = GameContext::GetIntance();
    if (userId == context.m_UserId) return buttons;
    const bool isFriend = context.m_UserFriend && context.m_UserFriend->GetFiendById(userId);
    // The callback and the id are copied into the button, so it keeps working for this sender even
    // if the row is refilled or destroyed while the profile is open.
    if (!isFriend)
        buttons.emplace_back(ButtonTmp::YELLOW, I2LanguagesHelper::GetTranslation("LBL_ADD_FRIEND"),
                             [cb = addFriendCB, userId] {
                                 if (cb) cb(userId);
                             });
    buttons.emplace_back(ButtonTmp::YELLOW, I2LanguagesHelper::GetTranslation("LBL_SEND_MSG"),
                         [userId] { PopupSendMail::ShowUp(userId, true); });
    return buttons;
}

// SetAction is skipped when there are no buttons, as for the player's own message.
void ChatItem::ShowProfile() {
    if (!modelCache) return;
    PopupPlayerInfoNew* popup = PopupPlayerInfoNew::ShowUp(modelCache->userId, LineupType::CAMPAIGN);
    if (!popup) return;
    std::vector<ButtonTmp> buttons = ProfileActions();
    if (!buttons.empty()) popup->SetAction(buttons);
}

// An empty callback is ignored and the earlier one stays, so this cannot be used to clear it.
void ChatItem::SetAddFriendCallback(UserCallback cb) {
    if (cb) addFriendCB = std::move(cb);
}

// Stores the callback for the details button without showing it; FillTexts decides that. An empty
// callback leaves the earlier one in place.
void ChatItem::SetActionText(ModelCallback cb) {
    if (cb) actionTextCB = std::move(cb);
}

// Titles decide what is shown, callbacks what is done. With a title and an empty callback the
// button appears and keeps its earlier action; with an empty title it is hidden and the given
// callback is dropped. Titles "Join" and "" show button 1 and the group.
void ChatItem::SetActionCallback(const std::string& title1, ModelCallback act1, const std::string& title2,
                                 ModelCallback act2) {
    const bool show1 = !title1.empty(), show2 = !title2.empty();
    SetShown(btn_Act1, show1);
    if (show1) {
        if (m_TextAct1) m_TextAct1->SetText(title1);
        if (act1) action1CB = std::move(act1);
    }
    SetShown(btn_Act2, show2);
    if (show2) {
        if (m_TextAct2) m_TextAct2->SetText(title2);
        if (act2) action2CB = std::move(act2);
    }
    // The group is the buttons' parent, so it must be active for either of them to appear.
    SetShown(m_GroupAction, show1 || show2);
    UpdateCanvas();
}

// Leaves the caption and callback of button 1 untouched and rebuilds the layout, so the row's
// height includes the group.
void ChatItem::ShowPanelActiton() {
    SetShown(btn_Act1, true);
    SetShown(m_GroupAction, true);
    UpdateCanvas();
}

// The model is passed as it stands, which is null if the row was last filled with none.
void ChatItem::ButtonAct1Click() {
    if (action1CB) action1CB(modelCache);
}

void ChatItem::ButtonAct2Click() {
    if (action2CB) action2CB(modelCache);
}

void ChatItem::ButtonActTextClick() {
    if (actionTextCB) actionTextCB(modelCache);
}

// Rebuilds at once instead of waiting for a later layout pass, so the row has its new size when
// the calling method returns.
void ChatItem::UpdateCanvas() { engine::Layout::RebuildNow(transform()); }

// Although const, it runs a layout rebuild first, since the rect would otherwise still hold the
// size from before the last text or button change.
engine::Vec2 ChatItem::contentSize() const {
    engine::Layout::RebuildNow(transform());
    return transform()->rect().size();
}
