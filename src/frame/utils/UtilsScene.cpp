// Scene loading, built-in resources, rectangle helpers and tween shortcuts of Utils.
#include "frame/utils/UtilsScene.h"

#include <array>
#include <utility>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/CanvasHelper.h"
#include "state/context/StaticData.h"

namespace Utils {

namespace {

// Sprite names by ShopCurrencyType (GEM 1, GOLD 2, PELK 3).
constexpr std::array<const char*, 3> kShopCurrencySprites = {"icon_gem", "icon_gold", "icon_token_pelk"};
// Home-island building pictures by type -1 to 4.
constexpr std::array<const char*, 6> kCelestialBuildings = {
    "Images/CelestialIsland/building_main", "Images/CelestialIsland/building_agi",
    "Images/CelestialIsland/building_mili", "Images/CelestialIsland/mine_gold",
    "Images/CelestialIsland/mine_gem",      "Images/CelestialIsland/mine_dust",
};

// Eases the tween and, when a receiver is named, calls it on targetCallback at the end (if it still lives).
void Finish(engine::Tween tween, engine::Ease ease, const std::string& callback,
            engine::SceneObject* targetCallback) {
    tween.SetEase(ease);
    // Without a receiver name or object the tween still plays with its easing; only the completion
    // call is left out.
    if (callback.empty() || !targetCallback) return;
    // The lambda runs after this function has returned, so it owns a copy of the name and holds
    // the object through a Ref it can test. A raw pointer could by then refer to a destroyed
    // object.
    tween.OnComplete([callback, target = engine::Ref<engine::SceneObject>(targetCallback)] {
        if (target) target->CallReceiver(callback);
    });
}

}  // namespace

// Does housekeeping that the three named loaders below do not: it clears the repack cache, unloads
// unused assets and sets the layer order back to 1. It leaves the stored popup id as it was.
void LoadScene(const std::string& sceneName) {
    engine::Skeletons::ClearRepackCache();
    engine::Resources::UnloadUnusedAssets();
    StaticData::m_LayerOrderCurrent = 1;
    engine::SceneManager::LoadScene(sceneName);
}

void LoadWorldScene(PopupId popupIdOpen) {
    // The scene load takes only a name, so the popup to open travels through StaticData and has to
    // be stored before the load starts.
    StaticData::m_PopupIdOpenWhenLoadSceneFix = popupIdOpen;
    engine::SceneManager::LoadScene("WorldScene");
}

void LoadHome2Scene(PopupId popupIdOpen) {
    StaticData::m_PopupIdOpenWhenLoadSceneFix = popupIdOpen;
    engine::SceneManager::LoadScene("Home2Scene");
}

void LoadBattleScene(std::shared_ptr<ListBattleData> lstBattleData, const std::string& sceneBackAfterBattle,
                     PopupId popupIdOpen) {
    StaticData::m_PopupIdOpenWhenLoadSceneFix = popupIdOpen;
    // Takes over the caller's shared pointer, so the battle list stays alive in StaticData across
    // the scene change. As with the popup id, all three values are set before loading.
    StaticData::m_ListBattleData = std::move(lstBattleData);
    StaticData::m_SceneBackAfterBattle = sceneBackAfterBattle;
    engine::SceneManager::LoadScene("BattleScene");
}

// A missing template is logged and returned as null, so callers have to test the result as
// LoadPrefabAndInstantiate does.
std::shared_ptr<const engine::Template> LoadPrefab(std::string_view pathPrefab) {
    auto tpl = engine::Resources::LoadTemplate(pathPrefab);
    if (!tpl) engine::Debug::LogError("------- No prefab :" + std::string(pathPrefab));
    return tpl;
}

engine::SceneObject* LoadPrefabAndInstantiate(std::string_view pathPrefab, engine::SceneObject* parent) {
    auto tpl = LoadPrefab(pathPrefab);
    if (!tpl) return nullptr;
    return engine::Instantiate(tpl, parent, false);
}

// Loads a standalone sprite by its resource path and, unlike LoadSprite, logs nothing itself when
// the result is null.
std::shared_ptr<engine::Sprite> createSprite(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

std::shared_ptr<engine::Sprite> LoadSprite(const std::string& nameAtlas, const std::string& nameSprite) {
    std::shared_ptr<engine::Sprite> sprite;
    // A missing atlas and a missing sprite both leave sprite null and end in the same log line, so
    // the message alone does not tell which one failed.
    if (auto atlas = engine::Resources::Load<engine::SpriteAtlas>("SpriteAtlas/" + nameAtlas))
        sprite = atlas->GetSprite(nameSprite);
    if (!sprite) engine::Debug::LogError("Can found :" + nameSprite + " in " + nameAtlas);
    return sprite;
}

std::shared_ptr<engine::Sprite> GetSpriteOfShopCurrency(ShopCurrencyType type) {
    // The enumeration starts at 1 and the table at 0: GOLD is 2 and reads entry 1, icon_gold. The
    // table must keep the order of the enumeration; a value outside it gives null without a log.
    int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(kShopCurrencySprites.size())) return nullptr;
    return LoadSprite("IconCurrency", kShopCurrencySprites[static_cast<size_t>(index)]);
}

std::shared_ptr<engine::Sprite> GetBuildingCelestial(int type) {
    // Types start at -1 for the main building, so they are shifted by one: type 2 reads entry 3,
    // the gold mine. Types outside -1 to 4 give null.
    int index = type + 1;
    if (index < 0 || index >= static_cast<int>(kCelestialBuildings.size())) return nullptr;
    return createSprite(kCelestialBuildings[static_cast<size_t>(index)]);
}

engine::SceneObject* FindCanvas() { return CanvasHelper::GetCanvas(); }

void SetGoActiveState(engine::SceneObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetImgSizeNativeWithPercent(engine::Image* img, float percent) {
    if (!img) return;
    // Resetting to the sprite's own size first makes percent relative to that size, so repeated
    // calls do not compound. percent is a factor: 0.5 turns 200 x 100 into 100 x 50.
    img->SetNativeSize();
    engine::Transform* rt = img->transform();
    engine::Vec2 size = rt->rect().size();
    rt->SetSize(engine::Transform::Axis::Horizontal, size.x * percent);
    rt->SetSize(engine::Transform::Axis::Vertical, size.y * percent);
}

void RectTransformSetLeft(engine::Transform* rt, float left) {
    // offsetMin carries the left and bottom edges together, so the other component is read back
    // and kept.
    if (rt) rt->SetOffsetMin({left, rt->offsetMin().y});
}

void RectTransformSetRight(engine::Transform* rt, float right) {
    // offsetMax is measured outward from the upper right anchor, so an inset is stored negated:
    // right = 20 is written as -20. The top edge follows the same rule.
    if (rt) rt->SetOffsetMax({-right, rt->offsetMax().y});
}

void RectTransformSetTop(engine::Transform* rt, float top) {
    if (rt) rt->SetOffsetMax({rt->offsetMax().x, -top});
}

void RectTransformSetBottom(engine::Transform* rt, float bottom) {
    if (rt) rt->SetOffsetMin({rt->offsetMin().x, bottom});
}

void tweenPosition(engine::SceneObject* target, engine::Vec3 to, float duration, engine::Ease easeType,
                   const std::string& tweenCompleteCallback, engine::SceneObject* targetCallback) {
    // With no target nothing is animated and the completion receiver is not called either, so no
    // later step may depend on it in that case.
    if (!target) return;
    // Moves in local space: to is relative to the target's parent, not a world position.
    Finish(engine::tween::LocalMove(target->transform(), to, duration), easeType, tweenCompleteCallback,
           targetCallback);
}

void tweenScale(engine::SceneObject* target, engine::Vec3 to, float duration, engine::Ease easeType,
                const std::string& tweenCompleteCallback, engine::SceneObject* targetCallback) {
    if (!target) return;
    Finish(engine::tween::Scale(target->transform(), to, duration), easeType, tweenCompleteCallback,
           targetCallback);
}

}  // namespace Utils
