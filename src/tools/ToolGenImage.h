#pragma once
// The palette sheet of cat figures and the texture and part helpers used to export cat pictures. The
// developer scene "ToolGenImage" lays out its built-in cat rig once per palette entry (six rows a
// column), each copy painted by an AutoPickMaterial.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class Texture2D;
}  // namespace engine

class ToolGenImage : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "ToolGenImage";
    static constexpr const char* kCatRigPath = "Tools/ToolGenImage/CatRig";
    static constexpr int kRowsPerColumn = 6;

    // The layer groups of one cat part: group name -> its sprite renderers by sorting order.
    struct CatPartLayers {
        std::map<std::string, std::vector<engine::Ref<engine::SpriteRenderer>>> lstRenderGroup;
    };

    engine::Ref<engine::SceneObject> goCat;
    std::map<std::string, CatPartLayers> mLstCatPart;
    // The copies made at start, in palette order.
    std::vector<engine::Ref<engine::SceneObject>> m_Copies;

    static void RegisterScene();
    void Start() override;

    // Where the figure of palette index j stands.
    static engine::Vec3 GridPosition(int j);
    // The sprite renderers of go's direct children by sorting order (ties in child order).
    static std::vector<engine::SpriteRenderer*> AddRenderLayerGroup(engine::SceneObject* go);
    void AddGroupLayerToPart(engine::SceneObject* parent);
    // The part a layer group belongs to; empty for any other name.
    static std::string GetPart(const std::string& groupLayer);
    // A copy of tex with its outermost one-pixel frame transparent black.
    static std::shared_ptr<engine::Texture2D> RemoveBorder(const engine::Texture2D& tex);
    // The rectangle (rows from the bottom) clipped to the source; null when nothing is left.
    static std::shared_ptr<engine::Texture2D> CropTexture(const engine::Texture2D& pSource, int left, int top,
                                                          int width, int height);
    // Empties a folder of the export folder (see ExportFolder::EmptyFolder).
    static bool EmptyFolder(const std::string& directoryInfo);
    void Save() {}
};
