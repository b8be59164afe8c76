#pragma once
// Tells the player that a consumable is needed: the consumable's cell, how many are held against how
// many are needed, and an action button whose callback (from the caller) goes to get more. The popup
// closes after the action only once enough are held.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Text;
}
class GameItem;

class PopupUseItemConsumable2 : public BasePopup {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupUseItemConsumable2";

    static PopupUseItemConsumable2* ShowUp(int itemKey, int numItemNeed, const std::string& textTitle = "",
                                           const std::string& actTitle = "", Callback actionCb = nullptr);
    static void RegisterTemplate();

    void Init(int itemKey, int numItemNeed, const std::string& textTitle, const std::string& actTitle,
              Callback actionCb);
    // The same as Init.
    void SetData(int itemKey, int numItemNeed, const std::string& textTitle, const std::string& actTitle,
                 Callback actionCb);
    // Bound to the action button: the callback, then a fresh count; closes when enough are held.
    void Action();

    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextAction;
    Callback m_Cb;
    int m_ItemKey = 0;
    int m_NumItemNeed = 0;

private:
    // The held count against the need, red while short of it and green once reached; the held count.
    int64_t ShowCount();
};
