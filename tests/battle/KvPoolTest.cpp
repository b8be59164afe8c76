/*
 * Exercises KvPool's life cycle: a getter looks for a free object with the wanted key, else makes
 * one and lists it, and PoolThis hands it back to rest. Free and used objects stay in the same
 * list, told apart by m_Available, while their parent and active state change with each move. The
 * tests also cover failed loads, clearing with objects still out, and objects that lack a pool or
 * a pool item.
 */
#include <gtest/gtest.h>

#include "BattleObjectsSupport.h"
#include "engine/testing/EngineFixture.h"

namespace {

using namespace battleobjects;
using engine::SceneObject;

class KvPoolTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAll();
        pool = MakePool();
    }

    static MonoPoolItem* Item(SceneObject* go) { return go ? go->Get<MonoPoolItem>() : nullptr; }
    // Needs an object that carries a MonoPoolItem; Item gives null for one without it.
    void GiveBack(SceneObject* go) { Item(go)->PoolThis(); }

    KvPool* pool = nullptr;
};

TEST_F(KvPoolTest, SameKeyInUseGivesTwoObjectsReusedInCreationOrder) {
    SceneObject* a = pool->GetSkillEffect(SpineEffect(kFire));
    SceneObject* b = pool->GetSkillEffect(SpineEffect(kFire));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), pool->m_TransformContainer.get());
    EXPECT_EQ(Item(a)->m_ItemIdentity, kFire);
    EXPECT_FALSE(Item(a)->m_Available);
    EXPECT_EQ(Item(a)->m_KvPool.get(), pool);

    // Handed back in reverse, yet a comes out first below: the search follows the list's creation
    // order, not the order of return.
    GiveBack(b);
    GiveBack(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), pool->m_TransformPool.get());
    EXPECT_TRUE(Item(a)->m_Available);

    EXPECT_EQ(pool->GetSkillEffect(SpineEffect(kFire)), a);
    EXPECT_EQ(pool->GetSkillEffect(SpineEffect(kFire)), b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool->m_LstPoolGoSkillEffect.size(), 2u);
}

TEST_F(KvPoolTest, AKeyMatchingOnlyObjectsInUseGrowsTheList) {
    SceneObject* fire = pool->GetSkillEffect(SpineEffect(kFire));
    SceneObject* ice = pool->GetSkillEffect(SpineEffect(kIce));
    // The free ice object must not serve a fire request, and the fire one is still out, so a third
    // object joins the list.
    GiveBack(ice);
    SceneObject* second = pool->GetSkillEffect(SpineEffect(kFire));
    EXPECT_NE(second, fire);
    EXPECT_NE(second, ice);
    EXPECT_EQ(pool->m_LstPoolGoSkillEffect.size(), 3u);
}

TEST_F(KvPoolTest, NewEffectsTakeTheirNameOnlyWhenOneIsGiven) {
    EXPECT_EQ(pool->GetSkillEffect(SpineEffect(kFire, "Flame"))->name(), "Flame");
    // A name of blanks counts as no name, so the clone keeps the one it got from its template.
    EXPECT_EQ(pool->GetSkillEffect(SpineEffect(kFire, "  "))->name(), "SkillSpineEffect(Clone)");
}

TEST_F(KvPoolTest, ALoaderFailureDestroysTheNewObject) {
    EXPECT_EQ(pool->GetSkillEffect(SpineEffect("Skills/Missing")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "-- Error load spine eff: Skills/Missing"));
    EXPECT_EQ(pool->GetBodyEffect(SpineEffect("Skills/Missing")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "-- Error load hero body spine eff: Skills/Missing"));
    EXPECT_EQ(pool->GetSkillEffectPrefabPool(PrefabEffect("Effects/Missing")), nullptr);
    // Destroyed objects leave their parent only once a frame has run, so the child count is read
    // after it.
    RunFrames(1);
    EXPECT_EQ(pool->m_TransformContainer->childCount(), 0);
    EXPECT_TRUE(pool->m_LstPoolGoSkillEffect.empty());
    EXPECT_TRUE(pool->m_LstPoolGoBodyEffect.empty());
}

TEST_F(KvPoolTest, AfterClearPoolAReturnedObjectIsNeverReused) {
    SceneObject* inUse = pool->GetSkillEffect(SpineEffect(kFire));
    SceneObject* resting = pool->GetSkillEffect(SpineEffect(kFire));
    engine::Ref<SceneObject> restingRef(resting);
    GiveBack(resting);
    // Clearing destroys the resting object and empties the list but spares the one in use, which
    // is still valid when it is given back below.
    pool->ClearPool();
    RunFrames(1);
    EXPECT_FALSE(restingRef);
    EXPECT_TRUE(pool->m_LstPoolGoSkillEffect.empty());

    engine::Ref<SceneObject> inUseRef(inUse);
    GiveBack(inUse);
    EXPECT_EQ(inUse->parent(), pool->m_TransformPool.get());
    SceneObject* fresh = pool->GetSkillEffect(SpineEffect(kFire));
    EXPECT_NE(fresh, inUse);
    // The late return rests under m_TransformPool without being found by lookups; this second
    // clearing is what destroys it.
    pool->ClearPool();
    RunFrames(1);
    EXPECT_FALSE(inUseRef);
}

TEST_F(KvPoolTest, PoolThisWithoutAPoolDestroys) {
    SceneObject* go = SceneObject::Create("Loose");
    // Added by hand and not through a getter, so the item has no pool to go back to.
    auto* item = go->Add<BlackVeilEffect>();
    engine::Ref<SceneObject> ref(go);
    item->PoolThis();
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "----- Can not POOL go. KvPool is NULL"));
}

TEST_F(KvPoolTest, GivingBackNothingOrAForeignObject) {
    pool->PoolObject(nullptr);
    SceneObject* foreign = SceneObject::Create("Foreign");
    engine::Ref<SceneObject> ref(foreign);
    pool->PoolObject(foreign);
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- 222 Pool Item is not MonoPoolItem"));
}

TEST_F(KvPoolTest, APoolWithoutItsRestingParentLeavesTheObjectWhereItIs) {
    SceneObject* go = pool->GetSkillEffect(SpineEffect(kFire));
    // Without the resting parent the return is abandoned before any state changes: the object
    // stays active and marked as in use, so no lookup can hand it out twice.
    pool->m_TransformPool = nullptr;
    GiveBack(go);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(Item(go)->m_Available);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- NULL Pool GO Container"));
}

TEST_F(KvPoolTest, TemplateBodyEffectsAreFoundAgainByTheirKey) {
    SceneObject* body = pool->GetBodyEffectPrefab(PrefabEffect(kBodyBoom));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(Item(body)->m_ItemIdentity, kBodyBoom);
    GiveBack(body);
    EXPECT_EQ(pool->GetBodyEffectPrefab(PrefabEffect(kBodyBoom)), body);
    // Both body forms share one list.
    pool->GetBodyEffect(SpineEffect(kFire));
    // Two entries: the template effect, made once and reused, and the skeletal one.
    EXPECT_EQ(pool->m_LstPoolGoBodyEffect.size(), 2u);
}

TEST_F(KvPoolTest, SkillObjectsSharingASpriteShareObjects) {
    SkillObjectInfo arrow("Sprites/Arrow", 0.5f, 0);
    // The sprite path wins as the key even when a skeleton path is set too, which is why bolt,
    // with no skeleton, finds the same object.
    arrow.m_PathSpineSkeleton = kFire;
    SkillObjectInfo bolt("Sprites/Arrow", 0.9f, 45);
    SceneObject* first = pool->GetSkillObject(arrow);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Info,
                             "--------- Load Skill Object since not found in pool: Sprites/Arrow"));
    GiveBack(first);
    SceneObject* second = pool->GetSkillObject(bolt);
    EXPECT_EQ(second, first);
    // Handed out as the first description left it: the loader does not run again.
    EXPECT_FLOAT_EQ(second->Get<SkillObject>()->m_SkillObjInfo.m_Scale, 0.5f);
}

TEST_F(KvPoolTest, SkeletalSkillObjectsAreKeyedByTheirSkeleton) {
    // With no sprite given, the skeleton path becomes the key.
    SceneObject* go = pool->GetSkillObject(SkillObjectInfo(kIce, "loop", 0.6f, 0));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(Item(go)->m_ItemIdentity, kIce);
    EXPECT_NE(go->Get<SkillObject>()->SpineState(), nullptr);
}

TEST_F(KvPoolTest, PlainObjectsByPathAndTheirMissingPoolItem) {
    SceneObject* veil = pool->GetPooledObject(kVeil);
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(Item(veil)->m_ItemIdentity, kVeil);
    GiveBack(veil);
    EXPECT_EQ(pool->GetPooledObject(kVeil), veil);

    SceneObject* plain = pool->GetPooledObject(kPlain);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- Pool Item is not MonoPoolItem"));
    // Only the veil is listed. The plain object is still handed out, but without a pool item it
    // has no key or availability to be found by.
    EXPECT_EQ(pool->m_LstPoolGo.size(), 1u);
    EXPECT_EQ(pool->GetPooledObject("Prefabs/Battle/Nothing"), nullptr);
}

TEST_F(KvPoolTest, MissingStoredTemplatesOfVideosAreLogged) {
    EXPECT_EQ(pool->GetVideoSkillObject(PlayVideo(0, "Videos/Ult")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ Not found prefab: Prefabs/Battle/PlayVideo"));
}

TEST_F(KvPoolTest, AddSkillEffectPoolEntersFree) {
    // Fills the pool ahead of need: the object enters inactive and available, and the next request
    // for its key takes it instead of making another.
    SceneObject* go = pool->AddSkillEffectPool(SpineEffect(kFire));
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(Item(go)->m_Available);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(pool->GetSkillEffect(SpineEffect(kFire)), go);
}

}  // namespace
