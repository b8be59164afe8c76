/*
 * Shows one shop at a time as pages of goods under a row of tabs, and refreshes or updates it
 * through the server. A ShowUp overload builds the tabs, OnTabActive turns a tab index into a shop
 * id, and LoadShopData draws from _cacheShopData or sends a request. Replies enter through
 * ProcessKEvent, are cached as raw number lists, and pass through ReadShopList and ShowShopItems
 * to LoadPage, which fills the fixed set of cells. A buy or refresh reply leads to a new request
 * for the current shop. Cached countdowns are lowered once a second so they stay current while
 * other tabs are open.
 */
#include "shop/PopupShop.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/ResourceType.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/AutoUpdateResource.h"
#include "frame/widgets/DotIndicator.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/PopupBuy.h"
#include "shop/ShopItem.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"

namespace {

using Vectors = std::vector<std::vector<int64_t>>;

constexpr const char* kNoteText =
    "Sở hữu <color=#B1F773>X</color> tướng đạt <color=#B1F773>Y</color> sao sẽ có những vật phẩm giá tốt "
    "hơn.";

// The currency fields in template order, each with the counter it shows and the shop that shows it
// (0: none of the standard tabs).
struct Field {
    // Serves both as the child name under GroupAsset and as the last part of its bound path.
    const char* name;
    ResourceType type;
    int shopId;
};
// ShowPlayerAsset pairs this table with m_Fields by position, so the links must be registered in
// the same order.
constexpr Field kFields[] = {
    {"FieldGem", ResourceType::GEM, PopupShop::SHOP_PELK},
    {"FieldVexcoin", ResourceType::COIN_RUVO, PopupShop::SHOP_VEXCOIN},
    {"FieldSoulCoin", ResourceType::SOUL_STONE_SHARD, 0},
    {"FieldBraveCoin", ResourceType::BRAVE_COIN, 0},
    {"FieldLuckCoin", ResourceType::LUCK_COIN, 0},
    {"FieldArenaCoin", ResourceType::ARENA_COIN, 0},
    {"FieldGuildCoin", ResourceType::GUILD_COIN, 0},
    {"FieldBirdFeather", ResourceType::BIRD_FEATHER, 0},
    {"FieldVoSongCoin", ResourceType::ALL_STARS_COIN, 0},
    {"FieldSealedLandCoin", ResourceType::SEAL_BOOK_NORMAL, PopupShop::SHOP_SEALEDLAND},
    {"FieldBookNormal", ResourceType::SEAL_BOOK_NORMAL, 0},
    {"FieldBookDL", ResourceType::SEAL_BOOK_DL, 0},
    {"FieldVuzivadidaCoin", ResourceType::VUZIVADIDA_COIN, 0},
};

// Copies the range [from, to) with both ends pulled inside the list. Tail({7, 1, 5}, 2, 10) gives
// {5}, and a start past the end gives an empty list, so short server data needs no check by the
// caller.
std::vector<int64_t> Tail(const std::vector<int64_t>& v, size_t from, size_t to) {
    from = std::min(from, v.size());
    to = std::clamp(to, from, v.size());
    return {v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Reduces the reply to plain number lists, the form that the cache and ReadShopList work on.
Vectors LongsOf(const pbdson::ListCommonVector& list) {
    Vectors out;
    out.reserve(list.aVector().size());
    for (const auto& v : list.aVector()) out.push_back(v.aLong());
    return out;
}

constexpr engine::Vec2 kContentSize{1000, 600};
constexpr engine::Vec2 kCellSize{200, 200};
constexpr engine::Vec2 kTabSize{180, 64};

// A page arrow: the glyph is the whole button, its tap area draws nothing.
void ArrowButton(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                 engine::Vec2 size, std::string_view face) {
    // Captures by value, so the builder callback doesn't depend on the parameters still being
    // alive.
    parent.Child(name, [=](engine::TreeBuilder& b) {
        DialogTemplates::Centred(b, position, size);
        b.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
        b.Add<engine::Button>();
        b.Child("Icon", [face](engine::TreeBuilder& i) {
            DialogTemplates::Centred(i, {0, 0}, {40, 40});
            Faces::Add(i, face);
        });
    });
}

}  // namespace

// Turns the raw lists into a ShopList. The first list is the head: shop id, countdown, then an
// optional refresh cost. Each further list is one slot: two numbers for ShopItemInfo, the price, a
// -1 and the goods. A slot {4, 1, 9, 100, -1, 3, 50} splits into price {9, 100} and goods {3, 50}.
PopupShop::ShopList PopupShop::ReadShopList(const Vectors& vectors) {
    ShopList list;
    if (vectors.empty()) return list;
    const std::vector<int64_t>& head = vectors[0];
    list.shopId = static_cast<int32_t>(Utils::GetListValue(head, 0));
    list.countdown = static_cast<int32_t>(Utils::GetListValue(head, 1));
    // A head of two numbers leaves refreshCost unset, and ShowShopItems then hides the refresh
    // button.
    if (head.size() > 2)
        list.refreshCost =
            BonusModel::ParseBonusPreview(Tail(head, 2, head.size()))->GetFirstItemConsumable();
    for (size_t i = 1; i < vectors.size(); ++i) {
        const std::vector<int64_t>& slot = vectors[i];
        // The search starts at the third number, so a -1 in the first two is not taken for the
        // separator. The size check keeps begin() + 2 from running past the end of a shorter slot.
        const auto sep = slot.size() > 2 ? std::find(slot.begin() + 2, slot.end(), -1) : slot.end();
        std::vector<int64_t> price;
        std::vector<int64_t> goods;
        // Without a separator the same numbers are read both as the price and as the goods.
        if (sep == slot.end()) {
            price = Tail(slot, 2, slot.size());
            goods = price;
        } else {
            const auto s = static_cast<size_t>(sep - slot.begin());
            price = Tail(slot, 2, s);
            goods = Tail(slot, s + 1, slot.size());
        }
        std::vector<ModelObject> models = BonusModel::ParseBonusPreview(goods)->ToListModelObject(false);
        // A cell can show one thing, so a slot that yields no model or several is logged, counted
        // in skippedSlots and left out. Later goods move up, so positions in slots need not match
        // those in the reply.
        if (models.size() != 1) {
            engine::Debug::LogError("Invalid number item for 1 slot shop: " + std::to_string(models.size()));
            ++list.skippedSlots;
            continue;
        }
        // The model is moved out of the temporary list, which is not used again.
        list.slots.emplace_back(list.shopId, static_cast<int32_t>(Utils::GetListValue(slot, 0)),
                                std::move(models[0]),
                                BonusModel::ParseBonusPreview(price)->GetFirstItemConsumable(),
                                static_cast<int32_t>(Utils::GetListValue(slot, 1)));
    }
    return list;
}

std::string PopupShop::GetShopName(int shopId) {
    struct Named {
        int shopId;
        const char* key;
    };
    static constexpr Named kNames[] = {
        {SHOP_PELK, "LBL_POPUP_SHOP_TITLE_MARKET"},
        {SHOP_CASINO, "LBL_POPUP_SHOP_TITLE_CASINO"},
        {SHOP_ALTAR, "LBL_POPUP_SHOP_TITLE_ALTAR"},
        {SHOP_GUILD, "LBL_POPUP_SHOP_TITLE_GUILD"},
        {SHOP_ARENA, "LBL_POPUP_SHOP_TITLE_ARENA"},
        {SHOP_BRAVE_TRIAL, "LBL_POPUP_SHOP_TITLE_BRAVE_TRIAL"},
        {SHOP_ALL_STARS, "LBL_POPUP_SHOP_TITLE_ALL_STARS"},
        {SHOP_BIRD_FEATHER_HERO, "LBL_POPUP_SHOP_TITLE_FEATHER_HERO"},
        {SHOP_BIRD_FEATHER_ARTIFACT, "LBL_POPUP_SHOP_TITLE_FEATHER_ARTIFACT"},
        {SHOP_SEALEDLAND, "LBL_POPUP_SHOP_TITLE_SEALEDLAND"},
        {SHOP_VUZIVADIDA, "LBL_POPUP_SHOP_TITLE_VUZIVADIDA"},
        {SHOP_VEXCOIN, "LBL_POPUP_SHOP_TITLE_VEXCOIN"},
    };
    for (const Named& named : kNames)
        if (named.shopId == shopId) return I2LanguagesHelper::GetTranslation(named.key);
    // An id without an entry still gets a readable title: the general shop label followed by the
    // number.
    return I2LanguagesHelper::GetTranslation("LBL_SHOP") + " " + std::to_string(shopId);
}

PopupShop* PopupShop::ShowUp() { return ShowUp(SHOP_PELK); }

PopupShop* PopupShop::ShowUp(int shopId) {
    PopupShop* popup = ShowPopup<PopupShop>(kTemplatePath);
    if (!popup) return nullptr;
    // These three tabs are fixed. A shopId that is not among them matches no tab in BuildTabs, so
    // the first tab opens.
    popup->BuildTabs(
        {TabShopInfo(SHOP_PELK, GetShopName(SHOP_PELK)), TabShopInfo(SHOP_VEXCOIN, GetShopName(SHOP_VEXCOIN)),
         TabShopInfo(SHOP_SEALEDLAND, GetShopName(SHOP_SEALEDLAND))},
        shopId);
    return popup;
}

PopupShop* PopupShop::ShowUp(const std::vector<int>& lstShopId) {
    PopupShop* popup = ShowPopup<PopupShop>(kTemplatePath);
    if (!popup) return nullptr;
    std::vector<TabShopInfo> tabs;
    for (int id : lstShopId) tabs.emplace_back(id, GetShopName(id));
    // The tabs keep the order of the list and its first shop opens. For an empty list -1 is
    // passed, no tab is built and OnTabActive finds no shop to load.
    popup->BuildTabs(std::move(tabs), lstShopId.empty() ? -1 : lstShopId.front());
    return popup;
}

// Replaces the tab list, makes one button per entry and opens the wanted shop. Index 0 is the
// fallback when no entry has the wanted id.
void PopupShop::BuildTabs(std::vector<TabShopInfo> tabs, int wantedShopId) {
    m_LstTabShopInfo = std::move(tabs);
    std::vector<engine::Ref<TabButton>> buttons;
    int active = 0;
    for (size_t i = 0; i < m_LstTabShopInfo.size(); ++i) {
        const TabShopInfo& info = m_LstTabShopInfo[i];
        if (info.m_ShopId == wantedShopId) active = static_cast<int>(i);
        // Checked after the active index is worked out, so the right shop still loads when the
        // template or the container is missing.
        if (!m_TabTemplate || !m_TransformTabContainer) continue;
        engine::SceneObject* go = engine::Instantiate(*m_TabTemplate, m_TransformTabContainer.get());
        go->SetName("Tab" + std::to_string(info.m_ShopId));
        // The template is built inactive, so its copy has to be switched on.
        go->SetActive(true);
        auto* button = go->Get<TabButton>();
        if (!button) continue;
        // Holds the position in m_LstTabShopInfo, not the shop id; OnTabActive translates it back.
        button->m_ButtonTabId = static_cast<int>(i);
        // The tab reads as its shop: the shop's name beside the currency it sells for.
        if (auto* face = go->Get<TabShop>()) {
            face->SetImage(info.m_sprite);
            face->SetTabTitle(info.m_TabTitle);
        }
        buttons.emplace_back(button);
    }
    if (m_TabManager) {
        m_TabManager->SetListButtonTab(buttons);
        m_TabManager->SetTabActive(active);
    }
    // The shop is loaded directly instead of through m_TabManager, which may be absent and gets
    // its listener in Start.
    OnTabActive(0, active);
}

void PopupShop::Awake() {
    BasePopup::Awake();
    // Cells stay hidden until LoadPage has data for them, so no blank goods show while the first
    // request is under way.
    if (m_ContainShop)
        for (int i = 0; i < m_ContainShop->childCount(); ++i) m_ContainShop->GetChild(i)->SetActive(false);
}

void PopupShop::Start() {
    BasePopup::Start();
    // Currency fields and refresh controls start hidden; ShowPlayerAsset and ShowShopItems switch
    // on what the loaded shop needs.
    for (const auto& field : m_Fields)
        if (field) field->SetActive(false);
    if (m_TextNote) {
        m_TextNote->sceneObject()->SetActive(true);
        m_TextNote->SetText(kNoteText);
    }
    if (m_ButtonRefresh) m_ButtonRefresh->SetActive(false);
    if (m_GoTextRefresh) m_GoTextRefresh->SetActive(false);
    // ButtonRefreshClick sends this flag to the server, so a refresh made after the countdown runs
    // out is reported as free.
    if (m_TextCountdown)
        m_TextCountdown->SetCountDownToZeroCallback([self = engine::Ref<PopupShop>(this)] {
            if (self) self->m_IsFreeToRefresh = true;
        });
    if (m_TabManager) m_TabManager->m_Listener = this;
    // The timer belongs to this popup and is advanced from Update alone, so the bare this in its
    // callback does not outlive the popup.
    _timerCountDownCacheShop = std::make_unique<ActionRepeatTimer>(1.0f, [this] { TickCachedCountdowns(); });
}

void PopupShop::Update() {
    if (_timerCountDownCacheShop) _timerCountDownCacheShop->UpdateTimer(engine::Time::deltaTime());
}

void PopupShop::TickCachedCountdowns() {
    // Works on the cached lists themselves, because their second head number is what ReadShopList
    // reads as the countdown. A shop cached with 60 and reopened 10 seconds later shows about 50.
    // Values at or below the floor are left alone.
    for (auto& [shopId, list] : _cacheShopData) {
        if (list.empty() || list[0].size() < 2) continue;
        if (list[0][1] > kCachedCountdownFloor) --list[0][1];
    }
}

int PopupShop::CachedCountdown(int shopId) const {
    auto it = _cacheShopData.find(shopId);
    // Returns -1 for a shop that has no cached head.
    if (it == _cacheShopData.end() || it->second.empty()) return -1;
    return static_cast<int32_t>(Utils::GetListValue(it->second[0], 1));
}

void PopupShop::OnTabActive(int /*tabId*/, int buttonTabId) {
    engine::Debug::Log("------ Tab shop active: " + std::to_string(buttonTabId));
    // The range check also covers a popup without tabs, where index 0 is already out of range.
    if (buttonTabId >= 0 && buttonTabId < static_cast<int>(m_LstTabShopInfo.size()))
        LoadShopData(m_LstTabShopInfo[static_cast<size_t>(buttonTabId)].m_ShopId);
}

void PopupShop::LoadShopData(int shopId) {
    m_ShopId = shopId;
    // Reset before drawing, because ShowShopItems opens whatever page m_CurPageIdx holds.
    m_CurPageIdx = 0;
    auto cached = _cacheShopData.find(shopId);
    // A cached shop is drawn at once without a request. One not yet cached keeps the old goods on
    // screen until its reply arrives.
    if (cached != _cacheShopData.end()) {
        ShowShopItems(cached->second);
        ShowPlayerAsset(shopId);
    } else {
        StartCoroutine(RequestShopAfterDelay());
    }
    StartCoroutine(ResetScrollAtEndOfFrame());
}

engine::Routine PopupShop::RequestShopAfterDelay() {
    co_await engine::WaitForSeconds{0.2f};
    engine::Debug::LogError("------ Request shop: " + std::to_string(m_ShopId));
    // m_ShopId is read after the wait, not when the tab was pressed. Switching from one uncached
    // shop to another within 0.2 seconds therefore requests the second shop from both coroutines.
    if (auto sender = GameContext::GetIntance().dataSender) sender->ShopRequestData(m_ShopId);
    ShowPlayerAsset(m_ShopId);
}

engine::Routine PopupShop::ResetScrollAtEndOfFrame() {
    // Waits for the end of the frame so that the position is set after the frame's other work on
    // the list.
    co_await engine::WaitForEndOfFrame{};
    // Shops with an id up to 4 keep the scroll position they have.
    if (m_ShopId > 4 && m_Scroll) m_Scroll->SetVerticalNormalizedPosition(0);
}

void PopupShop::ShowPlayerAsset(int shopId) {
    // Stops at the shorter of the two lists, since m_Fields holds just the fields that were
    // linked. A shopId of 0 in the table never matches, so a shop without an entry of its own
    // shows no counter.
    for (size_t i = 0; i < m_Fields.size() && i < std::size(kFields); ++i)
        if (m_Fields[i]) m_Fields[i]->SetActive(kFields[i].shopId != 0 && kFields[i].shopId == shopId);
}

// Draws a decoded shop: first the refresh controls, then the countdown, then the goods. The
// countdown c also selects the refresh mode: 0 is a free refresh, a positive value or -1 shows the
// cost.
void PopupShop::ShowShopItems(const Vectors& vectors) {
    ShopList list = ReadShopList(vectors);
    const int c = list.countdown;
    engine::Debug::Log("------- count down shop:" + std::to_string(c));
    if (list.refreshCost) {
        const auto& cost = *list.refreshCost;
        engine::Debug::Log("item consume cost refresh: " + std::to_string(cost.m_ItemKey) +
                           " - number: " + std::to_string(cost.m_Number));
        if (m_TextNote) m_TextNote->sceneObject()->SetActive(false);
        if (m_ButtonRefresh) m_ButtonRefresh->SetActive(true);
        if (m_ImageIconCostRefresh) {
            if (c == 0) {
                // A free refresh costs nothing to show: the button names what it does.
                m_ImageIconCostRefresh->sceneObject()->SetActive(false);
                if (m_TextCostRefresh)
                    m_TextCostRefresh->SetText(I2LanguagesHelper::GetTranslation("LBL_REFRESH"));
            } else if (c > 0 || c == -1) {
                m_ImageIconCostRefresh->sceneObject()->SetActive(true);
                m_ImageIconCostRefresh->SetSprite(ResourceHelper::LoadItemConsumableSprite(cost.m_ItemKey));
                if (m_TextCostRefresh) m_TextCostRefresh->SetText(Utils::FormatK(cost.m_Number));
            }
        }
        engine::Debug::Log("Item cost refresh " + std::to_string(cost.m_ItemKey) +
                           " number: " + std::to_string(cost.m_Number));
    } else {
        if (m_TextNote) m_TextNote->sceneObject()->SetActive(true);
        if (m_ButtonRefresh) m_ButtonRefresh->SetActive(false);
    }
    if (c >= 1) {
        if (m_GoTextRefresh) m_GoTextRefresh->SetActive(true);
        // A positive countdown is shown whether or not the shop has a refresh cost.
        if (m_TextCountdown) m_TextCountdown->SetCountdownTime(c);
    } else {
        if (m_GoTextRefresh) m_GoTextRefresh->SetActive(false);
        if (m_TextCountdown) {
            m_TextCountdown->SetCountdownTime(0);
            // Cleared after SetCountdownTime, so nothing that call writes to the label stays
            // visible.
            m_TextCountdown->SetText("");
        }
    }
    // Written after the countdown is set, because the zero callback registered in Start changes
    // the same flag.
    m_IsFreeToRefresh = c == 0;
    m_LstShopItemData = std::move(list.slots);
    engine::Debug::Log("------ Num item in shop: " + std::to_string(m_LstShopItemData.size()));
    // The current page is passed on, so after a purchase or refresh the player stays on it instead
    // of going back to the first.
    FirstLoadShop(m_CurPageIdx);
}

void PopupShop::FirstLoadShop(int page) {
    const int count = static_cast<int>(m_LstShopItemData.size());
    // Rounds up: with 8 cells per page, 8 goods make 1 page, 9 make 2 and none make 0.
    m_NumPage = (count + ITEM_PER_PAGE - 1) / ITEM_PER_PAGE;
    // The page stays inside the list (page 0 for an empty one).
    m_CurPageIdx = std::clamp(page, 0, std::max(0, m_NumPage - 1));
    if (m_dotIndicator) m_dotIndicator->SetNumDot(m_NumPage);
    engine::Debug::Log("-------- Num page: " + std::to_string(m_NumPage));
    LoadPage(m_CurPageIdx);
    // The callback is copied before it runs, so it may replace m_LoadCompleteCb while running.
    if (auto cb = m_LoadCompleteCb) cb();
}

// Fills the cells from the goods list, hides the rest and updates arrows and dots. It doesn't
// store the page index, so callers set m_CurPageIdx themselves.
void PopupShop::LoadPage(int pageIndex, bool /*refreshItem*/) {
    // The loop below asks for child i up to ITEM_PER_PAGE, so the container must hold exactly that
    // many. Otherwise nothing on the page changes.
    if (!m_ContainShop || m_ContainShop->childCount() != ITEM_PER_PAGE) {
        engine::Debug::LogError("Shop -- child count diferent item_perpage  !");
        return;
    }
    const int count = static_cast<int>(m_LstShopItemData.size());
    const int first = pageIndex * ITEM_PER_PAGE;
    // The number of cells in use. With 8 cells, 10 goods and page 1, first is 8 and k is 2; an
    // empty shop gives 0 and hides them.
    const int k = std::clamp(count - first, 0, ITEM_PER_PAGE);
    for (int i = 0; i < ITEM_PER_PAGE; ++i) {
        engine::SceneObject* child = m_ContainShop->GetChild(i);
        auto* cell = child->Get<ShopItem>();
        if (!cell) continue;
        if (i < k) {
            cell->SetData(m_LstShopItemData[static_cast<size_t>(first + i)]);
            // Played before the child is activated below, and just for cells that hold goods.
            if (m_IsShopJustRefresh) cell->PlayRefreshAnimation();
        }
        child->SetActive(i < k);
    }
    // Cleared after one page, so turning pages later doesn't repeat the refresh animation.
    m_IsShopJustRefresh = false;
    // No arrows without a page to go to: an empty list has none at all.
    if (go_Previous) go_Previous->SetActive(pageIndex > 0);
    if (go_Next) go_Next->SetActive(pageIndex + 1 < m_NumPage);
    if (m_dotIndicator) m_dotIndicator->SetActiveIndex(pageIndex);
}

void PopupShop::OnClickNextPgae(bool isNext) {
    const int page = m_CurPageIdx + (isNext ? 1 : -1);
    // Steps outside the page range are ignored, which also covers a shop with no pages.
    if (page < 0 || page >= m_NumPage) return;
    m_CurPageIdx = page;
    LoadPage(m_CurPageIdx);
}

void PopupShop::ButtonRefreshClick() {
    // The message can stay open for a while, so its callback holds a Ref and tests it instead of
    // using a bare this.
    engine::Ref<PopupShop> self(this);
    PopupMessage::ShowUp(
        I2LanguagesHelper::GetTranslation("MSG_POPUP_SHOP_ASK_REFRESH_SHOP"),
        I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
        [self] {
            if (!self) return;
            if (auto sender = GameContext::GetIntance().dataSender)
                sender->ShopRefresh(self->m_ShopId, self->m_IsFreeToRefresh);
        },
        I2LanguagesHelper::GetTranslation("ACTION_NO"));
}

void PopupShop::ButtonCloseClick() {
    // Dims the arrow to an alpha of about 0.55 as press feedback.
    if (iconBack) iconBack->SetColor({1, 1, 1, 140.0f / 255.0f});
    engine::Destroy(sceneObject());
}

void PopupShop::HideTab() {
    if (m_TabManager) m_TabManager->sceneObject()->SetActive(false);
}

ShopItem* PopupShop::GetFirstShopItem() {
    // Returns the first cell of the page even when it is inactive, so a result doesn't prove that
    // the shop has goods.
    ShopItem* item = m_ContainShop && m_ContainShop->childCount() > 0
                         ? m_ContainShop->GetChild(0)->Get<ShopItem>()
                         : nullptr;
    if (!item) engine::Debug::Log("------ No first shop item");
    return item;
}

void PopupShop::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    auto sender = GameContext::GetIntance().dataSender;
    switch (eventId) {
        case DataSender::SHOP_BUY:
            OnBuyReply(data);
            // Requested whatever OnBuyReply made of the data, so the cache and the page pick up
            // the new state of the slots.
            if (sender) sender->ShopRequestData(m_ShopId);
            break;
        case DataSender::SHOP_REFRESH: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            // The received bonus is printed and no reward popup opens; what the player sees is the
            // redrawn shop.
            if (reply) BonusModel::ParseBonusReceived(reply->aLong(), true)->PrintOut();
            SoundManager::GetInstance().PlaySound("_Sfx/refresh");
            // Set before the new list is requested, because LoadPage plays the animation when that
            // reply is drawn.
            m_IsShopJustRefresh = true;
            if (sender) sender->ShopRequestData(m_ShopId);
            break;
        }
        case DataSender::SHOP_REQUEST_DATA_NEW: {
            auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
            // Also protects list[0] below, which needs at least one vector.
            if (!reply || reply->aVector().empty()) return;
            Vectors list = LongsOf(*reply);
            const int shopId = static_cast<int32_t>(Utils::GetListValue(list[0], 0));
            // Filed under the id in the reply, not under m_ShopId, so a reply that comes after a
            // tab change updates its own entry. The countdown in it replaces the one lowered
            // locally.
            _cacheShopData[shopId] = list;
            ShowShopItems(list);
            break;
        }
        default:
            break;
    }
}

void PopupShop::OnBuyReply(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    std::shared_ptr<BonusModel> bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
    // An empty bonus ends here: no reward popup opens and m_BuyCompleteCb doesn't run.
    if (bonus->IsEmpty()) return;
    PopupShowBonusEffect* shown = PopupShowBonusEffect::ShowUp(bonus);
    if (!shown) return;
    // The purchase callback waits until the player closes the reward popup.
    shown->m_CloseClickCb = [self = engine::Ref<PopupShop>(this)] {
        if (self && self->m_BuyCompleteCb) {
            // Copied first, so the callback may replace m_BuyCompleteCb or close the shop without
            // destroying the function being run.
            auto cb = self->m_BuyCompleteCb;
            cb();
        }
    };
}

void PopupShop::RegisterTemplate() {
    using namespace DialogTemplates;
    // Registered together with the shop, so the purchase dialog's template is there whenever the
    // shop's is.
    PopupBuy::RegisterTemplate();
    RegisterDialog<PopupShop>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupShop::m_ContainShop, "Content/Scroll/ContainShop")
                .Ref(&PopupShop::m_Scroll, "Content/Scroll")
                .Ref(&PopupShop::m_TextNote, "Content/TextNote")
                .Ref(&PopupShop::m_ButtonRefresh, "Content/ButtonRefresh")
                .Ref(&PopupShop::m_TextCostRefresh, "Content/ButtonRefresh/TextCost")
                .Ref(&PopupShop::m_ImageIconCostRefresh, "Content/ButtonRefresh/IconCost")
                .Ref(&PopupShop::m_GoTextRefresh, "Content/GroupRefresh")
                .Ref(&PopupShop::m_TextCountdown, "Content/GroupRefresh/TextCountdown")
                .Ref(&PopupShop::m_TfGroupAsset, "Content/GroupAsset")
                .Ref(&PopupShop::m_dotIndicator, "Content/DotIndicator")
                .Ref(&PopupShop::go_Previous, "Content/ButtonPrevious")
                .Ref(&PopupShop::go_Next, "Content/ButtonNext")
                .Ref(&PopupShop::m_TabManager, "Content/TabBar")
                .Ref(&PopupShop::m_TransformTabContainer, "Content/TabBar")
                .Ref(&PopupShop::m_TabTemplate, "Content/TabBar/TabTemplate")
                .Ref(&PopupShop::m_BtnBack, "Content/ButtonBack")
                .Ref(&PopupShop::iconBack, "Content/ButtonBack/IconBack");
            for (const Field& field : kFields)
                b.Link(std::string("Content/GroupAsset/") + field.name,
                       [root = b.object()](engine::SceneObject* t) {
                           auto* popup = root->Get<PopupShop>();
                           if (!popup) return false;
                           // Appending in kFields order is what lets ShowPlayerAsset match field
                           // and table entry by index.
                           popup->m_Fields.emplace_back(t);
                           return true;
                       });
            FrameTemplates::BindClick(b, "Content/ButtonRefresh", &PopupShop::ButtonRefreshClick);
            FrameTemplates::BindClick(b, "Content/ButtonBack", &PopupShop::ButtonCloseClick);
            // Linked by hand because the handler needs a direction argument, while the methods
            // given to BindClick take none. False is returned when the button or the popup is not
            // found.
            b.Link("Content/ButtonPrevious", [root = b.object()](engine::SceneObject* t) {
                auto* button = t->Get<engine::Button>();
                engine::Ref<PopupShop> owner(root->Get<PopupShop>());
                if (!button || !owner) return false;
                button->onClick.AddListener([owner] {
                    if (owner) owner->OnClickNextPgae(false);
                });
                return true;
            });
            b.Link("Content/ButtonNext", [root = b.object()](engine::SceneObject* t) {
                auto* button = t->Get<engine::Button>();
                engine::Ref<PopupShop> owner(root->Get<PopupShop>());
                if (!button || !owner) return false;
                button->onClick.AddListener([owner] {
                    if (owner) owner->OnClickNextPgae(true);
                });
                return true;
            });
        },
        [](engine::TreeBuilder& c) {
            c.Child("TabBar", [](engine::TreeBuilder& bar) {
                Centred(bar, {0, 255}, {900, 70});
                // The bar is bound twice, as the tab manager and as the parent that BuildTabs puts
                // the tab copies in.
                bar.Add<TabManager>();
                // The tabs built from the template line up side by side.
                bar.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
                    g.SetSpacing(12);
                    g.SetChildAlignment(engine::TextAnchor::MiddleCenter);
                    // Width and height control and expansion are off, so the tabs keep kTabSize
                    // however many there are.
                    g.SetControlChildWidth(false);
                    g.SetControlChildHeight(false);
                    g.SetChildForceExpandWidth(false);
                    g.SetChildForceExpandHeight(false);
                });
                bar.Child("TabTemplate", [](engine::TreeBuilder& t) {
                    Centred(t, {0, 0}, kTabSize);
                    // The template itself is never shown; BuildTabs copies it and activates the
                    // copies.
                    t.Active(false);
                    t.Add<engine::Image>().Add<engine::Button>().Add<TabShop>();
                    t.Add<TabButton>();
                    const std::string at = "Content/TabBar/TabTemplate/";
                    // Both looks exist side by side, and TabButton gets them as its on and off
                    // objects. Each has its own text, so TabShop holds two references for one
                    // title.
                    t.Ref(&TabButton::m_GoOn, at + "On").Ref(&TabButton::m_GoOff, at + "Off");
                    t.Ref(&TabShop::m_Image, at + "Icon")
                        .Ref(&TabShop::m_TextActive, at + "On/Text")
                        .Ref(&TabShop::m_TextInactive, at + "Off/Text");
                    for (auto [look, face] :
                         {std::pair{"On", Faces::kTabOn}, std::pair{"Off", Faces::kTabOff}}) {
                        // The init capture is needed because C++17 lambdas can't capture a
                        // structured binding directly.
                        t.Child(look, [face = face](engine::TreeBuilder& l) {
                            Centred(l, {0, 0}, kTabSize);
                            Faces::Add(l, face);
                            TextChild(l, "Text", {22, 0}, {124, 56}, 18);
                        });
                    }
                    ImageChild(t, "Icon", {-62, 0}, {40, 40});
                });
            });
            c.Child("Scroll", [](engine::TreeBuilder& s) {
                Centred(s, {0, 0}, {900, 420});
                s.Add<engine::ScrollView>([](engine::ScrollView& v) { v.SetHorizontal(false); });
                s.Ref(&engine::ScrollView::content, "Content/Scroll/ContainShop")
                    .Ref(&engine::ScrollView::viewport, "Content/Scroll");
                s.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                s.Add<engine::Mask>();
                s.Child("ContainShop", [](engine::TreeBuilder& grid) {
                    // The height of 420 is two rows of 210, the row step used for the cells below.
                    grid.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 420});
                    for (int i = 0; i < ITEM_PER_PAGE; ++i) {
                        const std::string name = "ShopItem" + std::to_string(i);
                        grid.Child(name, [&](engine::TreeBuilder& cell) {
                            // Four columns of 225 fill the 900 wide scroll area, with each
                            // position at the middle of its column. Cell 5 is column 1, row 1, so
                            // x is 337.5 and y is -315.
                            const float x = 112.5f + static_cast<float>(i % 4) * 225.0f;
                            const float y = -105.0f - static_cast<float>(i / 4) * 210.0f;
                            cell.Rect({0, 1}, {0, 1}, {0.5f, 0.5f}, {x, y}, kCellSize);
                            ShopItem::Build(cell, "Content/Scroll/ContainShop/" + name + "/");
                        });
                    }
                });
            });
            // Shares part of its space with GroupRefresh; ShowShopItems hides the note when the
            // shop has a refresh cost.
            TextChild(c, "TextNote", {-150, -250}, {560, 50}, 18);
            c.Child("ButtonRefresh", [](engine::TreeBuilder& r) {
                Centred(r, {330, -255}, {200, 60});
                r.Add<engine::Image>().Add<engine::Button>();
                ImageChild(r, "IconCost", {-60, 0}, {36, 36});
                TextChild(r, "TextCost", {20, 0}, {120, 40}, 22);
            });
            c.Child("GroupRefresh", [](engine::TreeBuilder& g) {
                Centred(g, {100, -255}, {200, 40});
                g.Child("TextCountdown", [](engine::TreeBuilder& t) {
                    Centred(t, {0, 0}, {200, 40});
                    t.Add<engine::Text>([](engine::Text& text) { text.SetFontSize(20); });
                    t.Add<TextCountdown>();
                    t.Ref(&TextCountdown::m_TextTime, "Content/GroupRefresh/TextCountdown");
                });
            });
            // The counters sit right of the tabs, above the goods.
            c.Child("GroupAsset", [](engine::TreeBuilder& g) {
                Centred(g, {385, 255}, {200, 40});
                for (const Field& field : kFields)
                    g.Child(field.name, [&](engine::TreeBuilder& f) {
                        // The fields lie on top of each other at one position, which works because
                        // ShowPlayerAsset shows just those that belong to the open shop.
                        Centred(f, {0, 0}, {200, 40});
                        f.Add<AutoUpdateResource>(
                            [type = field.type](AutoUpdateResource& r) { r.m_ResouceType = type; });
                        const std::string at = std::string("Content/GroupAsset/") + field.name + "/";
                        f.Ref(&AutoUpdateResource::m_TextValue, at + "Text")
                            .Ref(&AutoUpdateResource::m_iconField, at + "Icon");
                        ImageChild(f, "Icon", {-80, 0}, {36, 36});
                        TextChild(f, "Text", {20, 0}, {150, 36}, 20);
                    });
            });
            c.Child("DotIndicator", [](engine::TreeBuilder& d) {
                Centred(d, {0, -215}, {300, 30});
                d.Add<DotIndicator>();
            });
            ArrowButton(c, "ButtonPrevious", {-470, 0}, {50, 90}, Faces::kArrowLeft);
            ArrowButton(c, "ButtonNext", {470, 0}, {50, 90}, Faces::kArrowRight);
            c.Child("ButtonBack", [](engine::TreeBuilder& back) {
                Centred(back, {-450, 260}, {64, 64});
                // The clear image is the tap area, larger than the visible arrow. ButtonCloseClick
                // tints the IconBack child, not this image.
                back.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                back.Add<engine::Button>();
                back.Child("IconBack", [](engine::TreeBuilder& i) {
                    Centred(i, {0, 0}, {48, 48});
                    Faces::Add(i, Faces::kArrowLeft);
                });
            });
        });
}
