#pragma once
// The token swap: the server's rates of Pelk tokens for gems (1002), shown cheapest first; a row swaps
// at its rate once confirmed (1003).
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Template;
class Text;
}  // namespace engine

class SpendPelkData {
public:
    int m_PricePelk = -1;
    int m_ValueGem = -1;
};

class ItemSpendPelk : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/ItemSpendPelk";
    static constexpr const char* kAtlas = "StoreAndBenefit";

    void Init(const SpendPelkData& data, const std::string& iconName);
    // Nothing while the player holds no token; the server judges every other shortage.
    void OnClickSpend();

    engine::Ref<engine::Text> m_TextValueGem;
    engine::Ref<engine::Text> m_TextPricePelk;
    engine::Ref<engine::Image> m_ImageIconGem;
    int valueGem = 0;
    int valuePelk = 0;
};

class PopupSpendPelk : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupSpendPelk";
    static constexpr int ACTION_STATUS = 1002;
    static constexpr int ACTION_SPEND = 1003;

    static PopupSpendPelk* ShowUp();
    static void RegisterTemplate();

    // Empties the rows and asks for the rates.
    void Init();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::SceneObject> m_TransformLayout;
    std::shared_ptr<const engine::Template> m_ItemSpendPelk;
    std::vector<SpendPelkData> m_ListSpendData;
    std::vector<SpendPelkData> m_ListSpendDataFilter;

private:
    void OnRates(const engine::Bytes* data);
    void OnSpent(const engine::Bytes* data);
};
