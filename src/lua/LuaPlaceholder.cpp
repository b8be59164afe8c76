/*
 * Fills a home-screen building from its database row and, on a click, hands that row to a second
 * scene that instantiates the feature's prefab. The handoff goes through
 * StaticData::m_LuaPlaceHolderInfo: OnClick sets it before loading the scene, and LoadLuaScene
 * reads it and clears it. RegisterScene supplies the builder for that scene, so it has to run
 * before a building can open it.
 */
#include "lua/LuaPlaceholder.h"

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/UtilsScene.h"
#include "lua/LuaPlaceholderInfo.h"
#include "state/context/StaticData.h"

void LuaPlaceholder::Awake() {
    if (auto* go = m_GoButton.get())
        if (auto* button = go->Get<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void LuaPlaceholder::Start() { CheckLuaStatus(); }

void LuaPlaceholder::CheckLuaStatus() {
    SetPlaceHolderInfo(DbManager::GetInstance().GetLuaPlaceholder(m_PlaceId));
}

void LuaPlaceholder::SetPlaceHolderInfo(std::shared_ptr<LuaPlaceholderInfo> placeholderInfo) {
    _placeholderInfo = std::move(placeholderInfo);
    engine::SceneObject* building = m_GoButton.get();
    // Without a row the building is hidden, and the image and title keep what they had.
    if (!_placeholderInfo) {
        if (building) building->SetActive(false);
        return;
    }
    // Only status 1 shows the building; 0, the default, or 2 hides it, though its image and title
    // are still filled in below.
    if (building) building->SetActive(_placeholderInfo->m_Status == 1);
    if (!_placeholderInfo->m_PathImage.empty() && m_ImgBuilding) {
        m_ImgBuilding->SetSprite(ResourceHelper::LoadLuaSprite(_placeholderInfo->m_PathImage));
        m_ImgBuilding->SetNativeSize();
    }
    if (m_TextTitle) m_TextTitle->SetText(_placeholderInfo->m_Name);
}

void LuaPlaceholder::OnClick() {
    // Set before the load, because the new scene's Start takes the row from here.
    StaticData::m_LuaPlaceHolderInfo = _placeholderInfo;
    Utils::LoadScene(LuaScene::kSceneName);
}

void LuaScene::Awake() {
    BaseScene::Awake();
    if (auto* go = m_GoButtonBack.get())
        if (auto* button = go->Get<engine::Button>())
            button->onClick.AddListener([this] { ButtonBackClick(); });
}

void LuaScene::Start() {
    BaseScene::Start();
    LoadLuaScene();
}

void LuaScene::LoadLuaScene() {
    // Old children go first, so a repeated load does not stack a second feature on the first.
    if (m_TfContent) CanvasHelper::ClearChild(m_TfContent.get());
    std::shared_ptr<LuaPlaceholderInfo> info = StaticData::m_LuaPlaceHolderInfo;
    if (!info) return;
    auto tpl = ResourceHelper::LoadLuaPrefab(info->m_PathRes);
    if (tpl) {
        // The back button is a fallback: a feature that loaded covers the scene without it, while
        // a missing prefab shows it so the player can leave.
        if (m_GoButtonBack) m_GoButtonBack->SetActive(false);
        engine::Instantiate(tpl, m_TfContent.get());
    } else {
        engine::Debug::LogError("-- NULL PREFABS: " + info->m_PathRes);
        if (m_GoButtonBack) m_GoButtonBack->SetActive(true);
    }
    // Clears the handoff so that a later load does not reopen this feature; the local info has
    // kept the row alive until here.
    StaticData::m_LuaPlaceHolderInfo = nullptr;
}

void LuaScene::ButtonBackClick() { Utils::LoadHome2Scene(); }

void LuaScene::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& b) {
        engine::SceneObject* canvas = b.CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        engine::SceneObject* content = engine::SceneObject::CreateUi("Content", canvas);
        engine::SceneObject* back = engine::SceneObject::CreateUi("ButtonBack", canvas);
        back->Add<engine::Image>();
        back->Add<engine::Button>();
        // Starts hidden; LoadLuaScene shows it when the prefab cannot be loaded.
        back->SetActive(false);
        // Fields first, then the component's Awake sees them: built on an inactive holder.
        engine::SceneObject* holder = engine::SceneObject::CreateUi("LuaScene", canvas);
        holder->SetActive(false);
        auto* scene = holder->Add<LuaScene>();
        scene->m_TfContent = engine::Ref<engine::SceneObject>(content);
        scene->m_GoButtonBack = engine::Ref<engine::SceneObject>(back);
        holder->SetActive(true);
    });
}
