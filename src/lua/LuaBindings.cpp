// The registry of everything scripts reach: client types boxes carry, and one row per member. Rows
// bind C++ functions through the Fn/SFn/GetField templates; the few hand-written ones choose between
// overloads by argument count or build objects by type name.
#include "lua/LuaBindings.h"

#include <functional>
#include <utility>

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/VideoClip.h"
#include "events/GameFirstPurchaseEvent.h"
#include "events/LibEvent.h"
#include "events/Popup7Days.h"
#include "events/PopupBxhEvent.h"
#include "events/PopupGameEvents.h"
#include "events/lunar/LunarNewYearPopup.h"
#include "events/special/PopupSpecialEvent.h"
#include "eventtemplates/special/PopupSpecialEvent2.h"
#include "events/panels/PanelExchangeEvents.h"
#include "events/panels/PopupItemExchangeDetail.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "frame/pools/PaddingInfo.h"
#include "frame/popups/Toast.h"
#include "lua/ClipEventDispatcher.h"
#include "lua/CoreTweenHelper.h"
#include "lua/CsLuaCommandDispatcher.h"
#include "lua/CsToLuaEntrance.h"
#include "lua/GOComponentHolder.h"
#include "lua/KvCoreUtils.h"
#include "lua/KvGameObjectCacher.h"
#include "lua/LuaAssetBundleHelper.h"
#include "lua/LuaBattleRecords.h"
#include "lua/LuaBehaviour.h"
#include "lua/LuaBind.h"
#include "lua/LuaEnvStarter.h"
#include "lua/LuaEventRelays.h"
#include "lua/LuaLibrary.h"
#include "lua/LuaPlaceholder.h"
#include "lua/savedog/GameSaveDogControll.h"
#include "lua/savedog/SDPopupEndGame.h"
#include "lua/savedog/SaveDogLua.h"
#include "shop/PopupChooseSpin.h"
#include "shop/store/PanelBenefit.h"
#include "shop/store/PanelStore.h"
#include "shop/store/PopupBenefitPelk.h"
#include "shop/store/PopupFirstPurchase.h"
#include "shop/store/PopupNap.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"

namespace luabind {

// Display models: the item or hero they hold, boxed as its own class.
template <>
struct Value<ModelObject> {
    // Push without a Get: Fn can return a ModelObject but not take one as a parameter, which is
    // why EventSetItemAfterRequest reads LuaAny values and rebuilds the models with ModelOf. This
    // specialization, like the two below it, has to stand before the kBindings rows, because the
    // Fn instantiations there need it for functions that return such a type.
    static void Push(lua_State* L, const ModelObject& m) {
        // typeid of a named reference: the dynamic type, without an expression clang would warn about.
        if (auto hero = m.As<HeroModel>()) {
            // The box remembers the type found here, and both Value<std::shared_ptr<T>>::Get and
            // ModelOf compare it for equality, with no search through base classes. What is stored
            // therefore has to be the class of the object itself.
            const HeroModel& held = *hero;
            return PushValueBox(L, hero, typeid(held));
        }
        // Asked only after the hero test has failed. Each branch returns right after its push, so
        // exactly one value ends up on the stack, as PushResult reports.
        if (auto item = m.As<ItemModel>()) {
            // The dynamic type matters most here: a model declared as ItemModel but created as
            // ItemConsumable is boxed as ItemConsumable and can then be passed to a function
            // taking std::shared_ptr<ItemConsumable>. Boxed as ItemModel, it would be refused
            // there with an "expected" error.
            const ItemModel& held = *item;
            // The box keeps the ItemModel address as a plain void pointer, and readers cast that
            // straight to the derived class. This relies on ItemModel sitting at the start of each
            // item class, so an item class that puts another base in front of it would break the
            // round trip.
            return PushValueBox(L, item, typeid(held));
        }
        // A model holding neither kind still has to push something, since PushResult reports one
        // result whatever happens here.
        lua_pushnil(L);
    }
};

// Fonts are only declared by the engine: boxed under their pointer type.
template <>
struct Value<std::shared_ptr<const engine::Font>> {
    // The general shared-pointer conversion cannot serve fonts: it applies typeid to the class
    // itself, which the language allows only for a complete type. A pointer to a merely declared
    // class is fine for typeid, so the pointer type serves as the key, and the Font row of
    // kClasses must use the same key for the name to be found.
    static void Push(lua_State* L, const std::shared_ptr<const engine::Font>& f) {
        if (!f) return lua_pushnil(L);
        // Two casts are needed, one to drop the type and one to drop const, because a box stores
        // std::shared_ptr<void>. Both keep the shared ownership, so the font lives at least as
        // long as the script's box.
        PushValueBox(L, std::const_pointer_cast<void>(std::static_pointer_cast<const void>(f)),
                     typeid(engine::Font*));
    }
};

// Colours reach scripts as tables {r, g, b, a}.
template <>
struct Value<engine::Color> {
    // One-way as well: no bound function can take an engine::Color parameter through this
    // specialization. The script gets a fresh table with a copy of the channels, so changing a
    // field there does not touch the colour it came from.
    static void Push(lua_State* L, engine::Color c) {
        // Room for four named fields and no array part, so filling the table does not make it
        // grow.
        lua_createtable(L, 0, 4);
        const std::pair<const char*, float> channels[] = {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
        for (const auto& channel : channels) {
            // With the number on top, the table is at -2. lua_setfield pops the number again, so
            // each round starts and ends with the table on top, and after the last channel it is
            // the single result.
            lua_pushnumber(L, channel.second);
            lua_setfield(L, -2, channel.first);
        }
    }
};

}  // namespace luabind

namespace {

using luabind::Fn;
using luabind::GetField;
using luabind::SetField;
using luabind::SFn;

// ---- Singletons.
CsToLuaEntrance& Entrance() { return CsToLuaEntrance::Instance(); }
// These accessors exist because SFn takes the instance as a template argument: it needs a function
// returning a reference, which it calls on every script call, so no row holds on to an instance.
// The environment manager belongs to the entrance and is reached through it. It has no Instance
// row, so scripts call its members on the class table itself.
LuaEnvManager& EnvManager() { return CsToLuaEntrance::Instance().envManager(); }
CsLuaCommandDispatcher& Dispatcher() { return CsLuaCommandDispatcher::Instance(); }
KvGameObjectCacher& Cacher() { return KvGameObjectCacher::Instance(); }

// ---- Objects.
engine::SceneObject* NewGameObject(const std::string& name) { return engine::SceneObject::Create(name); }
// A null result reaches the script as nil through PushLive, so a failed search is a value to test
// and not a Lua error. A missing name reads as empty text, whereas a boolean or a table is refused
// before this function runs.
engine::SceneObject* FindGameObject(const std::string& name) { return engine::SceneObject::Find(name); }
// A nil argument and a box whose object is already gone both arrive here as null, and no script
// error is raised for either. A box holding a live object of an unrelated type is refused earlier,
// by the dynamic_cast in the argument conversion.
void DestroyObject(engine::SceneObject* go) { engine::Destroy(go); }
void DestroyComponent(engine::Component* c) { engine::Destroy(c); }
// Null is ignored here, unlike in the accessors below, so a script may pass an object that has
// already been destroyed without being stopped.
void KeepObject(engine::SceneObject* go) {
    if (go) engine::DontDestroyOnLoad(go);
}
// Need turns null into an ArgError. Call catches it, keeps the message and returns -1, and only
// then does Fn raise the Lua error, once the C++ frames of the call have ended. The accessors
// below that use Need fail the same way.
std::string NameOf(engine::SceneObject* go) { return luabind::Need(go).name(); }
// The flag follows Lua truth, not C++ truth: SetActive(go, 0) activates the object because 0 is
// true in Lua, while nil or a left-out argument reads as false and deactivates it.
void SetActive(engine::SceneObject* go, bool active) { luabind::Need(go).SetActive(active); }
bool ActiveSelf(engine::SceneObject* go) { return luabind::Need(go).activeSelf(); }
// Only the object being moved has to exist. A nil parent, or one already destroyed, is passed on
// as null without an error.
void SetParent(engine::SceneObject* go, engine::SceneObject* parent) { luabind::Need(go).SetParent(parent); }
// The object must exist, but the child need not: a null result is pushed as nil, which scripts
// should test before using it.
engine::SceneObject* FindChild(engine::SceneObject* go, const std::string& path) {
    return luabind::Need(go).FindChild(path);
}
// Bound under the class name Component, which the kClasses rows of component types give as their
// base, so one row stands for all of them.
engine::SceneObject* ObjectOf(engine::Component* c) { return luabind::Need(c).sceneObject(); }
// The object is handed on without Need, so null is left to FindComponent. The declared result is
// the base class, yet PushLive names the box after the object's dynamic type, so the script gets
// the concrete component and not a bare Component.
engine::Component* GetComponent(engine::SceneObject* go, const std::string& typeName) {
    return KvCoreUtils::FindComponent(go, typeName);
}

// Components scripts may add by type name.
const std::pair<const char*, engine::Component* (*)(engine::SceneObject*)> kAddable[] = {
    {"LuaProcessEventWrapper",
     [](engine::SceneObject* go) -> engine::Component* { return go->Add<LuaProcessEventWrapper>(); }},
    {"UpdateBonusForLua",
     [](engine::SceneObject* go) -> engine::Component* { return go->Add<UpdateBonusForLua>(); }},
    {"CsLuaEnvDestroyChecker",
     [](engine::SceneObject* go) -> engine::Component* { return go->Add<CsLuaEnvDestroyChecker>(); }},
    {"GOComponentHolder",
     [](engine::SceneObject* go) -> engine::Component* { return go->Add<GOComponentHolder>(); }},
    {"ResourceHolder",
     [](engine::SceneObject* go) -> engine::Component* { return go->Add<ResourceHolder>(); }},
    {"ClipEventDispatcher",
     [](engine::SceneObject* go) -> engine::Component* { return go->Add<ClipEventDispatcher>(); }},
    {"LibEvent", [](engine::SceneObject* go) -> engine::Component* { return go->Add<LibEvent>(); }},
};

// Adds a component chosen by its text name. A new entry in kAddable also wants a row in kClasses,
// as the present ones have, since the returned object is boxed under the registered name of its
// dynamic type.
engine::Component* AddComponent(engine::SceneObject* go, const std::string& typeName) {
    // Called only for its exception; the reference is not used. It has to come before the loop
    // because the adders dereference the object without a test.
    luabind::Need(go);
    // Plain search over a short table. The comparison is by content and case-sensitive, so
    // "libevent" does not match "LibEvent".
    for (const auto& [name, add] : kAddable)
        if (typeName == name) return add(go);
    // An unknown name is logged and gives nil, and the script goes on running. That differs from a
    // nil object, which stops the script with a Lua error.
    engine::Debug::LogError("--- ERROR: Lua cannot add component " + typeName);
    return nullptr;
}

// The argument goes through the string conversion: Debug.Log(12) logs "12" and Debug.Log(nil) logs
// empty text, but a boolean or a table is a Lua error, so scripts have to apply tostring to those
// first. The same holds for the two loggers below and for ShowToast.
void Log(const std::string& text) { engine::Debug::Log(text); }
void LogWarning(const std::string& text) { engine::Debug::LogWarning(text); }
void LogError(const std::string& text) { engine::Debug::LogError(text); }
void ShowToast(const std::string& text) { Toast::ShowToast(text); }

// ---- Records scripts make.
std::shared_ptr<LuaPassingData> NewPassingData(const std::string& name, LuaAny param) {
    // The parameter was already converted into a LuaAny of its own, so it can be moved into the
    // record without another copy. The result is boxed as a shared value: the script and any
    // client code holding the same pointer see one record.
    return std::make_shared<LuaPassingData>(name, std::move(param));
}
// A script fills such a record field by field through the SetField rows, which write into the
// boxed object directly. Each call makes a new object, so two records never share fields unless
// the script assigns the same nested record to both.
std::shared_ptr<BattleDataInjection> NewInjection() { return std::make_shared<BattleDataInjection>(); }
std::shared_ptr<BattleExtraParam> NewExtraParam() { return std::make_shared<BattleExtraParam>(); }
std::shared_ptr<IdleBattleData> NewIdleBattleData() { return std::make_shared<IdleBattleData>(); }
// The key is required: nil or a missing argument fails the integer conversion and raises a Lua
// error before the record is made. A fractional number is truncated, so 3.7 gives key 3.
std::shared_ptr<IdleHeroBattleInfo> NewIdleHero(int heroKey) {
    return std::make_shared<IdleHeroBattleInfo>(heroKey);
}

// ---- Overloads chosen by argument count.
int MoveGameObject(lua_State* L) {
    // The choice must be made before Fn runs, since each Fn reads a fixed list of positions.
    // lua_gettop counts a nil passed explicitly, so three values followed by nil make four and
    // select the other overload. Keep this function free of locals with destructors: Fn may leave
    // it by raising a Lua error, which need not unwind C++ frames.
    if (lua_gettop(L) <= 3) return Fn<&CoreTweenHelper::MoveGameObjectLinear>(L);
    return Fn<&CoreTweenHelper::MoveGameObject>(L);
}

using BuyPackLua = void (*)(int, const std::string&, int, LuaFunction);

// The special-event popup's three openers behind one name: no argument, a list URL or a group type.
PopupSpecialEvent2* ShowSpecialEvents() { return PopupSpecialEvent2::ShowUp(); }
// One plain function per signature, because the address of the overloaded ShowUp does not say
// which overload Fn should bind.
PopupSpecialEvent2* ShowSpecialEventsAt(const std::string& url) { return PopupSpecialEvent2::ShowUp(url); }
PopupSpecialEvent2* ShowSpecialEventsOf(int eventGroupType) { return PopupSpecialEvent2::ShowUp(eventGroupType); }
int ShowSpecialEvent2(lua_State* L) {
    // lua_type reports the actual type and converts nothing, so the number 5 opens a group type
    // while the string "5" is taken as a URL. Index 1 has to be the argument itself: unlike SFn,
    // this path does not skip a class table, so scripts call it with a dot and not with a colon.
    const int type = lua_type(L, 1);
    // No argument at all and an explicit nil have different type codes in Lua, and both mean the
    // plain opener. Without the nil test, ShowUp(nil) would reach the URL branch, where nil reads
    // as empty text.
    if (type == LUA_TNONE || type == LUA_TNIL) return Fn<&ShowSpecialEvents>(L);
    if (type == LUA_TNUMBER) return Fn<&ShowSpecialEventsOf>(L);
    // Everything else lands here, including booleans and tables. The string conversion then
    // refuses those with "string expected", so no separate error branch is needed.
    return Fn<&ShowSpecialEventsAt>(L);
}

// ---- Store entry points: the top-up chooser's callbacks and the first-purchase tiers in script form.
PopupNap* ShowNap(LuaFunction iap, LuaFunction url) {
    // The script functions are captured by value, so the callbacks own what they need and can run
    // after this call has returned. References to the parameters would dangle by then, because the
    // parameters end with the call.
    return PopupNap::ShowYoursefl(
        [iap](const std::string*) { iap.Call("PopupNap"); },
        [url](const std::string* link) { url.Call("PopupNap", LuaAny::Text(link ? *link : std::string())); });
}
// One reward JSON array per tier.
PopupBxhEvent* ShowBxhEvent(const std::vector<std::shared_ptr<EventRankEntity>>& entries) {
    // Copies the entries out of their boxes, since the popup takes plain values. Changes a script
    // makes to its entries after this call therefore do not reach the list handed over here.
    std::vector<EventRankEntity> list;
    // Order is kept and null entries are dropped: three elements with a nil in the middle give a
    // list of two. An element that is a box of another type does not get this far, because the
    // vector conversion has already raised an error.
    for (const auto& entry : entries)
        if (entry) list.push_back(*entry);
    // Moved because the list was built for this call only and is not used again.
    return PopupBxhEvent::ShowYourSelf(std::move(list));
}

// Builds a purchase event that carries nothing but reward tiers, one per text in script order. A
// nil or empty table gives an event with no tiers.
PopupFirstPurchase* ShowFirstPurchase(const std::vector<std::string>& rewards) {
    GameFirstPurchaseEvent event;
    // Two texts give two tiers, the first text becoming the first tier. A nil inside the array
    // reads as empty text and still takes its place, so later tiers do not shift.
    for (const std::string& reward : rewards) {
        // A new tier for every reward, so the fields not set here keep their initial values and
        // nothing carries over from the previous round, whose tier was moved from.
        accumulatedRewardList tier;
        tier.m_Reward = reward;
        event.lstAcc.push_back(std::move(tier));
    }
    return PopupFirstPurchase::ShowUp(event);
}

// ---- Script-facing component members.
std::vector<LuaAny> InjectionsOf(LuaBehaviour* b) {
    // Built afresh on every read of the property. A script that changes the returned table changes
    // only its own copy, and one that reads entries in a loop does better to keep the table in a
    // local.
    std::vector<LuaAny> out;
    // Need stands in the range expression, so a destroyed behaviour raises the error before any
    // row is made. It returns a reference to the living object, which is why the loop can walk its
    // list without copying it.
    for (const Injection& injection : luabind::Need(b).injections) {
        // A LuaAny table is a list of key and value pairs. An injection named "btn" becomes {name
        // = "btn", value = object}, and as the vector conversion numbers from 1, the script reads
        // it as injections[1].name.
        LuaAny::Table row;
        row.reserve(2);
        row.push_back({LuaAny::Text("name"), LuaAny::Text(injection.name)});
        // Passed as a raw pointer and wrapped as an object value, next to the name, which is
        // passed as text.
        row.push_back({LuaAny::Text("value"), LuaAny::Object(injection.value.get())});
        // The row is moved into the result, so its pairs are not copied a second time.
        out.push_back(LuaAny::MakeTable(std::move(row)));
    }
    return out;
}

// ---- The event library's script operations.
void EventBuyPack(int left, const std::string& iapData, int price, LuaFunction cb) {
    // Adapts a script function to the argument-free callback LibEvent::BuyPack takes. The function
    // is captured by value because the callback may run after this call has returned, when the
    // parameter no longer exists.
    LibEvent::BuyPack(left, iapData, price, [cb] {
        // The function may be empty, and then the purchase goes on with nothing to report back to
        // the script.
        if (cb) cb.Call("BuyPack");
    });
}
// Display models scripts hand back: the boxed item or hero, anything else empty.
ModelObject ModelOf(const LuaAny& value) {
    // The way back from Value<ModelObject>::Push. get_if gives null instead of throwing when the
    // LuaAny holds something other than a box, such as a number or text, so any script value may
    // be passed in.
    auto* box = std::get_if<std::shared_ptr<luabind::Box>>(&value.storage());
    // Three cases end here: not a box, a box pointer that is null, and a box without a shared
    // value, which is how scene objects and components are boxed. The tests must stay in this
    // order, since each one dereferences what the one before has checked.
    if (!box || !*box || !(*box)->value) return {};
    const std::type_index type = (*box)->type;
    const std::shared_ptr<void>& held = (*box)->value;
    // The held pointer is untyped, so only a cast to the class recorded in the box is valid, and
    // the type test is what allows each cast in this chain. The match is exact: a subclass of a
    // listed class is not recognised. A new item class therefore needs its own line here. The
    // resulting model shares ownership with the box, so no copy is made and the object outlives
    // the script's reference if needed.
    if (type == typeid(HeroModel)) return std::static_pointer_cast<HeroModel>(held);
    if (type == typeid(ItemConsumable)) return std::static_pointer_cast<ItemConsumable>(held);
    if (type == typeid(ItemEquipment)) return std::static_pointer_cast<ItemEquipment>(held);
    if (type == typeid(ItemShard)) return std::static_pointer_cast<ItemShard>(held);
    if (type == typeid(ItemArtifact)) return std::static_pointer_cast<ItemArtifact>(held);
    if (type == typeid(ItemGem)) return std::static_pointer_cast<ItemGem>(held);
    // A boxed value of any other class, a sprite for example, gives an empty model and not an
    // error.
    return {};
}
// Takes the items as LuaAny because models have no argument conversion of their own. A nil list
// reads as an empty one.
void EventSetItemAfterRequest(const std::vector<LuaAny>& items, bool checkAdd) {
    std::vector<ModelObject> models;
    models.reserve(items.size());
    // One model per item: an unrecognised value becomes an empty model and is not dropped, so the
    // result has the length and the positions of the script's array. With a hero, a number and an
    // item, the second model is empty.
    for (const LuaAny& item : items) models.push_back(ModelOf(item));
    LibEvent::SetItemAfterRequest(models, checkAdd);
}
// The optional keeps nil apart from an empty table, a difference a plain vector parameter would
// lose, and passes it on to the conversion.
std::shared_ptr<ItemConsumable> EventJsonArrayToOneItemConsumable(const std::optional<std::vector<LuaAny>>& json) {
    // Two steps from two libraries: LuaLibrary turns the Lua array into a list of numbers, and
    // LibEvent makes one item from that list. A null item reaches the script as nil.
    return LibEvent::ConvertListLongDataToOneItemConsumable(LuaLibrary::ConvertJsonArrayToListLong(json));
}
// A std::string parameter would read nil as empty text, and the check could not tell the two
// apart. With the optional, nil gives a null pointer and "" a pointer to an empty string. The
// pointer refers to the converted argument, so it is valid only during this call.
bool EventCheckNullString(const std::optional<std::string>& str) { return LibEvent::CheckNullString(str ? &*str : nullptr); }
// The single-item exchange popup over an item exchange panel: the exchange as the script gives it
// (reward numbers as a JSON array text).
PopupItemExchangeDetail* ShowItemExchangeDetail(int eventId, PanelExchangeItemEvent* panelEvent, int itemId,
                                                const std::string& reward, int cost, const std::string& pathIconFeat,
                                                const std::string& urlAction) {
    // The reward comes as text, not as a Lua array: "[3, 7]" yields the 64-bit numbers 3 and 7.
    const std::vector<int64_t> numbers = LibEvent::ConvertJsonArrayToListLong(reward);
    // The exchange holds its numbers as int, so the vector is rebuilt from a pair of iterators,
    // which converts element by element. The reward numbers must therefore fit in an int. Keep the
    // argument order in step with the ItemExchangeReward constructor: neighbouring int and text
    // arguments could be swapped without a compile error.
    const ItemExchangeReward exchange(itemId, std::vector<int>(numbers.begin(), numbers.end()), -1, cost, pathIconFeat,
                                      urlAction);
    return PopupItemExchangeDetail::ShowYourSelf(eventId, panelEvent, exchange);
}
// The script's table is converted into a new vector and the result is pushed as a new table, so
// the table passed in stays as it was and scripts must use the return value: list =
// LibEvent.AddItemToListBM(list, bm). The bonus models themselves are shared, so a change to one
// of them shows through the old table too.
std::vector<std::shared_ptr<BonusModel>> EventAddItemToListBM(std::vector<std::shared_ptr<BonusModel>> list,
                                                              std::shared_ptr<BonusModel> bm) {
    // The list is passed as a named variable, while the model is moved because it is not needed
    // afterwards.
    return LibEvent::AddItemToListBM(list, std::move(bm));
}
// Bound as a static setter, so a script assigns to LibEvent.cb_Update_Parent_Popup as to a field.
// There is a single slot, and a new assignment replaces the function set before it.
void EventSetUpdateParentPopup(LuaFunction cb) {
    // An empty script function is stored as an empty std::function, so client code can test the
    // slot itself instead of calling a wrapper around nothing. Both arms are spelled out as
    // std::function because a lambda and an empty function share no type for the conditional. The
    // captured function stays held until the slot is assigned again.
    LibEvent::cb_Update_Parent_Popup = cb ? std::function<void()>([cb] { cb.Call("cb_Update_Parent_Popup"); })
                                          : std::function<void()>();
}

// A nil atlas is an error, a null sprite is not: it arrives in the script as nil. The const of the
// result is dropped when it is boxed, so the type recorded is Sprite itself, the key of its row in
// kClasses.
std::shared_ptr<const engine::Sprite> AtlasSprite(engine::SpriteAtlas* atlas, const std::string& name) {
    return luabind::Need(atlas).GetSprite(name);
}

// Each row gives a class name, a member name, the function to call and, for properties, the kind
// of access. A property that is both read and written takes two rows under one name. Names are the
// scripts' contract, so changing a spelling here breaks the scripts that use it. Several names may
// share one function, as the list makers do with CreateEmptyList, since one Lua table serves any
// element type. An overloaded function needs a static_cast to pick its signature. SFn rows act on
// a singleton and Fn rows on their arguments alone.
const std::vector<LuaBinding> kBindings = {
    // Objects, components and the log.
    {"GameObject", "New", Fn<&NewGameObject>},
    {"GameObject", "Find", Fn<&FindGameObject>},
    {"GameObject", "Destroy", Fn<&DestroyObject>},
    {"GameObject", "DontDestroyOnLoad", Fn<&KeepObject>},
    {"GameObject", "name", Fn<&NameOf>, LuaMember::Getter},
    {"GameObject", "activeSelf", Fn<&ActiveSelf>, LuaMember::Getter},
    {"GameObject", "SetActive", Fn<&SetActive>},
    {"GameObject", "SetParent", Fn<&SetParent>},
    {"GameObject", "FindChild", Fn<&FindChild>},
    {"GameObject", "GetComponent", Fn<&GetComponent>},
    {"GameObject", "AddComponent", Fn<&AddComponent>},
    {"Component", "gameObject", Fn<&ObjectOf>, LuaMember::Getter},
    {"Component", "Destroy", Fn<&DestroyComponent>},
    {"Debug", "Log", Fn<&Log>},
    {"Debug", "LogWarning", Fn<&LogWarning>},
    {"Debug", "LogError", Fn<&LogError>},
    {"Toast", "ShowToast", Fn<&ShowToast>},

    // LuaBehaviour.
    {"LuaBehaviour", "ClearLuaEnv", Fn<&LuaBehaviour::ClearLuaEnv>},
    {"LuaBehaviour", "luaScript", Fn<&LuaBehaviour::GetLuaScriptName>, LuaMember::Getter},
    {"LuaBehaviour", "luaScriptText", Fn<&LuaBehaviour::GetLuaScriptText>, LuaMember::Getter},
    {"LuaBehaviour", "injections", Fn<&InjectionsOf>, LuaMember::Getter},
    {"LuaBehaviour", "context", Fn<&LuaBehaviour::GetContext>, LuaMember::Getter},
    {"LuaBehaviour", "context", Fn<&LuaBehaviour::SetContext>, LuaMember::Setter},
    {"LuaBehaviour", "doLuaInteract", Fn<&LuaBehaviour::GetDoLuaInteract>, LuaMember::Getter},
    {"LuaBehaviour", "doLuaInteract", Fn<&LuaBehaviour::SetDoLuaInteract>, LuaMember::Setter},

    // Named environments.
    {"CsToLuaEntrance", "Instance", luabind::ClassInstance},
    {"CsToLuaEntrance", "GoToLua", SFn<&Entrance, &CsToLuaEntrance::GoToLua>},
    {"CsToLuaEntrance", "BackToCS", SFn<&Entrance, &CsToLuaEntrance::BackToCS>},
    {"CsToLuaEntrance", "GetSceneNameGoBack", SFn<&Entrance, &CsToLuaEntrance::GetSceneNameGoBack>},
    {"CsToLuaEntrance", "LoadLuaStatic", SFn<&Entrance, &CsToLuaEntrance::LoadLuaStatic>},
    {"CsToLuaEntrance", "RemoveLuaEnv", SFn<&Entrance, &CsToLuaEntrance::RemoveLuaEnv>},
    {"CsToLuaEntrance", "GetEnvName", SFn<&Entrance, &CsToLuaEntrance::GetEnvName>},
    {"CsToLuaEntrance", "Reset", SFn<&Entrance, &CsToLuaEntrance::Reset>},
    {"CsToLuaEntrance", "PrintStatus", SFn<&Entrance, &CsToLuaEntrance::PrintStatus>},
    {"LuaEnvManager", "StartLuaEnv", SFn<&EnvManager, &LuaEnvManager::StartLuaEnv>},
    {"LuaEnvManager", "DisposeLuaEnv", SFn<&EnvManager, &LuaEnvManager::DisposeLuaEnv>},
    {"LuaEnvManager", "Reset", SFn<&EnvManager, &LuaEnvManager::Reset>},
    {"LuaEnvStarter", "InstantiateOne", Fn<&LuaEnvStarter::InstantiateOne>},
    {"LuaEnvStarter", "m_luaPassingData", Fn<&LuaEnvStarter::GetPassingData>, LuaMember::Getter},
    {"LuaEnvStarter", "m_luaPassingData", Fn<&LuaEnvStarter::SetPassingData>, LuaMember::Setter},
    {"LuaEnvStarter", "m_luaScript", Fn<&LuaEnvStarter::GetLuaScript>, LuaMember::Getter},
    {"LuaEnvStarter", "m_luaScript", Fn<&LuaEnvStarter::SetLuaScript>, LuaMember::Setter},
    {"LuaEnvStarter", "m_luaEnvDestroyCompleteCb", Fn<&LuaEnvStarter::GetDestroyCompleteCb>,
     LuaMember::Getter},
    {"LuaEnvStarter", "m_luaEnvDestroyCompleteCb", Fn<&LuaEnvStarter::SetDestroyCompleteCb>,
     LuaMember::Setter},
    {"LuaPassingData", "New", Fn<&NewPassingData>},
    {"LuaPassingData", "m_LuaEnvName", GetField<&LuaPassingData::m_LuaEnvName>, LuaMember::Getter},
    {"LuaPassingData", "m_LuaParam", GetField<&LuaPassingData::m_LuaParam>, LuaMember::Getter},
    {"CsLuaEnvDestroyChecker", "GenOneChecker", Fn<&CsLuaEnvDestroyChecker::GenOneChecker>},
    {"CsLuaEnvDestroyChecker", "SetEnvName", Fn<&CsLuaEnvDestroyChecker::SetEnvName>},
    {"CsLuaEnvDestroyChecker", "DisposeLuaEnv", Fn<&CsLuaEnvDestroyChecker::DisposeLuaEnv>},
    {"CsLuaEnvDestroyChecker", "m_EnvName", GetField<&CsLuaEnvDestroyChecker::m_EnvName>, LuaMember::Getter},

    // Commands and server events.
    {"CsLuaCommandDispatcher", "Instance", luabind::ClassInstance},
    {"CsLuaCommandDispatcher", "SubscribeHandler",
     SFn<&Dispatcher, &CsLuaCommandDispatcher::SubscribeLuaHandler>},
    {"CsLuaCommandDispatcher", "UnsubscribeHandler",
     SFn<&Dispatcher, &CsLuaCommandDispatcher::UnsubscribeLuaHandler>},
    {"CsLuaCommandDispatcher", "ClearHandler", SFn<&Dispatcher, &CsLuaCommandDispatcher::ClearHandler>},
    {"CsLuaCommandDispatcher", "DispatchCommand", SFn<&Dispatcher, &CsLuaCommandDispatcher::DispatchCommand>},
    {"CsLuaCommandDispatcher", "RequestBattleWaitForTutorialFinish",
     SFn<&Dispatcher, &CsLuaCommandDispatcher::RequestBattleWaitForTutorialFinish>},
    {"CsLuaCommandDispatcher", "RequestResumeBattleFromTutorial",
     SFn<&Dispatcher, &CsLuaCommandDispatcher::RequestResumeBattleFromTutorial>},
    {"LuaProcessEventWrapper", "SetCallBackReceivedEvent",
     Fn<&LuaProcessEventWrapper::SetCallBackReceivedEventLua>},
    {"UpdateBonusForLua", "SetCallBackKEvent", Fn<&UpdateBonusForLua::SetCallBackKEventLua>},
    {"CSCoroutineRunner", "Instance", Fn<&CSCoroutineRunner::Instance>},
    {"CSCoroutineRunner", "StartCoroutine", Fn<&CSCoroutineRunner::StartLuaRoutine>},
    {"LuaStaticData", "LayerOrderOverride", luabind::GetStatic<&LuaStaticData::LayerOrderOverride>,
     LuaMember::StaticGetter},
    {"LuaStaticData", "LayerOrderOverride", luabind::SetStatic<&LuaStaticData::LayerOrderOverride>,
     LuaMember::StaticSetter},

    // Battle records.
    {"BattleDataInjection", "New", Fn<&NewInjection>},
    {"BattleDataInjection", "m_idleBattleData", GetField<&BattleDataInjection::m_idleBattleData>,
     LuaMember::Getter},
    {"BattleDataInjection", "m_idleBattleData", SetField<&BattleDataInjection::m_idleBattleData>,
     LuaMember::Setter},
    {"BattleDataInjection", "m_injectionMode", GetField<&BattleDataInjection::m_injectionMode>,
     LuaMember::Getter},
    {"BattleDataInjection", "m_injectionMode", SetField<&BattleDataInjection::m_injectionMode>,
     LuaMember::Setter},
    {"BattleDataInjection", "m_extraParam", GetField<&BattleDataInjection::m_extraParam>, LuaMember::Getter},
    {"BattleDataInjection", "m_extraParam", SetField<&BattleDataInjection::m_extraParam>, LuaMember::Setter},
    {"BattleDataInjection", "m_ConsoleSettings", GetField<&BattleDataInjection::m_ConsoleSettings>,
     LuaMember::Getter},
    {"BattleDataInjection", "m_ConsoleSettings", SetField<&BattleDataInjection::m_ConsoleSettings>,
     LuaMember::Setter},
    {"BattleExtraParam", "New", Fn<&NewExtraParam>},
    {"BattleExtraParam", "m_backgroundId", GetField<&BattleExtraParam::m_backgroundId>, LuaMember::Getter},
    {"BattleExtraParam", "m_backgroundId", SetField<&BattleExtraParam::m_backgroundId>, LuaMember::Setter},
    {"BattleExtraParam", "m_campaignStageId", GetField<&BattleExtraParam::m_campaignStageId>,
     LuaMember::Getter},
    {"BattleExtraParam", "m_campaignStageId", SetField<&BattleExtraParam::m_campaignStageId>,
     LuaMember::Setter},
    {"BattleExtraParam", "m_showResultOnly", GetField<&BattleExtraParam::m_showResultOnly>,
     LuaMember::Getter},
    {"BattleExtraParam", "m_showResultOnly", SetField<&BattleExtraParam::m_showResultOnly>,
     LuaMember::Setter},
    {"IdleBattleData", "New", Fn<&NewIdleBattleData>},
    {"IdleBattleData", "m_listHeroInfoTeam1", GetField<&IdleBattleData::m_listHeroInfoTeam1>,
     LuaMember::Getter},
    {"IdleBattleData", "m_listHeroInfoTeam1", SetField<&IdleBattleData::m_listHeroInfoTeam1>,
     LuaMember::Setter},
    {"IdleBattleData", "m_listHeroInfoTeam2", GetField<&IdleBattleData::m_listHeroInfoTeam2>,
     LuaMember::Getter},
    {"IdleBattleData", "m_listHeroInfoTeam2", SetField<&IdleBattleData::m_listHeroInfoTeam2>,
     LuaMember::Setter},
    {"IdleHeroBattleInfo", "New", Fn<&NewIdleHero>},
    {"IdleHeroBattleInfo", "m_heroKey", GetField<&IdleHeroBattleInfo::m_heroKey>, LuaMember::Getter},
    {"IdleHeroBattleInfo", "m_heroKey", SetField<&IdleHeroBattleInfo::m_heroKey>, LuaMember::Setter},
    {"IdleHeroBattleInfo", "m_skinId", GetField<&IdleHeroBattleInfo::m_skinId>, LuaMember::Getter},
    {"IdleHeroBattleInfo", "m_skinId", SetField<&IdleHeroBattleInfo::m_skinId>, LuaMember::Setter},
    {"IdleHeroBattleInfo", "m_position", GetField<&IdleHeroBattleInfo::m_position>, LuaMember::Getter},
    {"IdleHeroBattleInfo", "m_position", SetField<&IdleHeroBattleInfo::m_position>, LuaMember::Setter},

    // Core utilities.
    {"KvCoreUtils", "IsEditor", Fn<&KvCoreUtils::IsEditor>},
    {"KvCoreUtils", "CalculateSafePadding", Fn<&KvCoreUtils::CalculateSafePadding>},
    {"KvCoreUtils", "Md5Sum", Fn<&KvCoreUtils::Md5Sum>},
    {"KvCoreUtils", "IsGOContainComponent", Fn<&KvCoreUtils::IsGOContainComponent>},
    {"KvCoreUtils", "RandomInt", Fn<&KvCoreUtils::RandomInt>},
    {"KvCoreUtils", "RandomFloat", Fn<&KvCoreUtils::RandomFloat>},
    {"PaddingInfo", "left", GetField<&PaddingInfo::m_Left>, LuaMember::Getter},
    {"PaddingInfo", "right", GetField<&PaddingInfo::m_Right>, LuaMember::Getter},
    {"PaddingInfo", "top", GetField<&PaddingInfo::m_Top>, LuaMember::Getter},
    {"PaddingInfo", "bottom", GetField<&PaddingInfo::m_Bottom>, LuaMember::Getter},
    {"PaddingInfo", "m_StrDebug", GetField<&PaddingInfo::m_StrDebug>, LuaMember::Getter},
    {"GenericHelper", "GenerateListObject", Fn<&GenericHelper::GenerateListObject>},
    {"GenericHelper", "GenerateArrayObject", Fn<&GenericHelper::GenerateArrayObject>},
    {"GenericHelper", "StringFormat", Fn<&GenericHelper::StringFormat>},

    // The spin chooser (its template opens it; nothing else in the client does).
    {"PopupChooseSpin", "ShowUp", Fn<&PopupChooseSpin::ShowUp>},
    {"PopupChooseSpin", "CasinoClick", Fn<&PopupChooseSpin::CasinoClick>},
    {"PopupChooseSpin", "SuperCasinoClick", Fn<&PopupChooseSpin::SuperCasinoClick>},

    // Object cache and holders.
    {"KvGameObjectCacher", "Instance", luabind::ClassInstance},
    {"KvGameObjectCacher", "SetLimit", SFn<&Cacher, &KvGameObjectCacher::SetLimit>},
    {"KvGameObjectCacher", "Put", SFn<&Cacher, &KvGameObjectCacher::Put>},
    {"KvGameObjectCacher", "Get", SFn<&Cacher, &KvGameObjectCacher::Get>},
    {"KvGameObjectCacher", "ContainsKey", SFn<&Cacher, &KvGameObjectCacher::ContainsKey>},
    {"KvGameObjectCacher", "GetRandomItemKey", SFn<&Cacher, &KvGameObjectCacher::GetRandomItemKey>},
    {"KvGameObjectCacher", "Clear", SFn<&Cacher, &KvGameObjectCacher::Clear>},
    {"GOComponentHolder", "GetGameObject", Fn<&GOComponentHolder::GetGameObject>},
    {"GOComponentHolder", "GetGameObjects", Fn<&GOComponentHolder::GetGameObjects>},
    {"GOComponentHolder", "GetAllGameObject", Fn<&GOComponentHolder::GetAllGameObject>},
    {"GOComponentHolder", "GetItemComponent",
     Fn<static_cast<engine::Component* (GOComponentHolder::*)(const std::string&, const std::string&) const>(
         &GOComponentHolder::GetItemComponent)>},
    {"GOComponentHolder", "GetItemsComponent", Fn<&GOComponentHolder::GetItemsComponent>},
    {"GOComponentHolder", "PrintOut", Fn<&GOComponentHolder::PrintOut>},
    {"ResourceHolder", "GetSprite", Fn<&ResourceHolder::GetSprite>},
    {"ResourceHolder", "GetAudioClip", Fn<&ResourceHolder::GetAudioClip>},
    {"ResourceHolder", "GetFont", Fn<&ResourceHolder::GetFont>},
    {"ResourceHolder", "GetGameObject", Fn<&ResourceHolder::GetGameObject>},

    // Bundles.
    {"LuaAssetBundleHelper", "GetListAssetBundle", Fn<&LuaAssetBundleHelper::GetListAssetBundle>},
    {"LuaAssetBundleHelper", "GetAssetBundleId", Fn<&LuaAssetBundleHelper::GetAssetBundleId>},
    {"LuaAssetBundleHelper", "GetAssetBundle", Fn<&LuaAssetBundleHelper::GetAssetBundle>},
    {"LuaAssetBundleHelper", "GetAllResourcesDataInBundle",
     Fn<&LuaAssetBundleHelper::GetAllResourcesDataInBundle>},
    {"LuaAssetBundleHelper", "LoadPrefab", Fn<&LuaAssetBundleHelper::LoadPrefab>},
    {"LuaAssetBundleHelper", "LoadAudioClip", Fn<&LuaAssetBundleHelper::LoadAudioClip>},
    {"LuaAssetBundleHelper", "LoadSprite", Fn<&LuaAssetBundleHelper::LoadSprite>},
    {"LuaAssetBundleHelper", "LoadSpriteAtlas", Fn<&LuaAssetBundleHelper::LoadSpriteAtlas>},
    {"LuaAssetBundleHelper", "LoadVideoClip", Fn<&LuaAssetBundleHelper::LoadVideoClip>},
    {"LuaAssetBundleHelper", "LoadAssetObject", Fn<&LuaAssetBundleHelper::LoadAssetObject>},
    {"LuaAssetBundleHelper", "LoadText", Fn<&LuaAssetBundleHelper::LoadText>},
    {"SpriteAtlas", "GetSprite", Fn<&AtlasSprite>},

    // Tweens, screen, clip events.
    {"CoreTweenHelper", "MoveGameObject3", Fn<&CoreTweenHelper::MoveGameObject3>},
    {"CoreTweenHelper", "MoveGameObject", MoveGameObject},
    {"CoreTweenHelper", "MakeScale", Fn<&CoreTweenHelper::MakeScale>},
    {"CoreTweenHelper", "MakeScaleX", Fn<&CoreTweenHelper::MakeScaleX>},
    {"CoreTweenHelper", "MakeScaleY", Fn<&CoreTweenHelper::MakeScaleY>},
    {"CoreTweenHelper", "MakeValue", Fn<&CoreTweenHelper::MakeValue>},
    {"CoreTweenHelper", "PunchScale", Fn<&CoreTweenHelper::PunchScale>},
    {"LuaScreenHelper", "ScreenPointToLocalPointInRect", Fn<&LuaScreenHelper::ScreenPointToLocalPointInRect>},
    {"LuaScreenHelper", "WorldToScreenPoint", Fn<&LuaScreenHelper::WorldToScreenPoint>},
    {"LuaScreenHelper", "PhysicsRaycast", Fn<&LuaScreenHelper::PhysicsRaycast>},
    {"ClipEventDispatcher", "IsAnimationClipContainsEvent",
     Fn<&ClipEventDispatcher::IsAnimationClipContainsEvent>},
    {"ClipEventDispatcher", "animator", Fn<&ClipEventDispatcher::GetAnimator>, LuaMember::Getter},
    {"ClipEventDispatcher", "OnAnimationStart", Fn<&ClipEventDispatcher::SetOnAnimationStartLua>,
     LuaMember::Setter},
    {"ClipEventDispatcher", "OnAnimationComplete", Fn<&ClipEventDispatcher::SetOnAnimationCompleteLua>,
     LuaMember::Setter},
    {"Animator", "clips", Fn<&engine::Animator::clips>, LuaMember::Getter},
    {"AnimationClip", "name", Fn<&engine::AnimationClip::name>, LuaMember::Getter},

    // LuaLibrary.
    {"LuaLibrary", "URL_BASE", Fn<&LuaLibrary::URL_BASE>, LuaMember::StaticGetter},
    {"LuaLibrary", "ConvertUrlAllEvents", Fn<&LuaLibrary::ConvertUrlAllEvents>},
    {"LuaLibrary", "ConvertJsonArrayToListLong", Fn<&LuaLibrary::ConvertJsonArrayToListLong>},
    {"LuaLibrary", "ConvertStringToJsonArray", Fn<&LuaLibrary::ConvertStringToJsonArray>},
    {"LuaLibrary", "ConverJsonArrayToBonusModel", Fn<&LuaLibrary::ConverJsonArrayToBonusModel>},
    {"LuaLibrary", "ConverJsonArrayToListBonusModel", Fn<&LuaLibrary::ConverJsonArrayToListBonusModel>},
    {"LuaLibrary", "ConverListJsonArrayToBonusModel", Fn<&LuaLibrary::ConverListJsonArrayToBonusModel>},
    {"LuaLibrary", "ConvertStringToListObject", Fn<&LuaLibrary::ConvertStringToListObject>},
    {"LuaLibrary", "ConvertStringToOneObject", Fn<&LuaLibrary::ConvertStringToOneObject>},
    {"LuaLibrary", "ConvertListLongDataToOneItemConsumable",
     Fn<&LuaLibrary::ConvertListLongDataToOneItemConsumable>},
    {"LuaLibrary", "ConvertJsonArrayToOneItemConsumable",
     Fn<&LuaLibrary::ConvertJsonArrayToOneItemConsumable>},
    {"LuaLibrary", "ConvertStringToItemConsumable", Fn<&LuaLibrary::ConvertStringToItemConsumable>},
    {"LuaLibrary", "GetNumberItemFromJsonArray", Fn<&LuaLibrary::GetNumberItemFromJsonArray>},
    {"LuaLibrary", "ConvertStringToArrayObject", Fn<&LuaLibrary::ConvertStringToArrayObject>},
    {"LuaLibrary", "SplitStringByKey", Fn<&LuaLibrary::SplitStringByKey>},
    {"LuaLibrary", "LoadSpriteFromResource", Fn<&LuaLibrary::LoadSpriteFromResource>},
    {"LuaLibrary", "LoadSpriteByUrl", Fn<&LuaLibrary::LoadSpriteByUrl>},
    {"LuaLibrary", "ParseHeroModel", Fn<&LuaLibrary::ParseHeroModel>},
    {"LuaLibrary", "ParseObjectToByteArray", Fn<&LuaLibrary::ParseObjectToByteArray>},
    {"LuaLibrary", "CreateHeroModel", Fn<&LuaLibrary::CreateHeroModel>},
    {"LuaLibrary", "CreateListHeroModel", Fn<&LuaLibrary::CreateEmptyList>},
    {"LuaLibrary", "CreateNewListGameItem", Fn<&LuaLibrary::CreateEmptyList>},
    {"LuaLibrary", "CreateListBM", Fn<&LuaLibrary::CreateEmptyList>},
    {"LuaLibrary", "CreateNewListInt", Fn<&LuaLibrary::CreateEmptyList>},
    {"LuaLibrary", "CreateNewListLong", Fn<&LuaLibrary::CreateEmptyList>},
    {"LuaLibrary", "CreateNewListString", Fn<&LuaLibrary::CreateEmptyList>},
    {"LuaLibrary", "CreateNewListGameObject", Fn<&LuaLibrary::CreateEmptyList>},
    {"LuaLibrary", "CreateDictionaryGameObject", Fn<&LuaLibrary::CreateEmptyList>},
    {"LuaLibrary", "BuyPack", Fn<static_cast<BuyPackLua>(&LuaLibrary::BuyPack)>},

    // LibEvent: the event library's script operations (JSON arrays arrive as Lua arrays).
    {"LibEvent", "URL_BASE", Fn<&LibEvent::URL_BASE>, LuaMember::StaticGetter},
    {"LibEvent", "stringClipBoardKhoiLoiOnlyXmasSnowFlake",
     luabind::GetStatic<&LibEvent::stringClipBoardKhoiLoiOnlyXmasSnowFlake>, LuaMember::StaticGetter},
    {"LibEvent", "stringClipBoardKhoiLoiOnlyXmasSnowFlake",
     luabind::SetStatic<&LibEvent::stringClipBoardKhoiLoiOnlyXmasSnowFlake>, LuaMember::StaticSetter},
    {"LibEvent", "cb_Update_Parent_Popup", Fn<&EventSetUpdateParentPopup>, LuaMember::StaticSetter},
    {"LibEvent", "ConvertUrlAllEvents", Fn<&LibEvent::ConvertUrlAllEvents>},
    {"LibEvent", "CovertUrlForSnowFlake", Fn<&LibEvent::CovertUrlForSnowFlake>},
    {"LibEvent", "BuyPack", Fn<&EventBuyPack>},
    {"LibEvent", "AddTurn", Fn<&LibEvent::AddTurn>},
    {"LibEvent", "ResquestBuyTurn", Fn<&LibEvent::ResquestBuyTurn>},
    {"LibEvent", "SetItemAfterRequest", Fn<&EventSetItemAfterRequest>},
    {"LibEvent", "GetItemConsumableBonusSnowFlake", Fn<&LibEvent::GetItemConsumableBonusSnowFlake>},
    {"LibEvent", "CaculaterPreviewBonusSnowFlake", Fn<&LibEvent::CaculaterPreviewBonusSnowFlake>},
    {"LibEvent", "ParseListHeroKeyToListHeroModel", Fn<&LibEvent::ParseListHeroKeyToListHeroModel>},
    {"LibEvent", "ConvertStringToJsonArray", Fn<&LuaLibrary::ConvertStringToJsonArray>},
    {"LibEvent", "ConvertJsonArrayToListLong", Fn<&LuaLibrary::ConvertJsonArrayToListLong>},
    {"LibEvent", "ConverJsonArrayToBonusModel", Fn<&LuaLibrary::ConverJsonArrayToBonusModel>},
    {"LibEvent", "ConverJsonArrayToListBonusModel", Fn<&LuaLibrary::ConverJsonArrayToListBonusModel>},
    {"LibEvent", "ConverListJsonArrayToBonusModel", Fn<&LibEvent::ConverListJsonArrayToBonusModel>},
    {"LibEvent", "ConvertStringToOneObject", Fn<&LibEvent::ConvertStringToOneObject>},
    {"LibEvent", "ConvertStringToListObject", Fn<&LibEvent::ConvertStringToListObject>},
    {"LibEvent", "ConvertListLongDataToOneItemConsumable", Fn<&LibEvent::ConvertListLongDataToOneItemConsumable>},
    {"LibEvent", "ConvertJsonArrayToOneItemConsumable", Fn<&EventJsonArrayToOneItemConsumable>},
    {"LibEvent", "GetNumberItemFromJsonArray", Fn<&LibEvent::GetNumberItemFromJsonArray>},
    {"LibEvent", "GetSpriteFromStringJson", Fn<&LibEvent::GetSpriteFromStringJson>},
    {"LibEvent", "GetPriceFromStringJson", Fn<&LibEvent::GetPriceFromStringJson>},
    {"LibEvent", "GetNumberFromStringJson", Fn<&LibEvent::GetNumberFromStringJson>},
    {"LibEvent", "LoadListSpriteToJsonArray", Fn<&LibEvent::LoadListSpriteToJsonArray>},
    {"LibEvent", "LoadListItemToJsonArray", Fn<&LibEvent::LoadListItemToJsonArray>},
    {"LibEvent", "ConverStringAndShowItem", Fn<&LibEvent::ConverStringAndShowItem>},
    {"LibEvent", "ConvertStringToArrayObject", Fn<&LibEvent::ConvertStringToArrayObject>},
    {"LibEvent", "ParseDataBuyItem", Fn<&LibEvent::ParseDataBuyItem>},
    {"LibEvent", "PoolItem", Fn<&LibEvent::PoolItem>},
    {"LibEvent", "DestroyChildGameObject", Fn<&LibEvent::DestroyChildGameObject>},
    {"LibEvent", "LoadGameObjectChild", Fn<&LibEvent::LoadGameObjectChild>},
    {"LibEvent", "SetActiveGameObject", Fn<&LibEvent::SetActiveGameObject>},
    {"LibEvent", "LoadSpriteFromResource", Fn<&LibEvent::LoadSpriteFromResource>},
    {"LibEvent", "LoadSpriteByUrl", Fn<&LibEvent::LoadSpriteByUrl>},
    {"LibEvent", "CheckNullString", Fn<&EventCheckNullString>},
    {"LibEvent", "SplitStringByKey", Fn<&LibEvent::SplitStringByKey>},
    {"LibEvent", "CreateNewVector2", Fn<&LibEvent::CreateNewVector2>},
    {"LibEvent", "CreateNewVector3", Fn<&LibEvent::CreateNewVector3>},
    {"LibEvent", "CreateNewColor", Fn<&LibEvent::CreateNewColor>},
    {"LibEvent", "CreateListHeroModel", Fn<&LuaLibrary::CreateEmptyList>},
    {"LibEvent", "CreateNewListGameItem", Fn<&LuaLibrary::CreateEmptyList>},
    {"LibEvent", "CreateListBM", Fn<&LuaLibrary::CreateEmptyList>},
    {"LibEvent", "CreateNewListInt", Fn<&LuaLibrary::CreateEmptyList>},
    {"LibEvent", "CreateNewListString", Fn<&LuaLibrary::CreateEmptyList>},
    {"LibEvent", "CreateDictionaryGameObject", Fn<&LuaLibrary::CreateEmptyList>},
    {"LibEvent", "AddItemToListBM", Fn<&EventAddItemToListBM>},

    // Lua placeholders.
    {"LuaPlaceholder", "CheckLuaStatus", Fn<&LuaPlaceholder::CheckLuaStatus>},
    {"LuaPlaceholder", "OnClick", Fn<&LuaPlaceholder::OnClick>},
    {"LuaScene", "LoadLuaScene", Fn<&LuaScene::LoadLuaScene>},
    {"LuaScene", "ButtonBackClick", Fn<&LuaScene::ButtonBackClick>},

    // Store and token packs.
    {"PanelStore", "StartUpdateBonus", Fn<&PanelStore::StartUpdateBonus>},
    {"PanelStore", "CBEventIAPFailed", Fn<&PanelStore::CBEventIAPFailed>},
    {"PanelStore", "isVnOperator", Fn<&PanelStore::isVnOperator>},
    {"PanelStore", "checkConditionPurchase", Fn<&PanelStore::checkConditionPurchase>},
    {"PanelBenefit", "InitPanel", Fn<&PanelBenefit::InitPanel>},
    {"PopupNap", "ShowYoursefl", Fn<&ShowNap>},
    {"PopupFirstPurchase", "ShowUp", Fn<&ShowFirstPurchase>},
    {"PopupBenefitPelk", "ShowUp", Fn<&PopupBenefitPelk::ShowUp>},

    // The event centre over any screen (no screen of the client opens it).
    {"PopupGameEvents", "ShowYourself", Fn<&PopupGameEvents::ShowYourself>},
    // The side event popups: scripts are their only openers.
    {"Popup7Days", "ShowUp", Fn<&Popup7Days::ShowUp>},
    {"PopupBxhEvent", "ShowYourSelf", Fn<&ShowBxhEvent>},
    {"PopupSpecialEvent", "ShowUp", Fn<&PopupSpecialEvent::ShowUp>},
    {"PopupSpecialEvent2", "ShowUp", ShowSpecialEvent2},
    {"LunarNewYearPopup", "ShowUp", Fn<&LunarNewYearPopup::ShowUp>},
    {"PopupItemExchangeDetail", "ShowYourSelf", Fn<&ShowItemExchangeDetail>},

    // Draw-a-line game.
    {"SDPopupEndGame", "ShowUp", Fn<&SaveDogLua::ShowUp>},
    {"SDPopupEndGame", "SetData", Fn<&SaveDogLua::SetData>},
    {"SDPopupEndGame", "SetButtonAction", Fn<&SaveDogLua::SetButtonAction>},
    {"GameSaveDogControll", "CountTime", Fn<&SaveDogLua::CountTime>},
    {"GameSaveDogControll", "mainGameState", Fn<&SaveDogLua::GetMainGameState>, LuaMember::StaticGetter},
    {"GameSaveDogControll", "mainGameState", Fn<&SaveDogLua::SetMainGameState>, LuaMember::StaticSetter},
};

// Maps a C++ type to its script name and to the name of its base, empty when it has none. The
// lookup key is the exact type recorded in a box or found on a live object, so a derived class
// needs a row of its own, and ClassName gives empty text for a type without one. typeid needs the
// complete class, hence the many includes above; only Font is listed by its pointer. The base
// "Component" has no row here, as its members come from the Component rows of kBindings.
const std::vector<LuaClass> kClasses = {
    {typeid(engine::SceneObject), "GameObject", ""},
    {typeid(engine::Transform), "Transform", "Component"},
    {typeid(engine::Image), "Image", "Component"},
    {typeid(engine::Text), "Text", "Component"},
    {typeid(engine::Button), "Button", "Component"},
    {typeid(LuaBehaviour), "LuaBehaviour", "Component"},
    {typeid(LuaEnvStarter), "LuaEnvStarter", "Component"},
    {typeid(CsLuaEnvDestroyChecker), "CsLuaEnvDestroyChecker", "Component"},
    {typeid(LuaProcessEventWrapper), "LuaProcessEventWrapper", "Component"},
    {typeid(UpdateBonusForLua), "UpdateBonusForLua", "Component"},
    {typeid(CSCoroutineRunner), "CSCoroutineRunner", "Component"},
    {typeid(GOComponentHolder), "GOComponentHolder", "Component"},
    {typeid(ResourceHolder), "ResourceHolder", "Component"},
    {typeid(ClipEventDispatcher), "ClipEventDispatcher", "Component"},
    {typeid(engine::Animator), "Animator", "Component"},
    {typeid(LuaPlaceholder), "LuaPlaceholder", "Component"},
    {typeid(LuaScene), "LuaScene", "Component"},
    {typeid(PopupChooseSpin), "PopupChooseSpin", "Component"},
    {typeid(SDPopupEndGame), "SDPopupEndGame", "Component"},
    {typeid(GameSaveDogControll), "GameSaveDogControll", "Component"},
    {typeid(PanelStore), "PanelStore", "Component"},
    {typeid(PanelBenefit), "PanelBenefit", "Component"},
    {typeid(PopupNap), "PopupNap", "Component"},
    {typeid(PopupFirstPurchase), "PopupFirstPurchase", "Component"},
    {typeid(PopupBenefitPelk), "PopupBenefitPelk", "Component"},
    {typeid(LibEvent), "LibEvent", "Component"},
    {typeid(PopupGameEvents), "PopupGameEvents", "Component"},
    {typeid(Popup7Days), "Popup7Days", "Component"},
    {typeid(PopupBxhEvent), "PopupBxhEvent", "Component"},
    {typeid(PopupSpecialEvent), "PopupSpecialEvent", "Component"},
    {typeid(PopupSpecialEvent2), "PopupSpecialEvent2", "Component"},
    {typeid(LunarNewYearPopup), "LunarNewYearPopup", "Component"},
    {typeid(EventRankEntity), "EventRankEntity", ""},
    {typeid(PanelExchangeItemEvent), "PanelExchangeItemEvent", "Component"},
    {typeid(PopupItemExchangeDetail), "PopupItemExchangeDetail", "Component"},
    {typeid(VerticalPoolGroup), "VerticalPoolGroup", "Component"},
    {typeid(LuaPassingData), "LuaPassingData", ""},
    {typeid(PaddingInfo), "PaddingInfo", ""},
    {typeid(BonusModel), "BonusModel", ""},
    {typeid(HeroModel), "HeroModel", ""},
    {typeid(ItemConsumable), "ItemConsumable", ""},
    {typeid(engine::Sprite), "Sprite", ""},
    {typeid(engine::AudioClip), "AudioClip", ""},
    {typeid(engine::SpriteAtlas), "SpriteAtlas", ""},
    {typeid(engine::VideoClip), "VideoClip", ""},
    {typeid(engine::AnimationClip), "AnimationClip", ""},
    {typeid(engine::Font*), "Font", ""},
    {typeid(BattleDataInjection), "BattleDataInjection", ""},
    {typeid(BattleExtraParam), "BattleExtraParam", ""},
    {typeid(IdleBattleData), "IdleBattleData", ""},
    {typeid(IdleHeroBattleInfo), "IdleHeroBattleInfo", ""},
};

}  // namespace

namespace LuaBindings {
// Returns the table itself, not a copy, so the reference stays good while the program runs. The
// vector is filled during static initialisation, whose order across source files is not fixed, so
// this must not be called from the initialiser of a global in another file.
const std::vector<LuaBinding>& All() { return kBindings; }
// Subject to the same start-up rule as All. The two tables belong together: the class names in the
// rows of All have to be spelled as they are here for a boxed object to find its members.
const std::vector<LuaClass>& Classes() { return kClasses; }
}  // namespace LuaBindings
