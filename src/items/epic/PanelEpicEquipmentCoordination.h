#pragma once
// The star panel of the epic upgrade popup: the piece's percentage and tier now and next, its resource
// and item fees; the upgrade sends 266 (never at tier 15) and the reply raises the piece's tier.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "items/epic/EpicUpgradeReplies.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class CurvedItem;
class FiledResourceItem;
class GameItemFeeEquip;
class HeroModel;

class PanelEpicEquipmentCoordination : public MonoEventHandler {
public:
    static constexpr int UPGRADE_HERO_SPECIAL_UPGRADE = 266;
    static constexpr int kTopTier = 15;
    static constexpr float kBlockSeconds = 0.2f;

    void SetData(std::shared_ptr<HeroModel> hero, int piece);
    void ButtonUpgradeClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::Text> m_TextCurrent;
    engine::Ref<engine::Text> m_TextNext;
    engine::Ref<engine::Image> m_ImgCurrent;
    engine::Ref<engine::Image> m_ImgNext;
    engine::Ref<CurvedItem> m_StarsCurrent;
    engine::Ref<CurvedItem> m_StarsNext;
    std::vector<engine::Ref<FiledResourceItem>> arrFeeAsset;
    engine::Ref<engine::SceneObject> m_GoItemFeeParent;
    std::vector<engine::Ref<GameItemFeeEquip>> lstGoItemFee;
    engine::Ref<engine::Image> m_ImgStat1;
    engine::Ref<engine::Image> m_ImgStat2;
    std::shared_ptr<HeroModel> heroModel;
    int typeRankRole = 0;
    std::function<void()> cbUpgradeSusscess;
    // The requests sent and not yet answered, oldest first.
    std::deque<epicupgrade::SentUpgrade> m_SentUpgrades;

private:
    void FillItemFees(const std::vector<int64_t>& fee, bool atMaximum);
};
