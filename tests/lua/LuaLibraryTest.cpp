/*
 * Checks the C++ helpers that scripts use, first by direct calls and then through the Lua
 * bindings. The direct part covers the object cache, the holders that look up objects by name, and
 * helpers for padding, random numbers, event URLs, text conversion and pack purchases. The second
 * part runs scripts and compares their printed lines, then walks the binding list to see that each
 * entry can be found in a state. The cache, the game context and the pack list are shared objects,
 * so each test sets the values it depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <lua.hpp>
#include <set>

#include "LuaTestSupport.h"
#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/testing/ScriptedHttp.h"
#include "frame/pools/PaddingInfo.h"
#include "frame/popups/Toast.h"
#include "lua/GOComponentHolder.h"
#include "lua/KvCoreUtils.h"
#include "lua/KvGameObjectCacher.h"
#include "lua/LuaBindings.h"
#include "lua/LuaEnv.h"
#include "lua/LuaEventRelays.h"
#include "lua/LuaLibrary.h"
#include "shop/ItemIAPModel.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"

namespace {

using engine::LogType;
using engine::SceneObject;
using luatest::LuaFixture;

class LuaLibraryTest : public LuaFixture {};

// ---- the object cache

TEST_F(LuaLibraryTest, TheCacheKeepsLimitPlusOneAndEvictsTheOldestFirst) {
    KvGameObjectCacher& cache = KvGameObjectCacher::Instance();
    std::vector<SceneObject*> objects;
    // Seven entries all stay. The eighth, k7, pushes out k0, the first one put in, and the count
    // is 7 again.
    for (int i = 0; i < 7; ++i) {
        objects.push_back(SceneObject::Create("Go" + std::to_string(i)));
        cache.Put("k" + std::to_string(i), objects.back());
    }
    EXPECT_EQ(cache.items().size(), 7u);
    // Put takes the object over: it is switched off and moved under the cache's root, which
    // persists across scenes.
    EXPECT_FALSE(objects[0]->activeSelf());
    EXPECT_EQ(objects[0]->parent(), cache.root());
    cache.Put("k7", SceneObject::Create("Go7"));
    RunFrames(1);
    EXPECT_EQ(cache.items().size(), 7u);
    EXPECT_FALSE(cache.ContainsKey("k0"));
    EXPECT_TRUE(cache.ContainsKey("k7"));
    EXPECT_TRUE(cache.root()->isPersistent());
    EXPECT_EQ(cache.root()->name(), "GOCacher");
}

TEST_F(LuaLibraryTest, TheLimitHasAFloorOfFour) {
    KvGameObjectCacher& cache = KvGameObjectCacher::Instance();
    // A request below four is raised to four, and a larger one is taken as it is.
    cache.SetLimit(2);
    EXPECT_EQ(cache.m_limitCache, 4);
    cache.SetLimit(9);
    EXPECT_EQ(cache.m_limitCache, 9);
}

TEST_F(LuaLibraryTest, ADuplicateKeyLeavesTheSecondObjectWhereItWasAndActive) {
    KvGameObjectCacher& cache = KvGameObjectCacher::Instance();
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second", parent);
    cache.Put("hero", first);
    // The key is taken, so the second object is not adopted and stays the caller's to handle. It
    // keeps its parent and stays active, where a stored one would have been moved and switched
    // off.
    cache.Put("hero", second);
    EXPECT_TRUE(log.Contains("------ Already in cache: hero"));
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->parent(), parent);
    EXPECT_EQ(cache.Get("hero"), first);
    // Get marks the entry as in use but does not switch the object on, so the caller has to do
    // that.
    EXPECT_TRUE(cache.items()[0].m_inUse);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(cache.Get("missing"), nullptr);
}

TEST_F(LuaLibraryTest, RandomKeysSkipTheIgnoredAndStopAtTheCount) {
    KvGameObjectCacher& cache = KvGameObjectCacher::Instance();
    for (const char* key : {"a", "b", "c"}) cache.Put(key, SceneObject::Create(key));
    auto all = cache.GetRandomItemKey(10, {});
    // The order is random, so the keys are compared as a set. Asking for ten of three gives all
    // three and no repeats to fill the number.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(cache.GetRandomItemKey(2, {}).size(), 2u);
    auto some = cache.GetRandomItemKey(10, {"b"});
    EXPECT_EQ(std::set<std::string>(some.begin(), some.end()), (std::set<std::string>{"a", "c"}));
    cache.Clear();
    EXPECT_TRUE(cache.items().empty());
}

// ---- holders

TEST_F(LuaLibraryTest, HoldersFindByNameAndTypeNameAndRefuseIndicesOutOfRange) {
    SceneObject* go = SceneObject::Create("Holder");
    auto* holder = go->Add<GOComponentHolder>();
    SceneObject* icon = SceneObject::CreateUi("Icon");
    icon->Add<engine::Image>();
    SceneObject* other = SceneObject::Create("Other");
    // Two entries share the name "icon" and the third has a name but no object. This covers both
    // duplicates and references that point to nothing.
    holder->m_ListHolder = {{engine::Ref<SceneObject>(icon), "icon"},
                            {engine::Ref<SceneObject>(other), "icon"},
                            {engine::Ref<SceneObject>(), "gone"}};
    // With duplicate names the first entry in the list wins.
    EXPECT_EQ(holder->GetGameObject("icon"), icon);
    EXPECT_EQ(holder->GetGameObjects("icon").size(), 2u);
    // Look-up by name keeps the empty reference as a null in the result, while GetAllGameObject
    // leaves it out. Callers of the first must test each element.
    EXPECT_EQ(holder->GetGameObjects("gone"), (std::vector<SceneObject*>{nullptr}));
    EXPECT_EQ(holder->GetAllGameObject().size(), 2u);
    EXPECT_EQ(holder->GetItemComponent("icon", "Image"), icon->Get<engine::Image>());
    EXPECT_EQ(holder->GetItemComponent<engine::Image>("icon"), icon->Get<engine::Image>());
    EXPECT_EQ(holder->GetItemComponent("none", "Image"), nullptr);
    auto comps = holder->GetItemsComponent("icon", "Image");
    ASSERT_EQ(comps.size(), 2u);
    // The result has one place per matching entry, so the object without an Image gives a null and
    // the indices still line up with GetGameObjects.
    EXPECT_EQ(comps[1], nullptr);
    holder->PrintOut();
    EXPECT_TRUE(log.Contains("------ All components: 3"));
    EXPECT_TRUE(log.Contains("gone : (NULL)"));

    auto* res = go->Add<ResourceHolder>();
    res->m_ListGameObject = {engine::Ref<SceneObject>(icon)};
    EXPECT_EQ(res->GetGameObject(0), icon);
    // Indices past the end and below zero both give null, as does index 0 in a holder that has no
    // sprites, so a script's bad index cannot read outside the list.
    EXPECT_EQ(res->GetGameObject(1), nullptr);
    EXPECT_EQ(res->GetGameObject(-1), nullptr);
    EXPECT_EQ(res->GetSprite(0), nullptr);
    EXPECT_TRUE(KvCoreUtils::IsGOContainComponent(go, "GOComponentHolder"));
    EXPECT_FALSE(KvCoreUtils::IsGOContainComponent(go, "Image"));
}

// ---- utilities

TEST_F(LuaLibraryTest, SafePaddingScalesTheInsetsToTheCanvas) {
    SetScreen(1000, 500, engine::Rect{50, 20, 900, 460});
    // The insets are left 50, right 1000 - 50 - 900 = 50, bottom 20 and top 500 - 20 - 460 = 20.
    // The canvas is twice the screen in both directions, which gives 100 and 40.
    auto pad = KvCoreUtils::CalculateSafePadding({2000, 1000});
    EXPECT_FLOAT_EQ(pad->m_Left, 100);
    EXPECT_FLOAT_EQ(pad->m_Right, 100);
    EXPECT_FLOAT_EQ(pad->m_Top, 40);
    EXPECT_FLOAT_EQ(pad->m_Bottom, 40);
}

TEST_F(LuaLibraryTest, RandomIntCoversBothBoundsAndRefusesReversedOnes) {
    std::set<int> seen;
    // With even draws the chance that 400 of them miss one of four numbers is far below one in
    // 10^40, so the test does not fail by bad luck.
    for (int i = 0; i < 400; ++i) seen.insert(KvCoreUtils::RandomInt(1, 4));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(KvCoreUtils::RandomInt(3, 3), 3);
    EXPECT_THROW(KvCoreUtils::RandomInt(4, 1), std::invalid_argument);
}

TEST_F(LuaLibraryTest, EventUrlsFillEveryPlaceholderWithEscapedValues) {
    GameContext& context = GameContext::GetIntance();
    context.m_UrlBase = "https://ev.example/";
    context.m_UserId = 77;
    context.m_Session = "s3cret";
    context.m_ServerGame = std::make_shared<ServerInfo>(5, "S5", "https://gs");
    std::string url = LuaLibrary::ConvertUrlAllEvents(
        "e/{eventId}/u/{userId}/s/{serverId}/"
        "{sessionId}?t={times}&y={type}&p={buttonPos}&w={wishItem}&h={heroId}",
        "", "", "", "", "", "");
    EXPECT_EQ(url.find('{'), std::string::npos) << url;
    // An empty value still replaces its placeholder, which is why two slashes meet after "e". The
    // user, server and session parts come from the context and not from the arguments.
    EXPECT_EQ(url, "https://ev.example/e//u/77/s/5/s3cret?t=&y=&p=&w=&h=");
    // A value cannot bring in a placeholder that a later step fills.
    std::string hostile =
        LuaLibrary::ConvertUrlAllEvents("x?t={times}&s={sessionId}", "", "{sessionId}&a=/#", "", "", "", "");
    // The braces of the value are escaped as %7B and %7D before the session step runs, so that
    // step no longer finds a placeholder in it. The &, = and # are escaped too and cannot add a
    // parameter or cut the URL short.
    EXPECT_EQ(hostile, "https://ev.example/x?t=%7BsessionId%7D%26a%3D%2F%23&s=s3cret");
    // The root is read at each use.
    context.m_UrlBase = "https://later/";
    EXPECT_EQ(LuaLibrary::ConvertUrlAllEvents("a", "", "", "", "", "", ""), "https://later/a");
}

TEST_F(LuaLibraryTest, TextConversions) {
    // The prefix is optional, a space before the number is accepted, and the result is a list of
    // one.
    EXPECT_EQ(LuaLibrary::ConvertStringToArrayObject("goto:event: 12"), (std::vector<int>{12}));
    EXPECT_EQ(LuaLibrary::ConvertStringToArrayObject("-3"), (std::vector<int>{-3}));
    // In turn these have no number, letters after it, a value beyond the range of int, and two
    // numbers. Each has to throw, since a partly read number would pass for a valid event.
    for (const char* bad : {"goto:event:", "12x", "99999999999", "goto:event: 1 2"})
        EXPECT_THROW(LuaLibrary::ConvertStringToArrayObject(bad), std::invalid_argument) << bad;
    // Four separators give five pieces. The empty ones at both ends and in the middle are kept, so
    // positions stay meaningful to the caller.
    EXPECT_EQ(LuaLibrary::SplitStringByKey(",a,,b,", ','), (std::vector<std::string>{"", "a", "", "b", ""}));
    EXPECT_EQ(LuaLibrary::ConvertJsonArrayToListLong(std::nullopt), std::vector<int64_t>{});
    EXPECT_TRUE(log.Contains("---- Null list json array input"));
    // JSON of the wrong shape is not an error: an object where an array is expected gives nil, and
    // an array where an object is expected gives a default ModelObject.
    EXPECT_TRUE(LuaLibrary::ConvertStringToJsonArray("{\"a\":1}").isNil());
    EXPECT_EQ(LuaLibrary::ConvertStringToOneObject("[]"), ModelObject());
}

TEST_F(LuaLibraryTest, BuyPackWithNothingLeftOnlyToasts) {
    int before = Toast::ShownCount();
    // The count of shown toasts is a running total, so it is read before the call and compared by
    // difference. The callback fails the test if it is ever run.
    LuaLibrary::BuyPack(0, "extra", 99, std::function<void()>([] { FAIL() << "no purchase"; }));
    EXPECT_EQ(Toast::ShownCount(), before + 1);
    EXPECT_FALSE(log.Contains("-------- Purchase product"));
}

TEST_F(LuaLibraryTest, BuyPackFindsThePackByPriceOrStopsAtTheLookUp) {
    auto row = [](const char* productId, int typeItem) {
        auto pack = std::make_shared<ItemIAPModel>();
        pack->productID = productId;
        pack->typeItem = typeItem;
        return pack;
    };
    // A month card and a longer price come first: neither may be bought for the price 5.
    DbManager::GetInstance().m_ListItemIAP = {row("com.game.card.5", 1), row("com.game.15", 0),
                                              row("com.game.5", 0), row("com.game.pack99", 0)};
    // A null product means no pack may be found. The price has to be the whole last part of the
    // product ID: 5 must not match "15", and 99 must not match "pack99". No row exists for 25.
    const std::pair<int, const char*> cases[] = {
        {5, "com.game.5"}, {15, "com.game.15"}, {99, nullptr}, {25, nullptr}};
    for (const auto& [price, product] : cases) {
        SCOPED_TRACE(price);
        log.Clear();
        LuaLibrary::BuyPack(1, "extra", price, std::function<void()>());
        if (product) {
            EXPECT_TRUE(log.Contains(
                LogType::Error, "-------- Purchase product: " + std::to_string(price) + " - " + product));
        } else {
            EXPECT_TRUE(log.Contains("-------- NOT FOUND PACK PRODUCT ID: " + std::to_string(price)));
            EXPECT_FALSE(log.Contains("-------- Purchase product"));
        }
    }
}

// ---- through Lua

TEST_F(LuaLibraryTest, ScriptsReachTheEventLibrary) {
    GameContext& context = GameContext::GetIntance();
    context.m_UrlBase = "https://ev.test";
    // This stands in for the network and has to exist before the script runs, so that the script's
    // request is recorded here and can be counted.
    engine::testing::ScriptedHttp http;
    int toasts = Toast::ShownCount();
    luatest::MakeBehaviour("Events", "event_library_calls.lua");
    RunFrames(2);
    for (const char* line : {"goto=12", "goto bad=0", "split=a|b,c", "color=1.00000,0.50196,0.00000,1.00000",
                             "vector=1.0,2.0,3.0", "url=https://ev.test/e/7/a%26b", "snow=https://ev.test/s/5,9,12",
                             "null=true,false", "bm=true", "clip=kept"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_FALSE(log.Contains("paid"));
    // One toast and no "paid" line show that the purchase callback did not run.
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    ASSERT_EQ(http.Count(), 1u);
    EXPECT_EQ(http.At(0).url, "https://ev.test/turn/2");
}


TEST_F(LuaLibraryTest, ScriptsCallTheLibraryThroughTheBindings) {
    luatest::MakeBehaviour("Library", "library_calls.lua");
    RunFrames(1);
    // The lines with ok=false are calls that were refused. The script has to get that back as a
    // failed result, and the other lines must still be printed.
    for (const char* line :
         {"md5=d41d8cd98f00b204e9800998ecf8427e", "rand33=3", "rand41 ok=false", "array=12",
          "array bad ok=false", "split=a||b", "format=x-7-True", "pad=0.0,0.0,0.0,0.0", "longs=1,2,3",
          "layer=100", "cached=true got=CachedA", "self=library_calls.lua"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // The script's write goes to the static that C++ reads, not to a copy inside Lua.
    EXPECT_EQ(LuaStaticData::LayerOrderOverride, 5);
}

TEST_F(LuaLibraryTest, EveryRegistryRowIsReachableFromAScript) {
    auto env = LuaEnv::Create();
    lua_State* L = env->state();
    // The binding's kind is used as an index here, so these names have to stay in the order of the
    // LuaMember values. A new kind needs an entry at the matching place.
    const char* parts[] = {"m", "g", "s", "sg", "ss"};
    for (const LuaBinding& b : LuaBindings::All()) {
        lua_getfield(L, LUA_REGISTRYINDEX, "kv.classes");
        // This stops the test instead of going on, because reading a field of nil outside a
        // protected call would make Lua abort the process.
        ASSERT_EQ(lua_getfield(L, -1, b.cls), LUA_TTABLE) << b.cls;
        lua_getfield(L, -1, parts[static_cast<int>(b.kind)]);
        lua_getfield(L, -1, b.name);
        EXPECT_TRUE(lua_iscfunction(L, -1)) << b.cls << "." << b.name;
        // Four values were pushed: the class list, the class, its part and the member. All must
        // go, or the stack would grow with each binding.
        lua_pop(L, 4);
        // Functions are also looked up the way a script does it, through the global that carries
        // the class name.
        if (b.kind == LuaMember::Function) {
            lua_getglobal(L, b.cls);
            lua_getfield(L, -1, b.name);
            EXPECT_TRUE(lua_isfunction(L, -1)) << b.cls << "." << b.name;
            lua_pop(L, 2);
        }
    }
}

TEST_F(LuaLibraryTest, WrongArgumentsAndDestroyedObjectsAreLuaErrors) {
    // The shared state is used because the global "gone" has to last from one Run to the next.
    auto env = LuaBehaviour::luaEnv();
    EXPECT_FALSE(env->Run("KvCoreUtils.Md5Sum({})", "wrong"));
    EXPECT_TRUE(log.Contains(LogType::Error, "argument 1: string expected, got table"));
    EXPECT_TRUE(env->Run("gone = GameObject.New('Gone')", "make"));
    // The object dies at once, without a frame, while the Lua global still refers to it. Using it
    // then must be a Lua error and not an access to freed memory.
    engine::DestroyImmediate(SceneObject::Find("Gone"));
    EXPECT_FALSE(env->Run("gone:SetActive(true)", "use"));
    EXPECT_TRUE(log.Contains(LogType::Error, "called on nil or a destroyed object"));
    EXPECT_FALSE(
        env->Run("local t = setmetatable({}, {}); getmetatable(GameObject.New('x')).__index = nil", "meta"));
}

}  // namespace
