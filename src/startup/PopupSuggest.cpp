/*
 * Shows help topics as tabs in one list and the chosen topic's entries in another.
 * PopupSuggest::Start installs the binders for both lists, copies the topics from DbManager and
 * opens topic 0. A tap travels from TabSuggest through its callback to TabOnClick, which records
 * the topic and refills both lists. ItemSuggest cells show an entry and may offer a button that
 * leads to a place in the game.
 */
#include "startup/PopupSuggest.h"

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
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "items/DropPosironFactory.h"
#include "startup/ItemSuggest.h"
#include "startup/SuggestModel.h"
#include "startup/TabSuggest.h"

namespace {

constexpr engine::Vec2 kContentSize{960, 600};
// This and kItemSize serve both as the size of the cell template and as the row size of its list,
// so the two stay equal.
constexpr engine::Vec2 kTabSize{260, 72};
constexpr engine::Vec2 kItemSize{600, 96};

}  // namespace

// ---- TabSuggest

void TabSuggest::SetData(const std::string& label, int id) {
    if (m_Label) m_Label->SetText(label);
    m_ButtonTabId = id;
}

// m_GoOn and m_GoOff are opposites, so one of the two looks shows at a time.
void TabSuggest::SetOn(bool on) {
    if (m_GoOn) m_GoOn->SetActive(on);
    if (m_GoOff) m_GoOff->SetActive(!on);
    m_IsOn = on;
}

void TabSuggest::ButtonTabClick() {
    if (m_TabClickCallback) {
        // Runs a copy because the call reaches PopupSuggest::TabOnClick, which refills the tab
        // list; rebinding this cell replaces m_TabClickCallback, and a function must not be
        // destroyed while it runs.
        auto callback = m_TabClickCallback;
        callback(m_ButtonTabId);
    }
}

void TabSuggest::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kTabSize);
        b.Add<engine::Image>().Add<engine::Button>().Add<TabSuggest>();
        b.Ref(&TabSuggest::m_Label, "Label").Ref(&TabSuggest::m_GoOn, "On").Ref(&TabSuggest::m_GoOff, "Off");
        ImageChild(b, "On", {0, 0}, kTabSize);
        ImageChild(b, "Off", {0, 0}, kTabSize);
        TextChild(b, "Label", {0, 0}, kTabSize, 22);
        // The empty path binds the template's root, the node that received the Button above.
        FrameTemplates::BindClick(b, "", &TabSuggest::ButtonTabClick);
    });
}

// ---- ItemSuggest

ItemSuggest::ItemSuggest() = default;
ItemSuggest::~ItemSuggest() = default;

void ItemSuggest::InitData(const std::string& label, int idPos) {
    if (m_Label) m_Label->SetText(label);
    idPosDrop = idPos;
    // Position id 0 stands for an entry with nowhere to go, so its button is hidden.
    if (m_BtnGo) m_BtnGo->SetActive(idPos != 0);
    // Replaced at each binding, so a recycled cell does not keep the target of its former entry.
    pos = DropPosironFactory::GetDropPos(idPos);
}

void ItemSuggest::GoClick() {
    // Without a target for the id, the tap does nothing.
    if (pos) pos->GoPoTos();
}

void ItemSuggest::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kItemSize);
        b.Add<engine::Image>().Add<ItemSuggest>();
        b.Ref(&ItemSuggest::m_Label, "Label").Ref(&ItemSuggest::m_BtnGo, "ButtonGo");
        TextChild(b, "Label", {-80, 0}, {420, 80}, 20);
        ButtonChild(b, "ButtonGo", {220, 0}, {120, 56});
        FrameTemplates::BindClick(b, "ButtonGo", &ItemSuggest::GoClick);
    });
}

// ---- PopupSuggest

PopupSuggest* PopupSuggest::ShowUp() {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    return go ? go->Get<PopupSuggest>() : nullptr;
}

// Both binders are installed before the first setAdapter, as the lists need them to turn items
// into cells.
void PopupSuggest::Start() {
    BasePopup::Start();
    engine::Ref<PopupSuggest> self(this);
    if (m_ScrollTab)
        m_ScrollTab->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<TabSuggest>();
            const auto* topic = item.As<std::shared_ptr<SuggestModel>>();
            if (!self || !cell || !topic || !*topic) return;
            const int id = (*topic)->m_Id;
            cell->SetData((*topic)->m_Header, id);
            // The highlight is decided when the cell is bound, by comparing with currTab; a change
            // of currTab shows once the list is filled again.
            cell->SetOn(id == self->currTab);
            cell->m_TabClickCallback = [self](int tabId) {
                if (self) self->TabOnClick(tabId);
            };
        });
    if (m_ScrollItem)
        m_ScrollItem->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<ItemSuggest>();
            const auto* row = item.As<DataSuggestItemModel>();
            if (cell && row) cell->InitData(row->m_Title, row->m_Pos);
        });
    const auto& topics = DbManager::GetInstance().listSuggest;
    // With no topics both lists stay unfilled and no tab is selected.
    if (topics.empty()) return;
    m_ListSuggest = topics;
    if (m_ScrollTab)
        m_ScrollTab->setAdapter(std::vector<PoolItem>(m_ListSuggest.begin(), m_ListSuggest.end()), true);
    // The argument is a topic id, not a position: the topic whose m_Id is 0 opens, wherever it
    // stands in the list.
    TabOnClick(0);
}

void PopupSuggest::TabOnClick(int tabId) {
    // A tap on the open topic returns before the entries are refilled. For the same reason currTab
    // must not start at 0, or the opening call from Start would end here.
    if (tabId == currTab) return;
    // Has to precede the refill, since the tab binder reads currTab to choose the highlighted
    // cell.
    currTab = tabId;
    if (m_ScrollTab)
        m_ScrollTab->setAdapter(std::vector<PoolItem>(m_ListSuggest.begin(), m_ListSuggest.end()), false);
    for (const auto& topic : m_ListSuggest) {
        // The first topic with the id wins. With ids 0, 1, 2 and a tap on 2, two topics are passed
        // over and the third fills the list; with no match the former entries stay.
        if (!topic || topic->m_Id != currTab) continue;
        if (m_ScrollItem)
            m_ScrollItem->setAdapter(
                std::vector<PoolItem>(topic->m_ListItem.begin(), topic->m_ListItem.end()), true);
        return;
    }
}

void PopupSuggest::ButtonCloseClicked() { engine::Destroy(sceneObject()); }

void PopupSuggest::RegisterTemplate() {
    using namespace DialogTemplates;
    // Both cell templates are registered before the dialog whose lists refer to them by path.
    TabSuggest::RegisterTemplate();
    ItemSuggest::RegisterTemplate();
    RegisterDialog<PopupSuggest>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupSuggest::m_ScrollTab, "Content/ListTab")
                .Ref(&PopupSuggest::m_ScrollItem, "Content/ListItem");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSuggest::ButtonCloseClicked);
        },
        [](engine::TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {450, 270}, {56, 56});
            // At 520 high this list holds seven full tabs (7 x 72 = 504) and the entry list five
            // full rows (5 x 96 = 480), before any spacing; longer content scrolls.
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListTab", {-330, -20}, {kTabSize.x, 520},
                                                  kTabSize, TabSuggest::kTemplatePath);
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListItem", {130, -20}, {kItemSize.x, 520},
                                                  kItemSize, ItemSuggest::kTemplatePath);
        });
}
