/*
 * Declares the lucky money tab as a LunarEventDefineTab, along with the small records it works on.
 * The records come in two kinds: SetDataBot and SetDataReward bundle references to widgets, while
 * the LunarEvent classes hold plain values and no widgets. The tab keeps both kinds as members,
 * next to static tab data shared by its instances. Input arrives through the overridden hooks and
 * the click methods, and replies reach the parse methods as JSON text.
 */
#pragma once
// Lunar tab 1, lucky money: envelopes bought with gems and given to heroes to raise their affection,
// point chests, and previews of the heroes' rewards.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/lunar/LunarNewYearPopup.h"

namespace engine {
// Forward declarations are enough, because this header names these types only inside smart
// references and never uses their members.
class Image;
class SceneObject;
class Slider;
class Template;
class Text;
}  // namespace engine
class ItemModel;

class SetDataBot {
public:
    engine::Ref<engine::Text> m_NameBot;
    engine::Ref<engine::Image> m_ImageLixi;
    engine::Ref<engine::Text> m_IndexLixi;
    engine::Ref<engine::Text> m_TextRound;
    engine::Ref<engine::Text> m_TextAffection;
    engine::Ref<engine::Slider> m_Slider;
};

class SetDataReward {
public:
    engine::Ref<engine::Image> m_ImgReward;
    engine::Ref<engine::Text> m_Theshold;
};

class LunarEventItemTab1 {
public:
    std::string m_Id;
    std::string m_Cost;
    int m_Max = 0;
    std::string m_Desc;
};

class LunarEventPlusReward {
public:
    std::string m_Reward;
    int m_Percent = 0;
};

class LunarEventHeroes {
public:
    std::string m_Name;
    std::string m_Image;
    std::string m_Gift;
    int m_MaxRound = 0;
    int m_MaxAffection = 0;
    std::string m_MaxAffectionReward;
    std::string m_Reward;
    std::vector<LunarEventPlusReward> m_ListPlus;
    int m_CurrentRound = 0;
    int m_CurrentAffection = 0;
    // A pattern, not a finished address: GiftUrl has to fill in the session and number before it
    // can be requested.
    std::string m_GiftUrl;
};

class LunarEventPointThresholds {
public:
    std::string m_Img;
    int m_Threshold = 0;
    std::string m_Reward;
};

class Tab1LunarEvent : public LunarEventDefineTab {
public:
    static constexpr const char* kChestReached = "Event/chest2";
    // One copy serves all instances, so the value does not belong to a single popup and outlasts
    // it.
    static DataTabLunarEvent m_dataTab;

    void Awake() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    // Despite its name it returns nothing; the tab data comes in through the parameter.
    void GetDataTab(const DataTabLunarEvent& data) override;
    void ParseData(const std::string& json) override;
    void RequestData() override;

    void HelpClick();
    void ButtonBuyBagClick();
    void RequestBuyItem(int n);
    void ButtonSendLixiClick(int id);
    void ButtonPlayerClick(int idBot);
    void ButtonRewardClick(int id);
    // The gift URL of a hero with the session and the chosen number put in.
    std::string GiftUrl(const std::string& giftUrl, int number) const;
    // What the gift popup offers: the affection left, at most the envelopes held, never below 0.
    static int64_t GiftAmount(const LunarEventHeroes& hero, int64_t envelopes);

    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::Text> m_TextTiltle;
    engine::Ref<engine::Image> m_ImageBag;
    engine::Ref<engine::Text> m_TextIndexBag;
    engine::Ref<engine::Text> m_TimeRemain;
    std::shared_ptr<const engine::Template> m_GoItemBonusShow;
    engine::Ref<engine::SceneObject> m_TrfBonus;
    engine::Ref<engine::Text> m_TextPoint;
    std::vector<SetDataBot> m_Bot;
    std::vector<SetDataReward> m_Reward;

    std::vector<LunarEventPointThresholds> listPoint;
    std::vector<LunarEventHeroes> listHero;
    LunarEventItemTab1 dataItem;
    std::string m_costBag;
    std::string m_IdBag;
    std::string m_UrlBuyItem;
    // Starts at -1, the key that the sibling tabs treat as no item.
    int KEY_BAG = -1;
    int m_CurrentPoint = 0;
    std::string m_DescHelp;
    bool m_HasItems = false;

private:
    void SetDataView(const std::string& title, const std::string& pointText);
    void ParseDataBuyItem(const std::string& json);
    void ParseDataLixiClick(const std::string& json);
    // Takes the list by value, so the routine has its own copy and the caller's vector may change
    // or go away.
    engine::Routine ShowBonus(std::vector<std::shared_ptr<ItemModel>> items);
};
