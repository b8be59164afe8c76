#pragma once
// The shard view of an item cell: two star rows (the cell form and the large form), the hero faction of
// hero shards, and either a merge slider ("have/need") or a plain count.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class ItemShard;

class ItemShardUI : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(std::shared_ptr<ItemShard>)>;

    void SetItemShard(std::shared_ptr<ItemShard> item, bool showSliderPercent, bool showStar1);
    void SetStar1On(bool on);
    void SetStar2On(bool on);
    // Shows or hides the faction image.
    void ShowClass(bool show);
    // The item picture.
    void SetItemGrayScale(bool on);
    void SetItemGrayScaleInScrollview(bool on);
    void SetCheck(bool check);
    void SetClickCallback(ClickCallback callback) { m_ClickCallback = std::move(callback); }
    void OnItemClick();

    engine::Ref<engine::Image> m_ImgItem;
    engine::Ref<engine::SceneObject> m_GoCheck;
    engine::Ref<engine::Text> m_TextNumber;   // text of the merge slider
    engine::Ref<engine::Text> m_TextNumber2;  // plain count
    engine::Ref<engine::Image> m_ImgHeroFaction;  // may be absent
    std::shared_ptr<ItemShard> m_ItemShard;
    ClickCallback m_ClickCallback;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoStar;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoStar2;
    engine::Ref<engine::SceneObject> m_GroupStar1;
    engine::Ref<engine::SceneObject> m_GroupStar2;
    engine::Ref<engine::Slider> m_SliderNumber;
};
