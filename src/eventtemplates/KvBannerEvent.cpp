#include "eventtemplates/KvBannerEvent.h"

// Filled by the host's work: the template and the operations below.
void KvBannerEvent::RegisterTemplate() {}
void KvBannerEvent::InitBanner() {}
void KvBannerEvent::SetBannerImage(const std::string&) {}
void KvBannerEvent::SetTextBanner(const std::string&) {}
void KvBannerEvent::SetInfo(const std::string&) {}
void KvBannerEvent::SetFeat(int64_t, std::shared_ptr<const engine::Sprite>) {}
void KvBannerEvent::SetFeat(int64_t, const std::string&) {}
void KvBannerEvent::SetFeat(int64_t) {}
void KvBannerEvent::SetTimeCountDown(const std::string&, int) {}
void KvBannerEvent::SetRewardClickCb(std::function<void()> rewardClickCb) { m_RewardClickCallback = std::move(rewardClickCb); }
void KvBannerEvent::SetActionCb(const std::string&, std::function<void()> actionClickCb) { m_ActionClickCallback = std::move(actionClickCb); }
void KvBannerEvent::HideButtonAction() {}
void KvBannerEvent::SetHelpText(const std::string& strHelp) { _strHelp = strHelp; }
void KvBannerEvent::ButtonHelpClick() {}
void KvBannerEvent::ButtonRewardClick() { if (m_RewardClickCallback) m_RewardClickCallback(); }
void KvBannerEvent::ButtonActionClick() { if (m_ActionClickCallback) m_ActionClickCallback(); }
