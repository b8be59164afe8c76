#pragma once
// The research house, the military house and the daffodil farm on the home island: the empty lot
// while not built, the building once it is, and on the farm the collect bubble when daffodils wait.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BuildingModel;

class TechBuildingController : public MonoEventHandler {
public:
    virtual void InitConstruction(std::shared_ptr<BuildingModel> model);
    void BuildClick();
    void LoadSpineBuilding(int type, int level);

    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::SceneObject> m_Local;
    engine::Ref<engine::SceneObject> m_GoBuilding;
    engine::Ref<engine::SceneObject> m_SkeletonBuilding;
    engine::Ref<engine::Text> m_TextName;
    std::shared_ptr<BuildingModel> buildModel;
};

class DaffodilBuildingController : public TechBuildingController {
public:
    static constexpr const char* kFarmSkeleton = "Spine/Mine/Farm_SkeletonData";
    static constexpr const char* kFarmMaterial = "Spine/Mine/Farm_Material";

    void InitConstruction(std::shared_ptr<BuildingModel> model) override;
    void DaffodilClick();
    void GetDaffodil();
    void SetAnimCollect();

    engine::Ref<engine::SceneObject> m_Progress;
    engine::Ref<engine::Image> m_FillProgress;
    engine::Ref<engine::SceneObject> m_AnimCollect;
    std::string m_AnimCollectData;
};
