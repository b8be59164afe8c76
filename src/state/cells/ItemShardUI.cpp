/*
 * Fills the shard view in three steps: the star row, then the picture with its faction mark, then
 * the slider or the plain count. The second step can undo the first, since some shard types hide
 * both star rows again, so the order matters. A null item is stored but nothing is redrawn.
 */
#include "state/cells/ItemShardUI.h"

#include <algorithm>
#include <string>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/utils/Utils.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroModel.h"

namespace {

// Lights the first count stars and switches off the rest, so stars left from a former shard go
// out: with 6 objects and a count of 2, indexes 2 to 5 are hidden.
void ShowFirst(const std::vector<engine::Ref<engine::SceneObject>>& stars, int count) {
    for (size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < count);
    }
}

}  // namespace

void ItemShardUI::SetItemShard(std::shared_ptr<ItemShard> item, bool showSliderPercent, bool showStar1) {
    m_ItemShard = std::move(item);
    if (!m_ItemShard) return;
    const ItemShard& shard = *m_ItemShard;

    SetStar1On(showStar1);
    SetStar2On(!showStar1);
    // Only the row being shown is refreshed; the other keeps its old stars until a call selects
    // it, which refreshes it then.
    ShowFirst(showStar1 ? m_LstGoStar : m_LstGoStar2, shard.m_Star);

    const bool heroShard = shard.m_ShardType == ItemShard::TYPE_SHARD_HERO;
    // A hero key of 1 or more names a particular hero, shown by head and faction; a hero shard
    // with a lower key is drawn from its item key like the other types.
    if (heroShard && shard.m_HeroKey >= 1) {
        engine::Debug::LogError("Hero Key: " + std::to_string(shard.m_HeroKey));
        if (m_ImgItem) m_ImgItem->SetSprite(ResourceHelper::LoadHeroHeadSprite(shard.m_HeroKey));
        if (m_ImgHeroFaction) {
            m_ImgHeroFaction->sceneObject()->SetActive(true);
            auto hero = DbManager::GetInstance().GetHeroModel(shard.m_HeroKey);
            // When the hero isn't found, the sprite is cleared so that the faction of a former
            // shard does not stay on screen.
            m_ImgHeroFaction->SetSprite(hero ? ResourceHelper::LoadFactionSprite(hero->m_Faction, 0)
                                             : nullptr);
        }
    } else {
        // Gem shards and random hero shards have no star of their own; artifact shards keep theirs.
        if (heroShard || shard.m_ShardType == ItemShard::TYPE_SHARD_GEM) {
            SetStar1On(false);
            SetStar2On(false);
        }
        if (m_ImgHeroFaction) m_ImgHeroFaction->sceneObject()->SetActive(false);
        if (m_ImgItem) m_ImgItem->SetSprite(ResourceHelper::LoadItemShardSprite(shard.m_ItemKey));
    }

    if (showSliderPercent) {
        if (m_SliderNumber) m_SliderNumber->sceneObject()->SetActive(true);
        if (m_TextNumber) {
            m_TextNumber->SetText(std::to_string(shard.m_Number) + "/" +
                                  std::to_string(shard.m_RequireToMerge));
        }
        // The check keeps a requirement of 0 from being a divisor; the slider then keeps its
        // former value.
        if (m_SliderNumber && shard.m_RequireToMerge > 0) {
            const float ratio =
                static_cast<float>(shard.m_Number) / static_cast<float>(shard.m_RequireToMerge);
            // 30 of 50 gives 0.6, while 70 of 50 gives 1.4 and is capped to 1; the text still
            // reads "70/50". Without the float casts, 30 of 50 would divide to 0.
            m_SliderNumber->SetValue(std::min(ratio, 1.f));
        }
        if (m_TextNumber2) m_TextNumber2->SetText("");
    } else {
        if (m_SliderNumber) m_SliderNumber->sceneObject()->SetActive(false);
        if (m_TextNumber2)
            m_TextNumber2->SetText(shard.m_Number >= 0 ? Utils::FormatThreeDot(shard.m_Number) : "");
    }
}

void ItemShardUI::SetStar1On(bool on) {
    if (m_GroupStar1) m_GroupStar1->SetActive(on);
}

void ItemShardUI::SetStar2On(bool on) {
    if (m_GroupStar2) m_GroupStar2->SetActive(on);
}

void ItemShardUI::ShowClass(bool show) {
    // SetItemShard sets this same visibility for a non-null shard, so a call meant to override it
    // has to come afterwards.
    if (m_ImgHeroFaction) m_ImgHeroFaction->sceneObject()->SetActive(show);
}

void ItemShardUI::SetItemGrayScale(bool on) { SetItemGrayMaterial(m_ImgItem.get(), on, false); }

void ItemShardUI::SetItemGrayScaleInScrollview(bool on) { SetItemGrayMaterial(m_ImgItem.get(), on, true); }

void ItemShardUI::SetCheck(bool check) {
    if (m_GoCheck) m_GoCheck->SetActive(check);
}

void ItemShardUI::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(m_ItemShard);
}
