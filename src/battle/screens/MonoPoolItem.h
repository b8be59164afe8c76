#pragma once
// The base of every pooled battle object: the pool that made it, the key it is found again by, and
// whether it rests free in the pool.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

class KvPool;

// A renderer that can be ordered on screen.
class MonoRendererSortable : public engine::Behaviour {
public:
    virtual int GetSortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;
    virtual engine::Vec2 GetPositionForSorting() const = 0;
};

class MonoPoolItem : public MonoRendererSortable {
public:
    engine::Ref<KvPool> m_KvPool;
    std::string m_ItemIdentity;
    bool m_Available = false;

    // No battle code orders pooled objects through these; they keep their defaults.
    int GetSortingOrder() const override { return 0; }
    void SetSortingOrder(int) override {}
    engine::Vec2 GetPositionForSorting() const override { return {0, 0}; }
    // A resting object is handed out again.
    virtual void OnActiveFromPool() {}
    // The object has been given back.
    virtual void OnGoIntoPool() {}
    // Back to the pool that made it; destroyed (logged) when no pool made it.
    virtual void PoolThis();

    void SetMarkAvaiable(bool avail) { m_Available = avail; }
};
