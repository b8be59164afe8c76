/*
 * Draws one side of a guild war as buildings on a fixed grid inside a vertical scroll view. Build
 * lays out the nodes once and its links fill m_LstPoint, which SetData then reads by index: player
 * i stands on point i. Each SetData call retires the old buildings, picks the backdrop from both
 * sides' counts and instantiates one WarBase template per player of the chosen side. Buildings
 * reads the result back from the container's active children instead of keeping a list of its own.
 */
#include "guild/war/ScrollWarMapNew.h"

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "guild/war/WarBase.h"

namespace {

constexpr float kRowHeight = 210;
constexpr float kColumnWidth = 200;
constexpr float kFirstRowY = -120;

}  // namespace

// The smaller side decides, since one short side is enough to stop at a tier. With 25 allies and
// 12 enemies the first test fails on both counts, then 12 < 21 picks bgr_war_2 and -640. The third
// tier still holds at 30 against 40; only when both sides exceed 30 is the path null.
ScrollWarMapNew::Backdrop ScrollWarMapNew::BackdropOf(size_t allies, size_t enemies) {
    if (allies < 11 || enemies < 11) return {"Images/Background/bgr_war_1", 0};
    if (allies < 21 || enemies < 21) return {"Images/Background/bgr_war_2", -640};
    if (!(allies > 30 && enemies > 30)) return {"Images/Background/bgr_war_3", -1280};
    return {nullptr, 0};
}

void ScrollWarMapNew::SetData(const GuildWarData& data, bool isLoadEnemy) {
    m_WarData = data;
    if (m_GroupBuildingClone)
        for (int i = m_GroupBuildingClone->childCount() - 1; i >= 0; --i) {
            // Runs from the last child down, so the indexes still to visit stay valid whether or
            // not a destroyed child leaves the container at once.
            engine::SceneObject* child = m_GroupBuildingClone->GetChild(i);
            // Out of the way at once: the new buildings take the container this frame.
            child->SetActive(false);
            engine::Destroy(child);
        }
    // Both counts are used whichever side is drawn, so switching between ally and enemy view keeps
    // the same backdrop.
    const Backdrop backdrop = BackdropOf(data.m_LstPlayerAlly.size(), data.m_LstPlayerEnemy.size());
    if (backdrop.background) {
        m_BackgroundPath = backdrop.background;
        if (m_Background) m_Background->SetSprite(Utils::createSprite(m_BackgroundPath));
        if (m_ContentSize) {
            // Content is stretched to the viewport, so a bottom offset of -640 makes it 640 taller
            // than the viewport, and that surplus is the distance it can scroll. The top offset
            // stays 0 to keep the first row in place.
            m_ContentSize->SetOffsetMin({0, backdrop.bottom});
            m_ContentSize->SetOffsetMax({0, 0});
        }
    }
    const std::vector<GuildWarPlayer>& players = data.Side(isLoadEnemy);
    for (size_t i = 0; i < players.size(); ++i) {
        const GuildWarPlayer& player = players[i];
        // The map has a point for each place it can draw; the rest are left out.
        if (i >= m_LstPoint.size() || !m_LstPoint[i]) {
            // With 30 points and 33 players this stops at i = 30 and reports place 31 with 3
            // players not drawn. A null point inside the list ends the loop in the same way, so
            // later players are not moved up into other places.
            engine::Debug::LogWarning("------ No map point for place " + std::to_string(i + 1) + ": " +
                                      std::to_string(players.size() - i) + " players not drawn");
            break;
        }
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(WarBase::TemplateOf(player.BaseType()),
                                                                  m_GroupBuildingClone.get());
        auto* base = go ? go->Get<WarBase>() : nullptr;
        if (!base) continue;
        // Buildings counts active children only, so a building must be switched on to be listed.
        go->SetActive(true);
        base->m_Used = true;
        base->SetPlayer(player);
        // The building hangs under GroupBuilding and its point under Points, so the position is
        // copied across instead of being inherited from a parent.
        go->transform()->SetPosition(m_LstPoint[i]->position());
    }
}

std::vector<WarBase*> ScrollWarMapNew::Buildings() const {
    std::vector<WarBase*> out;
    if (!m_GroupBuildingClone) return out;
    for (int i = 0; i < m_GroupBuildingClone->childCount(); ++i) {
        engine::SceneObject* child = m_GroupBuildingClone->GetChild(i);
        // Skips buildings that SetData has switched off but that may still hang in the container.
        if (!child->activeSelf()) continue;
        if (auto* base = child->Get<WarBase>()) out.push_back(base);
    }
    return out;
}

// The path must be empty or end with a slash, because child names are appended to it directly.
void ScrollWarMapNew::Build(engine::TreeBuilder& b, const std::string& path, engine::Vec2 size) {
    using namespace DialogTemplates;
    b.Ref(&ScrollWarMapNew::m_ContentSize, path + "Viewport/Content")
        .Ref(&ScrollWarMapNew::m_Background, path + "Viewport/Content/Background")
        .Ref(&ScrollWarMapNew::m_GroupBuildingClone, path + "Viewport/Content/GroupBuilding");
    b.Add<engine::ScrollView>([](engine::ScrollView& scroll) {
        scroll.SetHorizontal(false);
        scroll.SetVertical(true);
    });
    b.Child("Viewport", [size](engine::TreeBuilder& v) {
        v.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The mask's image only clips: it draws nothing of its own.
        v.Add<engine::Image>([](engine::Image& image) {
             image.SetColor(engine::Color::clear());
         }).Add<engine::Mask>();
        v.Child("Content", [size](engine::TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
            c.Child("Background", [](engine::TreeBuilder& bg) {
                bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                bg.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
            });
            c.Child("Points", [size](engine::TreeBuilder& p) {
                // A zero-height strip at the top centre of the content: the points are anchored to
                // its middle, so their y counts down from the content's top edge however tall the
                // backdrop makes it.
                p.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {size.x, 0});
                for (int i = 0; i < kPointCount; ++i) {
                    // Columns run from -400 to 400 around the centre. Point 7 is column 2 of row
                    // 1, giving x = 0 and y = -120 - 210 = -330.
                    const float x = (static_cast<float>(i % kPointsPerRow) - 2) * kColumnWidth;
                    const float y = kFirstRowY - static_cast<float>(i / kPointsPerRow) * kRowHeight;
                    p.Child("Point" + std::to_string(i), [x, y](engine::TreeBuilder& point) {
                        point.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {10, 10});
                    });
                }
            });
            c.Child("GroupBuilding", [](engine::TreeBuilder& g) {
                g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            });
        });
    });
    // Linked in ascending order because each link appends to m_LstPoint, and SetData takes the
    // index there as the player's place.
    for (int i = 0; i < kPointCount; ++i)
        b.Link(path + "Viewport/Content/Points/Point" + std::to_string(i), [](engine::SceneObject* target) {
            auto* map = target->FindInParents<ScrollWarMapNew>();
            if (!map) return false;
            map->m_LstPoint.emplace_back(target->transform());
            return true;
        });
    // Drops the trailing slash to name the carrying node itself: "Map/" becomes "Map", and an
    // empty path stays the root.
    const std::string self = path.empty() ? path : path.substr(0, path.size() - 1);
    b.Link(self, [](engine::SceneObject* target) {
        auto* scroll = target->Get<engine::ScrollView>();
        auto* content = target->FindChild("Viewport/Content");
        auto* viewport = target->FindChild("Viewport");
        if (!scroll || !content || !viewport) return false;
        scroll->content = engine::Ref<engine::Transform>(content->transform());
        scroll->viewport = engine::Ref<engine::Transform>(viewport->transform());
        return true;
    });
}
