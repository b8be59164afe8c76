/*
 * Turns a wheel of ground pictures one notch at a time. StartSpin sets a target angle, Update
 * steps toward it and, on arrival, lets CheckPool recycle a segment before the stop callback runs.
 * The segments' object names are their running numbers, and CheckPool depends on them to find the
 * oldest. InitGround must have filled the pool for any recycling to happen.
 */
#include "campaign/AutoGround.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/utils/UtilsScene.h"

void ItemGround::Init(const std::string& nameImg) {
    if (engine::SpriteRenderer* image = m_ImgGround.get())
        image->SetSprite(Utils::createSprite("Images/CampaignNew/" + nameImg));
}

void AutoGround::RegisterTemplates() {
    engine::Templates::Register(ItemGround::kTemplatePath, [](engine::TreeBuilder& b) {
        b.Add<ItemGround>();
        b.Child("Ground", [](engine::TreeBuilder& g) {
            // The offset from the pivot puts the picture on a circle of radius 6, so turning the
            // segment moves it along the rim.
            g.Position({0, 6, 0});
            g.Add<engine::SpriteRenderer>();
        });
        b.Ref(&ItemGround::m_ImgGround, "Ground");
    });
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Add<AutoGround>([](AutoGround& g) {
            g.m_PrefabItemGround = engine::Resources::LoadTemplate(ItemGround::kTemplatePath);
        });
    });
}

void AutoGround::Start() {
    // Read from the transform once; from then on the member holds the angle and the transform only
    // follows it.
    m_AngleZ = transform()->localEulerAngles().z;
    InitGround();
}

void AutoGround::InitGround() {
    if (!m_PrefabItemGround) return;
    for (int i = 0; i < numbGround; ++i) {
        engine::SceneObject* go = engine::Instantiate(m_PrefabItemGround, sceneObject());
        ItemGround* segment = go ? go->Get<ItemGround>() : nullptr;
        if (!segment) continue;
        // Segments 0, 1 and 2 start at 0, -30 and -60 degrees.
        go->transform()->SetLocalEulerAngles({0, 0, -angleRotation * static_cast<float>(i)});
        go->SetName(std::to_string(i));
        segment->Init(arrBgr1[static_cast<size_t>(i) % arrBgr1.size()]);
        lstPool.emplace_back(segment);
    }
}

// The step is fixed from this frame's time: speed 10 at 1/60 s gives about 0.167 degrees per
// frame.
void AutoGround::StartSpin(float speed) {
    speedRotate = speed;
    step = engine::Time::deltaTime() * speed;
    angleTarget = {0, 0, m_AngleZ + angleRotation};
    startSpin = true;
}

void AutoGround::Update() {
    if (!startSpin) return;
    const float delta = angleTarget.z - m_AngleZ;
    // Limiting the step to the remaining angle makes the last one land on the target. The bounds
    // are valid only for a step that is not negative.
    m_AngleZ += std::clamp(delta, -step, step);
    transform()->SetLocalEulerAngles({0, 0, m_AngleZ});
    if (std::fabs(angleTarget.z - m_AngleZ) >= 0.001f) return;
    // Cleared before the callback, so the callback may start the next spin.
    startSpin = false;
    CheckPool();
    if (stopSpinCallback) stopSpinCallback();
}

// After the first turn the wheel stands at 30, and segment 0 has the lowest number. It becomes 3
// at a local -90, which is -60 on screen, just ahead of segment 2 at -30.
void AutoGround::CheckPool() {
    engine::Debug::Log("check_pool");
    ItemGround* lowest = nullptr;
    int lowestNumber = 0;
    for (const auto& ref : lstPool) {
        ItemGround* segment = ref.get();
        if (!segment) continue;
        const int number = static_cast<int>(std::strtol(segment->sceneObject()->name().c_str(), nullptr, 10));
        if (!lowest || number < lowestNumber) {
            lowest = segment;
            lowestNumber = number;
        }
    }
    if (lowest) {
        const int next = lowestNumber + numbGround;
        lowest->sceneObject()->SetName(std::to_string(next));
        lowest->transform()->SetLocalEulerAngles({0, 0, -angleRotation * static_cast<float>(next)});
    }
    angleTarget = {0, 0, m_AngleZ + angleRotation};
}
