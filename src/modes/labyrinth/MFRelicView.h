#pragma once
// What a relic card and a relic thumbnail share: the name, description, quality look, picture and
// the affect area (hero head, text, faction icon or class icon, at most one shown).
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "modes/MFRelicInfo.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine

class MFRelicView : public engine::Behaviour {
public:
    static constexpr engine::Color COLOR_RARE{0.21875f, 0.83984375f, 0.99609375f, 1};
    static constexpr engine::Color COLOR_ELITE{0.99609375f, 0.30859375f, 0.95703125f, 1};
    static constexpr engine::Color COLOR_LEGENDARY{0.99609375f, 0.875f, 0.37890625f, 1};
    // The picture of a relic card lying face down (the card the floor flies to the relic bag, too).
    static constexpr const char* kCardBackPicture = "Images/Vuzivadida/card_relic";

    // "rare", "elite" or "legendary" (every quality but 1 and 2).
    static std::string QualityName(int quality);
    static engine::Color NameColour(int quality);
    // The affect area's text of a type; types 6 and 7 only when withEnemyAlly.
    static std::string AffectText(int affectType, bool withEnemyAlly);
    // The view's parts under node b (whose path from the template root is at).
    static void BuildParts(engine::TreeBuilder& b, const std::string& at);

    // The relic's id, -1 without one.
    int GetRelicId() const;
    void SetRelicInfo(std::shared_ptr<MFRelicInfo> relicInfo);

    engine::Ref<engine::Image> m_ImageQuality;
    engine::Ref<engine::Image> m_ImageTitle;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Image> m_ImageRelic;
    engine::Ref<engine::SceneObject> m_GoAffectHeroHead;
    engine::Ref<engine::SceneObject> m_GoAffectText;
    engine::Ref<engine::SceneObject> m_GoAffectFaction;
    engine::Ref<engine::SceneObject> m_GoAffectClass;
    engine::Ref<engine::Text> m_TextAffect;
    engine::Ref<engine::Image> m_ImageHeroFaction;
    engine::Ref<engine::Image> m_ImageHeroClass;
    engine::Ref<engine::Image> m_ImageHeroHead;
    std::shared_ptr<MFRelicInfo> m_RelicInfo;

protected:
    // The thumbnail also names types 6 and 7.
    virtual bool ShowsEnemyAllyText() const = 0;
};
