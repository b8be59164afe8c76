/*
 * Pairs a milestone with its widgets and names the pictures for each state; SetItem chooses among
 * those names from the milestone's status.
 */
#pragma once
// One milestone of the friend-invitation box: the points it needs, its rewards, its state picture and
// the receive button (608).
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class InviteFriendData;

class CellInviteFriend : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/CellInviteFriend";
    // Only the three background sprites are looked up in this atlas; the markers below are loaded
    // by their own paths.
    static constexpr const char* kAtlas = "InviteFriend";
    static constexpr const char* kSpriteClaimed = "field1";
    static constexpr const char* kSpriteNotClaim = "field2";
    static constexpr const char* kSpriteLocked = "field3";
    static constexpr const char* kMarkerClaimed = "Images/Common/stick_green_4";
    static constexpr const char* kMarkerLocked = "Images/Common/icon_lock";
    // Put on the dot while the player's points are below the milestone's.
    static constexpr const char* kGreyScaleMaterial = "Shaders/Mat_GreyScale";
    static void RegisterTemplate();

    // isOffField has no effect.
    void SetItem(std::shared_ptr<const InviteFriendData> data, bool isOffField);
    void ButtonCollectReward();

    engine::Ref<engine::Text> m_Point;
    engine::Ref<engine::Image> m_ImgBackground;
    // Its object is hidden while the reward can be received.
    engine::Ref<engine::Image> m_ImgMarker;
    engine::Ref<engine::Image> m_ImgDecorDot;
    // Active only for the NOT_CLAIM status.
    engine::Ref<engine::SceneObject> m_ButtonReceive;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoReward;
    // Null until SetItem is given data; a later null replaces it without redrawing the cell.
    std::shared_ptr<const InviteFriendData> m_Data;
};
