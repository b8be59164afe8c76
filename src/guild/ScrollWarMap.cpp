/*
 * Scrolls a tall war map built from stacked parts while keeping objects just for the parts in
 * view. SetWarData works out where the parts lie, and CheckMapScroll, run on each Update, takes
 * parts from a pool as they enter the window and gives them back with their bases as they leave.
 * Dragging, gliding and the side moves act on the position of m_Content alone, and the parts
 * follow from it. The last scroll height and side are static, so the next map can open at the same
 * place. Start has to run before SetWarData, which relies on the measured size and the filled
 * pools.
 */
#include "guild/ScrollWarMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Screen.h"
#include "engine/Shutdown.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildWarScene.h"
#include "guild/war/WarBase.h"
#include "home/MovementHandler.h"

// The initialiser also registers a shutdown hook that puts the three statics back to their
// defaults, as they outlive a single map. The hook runs later, so it may name statics defined
// further down.
float ScrollWarMap::LastYScroll = [] {
    engine::RegisterShutdownHook([] {
        ScrollWarMap::LastYScroll = 0;
        ScrollWarMap::LastNavigateWardSideAlly = true;
        ScrollWarMap::Instance = {};
    });
    return 0.0f;
}();
bool ScrollWarMap::LastNavigateWardSideAlly = true;
engine::Ref<ScrollWarMap> ScrollWarMap::Instance;

namespace {

// A part's position is its centre, so its top edge lies this far above it.
constexpr float kHalfPart = ScrollWarMap::HEIGHT_MAP_PART / 2;

struct PoolCount {
    int type;
    int count;
};
// One part of type 0, two of types 1 and 2; two strongholds, four fortresses, six tents.
constexpr PoolCount kPartPool[] = {{0, 1}, {1, 2}, {2, 2}};
constexpr PoolCount kBasePool[] = {{1, 2}, {2, 4}, {3, 6}};

// Gives the players of one part. A start past the end yields an empty list, which lets one side
// have fewer players than the other.
std::vector<GuildWarPlayer> Slice(const std::vector<GuildWarPlayer>& players, size_t from) {
    std::vector<GuildWarPlayer> out;
    for (size_t i = from; i < players.size() && i < from + ScrollWarMap::NUM_BASE_PER_PART; ++i)
        out.push_back(players[i]);
    return out;
}

}  // namespace

// Defined here, where MovementHandler is a complete type, as destroying the unique_ptr to it
// requires.
ScrollWarMap::ScrollWarMap() = default;
ScrollWarMap::~ScrollWarMap() = default;

ScrollWarMap* ScrollWarMap::Create(engine::SceneObject* parent) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, parent);
    return go ? go->Get<ScrollWarMap>() : nullptr;
}

void ScrollWarMap::Awake() { Instance = engine::Ref<ScrollWarMap>(this); }

void ScrollWarMap::OnDestroy() {
    // A newer map may already have put itself into Instance in Awake; its entry must survive the
    // end of this one.
    if (Instance.get() == this) Instance = {};
}

void ScrollWarMap::Start() {
    if (engine::SceneObject* canvas = engine::SceneObject::Find("Canvas"))
        m_CanvasSize = canvas->transform()->rect().size();
    m_Size = transform()->rect().size();
    engine::Ref<ScrollWarMap> self(this);
    // Samples the scroll height on unscaled time, so it goes on while game time is paused. The
    // side is not sampled; the two move methods record it.
    Every(kRememberSeconds, [self] {
        if (self && self->m_Content) LastYScroll = self->m_Content->anchoredPosition().y;
    }, engine::TimeKind::Unscaled);
    FillPools();
}

// Makes the parts and bases up front and inactive. One that fails to load is left out, so a pool
// can be smaller than its table says.
void ScrollWarMap::FillPools() {
    for (const PoolCount& pool : kPartPool)
        for (int i = 0; i < pool.count; ++i) {
            engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(WarMapPart::TemplateOf(pool.type), m_GroupMapPart.get());
            auto* part = go ? go->Get<WarMapPart>() : nullptr;
            if (!part) continue;
            go->SetActive(false);
            m_LstPoolMapPart.emplace_back(part);
        }
    for (const PoolCount& pool : kBasePool)
        for (int i = 0; i < pool.count; ++i) {
            engine::SceneObject* go =
                Utils::LoadPrefabAndInstantiate(WarBase::TemplateOf(static_cast<WarBaseType>(pool.type)), m_GroupBase.get());
            auto* base = go ? go->Get<WarBase>() : nullptr;
            if (!base) continue;
            go->SetActive(false);
            m_LstPoolWarBase.emplace_back(base);
        }
}

void ScrollWarMap::Update() {
    // Movement comes first, so the visibility check sees this frame's position.
    if (m_MovementHandler) m_MovementHandler->UpdateMovement(engine::Time::unscaledDeltaTime());
    CheckMapScroll();
}

// The furthest the content may move up: three parts of height H in a view of 2H give H. A map
// shorter than the view gives 0 and does not scroll.
float ScrollWarMap::MaxY() const {
    return std::max(0.f, static_cast<float>(m_LstMapPartInfo.size()) * HEIGHT_MAP_PART - m_Size.y);
}

void ScrollWarMap::SetWarData(const GuildWarData& data) {
    m_GuildWarData = data;
    if (!m_Content) return;
    m_MovementHandler = std::make_unique<MovementHandler>(m_Content.get());
    // Parts on show go back to the pool before their records are cleared; otherwise their objects
    // would be lost to the pool.
    for (WarMapPartInfo& info : m_LstMapPartInfo) ReturnPart(info);
    m_LstMapPartInfo.clear();
    const size_t n = data.m_LstPlayerAlly.size();
    // Rounds up, and counts allies alone. With B bases per part, 2B allies give 2 parts and 2B + 1
    // give 3; enemies past the last part are not shown.
    const size_t parts = (n + NUM_BASE_PER_PART - 1) / NUM_BASE_PER_PART;
    // Index of the last part: 2B allies give 2 - 1 = 1, and 2B + 1 give 2 - 0 = 2. With no allies
    // it is -1, but then the loop does not run.
    const int lastFrom = static_cast<int>(n / NUM_BASE_PER_PART) - (n % NUM_BASE_PER_PART == 0 ? 1 : 0);
    for (size_t i = 0; i < parts; ++i) {
        WarMapPartInfo info;
        info.m_PartIndex = static_cast<int>(i);
        // At scroll 0 the top edge of part 0 meets the top of the view, and each later part lies
        // one part height lower.
        info.m_Position = {0, m_Size.y / 2 - kHalfPart - HEIGHT_MAP_PART * static_cast<float>(i)};
        info.m_IsLastPart = static_cast<int>(i) >= lastFrom;
        m_LstMapPartInfo.push_back(info);
    }
    m_MovementHandler->SetLimitedHorizontal(kEnemySideX, 0, false);
    m_MovementHandler->SetLimitedVertical(0, MaxY());
    // Has to follow the filling of m_LstMapPartInfo, because MaxY counts it. A height remembered
    // from a longer map is clamped to this one.
    if (LastYScroll != 0 || !LastNavigateWardSideAlly) ScrollMapToPosition(LastNavigateWardSideAlly, LastYScroll);
    CheckMapScroll();
}

// Updates the bases on show in place, matched by player id, without moving the map. The stored
// copy serves parts that scroll in later. The number of parts is not worked out again here;
// SetWarData does that.
void ScrollWarMap::RefreshWarData(const GuildWarData& data) {
    m_GuildWarData = data;
    for (const WarMapPartInfo& info : m_LstMapPartInfo) {
        if (!info.m_HasMapObject || !info.m_GoMapPart) continue;
        for (const engine::Ref<WarBase>& base : info.m_GoMapPart->m_LstWarBase) {
            if (!base) continue;
            for (const auto* side : {&data.m_LstPlayerAlly, &data.m_LstPlayerEnemy})
                for (const GuildWarPlayer& player : *side)
                    if (player.m_PlayerId == base->m_WarPlayer.m_PlayerId) base->SetPlayer(player);
        }
    }
}

// Jumps without animation. The scene offers the way to the other side, so being on the ally side
// shows the button to the enemy.
void ScrollWarMap::ScrollMapToPosition(bool onAllySide, float yScroll) {
    if (GuildWarScene* scene = GuildWarScene::Instance.get()) {
        if (onAllySide)
            scene->ShowNavigateToEnemy();
        else
            scene->ShowNavigateToAlly();
    }
    if (m_Content) m_Content->SetAnchoredPosition({onAllySide ? 0.f : kEnemySideX, std::clamp(yScroll, 0.f, MaxY())});
}

// Slides sideways at the height held when the move starts. The side is recorded at once, not when
// the slide ends.
void ScrollWarMap::MoveToAllyMap() {
    if (!m_Content) return;
    engine::tween::AnchoredMove(m_Content.get(), {0, m_Content->anchoredPosition().y}, kSideMoveSeconds)
        .SetEase(engine::Ease::Linear);
    LastNavigateWardSideAlly = true;
}

void ScrollWarMap::MoveToEnemyMap() {
    if (!m_Content) return;
    engine::tween::AnchoredMove(m_Content.get(), {kEnemySideX, m_Content->anchoredPosition().y}, kSideMoveSeconds)
        .SetEase(engine::Ease::Linear);
    LastNavigateWardSideAlly = false;
}

// Takes a part off the map and makes it and its bases available again. A record without a part is
// just reset, so this may be called on one that was never shown.
void ScrollWarMap::ReturnPart(WarMapPartInfo& info) {
    WarMapPart* part = info.m_GoMapPart.get();
    if (part) {
        part->sceneObject()->SetActive(false);
        for (const engine::Ref<WarBase>& base : part->m_LstWarBase) {
            if (!base) continue;
            base->sceneObject()->SetActive(false);
            // The base leaves the part, which may next be used for other players.
            base->sceneObject()->SetParent(m_GroupBase.get());
            base->m_Used = false;
            m_LstPoolWarBase.push_back(base);
        }
        // Without this the same bases would enter the pool again on the part's next return.
        part->m_LstWarBase.clear();
        m_LstPoolMapPart.emplace_back(part);
    }
    info.m_GoMapPart = {};
    info.m_HasMapObject = false;
}

void ScrollWarMap::CheckMapScroll() {
    if (!m_Content) return;
    // The top of the window in content coordinates. In a view 1000 high scrolled by 300, it is 500
    // - 300 = 200 and the bottom is -800. A part that merely touches an edge does not count as
    // visible.
    const float b = m_Size.y / 2 - m_Content->anchoredPosition().y;
    const float windowBottom = b - m_Size.y;
    bool added = false;
    for (WarMapPartInfo& info : m_LstMapPartInfo) {
        const float top = info.m_Position.y + kHalfPart;
        const float bottom = top - HEIGHT_MAP_PART;
        const bool visible = bottom < b && top > windowBottom;
        if (visible && !info.m_HasMapObject) {
            // Part 0 has a type of its own and the rest alternate: index 1 gives 2, index 2 gives
            // 1, index 3 gives 2.
            const int type = info.m_PartIndex == 0 ? 0 : info.m_PartIndex % 2 + 1;
            WarMapPart* part = GetPoolMapPart(type);
            // The record stays unmarked, so the part is asked for again on the next Update.
            if (!part) continue;
            part->sceneObject()->SetActive(true);
            part->SetPosition(info.m_Position.x, info.m_Position.y);
            const size_t from = static_cast<size_t>(info.m_PartIndex) * NUM_BASE_PER_PART;
            part->SetListWarPlayer(Slice(m_GuildWarData.m_LstPlayerAlly, from), Slice(m_GuildWarData.m_LstPlayerEnemy, from));
            info.m_GoMapPart = engine::Ref<WarMapPart>(part);
            info.m_HasMapObject = true;
            added = true;
        } else if (!visible && info.m_HasMapObject) {
            ReturnPart(info);
        }
    }
    // The drawing order needs work just when a part has come in.
    if (!added) return;
    std::vector<WarMapPart*> shown;
    for (const WarMapPartInfo& info : m_LstMapPartInfo)
        if (info.m_HasMapObject && info.m_GoMapPart) shown.push_back(info.m_GoMapPart.get());
    std::sort(shown.begin(), shown.end(), [](WarMapPart* a, WarMapPart* b) {
        return a->transform()->anchoredPosition().y < b->transform()->anchoredPosition().y;
    });
    // Lower parts first, so each part draws over the one below it.
    for (WarMapPart* part : shown) {
        engine::SceneObject* go = part->sceneObject();
        if (go->parent()) go->SetSiblingIndex(go->parent()->childCount() - 1);
    }
}

// Takes a part out of the pool, or logs and returns null when none of that type is left. Nothing
// is created here, so the pool sizes limit how many parts can show at once.
WarMapPart* ScrollWarMap::GetPoolMapPart(int partType) {
    for (auto it = m_LstPoolMapPart.begin(); it != m_LstPoolMapPart.end(); ++it)
        if (*it && (*it)->m_PartType == partType) {
            WarMapPart* part = it->get();
            m_LstPoolMapPart.erase(it);
            return part;
        }
    engine::Debug::LogError("------ Found no map part for type:" + std::to_string(partType));
    return nullptr;
}

// Unlike the map parts, a base is created when the pool has none of its type. It joins the pool
// once ReturnPart finds it in a part's list.
WarBase* ScrollWarMap::GetPoolWarBase(WarBaseType baseType) {
    for (auto it = m_LstPoolWarBase.begin(); it != m_LstPoolWarBase.end(); ++it)
        if (*it && (*it)->m_BaseType == baseType) {
            WarBase* base = it->get();
            m_LstPoolWarBase.erase(it);
            return base;
        }
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(WarBase::TemplateOf(baseType), m_GroupBase.get());
    return go ? go->Get<WarBase>() : nullptr;
}

// Turns screen pixels into canvas units with the origin at the centre: on a 960 by 540 screen,
// (480, 270) becomes (0, 0). The lower bound of 1 prevents a division by zero.
engine::Vec2 ScrollWarMap::CanvasPoint(engine::Vec2 screen) const {
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    return {screen.x / w * m_CanvasSize.x - m_CanvasSize.x / 2, screen.y / h * m_CanvasSize.y - m_CanvasSize.y / 2};
}

void ScrollWarMap::OnPointerDown(const engine::PointerEvent&) {
    // A touch halts a glide still running from the last drag.
    if (m_MovementHandler) m_MovementHandler->Stop();
}

void ScrollWarMap::OnBeginDrag(const engine::PointerEvent& e) {
    m_DragStartPoint = CanvasPoint(e.position);
    m_DragStartContent = m_Content ? m_Content->anchoredPosition() : engine::Vec2{};
    m_DragStartTime = engine::Time::unscaledTime();
}

void ScrollWarMap::OnDrag(const engine::PointerEvent& e) {
    if (!m_Content) return;
    const engine::Vec2 point = CanvasPoint(e.position);
    // Measured from the start of the drag rather than added up per event, so clamping at an edge
    // builds up no error. The x is kept, as a drag moves the map vertically alone.
    const float y = std::clamp(m_DragStartContent.y + (point.y - m_DragStartPoint.y), 0.f, MaxY());
    m_Content->SetAnchoredPosition({m_Content->anchoredPosition().x, y});
}

void ScrollWarMap::OnEndDrag(const engine::PointerEvent& e) {
    if (!m_MovementHandler) return;
    const float distance = CanvasPoint(e.position).y - m_DragStartPoint.y;
    // The floor keeps a drag that ends in the frame it began from dividing by zero.
    const float duration = std::max(engine::Time::unscaledTime() - m_DragStartTime, 1e-3f);
    const float speed = std::clamp(distance / duration, -kMaxSpeed, kMaxSpeed);
    // The speed is the average over the whole drag: 300 units in 0.5 seconds give 600. The second
    // vector opposes it, sized to bring it to zero in kStopSeconds.
    m_MovementHandler->SetVelocity({0, speed}, {0, speed / -kStopSeconds});
}

void ScrollWarMap::RegisterTemplate() {
    WarMapPart::RegisterTemplates();
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Image>([](engine::Image& image) { image.SetColor({0, 0, 0, 0}); }).Add<engine::Mask>().Add<ScrollWarMap>();
        b.Ref(&ScrollWarMap::m_Content, "Content")
            .Ref(&ScrollWarMap::m_GroupMapPart, "Content/GroupMapPart")
            .Ref(&ScrollWarMap::m_GroupBase, "Content/GroupBase");
        b.Child("Content", [](engine::TreeBuilder& c) {
            // Anchored at the middle of the left edge with no height of its own, which is why part
            // positions start from half the view's height. At x 0 the ally side shows.
            c.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {WIDTH_MAP_PART, 0});
            c.Child("GroupMapPart", [](engine::TreeBuilder& g) { g.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}); });
            c.Child("GroupBase", [](engine::TreeBuilder& g) { g.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}); });
        });
    });
}
