#pragma once
// The artifact view of an item cell: frame by artifact type, stars, the animated border of red
// artifacts, the faction it empowers and the count of unused pieces.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ItemArtifact;

class ItemArtifactUI : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(std::shared_ptr<ItemArtifact>)>;

    void SetItemArtifact(std::shared_ptr<ItemArtifact> item, bool showItemNumber);
    // Types 2..6 have their own frame; any other (blue, none) the pale one.
    void LoadBorderAndBackground(int type);
    // The item picture.
    void SetItemGrayScale(bool on);
    void SetItemGrayScaleInScrollview(bool on);
    void SetCheck(bool check);
    void SetClickCallback(ClickCallback callback) { m_ClickCallback = std::move(callback); }
    void OnItemClick();

    engine::Ref<engine::Image> m_ImgBgr;
    engine::Ref<engine::Image> m_ImgItem;
    engine::Ref<engine::Image> m_ImgBorder;  // may be absent
    engine::Ref<engine::SceneObject> m_GoCheck;
    engine::Ref<engine::Text> m_TextNumber;
    engine::Ref<engine::SceneObject> m_SpineBorder;  // may be absent
    std::vector<engine::Ref<engine::SceneObject>> m_ListGoStar;
    std::shared_ptr<ItemArtifact> m_ItemEquipment;
    engine::Ref<engine::Image> m_ImgHeroFaction;  // may be absent
    ClickCallback m_ClickCallback;
};
