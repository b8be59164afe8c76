/*
 * Exercises a pool of scene objects. PoolGo hides an object and moves it under the pool node;
 * GetGo looks one up by key, shows it and moves it under the living node. The key comes from a
 * GoPoolingBehavior component, and objects without a usable key are not taken in.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "frame/pools/GoPooler.h"
#include "frame/pools/GoPoolingBehavior.h"

namespace {

class GoPoolerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = engine::SceneObject::Create("Effects");
        pool = engine::SceneObject::Create("Pool", root);
        living = engine::SceneObject::Create("Living", root);
        pooler = root->Add<GoPooler>();
        // Both parents have to be set before the first pooling call, since objects move to one
        // when pooled and to the other when handed out.
        pooler->m_TfPool = pool->transform();
        pooler->m_TfLiving = living->transform();
    }

    engine::SceneObject* Poolable(const std::string& name, const std::string& key) {
        // Created under Living, as an object in use would be, so that a move to the pool or the
        // lack of one can be seen.
        auto* go = engine::SceneObject::Create(name, living);
        go->Add<GoPoolingBehavior>()->SetPoolingKey(key);
        return go;
    }

    engine::SceneObject* pool = nullptr;
    engine::SceneObject* living = nullptr;
    GoPooler* pooler = nullptr;
};

TEST_F(GoPoolerTest, PooledObjectsWaitHiddenAndComeBackOldestFirst) {
    auto* first = Poolable("Hit1", "hit");
    auto* second = Poolable("Hit2", "hit");
    auto* other = Poolable("Heal", "heal");
    pooler->PoolGo(first);
    // Pooled between the two hits, so the second search for "hit" has to pass over an entry with
    // another key.
    pooler->PoolGo(other);
    pooler->PoolGo(second);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), pool);
    EXPECT_EQ(pooler->m_ListPoolingGo.size(), 3u);

    EXPECT_EQ(pooler->GetGo("hit"), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->parent(), living);
    EXPECT_EQ(pooler->GetGo("hit"), second);
    // Both hits are out now, so a key that matched twice gives null, and the heal object is the
    // one entry left.
    EXPECT_EQ(pooler->GetGo("hit"), nullptr);
    EXPECT_EQ(pooler->m_ListPoolingGo.size(), 1u);
    EXPECT_EQ(pooler->GetGo("heal"), other);
}

TEST_F(GoPoolerTest, AnUnknownKeyGivesNothingAndLeavesThePool) {
    auto* go = Poolable("Hit", "hit");
    pooler->PoolGo(go);
    EXPECT_EQ(pooler->GetGo("Hit"), nullptr);  // keys match exactly
    EXPECT_EQ(pooler->GetGo(""), nullptr);
    EXPECT_EQ(pooler->m_ListPoolingGo.size(), 1u);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->parent(), pool);
}

TEST_F(GoPoolerTest, ObjectsWithoutAKeyAreLeftUntouched) {
    auto* plain = engine::SceneObject::Create("Plain", living);
    // This one has the component but an empty key, while Plain has no component at all. Neither
    // may be hidden, moved or listed.
    auto* blank = Poolable("Blank", "");
    pooler->PoolGo(plain);
    pooler->PoolGo(blank);
    pooler->PoolGo(nullptr);
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_EQ(blank->parent(), living);
    EXPECT_TRUE(pooler->m_ListPoolingGo.empty());
}

TEST_F(GoPoolerTest, AnObjectDestroyedWhilePooledIsSkipped) {
    auto* gone = Poolable("Hit1", "hit");
    auto* kept = Poolable("Hit2", "hit");
    pooler->PoolGo(gone);
    pooler->PoolGo(kept);
    // The destroyed object was pooled first and would be next in turn. GetGo must go on to the
    // later match instead of returning the dead one or giving up with null.
    engine::DestroyImmediate(gone);
    EXPECT_EQ(pooler->GetGo("hit"), kept);
}

}  // namespace
