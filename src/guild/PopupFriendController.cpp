/*
 * Builds and runs a four-tab friends dialog in which one panel shows at a time. RegisterTemplate
 * describes the node tree and binds nodes to fields and handlers by path; Awake then gathers the
 * tabs, adds the scout panel and hides the panels. Tab clicks and ShowYourself both go through
 * TabOnClick, which checks the request, records currTab, switches panels and has the chosen one
 * fill itself. The friend tab may first have to request its list, and the answer comes back
 * through ProcessKEvent. Friend data is read from GameContext::m_UserFriend, shared by the title,
 * the notification dots and the empty-list check.
 */
#include "guild/PopupFriendController.h"

#include <string>
#include <utility>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildTemplates.h"
#include "guild/friends/FriendCells.h"
#include "guild/friends/FriendPanels.h"
#include "guild/friends/PanelScout.h"
#include "guild/friends/PopupAtkBossScout.h"
#include "guild/friends/TabFriend.h"
#include "requests/DataSender.h"
#include "state/context/DataCache.h"
#include "state/context/GameContext.h"
#include "state/models/UserFriendModel.h"

namespace {

constexpr engine::Vec2 kContentSize{1000, 640};
constexpr engine::Vec2 kCellSize{640, 100};
constexpr engine::Vec2 kPanelSize{700, 520};
// Paths given to Ref, BindCaption and BindClick start at the popup's root, even inside a nested
// builder, so the panel builders prefix theirs with this. A node renamed in a Child call must be
// renamed in these paths too.
const std::string kPanels = "Content/Panels/";
constexpr const char* kHeartIcon = "Images/Friend/icon_heart";

// Skips unset refs and objects already in the wanted state, so Update can call it every frame
// without repeating the switch.
void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// A 40-pixel icon showing the picture at path.
void IconChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
               const char* path) {
    parent.Child(name, [&](engine::TreeBuilder& icon) {
        DialogTemplates::Centred(icon, position, {40, 40});
        // The lambda captures the pointer, not the characters, so path should be a constant that
        // outlives the template.
        icon.Add<engine::Image>([path](engine::Image& image) {
            image.SetRaycastTarget(false);
            image.SetSprite(Utils::createSprite(path));
        });
    });
}

// Builds one tab button. The node name carries the id, and RegisterTemplate relies on that naming
// when it looks for Tab2 and Tab3.
void TabChild(engine::TreeBuilder& tabs, int id, const char* key) {
    using namespace DialogTemplates;
    const std::string name = "Tab" + std::to_string(id);
    const std::string at = "Content/Tabs/" + name + "/";
    tabs.Child(name, [&](engine::TreeBuilder& t) {
        // Tabs stack downwards 100 apart: ids 0, 1, 2 and 3 land at y 180, 80, -20 and -120. With
        // a height of 84 that leaves a gap of 16.
        t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 180.f - 100.f * static_cast<float>(id)},
               {200, 84});
        t.Add<engine::Image>().Add<engine::Button>().Add<TabFriend>([id](TabFriend& tab) { tab.tabId = id; });
        t.Ref(&TabFriend::m_TextName, at + "Text")
            .Ref(&TabFriend::m_ImgOn, at + "On")
            .Ref(&TabFriend::m_ImgOff, at + "Off");
        // The two looks share one rectangle, and TabFriend gets a ref to each. The init-capture
        // face = face is needed because a structured binding can't be captured directly before
        // C++20.
        for (const auto& [look, face] : {std::pair{"Off", Faces::kTabOff}, std::pair{"On", Faces::kTabOn}})
            t.Child(look, [face = face](engine::TreeBuilder& l) {
                Centred(l, {0, 0}, {200, 84});
                Faces::Add(l, face);
            });
        TextChild(t, "Text", {0, 0}, {190, 40}, 24);
        t.Child("Notify", [](engine::TreeBuilder& dot) {
            // Tucks the dot into the tab's top right corner: 88 + 12 = 100 and 30 + 12 = 42,
            // exactly half of the 200 by 84 tab.
            Centred(dot, {88, 30}, {24, 24});
            Faces::Add(dot, Faces::kDot);
        });
        FrameTemplates::BindCaption(t, at + "Text", key);
        FrameTemplates::BindClick(t, "Content/Tabs/" + name, &TabFriend::onClick);
    });
}

void PanelNode(engine::TreeBuilder& panels, const std::string& name,
               const std::function<void(engine::TreeBuilder&)>& fill) {
    panels.Child(name, [&](engine::TreeBuilder& p) {
        // Every panel gets the same centred rectangle, so they lie on top of each other and depend
        // on TabOnClick to keep one visible.
        p.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize);
        // An empty fill leaves a bare node, which is how the scout slot is made.
        if (fill) fill(p);
    });
}

// PanelListFriend sits on the panel node itself, because the popup's m_PanelListFriend ref points
// at that node.
void BuildFriendList(engine::TreeBuilder& p) {
    using namespace DialogTemplates;
    const std::string at = kPanels + "PanelListFriend/";
    p.Add<PanelListFriend>();
    p.Ref(&PanelListFriend::m_List, at + "ListFriend")
        .Ref(&PanelListFriend::m_TextHeart, at + "TextHeart")
        .Ref(&PanelListFriend::m_TextStamina, at + "TextStamina");
    // The list spans y -180 to 240 (30 plus or minus 210), which leaves the strip around y -230
    // free for the totals and the button.
    VerticalPoolGroupTemplates::ListChild(p, at + "ListFriend", {0, 30}, {kCellSize.x, 420}, kCellSize,
                                          ItemFriendController::kTemplatePath);
    IconChild(p, "IconHeart", {-300, -230}, kHeartIcon);
    TextChild(p, "TextHeart", {-220, -230}, {120, 36}, 24);
    IconChild(p, "IconStamina", {-120, -230}, PopupAtkBossScout::kStaminaIcon);
    TextChild(p, "TextStamina", {-20, -230}, {160, 36}, 24);
    ButtonChild(p, "ButtonSendAndReceive", {230, -230}, {220, 60}, "Text");
    FrameTemplates::BindCaption(p, at + "ButtonSendAndReceive/Text", "LBL_FRIEND_SEND_RECEIVE_ALL");
    FrameTemplates::BindClick(p, at + "ButtonSendAndReceive", &PanelListFriend::SendAndReceive);
}

void BuildApply(engine::TreeBuilder& p) {
    using namespace DialogTemplates;
    const std::string at = kPanels + "PanelApply/";
    p.Add<PanelApply>();
    p.Ref(&PanelApply::m_List, at + "ListRecommend").Ref(&PanelApply::m_InputId, at + "InputId");
    p.Child("InputId", [&](engine::TreeBuilder& in) {
        // The field covers x -300 to 60 and the apply button x 80 to 260, so widening either one
        // eats into a gap of 20.
        in.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-120, 220}, {360, 60});
        in.Add<engine::Image>([](engine::Image& image) {
              Faces::Set(image, Faces::kField);
          }).Add<engine::InputField>();
        TextChild(in, "Text", {0, 0}, {340, 50}, 24);
        TextChild(in, "Placeholder", {0, 0}, {340, 50}, 22);
        // The input field needs to be told which Text shows the typed characters; the placeholder
        // is a separate Text with its own caption.
        in.Ref(&engine::InputField::textComponent, at + "InputId/Text");
        FrameTemplates::BindCaption(in, at + "InputId/Placeholder", "MSG_FRIEND_ENTER_ID");
    });
    ButtonChild(p, "ButtonApply", {170, 220}, {180, 60}, "Text");
    ButtonChild(p, "ButtonRefresh", {290, -230}, {110, 56}, "Text");
    TextChild(p, "TextRecommend", {-120, 165}, {400, 36}, 22);
    VerticalPoolGroupTemplates::ListChild(p, at + "ListRecommend", {0, -30}, {kCellSize.x, 360}, kCellSize,
                                          ItemRecommendController::kTemplatePath);
    FrameTemplates::BindCaption(p, at + "ButtonApply/Text", "LBL_FRIEND_APPLY");
    FrameTemplates::BindCaption(p, at + "ButtonRefresh/Text", "LBL_REFRESH");
    FrameTemplates::BindCaption(p, at + "TextRecommend", "MSG_FRIEND_RECOMMEND");
    FrameTemplates::BindClick(p, at + "ButtonApply", &PanelApply::ApplyClick);
    FrameTemplates::BindClick(p, at + "ButtonRefresh", &PanelApply::RefreshClick);
}

// Same layout as the friend list: rows above, a count and one bulk button in the strip below, so
// the two tabs line up when switched.
void BuildApplyList(engine::TreeBuilder& p) {
    using namespace DialogTemplates;
    const std::string at = kPanels + "PanelListApply/";
    p.Add<PanelListApply>();
    p.Ref(&PanelListApply::m_List, at + "ListApply").Ref(&PanelListApply::m_TextCount, at + "TextCount");
    VerticalPoolGroupTemplates::ListChild(p, at + "ListApply", {0, 30}, {kCellSize.x, 420}, kCellSize,
                                          ItemApplicationController::kTemplatePath);
    TextChild(p, "TextCount", {-250, -230}, {120, 36}, 24);
    ButtonChild(p, "ButtonDeleteAll", {230, -230}, {220, 60}, "Text");
    FrameTemplates::BindCaption(p, at + "ButtonDeleteAll/Text", "LBL_FRIEND_REFUSE_ALL");
    FrameTemplates::BindClick(p, at + "ButtonDeleteAll", &PanelListApply::DeleteAllApplication);
}

}  // namespace

// Opens the popup and selects a tab through the same checks as a click. currTab starts at -1, so
// the first request is not mistaken for the tab already open.
PopupFriendController* PopupFriendController::ShowYourself(int tabFocus) {
    PopupFriendController* popup = ShowPopup<PopupFriendController>(kTemplatePath);
    if (popup) popup->TabOnClick(tabFocus);
    return popup;
}

void PopupFriendController::Awake() {
    BasePopup::Awake();
    m_Tabs.clear();
    // Tabs are collected in child order, and children without a TabFriend are skipped. An index
    // into m_Tabs is therefore not a tab id; compare tabId instead, as TabOnClick does.
    if (auto* group = sceneObject()->FindChild("Content/Tabs"))
        for (int i = 0; i < group->childCount(); ++i)
            if (auto* tab = group->GetChild(i)->Get<TabFriend>()) m_Tabs.emplace_back(tab);
    // The scout tab's button follows the function switch in the config table, separately from the
    // level check made when the tab is clicked.
    SetActive(m_TabScout, DbManager::GetInstance().IsFunctionOpen(kScoutFunction));
    // The scout panel has its own prefab, instantiated here under the empty slot. If the slot or
    // the prefab is missing, m_PanelScout stays unset and TabOnClick skips filling it.
    if (listPanelContent[TAB_SCOUT] && !m_PanelScout)
        if (auto* go =
                Utils::LoadPrefabAndInstantiate(PanelScout::kTemplatePath, listPanelContent[TAB_SCOUT].get()))
            m_PanelScout = engine::Ref<PanelScout>(go->Get<PanelScout>());
    // Starts with nothing selected, matching currTab at -1; the first accepted TabOnClick turns on
    // one tab and its panel.
    for (auto& panel : listPanelContent) SetActive(panel, false);
    for (auto& tab : m_Tabs)
        if (tab) tab->turnOff();
}

void PopupFriendController::Start() {
    BasePopup::Start();
    // The tabs keep this callback, so it holds a Ref that is tested before use instead of a bare
    // this.
    engine::Ref<PopupFriendController> self(this);
    for (auto& tab : m_Tabs)
        if (tab)
            tab->onClickCallback([self](int id) {
                if (self) self->TabOnClick(id);
            });
}

// Polls the request and scout flags each frame, so the dots follow a change in the model without
// an event. While there is no friend model the dots keep their state.
void PopupFriendController::Update() {
    const auto& book = GameContext::GetIntance().m_UserFriend;
    if (!book) return;
    SetActive(m_NotifyReqApply, book->haveReqApply);
    // Greater than kScoutLevel - 1 is the same limit TabOnClick applies: at level 35 there is no
    // dot and the tab is refused, at 36 both are allowed.
    SetActive(m_NotifyScout, book->haveScout && GameContext::GetIntance().m_PlayerLevel > kScoutLevel - 1);
}

void PopupFriendController::TabOnClick(int tabIndex) {
    // Clicking the open tab does nothing, not even a refill. The range check also protects the
    // listPanelContent lookups and lets the switch below treat its default case as the scout tab.
    if (tabIndex == currTab || tabIndex < 0 || tabIndex >= kTabCount) return;
    // Refused before currTab changes, so the present tab stays selected and a later click on the
    // scout tab is judged afresh.
    if (tabIndex == TAB_SCOUT && GameContext::GetIntance().m_PlayerLevel < kScoutLevel) {
        Toast::ShowToast(
            I2LanguagesHelper::GetTranslationFormat("MSG_REQUIRE_LEVEL_2", {std::to_string(kScoutLevel)}));
        return;
    }
    currTab = tabIndex;
    for (auto& tab : m_Tabs) {
        if (!tab) continue;
        if (tab->tabId == tabIndex)
            tab->turnOn();
        else
            tab->turnOff();
    }
    // Here the index is the tab id, so the order of listPanelContent must match the TAB_
    // constants.
    for (int i = 0; i < kTabCount; ++i) SetActive(listPanelContent[i], i == tabIndex);
    auto setTitle = [this](const std::string& text) {
        if (m_TextTitle) m_TextTitle->SetText(text);
    };
    switch (tabIndex) {
        case TAB_FRIEND_LIST: {
            const auto& book = GameContext::GetIntance().m_UserFriend;
            // Appends the count and the limit: 12 friends with a limit of 50 give " (12/50)", and
            // a missing model gives " (0/0)".
            setTitle(I2LanguagesHelper::GetTranslation("MSG_TITLE_LIST_FRIEND") + " (" +
                     std::to_string(book ? book->GetNumberFriend() : 0) + "/" +
                     std::to_string(book ? book->limitFriend : 0) + ")");
            ShowFriendTab();
            break;
        }
        case TAB_APPLY:
            setTitle(I2LanguagesHelper::GetTranslation("MSG_TITLE_MAKE_FRIEND"));
            if (m_PanelApply) m_PanelApply->FillData();
            break;
        case TAB_APPLY_LIST:
            setTitle(I2LanguagesHelper::GetTranslation("MSG_FRIEND_REQUEST_LIST"));
            if (m_PanelListApply) m_PanelListApply->FillData();
            break;
        default:
            setTitle(I2LanguagesHelper::GetTranslation("MSG_TITLE_SCOUT"));
            if (m_PanelScout) m_PanelScout->FillData();
            break;
    }
}

// Uses the stored list while it is complete and its cache entry has not expired. Otherwise it
// sends a request and returns without filling; ProcessKEvent fills the panel when the answer
// arrives.
void PopupFriendController::ShowFriendTab() {
    GameContext& context = GameContext::GetIntance();
    DataCache* cache = context.getDataCache(DataSender::FRIEND_LIST);
    if (!context.isGetAllFriend || !cache || cache->expiredTimeCache()) {
        if (m_DataSender) m_DataSender->GetListFriend();
        return;
    }
    // Reached with a current cache, so zero friends here means an empty list and not one still to
    // be loaded.
    if (!context.m_UserFriend || context.m_UserFriend->GetNumberFriend() == 0) {
        ShowNoFriend();
        return;
    }
    if (m_PanelListFriend) m_PanelListFriend->FillData();
}

// Offers to go and add friends. Accepting switches to the apply tab through TabOnClick, so title,
// tabs and panel change together; until then currTab is left alone.
void PopupFriendController::ShowNoFriend() {
    engine::Ref<PopupFriendController> self(this);
    PopupMessage::ShowUp(
        I2LanguagesHelper::GetTranslation("MSG_POPUP_FRIEND_NO_FRIEND_FIND_ADD_FRIEND"),
        I2LanguagesHelper::GetTranslation("MSG_POPUP_FRIEND_FIND_FRIEND"),
        [self] {
            if (self) self->TabOnClick(TAB_APPLY);
        },
        I2LanguagesHelper::GetTranslation("ACTION_NO"));
}

void PopupFriendController::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::FRIEND_LIST) return;
    // The count comes from the shared model, not from data, so the model has to be updated before
    // this event is handled here.
    const auto& book = GameContext::GetIntance().m_UserFriend;
    if (book && book->GetNumberFriend() > 0) {
        if (m_PanelListFriend) m_PanelListFriend->FillData();
    } else {
        ShowNoFriend();
    }
}

void PopupFriendController::CloseOnClick() { ClosePopup(); }

void PopupFriendController::RegisterTemplate() {
    using namespace DialogTemplates;
    ItemFriendController::RegisterTemplate();
    ItemApplicationController::RegisterTemplate();
    ItemRecommendController::RegisterTemplate();
    // The first lambda binds fields and handlers, the second builds the nodes under Content. They
    // meet only through path strings, so a name has to be changed in both.
    RegisterDialog<PopupFriendController>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupFriendController::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupFriendController::m_PanelListFriend, kPanels + "PanelListFriend")
                .Ref(&PopupFriendController::m_PanelApply, kPanels + "PanelApply")
                .Ref(&PopupFriendController::m_PanelListApply, kPanels + "PanelListApply")
                .Ref(&PopupFriendController::m_NotifyReqApply, "Content/Tabs/Tab2/Notify")
                .Ref(&PopupFriendController::m_NotifyScout, "Content/Tabs/Tab3/Notify")
                .Ref(&PopupFriendController::m_TabScout, "Content/Tabs/Tab3");
            // Ordered by tab id: index 2 must be PanelListApply because TAB_APPLY_LIST is 2. The
            // keys array further down follows the same order.
            const char* panels[] = {"PanelListFriend", "PanelApply", "PanelListApply", "PanelScout"};
            for (int i = 0; i < kTabCount; ++i) {
                const std::string path = kPanels + panels[i];
                // A pointer to member can't name one element of an array, so each slot is linked
                // by hand: the panel finds the popup above it and stores itself at i. Returning
                // false reports that no popup was found.
                b.Link(path, [i](engine::SceneObject* target) {
                    auto* popup = target->FindInParents<PopupFriendController>();
                    if (!popup) return false;
                    popup->listPanelContent[static_cast<size_t>(i)] =
                        engine::Ref<engine::SceneObject>(target);
                    return true;
                });
            }
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupFriendController::CloseOnClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {100, 285}, {600, 44}, 30);
            GuildTemplates::GlyphButton(c, "ButtonClose", {470, 290}, {56, 56}, Faces::kClose);
            c.Child("Tabs", [](engine::TreeBuilder& tabs) {
                tabs.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-390, 0}, {200, 440});
                const char* keys[] = {"LBL_FRIEND", "MSG_TITLE_MAKE_FRIEND", "MSG_FRIEND_REQUEST_LIST",
                                      "MSG_TITLE_SCOUT"};
                for (int i = 0; i < kTabCount; ++i) TabChild(tabs, i, keys[i]);
            });
            c.Child("Panels", [](engine::TreeBuilder& panels) {
                // Covers x -250 to 450, while the tab column ends at x -290, leaving 40 between
                // them.
                panels.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -20}, kPanelSize);
                PanelNode(panels, "PanelListFriend", BuildFriendList);
                PanelNode(panels, "PanelApply", BuildApply);
                PanelNode(panels, "PanelListApply", BuildApplyList);
                // Left empty on purpose: Awake instantiates the scout prefab into this node.
                PanelNode(panels, "PanelScout", {});
            });
        });
}
