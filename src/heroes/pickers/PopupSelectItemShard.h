#pragma once
// Picks up to a number of hero shards of a list the caller gives, marking the caller's very shard
// objects (m_ExtraTag 1 picked, -1 not); earlier picks are given as shard item keys.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GridPoolGroup;
class ItemShard;
class ItemShardUI;

class PopupSelectItemShard : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupSelectItemShard";
    using ShardList = std::vector<std::shared_ptr<ItemShard>>;
    using SelectedCallback = std::function<void(const ShardList&)>;

    static void RegisterTemplate();
    static PopupSelectItemShard* ShowUp(ShardList lstAllShardHero, std::vector<int64_t> lstSelectedShardHero,
                                        int maxSelectedAllow);

    void SetShardHeroDidSelectCallback(SelectedCallback cb) { m_ShardHeroSelectedCb = std::move(cb); }
    void SetCloseClickCallback(std::function<void()> cb) { m_CloseClickCb = std::move(cb); }
    void SetTextTitle(const std::string& title);

    void Start() override;
    void OnShardClick(const std::shared_ptr<ItemShard>& shard);
    void ButtonOkClick();
    void ButtonCloseClick();
    void ButtonSummonClick();
    void ButtonShopClick();

    engine::Ref<GridPoolGroup> m_PoolShardHero;
    engine::Ref<engine::SceneObject> m_GroupShardHero;
    engine::Ref<engine::SceneObject> m_GroupShardNoHero;  // shown for an empty list
    engine::Ref<engine::Text> m_TextTitle;
    ShardList m_LstAllShardHero;
    std::vector<int64_t> m_LstShardHeroIdSelectedBrefore;
    int m_MaxSelectedAllow = 999;
    int m_MinSelectedRequire = 0;
    SelectedCallback m_ShardHeroSelectedCb;
    std::function<void()> m_CloseClickCb;

private:
    void FillCell(ItemShardUI& cell, const std::shared_ptr<ItemShard>& shard);
};
