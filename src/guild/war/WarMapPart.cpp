/*
 * Lays out a section of the paged map and fills it with buildings borrowed from ScrollWarMap's
 * pool. The registered templates carry numbered point nodes for both halves, Awake gathers them
 * into one list per side, and SetListWarPlayer pairs players with points by index. Awake has to
 * run before players are set unless the lists were assigned by hand, because with no points
 * nothing is placed. Node names are the contract between template and Awake, so they must change
 * together.
 */
#include "guild/war/WarMapPart.h"

#include <algorithm>
#include <string>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/popups/DialogTemplates.h"
#include "guild/ScrollWarMap.h"
#include "guild/war/WarBase.h"

namespace {

constexpr engine::Vec2 kPartSize{ScrollWarMap::WIDTH_MAP_PART, ScrollWarMap::HEIGHT_MAP_PART};

// Place k of a half: two rows of five, the second row shifted to zig-zag down the part.
engine::Vec2 PlaceOf(int k, int partType) {
    const float column = static_cast<float>(k % 5);
    const float row = static_cast<float>(k / 5);
    // Type 2 moves both rows 60 to the right. Its place 7 is column 2 of row 1: x = -440 + 440 +
    // 110 + 60 = 170 and y = 150 - 300 = -150.
    const float shift = partType == 2 ? 60.f : 0.f;
    return {-440 + column * 220 + row * 110 + shift, 150 - row * 300};
}

void CollectPoints(engine::SceneObject* group, std::vector<engine::Ref<engine::Transform>>& points) {
    // Points that were already given are kept. Without a group the list stays as it is.
    if (!group || !points.empty()) return;
    for (int k = 0; k < WarMapPart::kPlaces; ++k)
        if (auto* point = group->FindChild("Point" + std::to_string(k))) points.emplace_back(point->transform());
}

}  // namespace

std::string WarMapPart::TemplateOf(int partType) {
    static constexpr const char* kPaths[] = {"Prefabs/Guild/WarMapPart0", "Prefabs/Guild/WarMapPart1",
                                             "Prefabs/Guild/WarMapPart2"};
    // Types outside the range take the nearest template: -1 gives part 0 and 5 gives part 2.
    return kPaths[std::clamp(partType, 0, 2)];
}

// The groups are resolved first because the point lists at the end are collected from them.
void WarMapPart::Awake() {
    engine::SceneObject* go = sceneObject();
    if (!m_GroupPointAlly) m_GroupPointAlly = engine::Ref<engine::SceneObject>(go->FindChild("PointsAlly"));
    if (!m_GroupPointEnemy) m_GroupPointEnemy = engine::Ref<engine::SceneObject>(go->FindChild("PointsEnemy"));
    if (!m_GroupLine) m_GroupLine = engine::Ref<engine::SceneObject>(go->FindChild("Lines"));
    if (!m_BackgroundAlly) m_BackgroundAlly = engine::Ref<engine::SceneObject>(go->FindChild("BackgroundAlly"));
    if (!m_BackgroundEnemy) m_BackgroundEnemy = engine::Ref<engine::SceneObject>(go->FindChild("BackgroundEnemy"));
    CollectPoints(m_GroupPointAlly.get(), m_LstPointBaseAlly);
    CollectPoints(m_GroupPointEnemy.get(), m_LstPointBaseEnemy);
}

void WarMapPart::SetPosition(float x, float y) { transform()->SetAnchoredPosition({x, y}); }

void WarMapPart::SetListWarPlayer(const std::vector<GuildWarPlayer>& lstPlayerAlly,
                                  const std::vector<GuildWarPlayer>& lstPlayerEnemy) {
    // Drops only this part's references; the buildings themselves are not hidden or released here.
    // It comes before the map check, so without a map the list ends up empty.
    m_LstWarBase.clear();
    ScrollWarMap* map = ScrollWarMap::Instance.get();
    if (!map) return;
    auto place = [this, map](const std::vector<GuildWarPlayer>& players, engine::SceneObject* group,
                             const std::vector<engine::Ref<engine::Transform>>& points) {
        // The shorter list sets the limit: with 12 players and 10 points, the last 2 are left out.
        for (size_t k = 0; k < players.size() && k < points.size(); ++k) {
            WarBase* base = map->GetPoolWarBase(players[k].BaseType());
            // Skips this one place only. Since k indexes players and points alike, the players
            // after it keep their own places.
            if (!base || !points[k]) continue;
            engine::SceneObject* go = base->sceneObject();
            // The parent is changed before the position is set, so that the point's position is
            // what finally holds.
            go->SetParent(group);
            go->SetActive(true);
            base->m_Used = true;
            base->SetPlayer(players[k]);
            go->transform()->SetPosition(points[k]->position());
            m_LstWarBase.emplace_back(base);
        }
    };
    // Allies go first, so m_LstWarBase lists the ally buildings ahead of the enemy ones.
    place(lstPlayerAlly, m_GroupPointAlly.get(), m_LstPointBaseAlly);
    place(lstPlayerEnemy, m_GroupPointEnemy.get(), m_LstPointBaseEnemy);
}

void WarMapPart::RegisterTemplates() {
    using namespace DialogTemplates;
    // The range matches the clamp in TemplateOf; a further type needs a path there as well.
    for (int type = 0; type < 3; ++type)
        engine::Templates::Register(TemplateOf(type), [type](engine::TreeBuilder& b) {
            b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPartSize);
            b.Add<WarMapPart>([type](WarMapPart& part) { part.m_PartType = type; });
            // The builders keep only the pointer to the side's name, which stays valid because it
            // points to a string literal.
            for (const char* side : {"BackgroundAlly", "BackgroundEnemy"})
                b.Child(side, [side](engine::TreeBuilder& bg) {
                    const bool ally = std::string(side) == "BackgroundAlly";
                    // Centring a half-width panel a quarter of the width off the middle covers
                    // exactly one half: on a part 1000 wide, the ally panel is centred at -250 and
                    // spans -500 to 0.
                    Centred(bg, {ally ? -kPartSize.x / 4 : kPartSize.x / 4, 0}, {kPartSize.x / 2, kPartSize.y});
                    bg.Add<engine::Image>([ally](engine::Image& image) {
                        image.SetRaycastTarget(false);
                        image.SetColor(ally ? engine::Color{0.55f, 0.7f, 0.5f, 1} : engine::Color{0.7f, 0.55f, 0.5f, 1});
                    });
                });
            b.Child("Lines", [](engine::TreeBuilder& l) { l.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); });
            for (const char* side : {"PointsAlly", "PointsEnemy"})
                b.Child(side, [side, type](engine::TreeBuilder& g) {
                    const bool ally = std::string(side) == "PointsAlly";
                    // The same halves as the backgrounds, so PlaceOf can use one set of
                    // coordinates for both sides.
                    Centred(g, {ally ? -kPartSize.x / 4 : kPartSize.x / 4, 0}, {kPartSize.x / 2, kPartSize.y});
                    for (int k = 0; k < kPlaces; ++k)
                        g.Child("Point" + std::to_string(k), [k, type](engine::TreeBuilder& p) {
                            Centred(p, PlaceOf(k, type), {10, 10});
                        });
                });
        });
}
