#pragma once
// A pack's cell of the pack value panel: its VIP experience, the purchases left, the localized price
// on the buy button and the content row. A sold-out pack's button only toasts.
#include <functional>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/packs/KvPackItemInfo.h"

namespace engine {
class ScrollView;
class SceneObject;
class Text;
}  // namespace engine

class KvCellPackValue : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvCellPackValue";
    static constexpr float kRewardScale = 0.8f;

    void LoadCellData(const KvPackItemInfo& packInfo);
    // The limit text again from the kept pack.
    void ReloadData();
    void ButtonActionClick();

    const std::optional<KvPackItemInfo>& PackInfo() const { return _packInfo; }

    engine::Ref<engine::Text> m_TextVipExp;
    engine::Ref<engine::Text> m_TextNumbBuy;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    std::function<void(const KvPackItemInfo&)> m_OnButtonActionClickCb;

private:
    friend class KvPackValueEvent;
    std::optional<KvPackItemInfo> _packInfo;
};
