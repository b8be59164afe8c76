#pragma once
// The enhance panel of the epic upgrade popup: the piece's flat bonus now and next, its fee and the
// epic material held; the upgrade sends 265 and the reply raises the piece's level.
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
class HeroModel;

class PanelEpicEquipmentStrengthen : public MonoEventHandler {
public:
    static constexpr int UPGRADE_HERO_SPECIAL_ENHANCE = 265;
    static constexpr int m_IdNguyenLieu = 2028;
    static constexpr float kBlockSeconds = 0.2f;

    void SetData(std::shared_ptr<HeroModel> hero, int piece);
    void ButtonUpgradeClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::Text> m_TextNguyenLieu;
    engine::Ref<engine::Image> m_ImgNguyenLieu;
    engine::Ref<engine::SceneObject> m_GoGroupMax;
    engine::Ref<engine::SceneObject> m_GoGroupNotMax;
    engine::Ref<engine::Text> m_TextCurrent;
    engine::Ref<engine::Text> m_TextNext;
    engine::Ref<engine::Image> m_ImgPiece;
    engine::Ref<CurvedItem> m_Stars;
    std::vector<engine::Ref<FiledResourceItem>> arrFee;
    engine::Ref<engine::Image> m_ImgStat1;
    engine::Ref<engine::Image> m_ImgStat2;
    std::shared_ptr<HeroModel> heroModel;
    int typeRankRole = 0;
    std::function<void()> cbUpgradeSuscess;
    // The requests sent and not yet answered, oldest first.
    std::deque<epicupgrade::SentUpgrade> m_SentUpgrades;
};
