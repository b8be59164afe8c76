#pragma once
// One mine pit of the home island: the empty-pit marker, or the mine dressed by its kind with its
// working animation while it produces and the collect bubble once something waits.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class MineModel;

class MineController : public MonoEventHandler {
public:
    static constexpr const char* kAtlas = "CloudVillage";
    static constexpr const char* kSpineFolder = "Spine/Mine/";

    void InitMine(std::shared_ptr<MineModel> model);
    void MineClick();
    void CollectClick();
    void LoadSpriteMine(int type);
    static std::shared_ptr<engine::Sprite> GetUnitMine(int type);
    void SetAnimCollect(int type);

    engine::Ref<engine::Image> m_IconMine;
    engine::Ref<engine::Image> m_IconUnit;
    engine::Ref<engine::Image> m_FillProgress;
    engine::Ref<engine::SceneObject> m_GoBuilding;
    engine::Ref<engine::SceneObject> m_SpineBuilding;
    engine::Ref<engine::Image> m_ImageBuilding;
    engine::Ref<engine::SceneObject> m_Progress;
    engine::Ref<engine::SceneObject> m_Local;
    engine::Ref<engine::SceneObject> m_AnimCollect;
    std::shared_ptr<MineModel> mineModel;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::SceneObject> m_Decor_1;
    engine::Ref<engine::SceneObject> m_Decor_2;
    // The skeleton data the working animation was loaded with; empty until the first load.
    std::string m_AnimCollectData;
    std::string m_AnimCollectMaterial;
};
