/*
 * Hosts three quest boxes in one popup and shows one at a time. Awake fills the invitation and
 * challenge boxes from their own templates, and Start wires the tab bar to OnTabActive and opens
 * the daily quest tab. OnTabActive switches the boxes through the kBoxes table, which ties tab ids
 * to member references. The daily quest box is built in RegisterTemplate itself and carries a
 * PopupDailyQuest component.
 */
#include "startup/PopupMasteringHero.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "home/BoxGameChallenge.h"
#include "home/BoxInviteFriend.h"
#include "home/CellDailyQuest.h"
#include "startup/PopupDailyQuest.h"
#include "state/context/ConfigFunction.h"

// Awake overwrites this, so with two popups alive it names the one that woke last.
engine::Ref<PopupMasteringHero> PopupMasteringHero::Instance;

namespace {

// The switch that, when set, hides the challenges tab as the popup is created.
constexpr int kSwitchChallenges = 0;

// Pairs a tab id with a pointer to member rather than an object, so one constant table serves
// whichever popup applies it with this->*.
struct Box {
    int tabId;
    engine::Ref<engine::SceneObject> PopupMasteringHero::*box;
};
// OnTabActive takes its known ids from this table; a new tab needs a row here as well as an entry
// in the tab bar.
constexpr Box kBoxes[] = {
    {PopupMasteringHero::TAB_DAILY_QUEST, &PopupMasteringHero::m_GoBoxDailyQuest},
    {PopupMasteringHero::TAB_INVITE_FRIEND, &PopupMasteringHero::m_GoBoxInviteFriend},
    {PopupMasteringHero::TAB_CHALLENGES, &PopupMasteringHero::m_GoBoxChallenges},
};

constexpr engine::Vec2 kContentSize{860, 620};
// Shared by the summary cell and the list rows, and its width is also the width of the list.
constexpr engine::Vec2 kCellSize{680, 104};

}  // namespace

PopupMasteringHero* PopupMasteringHero::ShowUp() {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    return go ? go->Get<PopupMasteringHero>() : nullptr;
}

void PopupMasteringHero::OnTabActive(int tabId) {
    _currentTabOpen = tabId;
    bool known = false;
    // The whole table is searched before a box is touched, so an unknown id cannot leave the popup
    // with all boxes hidden.
    for (const Box& b : kBoxes) known = known || b.tabId == tabId;
    if (!known) return;
    // Id 2, for example, switches the daily quest box off, the invitation box on and the
    // challenges box off.
    for (const Box& b : kBoxes)
        if (const auto& box = this->*b.box) box->SetActive(b.tabId == tabId);
}

void PopupMasteringHero::Awake() {
    BasePopup::Awake();
    Instance = engine::Ref<PopupMasteringHero>(this);
    // The invitation and challenge tabs hold the home menu's boxes.
    if (m_GoBoxInviteFriend && m_GoBoxInviteFriend->childCount() == 0)
        Utils::LoadPrefabAndInstantiate(BoxInviteFriend::kTemplatePath, m_GoBoxInviteFriend.get());
    // The child count test keeps a box that already has content from receiving a second copy.
    if (m_GoBoxChallenges && m_GoBoxChallenges->childCount() == 0)
        Utils::LoadPrefabAndInstantiate(BoxGameChallenge::kTemplatePath, m_GoBoxChallenges.get());
    auto challenges = DbManager::GetInstance().GetFunctionById(kSwitchChallenges);
    // HideTabButton takes positions counted from 0, not tab ids: position 2 is the third button,
    // whose id is TAB_CHALLENGES = 3.
    if (challenges && challenges->isOpen == 1 && m_TabMng) m_TabMng->HideTabButton({2});
}

void PopupMasteringHero::Start() {
    BasePopup::Start();
    // Without a tab bar the daily quest box is still shown, and there are no buttons to wire or
    // hide.
    if (!m_TabMng) {
        OnTabActive(TAB_DAILY_QUEST);
        return;
    }
    // The handler holds a Ref and tests it at each tap, since the tab bar keeps the callback
    // beyond this method.
    engine::Ref<PopupMasteringHero> self(this);
    m_TabMng->m_TabClickCb = [self](int tabId) {
        if (self) self->OnTabActive(tabId);
    };
    m_TabMng->SetTabActive(TAB_DAILY_QUEST);
    // Called directly so that the right box shows whether or not SetTabActive runs the click
    // callback; a repeat sets the same states again.
    OnTabActive(TAB_DAILY_QUEST);
    // Positions 1 and 2 are the invitation and challenges buttons, which leaves position 0, the
    // daily quest.
    m_TabMng->HideTabButton({1, 2});
}

void PopupMasteringHero::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // The list below names the cell template, and Awake instantiates the two box templates, so all
    // three are registered along with the popup.
    CellDailyQuest::RegisterTemplate();
    BoxInviteFriend::RegisterTemplate();
    BoxGameChallenge::RegisterTemplate();
    RegisterDialog<PopupMasteringHero>(
        kTemplatePath, kContentSize,
        [](TreeBuilder& b) {
            b.Ref(&PopupMasteringHero::m_TabMng, "Content/TabBar")
                .Ref(&PopupMasteringHero::m_GoBoxDailyQuest, "Content/BoxDailyQuest")
                .Ref(&PopupMasteringHero::m_GoBoxInviteFriend, "Content/BoxInviteFriend")
                .Ref(&PopupMasteringHero::m_GoBoxChallenges, "Content/BoxChallenges");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupMasteringHero::ClosePopup);
        },
        [](TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {400, 280}, {56, 56});
            // The order of the entries matters as well as their ids: the HideTabButton calls
            // address buttons by position, so moving an entry changes which button disappears.
            TabTemplates::TabBarChild(c, "Content/TabBar", {0, 240}, {780, 64}, {220, 56},
                                      {{"TabDailyQuest", TAB_DAILY_QUEST, -250, "MISC_2_DAILY_QUEST"},
                                       {"TabInviteFriend", TAB_INVITE_FRIEND, 0, "LBL_INVITE_FRIENDS"},
                                       {"TabChallenges", TAB_CHALLENGES, 250, "LBL_CHALLENGE"}});
            c.Child("BoxDailyQuest", [](TreeBuilder& box) {
                // Reference paths are spelled from the dialog root even inside this child's
                // builder, hence the prefix.
                const std::string at = "Content/BoxDailyQuest/";
                box.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {780, 500});
                box.Add<PopupDailyQuest>();
                // The pool group and the scroll rect are two references to the same ListQuest
                // node.
                box.Ref(&PopupDailyQuest::m_TextCountDown, at + "TextCountDown")
                    .Ref(&PopupDailyQuest::m_QuestSumUp, at + "QuestSumUp")
                    .Ref(&PopupDailyQuest::m_PoolGroup, at + "ListQuest")
                    .Ref(&PopupDailyQuest::m_ScrollRect, at + "ListQuest");
                TextChild(box, "TextCountDown", {0, 230}, {400, 36}, 22);
                box.Child("QuestSumUp", [&](TreeBuilder& sum) {
                    sum.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, kCellSize);
                    // The summary is built in place from the same layout as the list rows, with
                    // its own path prefix so that its references resolve under QuestSumUp.
                    CellDailyQuest::Build(sum, at + "QuestSumUp/");
                });
                // At 340 high the list shows a little over three rows of 104 (3 x 104 = 312),
                // before any spacing.
                VerticalPoolGroupTemplates::ListChild(box, at + "ListQuest", {0, -90}, {kCellSize.x, 340},
                                                      kCellSize, CellDailyQuest::kTemplatePath);
            });
            // The invitation and challenge boxes take the home menu's own boxes when the popup wakes.
            for (const char* name : {"BoxInviteFriend", "BoxChallenges"})
                c.Child(name, [](TreeBuilder& box) {
                    // Same rectangle as the daily quest box, so a tab change swaps content in
                    // place. The boxes start empty, which is what lets Awake fill them.
                    box.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {780, 500});
                });
        });
}
