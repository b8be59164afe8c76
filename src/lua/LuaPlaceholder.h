/*
 * Declares the two ends of one handoff: the building keeps its row and passes it on at a click,
 * and the scene turns that row into content under m_TfContent.
 */
#pragma once
// Home-screen buildings that open Lua-defined features, and the scene that hosts a feature.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

class LuaPlaceholderInfo;
namespace engine {
class Image;
class Text;
}  // namespace engine

class LuaPlaceholder : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    void CheckLuaStatus();
    void SetPlaceHolderInfo(std::shared_ptr<LuaPlaceholderInfo> placeholderInfo);
    void OnClick();

    // Key of the row that CheckLuaStatus looks up; set it before Start, which does the first
    // lookup.
    int m_PlaceId = 1;
    engine::Ref<engine::SceneObject> m_GoButton;
    engine::Ref<engine::Image> m_ImgBuilding;
    engine::Ref<engine::Text> m_TextTitle;
    // Null when no row was found; shared with StaticData after a click.
    std::shared_ptr<LuaPlaceholderInfo> _placeholderInfo;
};

class LuaScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "LuaScene";

    void Awake() override;
    void Start() override;
    void LoadLuaScene();
    void ButtonBackClick();

    engine::Ref<engine::SceneObject> m_TfContent;
    engine::Ref<engine::SceneObject> m_GoButtonBack;

    static void RegisterScene();
};
