/*
 * Throws bursts of loot coins and recycles them. AddLootDrop starts a coroutine that takes coins
 * from the pool, or instantiates them, and launches one per frame; each coin comes back through
 * PoolGoLoot when it is done. Instance is set in Start, so it is empty before that.
 */
#include "campaign/PanelLootDrop.h"

#include <utility>

#include "campaign/CampaignShowTemplates.h"
#include "campaign/ItemLootDrop.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/Utils.h"

using CampaignShowTemplates::Join;

engine::Ref<PanelLootDrop> PanelLootDrop::Instance;

void PanelLootDrop::Build(engine::TreeBuilder& b, const std::string& path) {
    b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<PanelLootDrop>();
    // Anchored at the lower right: GetPointCollect adds half the canvas to reach its centre form.
    b.Child("PointCollect", [](engine::TreeBuilder& p) {
        p.Rect({1, 0}, {1, 0}, {0.5f, 0.5f}, {-1036, 560}, {40, 40});
    });
    b.Ref(&PanelLootDrop::m_GoPointCollect, Join(path, "PointCollect"));
}

void PanelLootDrop::RegisterTemplates() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) { Build(b, ""); });
    engine::Templates::Register(PATH_LOOT, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
        b.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
        b.Add<ItemLootDrop>();
        b.Ref(&ItemLootDrop::m_ImageItem, "");
    });
}

void PanelLootDrop::Awake() {
    m_Transform = transform();
    m_PrefabLoot = engine::Resources::LoadTemplate(PATH_LOOT);
}

void PanelLootDrop::Start() { Instance = engine::Ref<PanelLootDrop>(this); }

void PanelLootDrop::OnDestroy() {
    // Clears the reference only if it is still this panel, so one that has since taken its place
    // stays registered.
    if (Instance.get() == this) Instance = {};
}

void PanelLootDrop::AddLootDrop(engine::Vec2 pointDrop) { StartCoroutine(DropRoutine(pointDrop)); }

engine::Routine PanelLootDrop::DropRoutine(engine::Vec2 pointDrop) {
    const int count = Utils::RandomInt(m_minDrop, m_maxDrop);
    const engine::Vec2 spawn{pointDrop.x, pointDrop.y + 100};
    const engine::Vec2 collect = GetPointCollect();
    for (int i = 0; i < count; ++i) {
        ItemLootDrop* coin = GetGoLoot();
        // Without a template no coin can be made, so the burst ends.
        if (!coin) co_return;
        coin->sceneObject()->SetActive(true);
        coin->SetPosition(spawn);
        coin->InitItem(m_ItemsDrop);
        coin->m_EnableFlyToCollectPoint = m_CollectCoinAfterDrop;
        // The sideways speed stays at 50 or more either way; a speed of 0 would mean at rest to
        // the coin, which would then never move or return.
        float vx = Utils::RandomFloat(50, 250);
        if (Utils::RandomInt(0, 100) > 50) vx = -vx;
        const float vy = Utils::RandomFloat(200, 210) * 1.5f;
        // The floor lies 20 below the drop point: a drop at y = 300 spawns at 400 and lands at
        // 280.
        coin->BlashOut(spawn.y - 120, {vx, vy}, collect);
        co_await engine::NextFrame{};
    }
}

// Takes the oldest pooled coin and removes it, so it cannot be handed out twice; entries whose
// coin is gone are discarded on the way. New coins learn their panel here and keep it through
// later reuse.
ItemLootDrop* PanelLootDrop::GetGoLoot() {
    while (!m_LstPoolItem.empty()) {
        engine::Ref<ItemLootDrop> first = m_LstPoolItem.front();
        m_LstPoolItem.erase(m_LstPoolItem.begin());
        if (first) return first.get();
    }
    engine::SceneObject* go = m_PrefabLoot ? engine::Instantiate(m_PrefabLoot, sceneObject()) : nullptr;
    ItemLootDrop* coin = go ? go->Get<ItemLootDrop>() : nullptr;
    if (coin) coin->m_Panel = engine::Ref<PanelLootDrop>(this);
    return coin;
}

// Expects each coin once per use, as the pool does not look for duplicates.
void PanelLootDrop::PoolGoLoot(ItemLootDrop* goLoot) {
    if (!goLoot) return;
    goLoot->sceneObject()->SetActive(false);
    m_LstPoolItem.emplace_back(goLoot);
}

engine::Vec2 PanelLootDrop::GetPointCollect() const {
    const engine::Vec2 anchored =
        m_GoPointCollect ? CanvasHelper::GetPosition(m_GoPointCollect.get()) : engine::Vec2{0, 0};
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    const engine::Vec2 size = canvas ? CanvasHelper::GetCanvasSize(canvas) : engine::Vec2{0, 0};
    // Moves the origin from the lower right corner to the centre. On a 1920 by 1080 canvas,
    // (-1036, 560) becomes (-76, 20).
    return {anchored.x + size.x / 2, anchored.y - size.y / 2};
}
