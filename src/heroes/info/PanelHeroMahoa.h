#pragma once
// A small panel with the regression button of a hero of 10 stars and more, and a button not open yet.
#include <memory>

#include "engine/Behaviour.h"

namespace engine {
class SceneObject;
}  // namespace engine
class HeroModel;

class PanelHeroMahoa : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PanelHeroMahoa";
    static constexpr const char* kBelowTenStarsToast = "Thuyền viên từ 10 sao mới có thể trùng sinh";
    static constexpr const char* kNotYetToast = "Chưa thể ma hóa thuyền viên này";

    static void RegisterTemplate();
    // The panel under parent (the top canvas when null); null when the template is missing.
    static PanelHeroMahoa* Open(engine::SceneObject* parent = nullptr);

    void SetHeroModel(std::shared_ptr<HeroModel> model) { m_HeroModel = std::move(model); }
    void ButtonRegressClick();
    void ButtonMahoaClick();
    void ButtonCloseClick();

    std::shared_ptr<HeroModel> m_HeroModel;
};
