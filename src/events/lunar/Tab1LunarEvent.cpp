/*
 * Runs the lucky-money tab: it shows heroes, point chests and the player's envelopes, and lets the
 * player buy envelopes and give them away. RequestData asks for the content, ProcessKEvent
 * receives the reply, ParseData stores it and SetDataView paints it. Purchases and gifts go out as
 * requests of their own, and their replies come back through ProcessKEvent too. After a purchase
 * reply or a successful gift the content is requested again, so heroes and points on screen come
 * from the server and are not computed here.
 */
#include "events/lunar/Tab1LunarEvent.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/HttpEventLoader.h"
#include "events/LibEvent.h"
#include "events/lunar/PopupShowListRewardRandom.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "modes/trial/PopupShowListReward.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemBonusShow.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

// Static, so the entry is shared by the instances of this tab and outlives the popup. GetDataTab
// must have set it before RequestData or a purchase, which take the URL and the event id from it.
DataTabLunarEvent Tab1LunarEvent::m_dataTab;

namespace {

namespace S = DefineAllSeviceLunarEvent;
namespace R = EventJsonReader;
using Json = nlohmann::json;

// The comma expression registers the hook while the program's statics are set up and then yields
// true; the constant exists just to make that happen. The hook empties the static entry at
// shutdown.
const bool kReset = (engine::RegisterShutdownHook([] { Tab1LunarEvent::m_dataTab = {}; }), true);

constexpr float kBonusEvery = 1.2f;
// The item key a price must have for the envelope to be sold.
constexpr int kGemKey = 1000;

std::string Body(const engine::Bytes* data) { return data ? std::string(data->begin(), data->end()) : ""; }

std::string Words(const std::string& text) { return ServerLocalization::Instance().BuildMessage(text); }

// Sends nothing when there is no sender, no controller or an empty URL, and does not tell the
// caller. An address that could not be built can thus be passed on as it is.
void Send(int service, const std::string& url) {
    const auto& sender = GameContext::GetIntance().dataSender;
    NetworkController* net = sender ? sender->m_NetworkController.get() : nullptr;
    if (net && !url.empty()) net->SendHttpRequest(service, url);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text. GiftUrl needs this: its replacement contains
    // "/give/" again, and searching from the same spot would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The display items of a received reward, applied to the player's data as it is read.
std::vector<std::shared_ptr<ItemModel>> Received(const Json& reply,
                                                 std::shared_ptr<BonusModel>* bonus = nullptr) {
    std::vector<std::shared_ptr<ItemModel>> items;
    // Reading the reward also books it to the player, so this must run once per reply.
    auto received = BonusModel::ParseBonusReceived(R::LongArrayText(reply, "detail"), true);
    if (received)
        for (const ModelObject& model : received->ToListModelObject(false))
            if (model.Item()) items.push_back(model.Item());
    // The whole bonus is handed out even when no item came of it, and may be null. Models without
    // an item are left out of the returned list.
    if (bonus) *bonus = received;
    return items;
}

}  // namespace

void Tab1LunarEvent::Awake() {
    LunarEventDefineTab::Awake();
    // The template's link sets m_GoContent and hides it as well, so the tab starts hidden
    // whichever of the two runs first.
    if (m_GoContent) m_GoContent->SetActive(false);
}

void Tab1LunarEvent::GetDataTab(const DataTabLunarEvent& data) { m_dataTab = data; }

void Tab1LunarEvent::RequestData() { RequestTab(S::SV_GET_LUNAR_EVENT_TAB1, m_dataTab); }

void Tab1LunarEvent::Update() { Countdown(m_dataTab, m_TimeRemain); }

void Tab1LunarEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    LunarEventDefineTab::ProcessKEvent(eventId, data);
    switch (eventId) {
        case S::SV_GET_LUNAR_EVENT_TAB1:
            ParseData(Body(data));
            // Shown after parsing, so the widgets already hold the reply's data when they appear.
            if (m_GoContent) m_GoContent->SetActive(true);
            break;
        case S::SV_BUY_LUNAR_EVENT_BAG_TAB1:
            ParseDataBuyItem(Body(data));
            break;
        case S::SV_BUY_LUNAR_EVENT_SEND_REWARD:
            ParseDataLixiClick(Body(data));
            break;
        default:
            break;
    }
}

void Tab1LunarEvent::ParseData(const std::string& json) {
    const Json root = engine::ReadJson(json);
    // Each reply replaces the former one completely; without clearing, heroes and chests would
    // pile up with every refresh.
    listHero.clear();
    listPoint.clear();
    const std::string title = Words(R::Text(root, "title"));
    m_DescHelp = Words(R::Text(root, "desc"));
    m_CurrentPoint = R::Int(root, "totalPoint");
    const Json* items = R::Array(root, "items");
    m_HasItems = items && !items->empty();
    // Reset so that a reply without items leaves no cost, id or URL from the reply before. Of
    // several items the tab uses the first.
    dataItem = {};
    m_UrlBuyItem.clear();
    if (m_HasItems) {
        const Json& item = (*items)[0];
        m_UrlBuyItem = R::Text(item, "exchangeUrl");
        dataItem.m_Id = R::Text(item, "id");
        dataItem.m_Cost = R::Text(item, "cost");
        dataItem.m_Max = R::Int(item, "max");
        dataItem.m_Desc = R::Text(item, "desc");
    } else {
        engine::Debug::LogWarning("---- Lunar tab 1 without items: nothing to buy or give");
    }
    if (const Json* heroes = R::Array(root, "heroes"))
        for (const Json& h : *heroes) {
            LunarEventHeroes hero;
            hero.m_Name = R::Text(h, "name");
            hero.m_Image = R::Text(h, "image");
            hero.m_Gift = R::Text(h, "gift");
            hero.m_MaxRound = R::Int(h, "maxRound");
            hero.m_MaxAffection = R::Int(h, "maxAffection");
            hero.m_CurrentRound = R::Int(h, "currentRound");
            hero.m_CurrentAffection = R::Int(h, "currentAffection");
            hero.m_GiftUrl = R::Text(h, "giftUrl");
            // Without this object the hero keeps an empty reward and no chance rewards, and the
            // preview opened by ButtonPlayerClick has empty rows.
            if (const Json* reward = R::Find(h, "maxAffectionReward"); reward && reward->is_object()) {
                hero.m_MaxAffectionReward = reward->dump();
                hero.m_Reward = R::Text(*reward, "reward");
                if (const Json* plus = R::Array(*reward, "plus"))
                    for (const Json& p : *plus)
                        hero.m_ListPlus.push_back({R::Text(p, "reward"), R::Int(p, "percent")});
            }
            listHero.push_back(std::move(hero));
        }
    if (const Json* points = R::Array(root, "pointThresholds"))
        for (const Json& p : *points)
            listPoint.push_back({R::Text(p, "img"), R::Int(p, "threshold"), R::Text(p, "reward")});
    SetDataView(title, R::Text(root, "totalPointDesc"));
}

void Tab1LunarEvent::SetDataView(const std::string& title, const std::string& pointText) {
    if (m_TextTiltle) m_TextTiltle->SetText(title);
    if (m_TextPoint) m_TextPoint->SetText(pointText);
    // Heroes beyond the widgets are not shown; widgets beyond the heroes are hidden.
    for (size_t i = 0; i < m_Bot.size(); ++i) {
        const SetDataBot& bot = m_Bot[i];
        const bool has = i < listHero.size();
        // The name's parent is the whole figure, so this shows or hides it with everything on it.
        // With three figures and two heroes the third disappears.
        if (bot.m_NameBot && bot.m_NameBot->sceneObject()->parent())
            bot.m_NameBot->sceneObject()->parent()->SetActive(has);
        if (!has) continue;
        const LunarEventHeroes& hero = listHero[i];
        if (bot.m_NameBot) bot.m_NameBot->SetText(hero.m_Name);
        if (auto gift = LibEvent::ConvertJsonArrayToOneItemConsumable(hero.m_Gift)) {
            if (bot.m_ImageLixi)
                bot.m_ImageLixi->SetSprite(ResourceHelper::LoadItemConsumableSprite(gift->m_ItemKey));
            if (bot.m_IndexLixi) bot.m_IndexLixi->SetText(std::to_string(gift->m_Number));
        }
        if (bot.m_TextRound)
            bot.m_TextRound->SetText(std::to_string(hero.m_CurrentRound) + "/" +
                                     std::to_string(hero.m_MaxRound));
        if (bot.m_TextAffection)
            bot.m_TextAffection->SetText(std::to_string(hero.m_CurrentAffection) + "/" +
                                         std::to_string(hero.m_MaxAffection));
        // 30 of 120 gives 0.25, and 150 of 120 is capped at 1. The casts come before the division
        // because dividing the integers would give 0 until the maximum is reached.
        if (bot.m_Slider) {
            bot.m_Slider->sceneObject()->SetActive(true);
            // No maximum shows the bar full rather than dividing by it.
            bot.m_Slider->SetValue(hero.m_MaxAffection <= 0
                                       ? 1.f
                                       : std::min(static_cast<float>(hero.m_CurrentAffection) /
                                                      static_cast<float>(hero.m_MaxAffection),
                                                  1.f));
        }
    }
    for (size_t i = 0; i < m_Reward.size(); ++i) {
        const SetDataReward& chest = m_Reward[i];
        const bool has = i < listPoint.size();
        if (chest.m_ImgReward) chest.m_ImgReward->sceneObject()->SetActive(has);
        if (!has) continue;
        const LunarEventPointThresholds& point = listPoint[i];
        // Reaching the threshold exactly counts: at 100 points a chest of 100 shows the reached
        // picture, at 99 its own.
        if (chest.m_ImgReward)
            chest.m_ImgReward->SetSprite(ResourceHelper::LoadEventSprite(
                m_CurrentPoint < point.m_Threshold ? point.m_Img : kChestReached, true));
        if (chest.m_Theshold) chest.m_Theshold->SetText(std::to_string(point.m_Threshold));
    }
    m_costBag = dataItem.m_Cost;
    m_IdBag = dataItem.m_Id;
    // The item's id is itself JSON text describing a consumable, from which the inventory key is
    // read. KEY_BAG is -1 when there is none, and the code below then leaves count and picture
    // alone.
    auto bag = m_IdBag.empty() ? nullptr : LibEvent::ConvertJsonArrayToOneItemConsumable(m_IdBag);
    KEY_BAG = bag ? bag->m_ItemKey : -1;
    if (KEY_BAG != -1) {
        if (m_TextIndexBag)
            m_TextIndexBag->SetText(
                std::to_string(PlayerInventory::GetInstance().GetNumberItemConsumable(KEY_BAG)));
        if (m_ImageBag) m_ImageBag->SetSprite(ResourceHelper::LoadItemConsumableSprite(KEY_BAG));
    }
}

void Tab1LunarEvent::HelpClick() { PopupHelp::showYourself(m_DescHelp); }

void Tab1LunarEvent::ButtonBuyBagClick() {
    if (!m_HasItems) {
        engine::Debug::LogWarning("---- Lunar tab 1 has no envelope to buy");
        return;
    }
    auto price = m_costBag.empty() ? nullptr : LibEvent::ConvertJsonArrayToOneItemConsumable(m_costBag);
    // A price in anything but gems does not sell.
    if (!price || price->m_ItemKey != kGemKey) return;
    // The popup gets the unit price, the player's gems and the item's maximum; the number chosen
    // there comes back through the callback.
    auto* popup = PopupBuyItem::ShowUp(ResourceHelper::LoadItemConsumableSprite(KEY_BAG), price->m_Number,
                                       GameContext::GetIntance().m_Gem, ShopCurrencyType::GEM, dataItem.m_Max,
                                       dataItem.m_Desc);
    if (!popup) return;
    // The callback runs later, when the tab may already be gone, so it holds a Ref and tests it.
    engine::Ref<Tab1LunarEvent> self(this);
    popup->SetBuyClickCallback([self](int n) {
        if (self) self->RequestBuyItem(n);
    });
}

void Tab1LunarEvent::RequestBuyItem(int n) {
    // Read when the player confirms and not when the popup opens, so a content reply that arrived
    // in between decides. An empty URL means a toast and no request.
    if (m_UrlBuyItem.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_BAN_DA_HET_LUOT_DOI"));
        return;
    }
    Send(S::SV_BUY_LUNAR_EVENT_BAG_TAB1,
         LibEvent::ConvertUrlAllEvents(m_UrlBuyItem, std::to_string(m_dataTab.m_Id), std::to_string(n), "",
                                       "", "", ""));
}

void Tab1LunarEvent::ParseDataBuyItem(const std::string& json) {
    const Json reply = engine::ReadJson(json);
    if (!R::Succeeded(reply)) {
        Toast::ShowToast(R::Text(reply, "desc"));
    } else {
        std::shared_ptr<BonusModel> bonus;
        if (!Received(reply, &bonus).empty()) {
            // The reward is already booked at this point, so the new count can be shown at once,
            // ahead of the content reply.
            if (m_TextIndexBag && KEY_BAG != -1)
                m_TextIndexBag->SetText(
                    std::to_string(PlayerInventory::GetInstance().GetNumberItemConsumable(KEY_BAG)));
            PopupShowBonusEffect::ShowUp(bonus);
        }
    }
    // Runs after a refusal too, which brings the tab back in line with the server.
    RequestData();
}

// One envelope counts as one point of affection. With 70 of 100 and 50 envelopes the result is 30,
// with 12 envelopes it is 12; a hero already past the maximum gives 0 and not a negative number.
int64_t Tab1LunarEvent::GiftAmount(const LunarEventHeroes& hero, int64_t envelopes) {
    return std::max<int64_t>(0, std::min<int64_t>(hero.m_MaxAffection - hero.m_CurrentAffection, envelopes));
}

std::string Tab1LunarEvent::GiftUrl(const std::string& giftUrl, int number) const {
    std::string url = HttpEventLoader::ResolveUrl(URL_BASE, giftUrl);
    if (url.empty()) return url;
    HttpEventLoader::FillPlaceholders(url, {{"{sessionId}", GameContext::GetIntance().m_Session}});
    // Puts the amount into the path, and must come before the next line, which fills the
    // placeholder inserted here. For five envelopes "/give/7" becomes "/give/x/{number}/7" and
    // then "/give/x/5/7".
    ReplaceAll(url, "/give/", "/give/x/{number}/");
    HttpEventLoader::FillPlaceholders(url, {{"{number}", std::to_string(number)}});
    return url;
}

void Tab1LunarEvent::ButtonSendLixiClick(int id) {
    if (id < 0 || id >= static_cast<int>(listHero.size())) return;
    const LunarEventHeroes& hero = listHero[id];
    if (hero.m_GiftUrl.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_BAN_DA_HET_LUOT_DOI"));
        return;
    }
    if (!m_HasItems) {
        engine::Debug::LogWarning("---- Lunar tab 1 has no envelope to give");
        return;
    }
    auto bag = LibEvent::ConvertJsonArrayToOneItemConsumable(dataItem.m_Id);
    const int64_t held = bag && bag->m_ItemKey != -1
                             ? PlayerInventory::GetInstance().GetNumberItemConsumable(bag->m_ItemKey)
                             : 0;
    const int64_t amount = GiftAmount(hero, held);
    // The purchase popup is reused to pick a number: price 1 against a balance of amount makes it
    // count envelopes. Nothing is paid in gems, so the limit text and the currency are hidden
    // below.
    auto* popup = PopupBuyItem::ShowUp(ResourceHelper::LoadItemConsumableSprite(KEY_BAG), 1, amount,
                                       ShopCurrencyType::GEM, static_cast<int>(amount),
                                       I2LanguagesHelper::GetTranslation("MISC_2_MSG_MAX_CHANGE"));
    if (!popup) return;
    if (popup->m_TextLimit) popup->m_TextLimit->sceneObject()->SetActive(false);
    if (popup->m_GoCurrency) popup->m_GoCurrency->SetActive(false);
    engine::Ref<Tab1LunarEvent> self(this);
    // Copied, because a content reply clears listHero while the popup may still be open, and hero
    // would then refer to a destroyed entry.
    const std::string giftUrl = hero.m_GiftUrl;
    popup->SetBuyClickCallback(I2LanguagesHelper::GetTranslation("LBL_CHANGE"), [self, giftUrl](int k) {
        if (!self) return;
        const std::string url = self->GiftUrl(giftUrl, k);
        PopupBlockTouch::ShowUp(1);
        Send(S::SV_BUY_LUNAR_EVENT_SEND_REWARD, url);
    });
}

void Tab1LunarEvent::ParseDataLixiClick(const std::string& json) {
    const Json reply = engine::ReadJson(json);
    if (!R::Succeeded(reply)) {
        Toast::ShowToast(R::Text(reply, "desc"));
        // A refused gift ends here, without the new content request that a refused purchase makes.
        return;
    }
    auto items = Received(reply);
    // The list is moved into the coroutine, and the content request goes out without waiting for
    // the reward lines to finish.
    if (!items.empty()) StartCoroutine(ShowBonus(std::move(items)));
    RequestData();
}

// Takes the list by value so that it lives in the coroutine; a reference would outlast the
// caller's list after the first wait.
engine::Routine Tab1LunarEvent::ShowBonus(std::vector<std::shared_ptr<ItemModel>> items) {
    for (const auto& item : items) {
        if (m_GoItemBonusShow && m_TrfBonus) {
            engine::SceneObject* go = engine::Instantiate(m_GoItemBonusShow, m_TrfBonus.get());
            if (auto* show = go ? go->Get<ItemBonusShow>() : nullptr) {
                show->FillData(item);
                go->SetActive(true);
            }
        }
        // Waits after each item, so three items appear about 0, 1.2 and 2.4 seconds after the
        // start.
        co_await engine::WaitForSeconds{kBonusEvery};
    }
}

void Tab1LunarEvent::ButtonPlayerClick(int idBot) {
    if (idBot < 0 || idBot >= static_cast<int>(listHero.size())) return;
    const LunarEventHeroes& hero = listHero[idBot];
    std::vector<BonusModel> fixed;
    if (auto reward = LibEvent::ConverJsonArrayToBonusModel(hero.m_Reward)) fixed.push_back(*reward);
    std::vector<BonusModel> chance;
    std::vector<std::string> texts;
    for (const LunarEventPlusReward& plus : hero.m_ListPlus) {
        if (auto reward = LibEvent::ConverJsonArrayToBonusModel(plus.m_Reward)) chance.push_back(*reward);
        // A percentage of 25 is shown as "25 %".
        texts.push_back(std::to_string(plus.m_Percent) + " %");
    }
    PopupShowListRewardRandom::ShowUp(I2LanguagesHelper::GetTranslation("LBL_TITLE_REWARD"), fixed, chance,
                                      texts);
}

void Tab1LunarEvent::ButtonRewardClick(int id) {
    // Before the first content reply listPoint may still be empty, so the index is checked here
    // and not left to the hidden chests.
    if (id < 0 || id >= static_cast<int>(listPoint.size())) return;
    std::vector<BonusModel> list;
    if (auto reward = LibEvent::ConverJsonArrayToBonusModel(listPoint[id].m_Reward)) list.push_back(*reward);
    PopupShowListReward::ShowUp(I2LanguagesHelper::GetTranslation("LBL_TITLE_REWARD"), list, false);
}
