#pragma once
// An item cell that pops up over the screen and fades out.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class GameItem;
class ItemModel;

class ItemShowToast : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/_UI/ItemShowToast";

    // A new toast under the top canvas showing item; null when the template is missing (logged).
    static ItemShowToast* ShowUp(const std::shared_ptr<ItemModel>& item);
    // The item in colour.
    void FillData(const std::shared_ptr<ItemModel>& item);
    // Starts the fade: percent falls by 0.1 a frame and the toast is destroyed at 0.
    void HiddenAllUI();
    void Update() override;

    engine::Ref<GameItem> m_GameItem;
    bool m_StartEffect = false;
    float percent = 0.5f;
};
