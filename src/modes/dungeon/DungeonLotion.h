#pragma once
// The dungeon's potion widgets: an HP potion button, a buff gauge, the potion dropped on the stage and
// a potion cell of the sweep list. Potion pictures are "icon_lotion_" + id of the atlas "Dungeon".
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Slider;
class Text;
class TreeBuilder;
}  // namespace engine
class SpineObject;

namespace DungeonLotionArt {
inline constexpr const char* kAtlas = "Dungeon";
inline constexpr const char* kSpritePrefix = "icon_lotion_";
// "icon_lotion_" + id.
std::string SpriteName(int potionId);
}  // namespace DungeonLotionArt

class ButtonLotionHp : public engine::Behaviour {
public:
    using Callback = std::function<void(int lotionId, int number, const std::string& desc)>;
    // Node b at path ("" or ending in "/"): the picture, the count and the button.
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void SetLotionInfo(int lotionId, const std::string& pathSprite, const std::string& desc);
    void SetNumberLotion(int number);
    void AddLotion(int number);
    void ButtonLotionClick();

    int m_LotionId = 0;
    int m_NumberLotion = 0;
    std::string m_Desc;
    engine::Ref<engine::Text> m_TextNumber;
    engine::Ref<engine::Image> m_ImageLotion;
    Callback m_LotionHpClickCallback;
};

class FieldLotionBuff : public engine::Behaviour {
public:
    using Callback = std::function<void(const std::string& desc)>;
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void SetLotionInfo(int lotionId, const std::string& pathSprite, int maxNumber, const std::string& desc);
    // Shows count "/" maximum; the slider at count / maximum, 0 below a maximum of 1.
    void SetNumberLotion(int number);
    void AddLotion(int numberAdd);
    void ButtonLotionClick();

    int m_LotionId = 3;
    int m_MaxNumber = 10;
    int m_NumberLotion = 0;
    std::string m_Desc;
    engine::Ref<engine::Text> m_TextNumber;
    engine::Ref<engine::Image> m_ImageLotion;
    engine::Ref<engine::Slider> m_Slider;
    Callback m_LotionBuffClickCallback;

private:
    void Show();
};

class DungeonLotion : public engine::Behaviour {
public:
    using Callback = std::function<void(int lotionId)>;
    static void Build(engine::TreeBuilder& b, const std::string& path);

    // Shows the potion of the id and plays "Cast" once on its effect.
    void SetLotionId(int lotionId);
    void Show();
    void Hide();
    void OnLotionClick();
    void SetClickCallback(Callback cb) { m_LotionClickCb = std::move(cb); }

    int m_LotionId = -1;
    Callback m_LotionClickCb;
    engine::Ref<SpineObject> m_EffectShowUp;
    engine::Ref<engine::Image> m_ImageLotion;
};

class ItemPotionDungeon : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/ItemPotionDungeon";
    static void RegisterTemplate();

    void SetPotionId(int potionId, int number);

    engine::Ref<engine::Image> m_ImagePotion;
    engine::Ref<engine::Text> m_TextNumber;
};
