#pragma once
// One relic row of the tool relic popup: icon, quality tag, "id name" coloured by quality, description,
// whom it affects, and the count field the developer types into.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace engine
class MFRelicInfo;

class RelicItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/RelicItem";
    static constexpr const char* kTagFolder = "Images/Vuzivadida/";
    static constexpr const char* kIconFolder = "_Pack2/EventLua/ArenaFreedom/Images/RelicIcon/";
    static constexpr engine::Color COLOR_RARE{0.21875f, 0.83984375f, 0.99609375f, 1};
    static constexpr engine::Color COLOR_ELITE{0.99609375f, 0.30859375f, 0.95703125f, 1};
    static constexpr engine::Color COLOR_LEGENDARY{0.99609375f, 0.875f, 0.37890625f, 1};

    static void RegisterTemplate();

    engine::Ref<engine::Image> m_ImageRelic;
    engine::Ref<engine::Image> m_ImageQuality;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::SceneObject> m_GroupAffect;
    engine::Ref<engine::SceneObject> m_GoAffectHeroHead;
    engine::Ref<engine::SceneObject> m_GoAffectText;
    engine::Ref<engine::SceneObject> m_GoAffectFaction;
    engine::Ref<engine::SceneObject> m_GoAffectClass;
    engine::Ref<engine::Text> m_TextAffect;
    engine::Ref<engine::Image> m_ImageHeroFaction;
    engine::Ref<engine::Image> m_ImageHeroClass;
    engine::Ref<engine::Image> m_ImageHeroHead;
    engine::Ref<engine::InputField> mInput;
    // (relic id, typed count)
    std::function<void(int, int)> m_DataChange;
    std::shared_ptr<const MFRelicInfo> m_RelicInfo;

    void Awake() override;
    void SetRelicInfo(std::shared_ptr<const MFRelicInfo> relicInfo, int number);
    // Reports the typed count; a text that is no whole number changes nothing.
    void NumberChange();
    // The tag sprite name of a quality: elite, rare, else legendary.
    static const char* QualityTag(int quality);
};
