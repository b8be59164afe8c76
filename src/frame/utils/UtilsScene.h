#pragma once
// The engine half of Utils: scene loading with its hand-over values, built-in templates and sprites,
// tween shortcuts, rectangle helpers, the safe-area paddings, device and channel facts, the publisher's
// payment, the way to an item's source, the hero refresh request, the binary object serializer, the
// failed-request record and the MD5 text digest. Stateless; the formatting half is in frame/utils/Utils.h.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Ease.h"
#include "engine/JsonRecord.h"
#include "engine/Types.h"
#include "frame/base/PopupId.h"
#include "frame/pools/PaddingInfo.h"
#include "frame/utils/ShopCurrencyType.h"
#include "items/DropPositionType.h"
#include "state/models/HeroFaction.h"

namespace engine {
class CanvasSkeleton;
class Image;
class SceneObject;
class Sprite;
class Template;
class Transform;
class WorldSkeleton;
}  // namespace engine
namespace pbdson {
class PbAction;
}
class ListBattleData;
class EquipSystem;
class SpineObject;

namespace Utils {

// ---- Scene loading. The engine replaces the scene at the end of the frame.

// Drops the repacked skin atlases and unused assets, sets the popup counter back to 1, loads the scene.
void LoadScene(const std::string& sceneName);
// The three named loaders store their hand-overs and load directly: no cache clearing, and the popup
// counter keeps its value.
void LoadWorldScene(PopupId popupIdOpen = PopupId::PopupNone);
void LoadHome2Scene(PopupId popupIdOpen = PopupId::PopupNone);
void LoadBattleScene(std::shared_ptr<ListBattleData> lstBattleData, const std::string& sceneBackAfterBattle,
                     PopupId popupIdOpen = PopupId::PopupNone);

// ---- Built-in resources and scene objects.

// The stored template at the path; missing: the error "------- No prefab :" + path and null.
std::shared_ptr<const engine::Template> LoadPrefab(std::string_view pathPrefab);
// The template instantiated under parent with its own local placement; null when missing (logged).
engine::SceneObject* LoadPrefabAndInstantiate(std::string_view pathPrefab, engine::SceneObject* parent);
// The built-in sprite at the path, or null.
std::shared_ptr<engine::Sprite> createSprite(const std::string& path);
// nameSprite of the atlas "SpriteAtlas/" + nameAtlas; missing: "Can found :" + nameSprite + " in " +
// nameAtlas and null.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& nameAtlas, const std::string& nameSprite);
// The currency's icon from the atlas "IconCurrency"; null for other values.
std::shared_ptr<engine::Sprite> GetSpriteOfShopCurrency(ShopCurrencyType type);
// The home-island building picture of type -1 to 4; null for other values.
std::shared_ptr<engine::Sprite> GetBuildingCelestial(int type);
// The scene's main canvas object (CanvasHelper::GetCanvas).
engine::SceneObject* FindCanvas();
void SetGoActiveState(engine::SceneObject* go, bool active);
// The sprite's native size times percent on both axes.
void SetImgSizeNativeWithPercent(engine::Image* img, float percent);
// One inset of a stretched rectangle; the other coordinate of that corner stays.
void RectTransformSetLeft(engine::Transform* rt, float left);
void RectTransformSetRight(engine::Transform* rt, float right);
void RectTransformSetTop(engine::Transform* rt, float top);
void RectTransformSetBottom(engine::Transform* rt, float bottom);

// ---- Skeleton data from the built-in resources. A missing asset leaves the skeleton without data.

// asset + "_SkeletonData" into the UI skeleton, initialised; a non-empty animation becomes the starting
// one and plays on track 0 (looping when loop).
void LoadSpineSkeletonCanvas(engine::CanvasSkeleton* ani, const std::string& asset,
                             const std::string& animation, bool loop);
// The data asset at pathSkeletonData into a UI or a world skeleton, initialised.
void LoadSpineSkeletonGraphic(engine::CanvasSkeleton* ani, const std::string& pathSkeletonData);
void LoadSpineSkeleton(engine::WorldSkeleton* ani, const std::string& pathSkeletonData);
// Clears equipSystem, then gives it the cat body skeleton of the picture class and pose
// ("_PackCat/Cat/{c}/Body_{c}_{pose}_SkeletonData") and its "_Material".
void LoadSpineCatForEquipSystem(EquipSystem* equipSystem, int typeClass, int poseId);
// Loop on a skeleton widget the animation of a hero quality 1..7 ("D" .. "SSS"; "SSS" otherwise), of a
// faction ("3", "6", "5", "4", "1", "2" for 1..6; "5" otherwise) or of a gem set type 1..15 ("" otherwise).
std::string SpineRankHeroAnimation(int heroQuality);
std::string SpineFactionAnimation(HeroFaction faction);
void LoadSpineRankHero(SpineObject* spine, int heroQuality);
void LoadSpineFaction(SpineObject* spine, HeroFaction faction);
void LoadGemSpine(SpineObject* spineObject, int setType);

// ---- Tweens of local position and scale on game time. When tweenCompleteCallback is not empty, the
// receiver of that name on targetCallback is called when the tween ends (if targetCallback still lives).

void tweenPosition(engine::SceneObject* target, engine::Vec3 to, float duration, engine::Ease easeType,
                   const std::string& tweenCompleteCallback = {},
                   engine::SceneObject* targetCallback = nullptr);
void tweenScale(engine::SceneObject* target, engine::Vec3 to, float duration, engine::Ease easeType,
                const std::string& tweenCompleteCallback = {}, engine::SceneObject* targetCallback = nullptr);

// ---- Device, channel and payment.

// The mobile operator's name from the maker's helper; "" when it gives none or fails.
std::string GetNetworkOperatorName();
// The distribution channel code (SettingManager::GetCp).
std::string GetCp();
// Safe-area insets scaled to a canvas of that size; m_StrDebug holds the pixel values.
PaddingInfo CalculateSafePadding(engine::Vec2 canvasSize);

// Run when the publisher reports the purchase done.
using PaymentSuccessCallback = std::function<void()>;
// Buys a store product through the publisher's payment: product checks, the instant loading panel,
// the order, and on the publisher's answer the message box, successCB and the tracking events.
void callWimoPaymentIAP(const std::string& productId, const std::string& extraInfo,
                        PaymentSuccessCallback successCB = {});

// Takes the player to where items of that source are obtained.
void CompleteMission7Days(DropPositionType m_TypePosition);
// Asks the server for fresh details of every hero in the inventory, in list order.
void ResetInforHero();

// ---- Data helpers.

// The self-describing binary form of a record (CBOR of its JSON record form); nullopt for no object.
// A writer failure is logged ("Failed to serialize. Reason: ") and thrown on to the caller.
std::optional<engine::Bytes> SerializeRecordText(const std::string* jsonText);
// The JSON record text read back from such bytes; nullopt for no bytes and, logged ("Failed to
// deserialize. Reason: "), for bytes that do not read.
std::optional<std::string> DeserializeRecordText(const engine::Bytes* bytes);

template <engine::json::Described T>
std::optional<engine::Bytes> SerializeObject(const T* obj) {
    if (!obj) return std::nullopt;
    std::string text = engine::json::Record<T>::ToJson(*obj);
    return SerializeRecordText(&text);
}

// Null for no bytes and for bytes that do not read as a T.
template <engine::json::Described T>
std::shared_ptr<T> DeserializeObject(const engine::Bytes* bytes) {
    std::optional<std::string> text = DeserializeRecordText(bytes);
    if (!text) return nullptr;
    auto obj = std::make_shared<T>();
    if (!engine::json::Record<T>::FromJson(*text, *obj)) return nullptr;
    return obj;
}

// The failed web-service record: action 7895, data = serviceId as 4 little-endian bytes.
pbdson::PbAction GenNetworkErrorPbAction(int serviceId);
// MD5 of the UTF-8 bytes as 32 lower-case hex digits.
std::string Md5Sum(std::string_view input);

}  // namespace Utils
