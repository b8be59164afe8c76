#pragma once
// A two-button choice over an epic piece (its icon, a text and its tier): each button runs its callback
// when given and closes the popup.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CurvedItem;

class PopupEquipActionReupOrUpgrade : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEquipUpgrade/PopupEquipActionUpgradeOrReup";

    static PopupEquipActionReupOrUpgrade* ShowUp(const std::string& content, std::function<void()> cbUpgrade,
                                                 std::function<void()> cbReup, int star,
                                                 std::shared_ptr<const engine::Sprite> sprite);
    static void RegisterTemplate();

    void ButtonUpgradeClick();
    void ButtonReupClick();

    engine::Ref<engine::Text> m_TextContent;
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<CurvedItem> m_Stars;
    std::function<void()> m_CbUpgrade;
    std::function<void()> m_CbReup;

private:
    void Run(const std::function<void()>& action);
};
