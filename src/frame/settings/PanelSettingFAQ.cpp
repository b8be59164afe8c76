/*
 * Feeds one recycled list with two kinds of topic and opens the clicked one in a detail view.
 * Start installs the tab and row callbacks, then opens the help tab; TabOnClick hides all views
 * and shows what the tab needs, giving the list a new adapter for help or FAQ. A row click comes
 * back through the cell's callback to ItemHelpClick or ItemFAQClick, and both end in ShowDetail.
 * ItemContentClick undoes that and leaves the current tab as it is.
 */
#include "frame/settings/PanelSettingFAQ.h"

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/settings/ItemFAQController.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/TabButton.h"
#include "state/context/GameContext.h"

namespace {

void SetActiveOf(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// The shared_ptr type put into each PoolItem is what the row binder in Start asks for with As; a
// list of another model type would match neither branch there and its rows would stay unfilled.
template <class Model>
std::vector<PoolItem> Items(const std::vector<std::shared_ptr<Model>>& models) {
    return std::vector<PoolItem>(models.begin(), models.end());
}

}  // namespace

void PanelSettingFAQ::Start() {
    // The callbacks capture this Ref instead of a bare pointer and test it before each use, since
    // they are held by other objects.
    engine::Ref<PanelSettingFAQ> self(this);
    if (m_TabGroup) {
        engine::SceneObject* group = m_TabGroup->sceneObject();
        for (int i = 0; i < group->childCount(); ++i)
            if (auto* tab = group->GetChild(i)->Get<TabButton>())
                tab->m_TabClickCallback = [self](int tabId) {
                    if (self) self->TabOnClick(tabId);
                };
    }
    if (m_PoolItem)
        m_PoolItem->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            auto* cell = go ? go->Get<ItemFAQController>() : nullptr;
            if (!cell || !self) return;
            if (const auto* help = data.As<std::shared_ptr<HelpModel>>())
                cell->InitData(*help);
            else if (const auto* faq = data.As<std::shared_ptr<FAQModel>>())
                cell->InitData(*faq);
            else
                return;
            // Set each time the row is bound, after InitData, so a reused row reports its clicks
            // to this panel through the topic variant it now holds.
            cell->onClickCB = [self](const ItemFAQController::Topic& topic) {
                if (!self) return;
                if (const auto* help = std::get_if<std::shared_ptr<HelpModel>>(&topic))
                    self->ItemHelpClick(*help);
                else if (const auto* faq = std::get_if<std::shared_ptr<FAQModel>>(&topic))
                    self->ItemFAQClick(*faq);
            };
        });
    // Comes last because it fills the list, which needs the row binder in place. currTab starts at
    // -1, so TAB_HELP (0) gets past the same-tab check.
    TabOnClick(TAB_HELP);
}

void PanelSettingFAQ::TabOnClick(int tabId) {
    if (tabId == currTab) return;
    currTab = tabId;
    if (m_TabGroup) {
        engine::SceneObject* group = m_TabGroup->sceneObject();
        // Buttons are matched by their own tab id, not by their position among the children.
        for (int i = 0; i < group->childCount(); ++i)
            if (auto* tab = group->GetChild(i)->Get<TabButton>()) tab->SetOn(tab->m_ButtonTabId == tabId);
    }
    // Everything is hidden before the switch, so an id without a case leaves all three views
    // hidden.
    SetActiveOf(m_ListItem, false);
    SetActiveOf(m_Content, false);
    SetActiveOf(m_ContentNotify, false);
    switch (tabId) {
        case TAB_HELP:
            SetActiveOf(m_ListItem, true);
            if (m_PoolItem) m_PoolItem->setAdapter(Items(DbManager::GetInstance().listHelpUser), true);
            break;
        case TAB_FAQ:
            SetActiveOf(m_ListItem, true);
            if (m_PoolItem) m_PoolItem->setAdapter(Items(DbManager::GetInstance().listFAQ), true);
            break;
        case TAB_NOTIFY:
            SetActiveOf(m_ContentNotify, true);
            if (m_TextNotify) m_TextNotify->SetText(GameContext::GetIntance().m_Notice);
            break;
        default:
            break;
    }
}

void PanelSettingFAQ::ItemHelpClick(const std::shared_ptr<HelpModel>& model) {
    if (model) ShowDetail(model->header, model->content);
}

void PanelSettingFAQ::ItemFAQClick(const std::shared_ptr<FAQModel>& model) {
    if (model) ShowDetail(model->header, FormFAQ(model->listQuest));
}

void PanelSettingFAQ::ShowDetail(const std::string& title, const std::string& text) {
    if (m_TitleContent) m_TitleContent->SetText(title);
    if (m_TextContent) m_TextContent->SetText(text);
    SetActiveOf(m_Content, true);
}

void PanelSettingFAQ::ItemContentClick() {
    if (m_PoolItem) m_PoolItem->scrollToFirst(0);
    SetActiveOf(m_Content, false);
    if (m_TextContent) m_TextContent->SetText("");
    // The text's container returns to its origin so that the next topic opens at its first line,
    // not where this one was scrolled to.
    if (m_ScrollContent && m_ScrollContent->content) m_ScrollContent->content->SetAnchoredPosition({0, 0});
}

// Joins the entries in list order. An entry with question "Q" and answer "A" becomes the question
// label, Q, the answer label and A on four lines, followed by a blank line; an entry without a
// question adds its answer and nothing else. An empty list gives an empty text.
std::string PanelSettingFAQ::FormFAQ(const std::vector<FAQModel::QuestModel>& listQuest) {
    std::string text;
    for (const auto& quest : listQuest) {
        if (Utils::IsStringEmpty(quest.question)) {
            text += quest.anwser;
            continue;
        }
        text += I2LanguagesHelper::GetTranslation("MSG_QUEST") + "\n" + quest.question + "\n" +
                I2LanguagesHelper::GetTranslation("LBL_ANSWER") + "\n" + quest.anwser + "\n\n";
    }
    return text;
}
