#pragma once
// The gem view of an item cell: quality frame, the NFT mark, and the set picture (a looping skeleton
// for NFT gems).
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "state/models/HeroClass.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class ItemGem;
class SpineObject;

class ItemGemUI : public engine::Behaviour {
public:
    // The NFT gems' skeleton, one looped animation per set type; the cell's skeleton carries it.
    static constexpr const char* kSkeletonPath = "Spine/Items/GemNft_SkeletonData";
    using ClickCallback = std::function<void(std::shared_ptr<ItemGem>)>;

    // None shows the icon of set type -1 and changes nothing else.
    void SetItemGem(std::shared_ptr<ItemGem> item);
    // The empty gem slot.
    void SetEmpty();
    // Quality 1 has the pale frame, 2..6 their own, anything else (the default too) the first one.
    void LoadBorderAndBackground(int quality);
    // Makes the class icon on first use; UNKNOWN hides it.
    void LoadItemClassIcon(HeroClass clazz);
    // Background and item picture.
    void SetItemGrayScale(bool on);
    void SetItemGrayScaleInScrollview(bool on);
    // The looping animation of an NFT gem's set type ("" outside 1..15).
    static const char* GemSpineAnimation(int setType);
    void SetScale(float x, float y, float z);
    void SetCheck(bool check);
    void SetClickCallback(ClickCallback callback) { m_ClickCallback = std::move(callback); }
    void OnItemClick();

    engine::Ref<engine::Image> m_ImageBgr;  // may be absent
    engine::Ref<engine::Image> m_ImageItem;
    engine::Ref<engine::Image> m_ImageBorder;  // may be absent
    engine::Ref<engine::Image> m_ImageNFT;
    engine::Ref<engine::SceneObject> m_GoCheck;
    engine::Ref<SpineObject> m_SpineObject;
    ClickCallback m_ClickCallback;
    std::shared_ptr<ItemGem> m_ItemGem;
    engine::Ref<engine::SceneObject> m_GoIconClass;  // made on first use
};
