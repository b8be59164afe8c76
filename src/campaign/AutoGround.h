#pragma once
// The running show's ground wheel: segments 30 degrees apart; a spin turns the wheel 30 degrees at a
// steady step per frame, then the segment at the back moves to the front and the stop callback runs.
// ItemGround is one segment.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SpriteRenderer;
class Template;
}  // namespace engine

class ItemGround : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CampaignNew/ItemGround";

    engine::Ref<engine::SpriteRenderer> m_ImgGround;
    // The built-in picture "Images/CampaignNew/" + nameImg.
    void Init(const std::string& nameImg);
};

class AutoGround : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CampaignNew/AutoGround";
    // kTemplatePath and ItemGround's.
    static void RegisterTemplates();

    std::shared_ptr<const engine::Template> m_PrefabItemGround;
    std::vector<engine::Ref<ItemGround>> lstPool;
    std::array<std::string, 3> arrBgr1{"arc_0", "arc_1", "arc_2"};
    std::array<std::string, 3> arrBgr2{"arc_3", "arc_4", "arc_5"};
    float angleRotation = 30;
    int numbGround = 3;
    bool startSpin = false;
    float angleOld = 0;
    float speedRotate = 0;
    float step = 0;
    std::function<void()> stopSpinCallback;
    engine::Vec3 angleTarget{};

    void Start() override;
    void Update() override;
    void InitGround();
    void StartSpin(float speed);
    void CheckPool();
    void SetCallbackStop(std::function<void()> cb) { stopSpinCallback = std::move(cb); }

private:
    // The wheel's own z angle, unwrapped, so a target past 360 is still reached.
    float m_AngleZ = 0;
};
