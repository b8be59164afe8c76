/*
 * Connects a banner's views to the panel that owns it. Tab clicks arrive from the TabManager and
 * button clicks from ButtonActionClick; both are passed on to callbacks the owner sets, and an
 * unset callback makes the click do nothing.
 */
#include "eventtemplates/pass/KvBannerGrowthFund.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventViews.h"
#include "events/KvTextBannerUI.h"
#include "frame/base/Faces.h"
#include "frame/widgets/TabManager.h"

void KvBannerGrowthFund::Start() {
    if (!m_TabMng) return;
    engine::Ref<KvBannerGrowthFund> self(this);
    // Replaces the manager's single click callback; the Ref is tested in case the banner is gone
    // when a tab is clicked.
    m_TabMng->m_TabClickCb = [self](int tabId) {
        if (self) self->TabSelect(tabId);
    };
}

void KvBannerGrowthFund::TabSelect(int tabId) {
    if (m_TabSelectCb) {
        // Called through a copy, so the handler may replace the member while it is still running.
        auto callback = m_TabSelectCb;
        callback(tabId);
    }
}

void KvBannerGrowthFund::SetImage(const std::string& path) {
    EventViews::ShowEventPicture(m_ImageBanner, path, ResourceHelper::LoadEventSpriteForNewEvent(path),
                                 Faces::kPanel);
}

void KvBannerGrowthFund::SetTextBanner(const std::string& data) {
    KvEvent::KvTextBannerUI::GenTextBanner(m_ParrentTextBanner.get(), data);
}

void KvBannerGrowthFund::SetAction(const std::string& title, std::function<void()> callback) {
    if (m_GoButtonAction) m_GoButtonAction->SetActive(true);
    if (m_TextAction) m_TextAction->SetText(title);
    m_ActionClickCb = std::move(callback);
}

// Only hides the button; its title and callback stay until the next SetAction.
void KvBannerGrowthFund::HideAction() {
    if (m_GoButtonAction) m_GoButtonAction->SetActive(false);
}

void KvBannerGrowthFund::ShowTab(bool show) {
    if (m_GroupTab) m_GroupTab->SetActive(show);
}

void KvBannerGrowthFund::SetTabActive(int tabIdx) {
    if (m_TabMng) m_TabMng->SetTabActive(tabIdx);
}

void KvBannerGrowthFund::ButtonActionClick() {
    if (m_ActionClickCb) {
        auto callback = m_ActionClickCb;
        callback();
    }
}
