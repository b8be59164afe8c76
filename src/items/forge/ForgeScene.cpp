/*
 * Fills four lists of pieces from the database, marks the pieces by whether enough of their
 * material is held, and shows the open tab's list in a pooled grid. A click on a cell looks up the
 * material piece and loads both into the box. The forge reply repeats that click, recounts the
 * open tab, refills the visible cells and sets the tab dots again. Marks and tab flags come out of
 * the same count, so that count has to run before cells or dots are refreshed.
 */
#include "items/forge/ForgeScene.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "heroes/info/InfoTabWidgets.h"
#include "items/ItemTemplates.h"
#include "items/forge/BoxForge.h"
#include "items/forge/CellItemForge.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "state/bonus/BonusModel.h"
#include "state/items/CollectionItemHelper.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"

namespace {

constexpr int kTabRow = 1;
constexpr float kOpenSoundAfter = 0.4f;

// The tabs in the order the lists are built: the button id and its equipment type.
struct TabType {
    int buttonTabId;
    EquipmentType type;
};
// InitListEquipmentData dereferences ListOfTab and FlagOfTab for these ids without a null check,
// so an id added here needs a case in both switches first.
constexpr TabType kTabs[] = {{ForgeScene::TAB_BUTTON_WEAPON, EquipmentType::WEAPON},
                             {ForgeScene::TAB_BUTTON_ARMOR, EquipmentType::ARMOR},
                             {ForgeScene::TAB_BUTTON_SHOES, EquipmentType::SHOES},
                             {ForgeScene::TAB_BUTTON_ACCESSORY, EquipmentType::ACCESSORY}};

// Wraps the shared pointers for the pool; the cell callback in Awake asks for exactly this type
// back, so the two must change together.
std::vector<PoolItem> Items(const ForgeScene::List& list) {
    return std::vector<PoolItem>(list.begin(), list.end());
}

}  // namespace

void ForgeScene::Awake() {
    BaseScene::Awake();
    if (!m_PoolEquipment) return;
    // The callbacks below are stored and run later, so they hold a Ref and test it before use
    // instead of capturing this.
    engine::Ref<ForgeScene> self(this);
    m_PoolEquipment->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
        auto* cell = go ? go->Get<CellItemForge>() : nullptr;
        const auto* item = data.As<std::shared_ptr<ItemEquipment>>();
        if (!cell || !item || !self) return;
        // The mark is looked up when the cell is filled, so a reload after a recount shows the new
        // state. Both 0 and -1 (not marked) hide the dot.
        cell->SetItem(*item, self->CanForgeMark((*item)->m_ItemKey) == 1);
        cell->SetClickCallback([self](std::shared_ptr<ItemEquipment> piece) {
            if (self) self->OnItemEquipmentClick(std::move(piece));
        });
    });
}

void ForgeScene::Start() {
    BaseScene::Start();
    if (m_TabItems) {
        m_TabItems->m_TabId = kTabRow;
        m_TabItems->m_Listener = static_cast<ITabListener*>(this);
    }
    if (m_GoSrollEquipment)
        if (auto* background = m_GoSrollEquipment->Get<engine::Image>()) background->SetEnabled(false);
    // The lists and marks must exist before OnTabActive, which hands a copy of the tab's list to
    // the pool.
    InitListEquipmentData();
    // Called directly, so the grid is filled and the current tab is set even when there is no tab
    // bar.
    OnTabActive(0, TAB_BUTTON_ACCESSORY);
    if (m_TabItems) m_TabItems->SetTabActive(TAB_BUTTON_ACCESSORY);
    After(kOpenSoundAfter, [] { SoundManager::GetInstance().PlaySound("_Sfx/window_open"); });
}

// Points at the scene's own member, so writing through the result changes the list the tab shows.
// FlagOfTab must know the same ids.
ForgeScene::List* ForgeScene::ListOfTab(int buttonTabId) {
    switch (buttonTabId) {
        case TAB_BUTTON_WEAPON:
            return &m_LstWeapon;
        case TAB_BUTTON_ARMOR:
            return &m_LstArmor;
        case TAB_BUTTON_SHOES:
            return &m_LstShoes;
        case TAB_BUTTON_ACCESSORY:
            return &m_LstAccessory;
        default:
            return nullptr;
    }
}

bool* ForgeScene::FlagOfTab(int buttonTabId) {
    switch (buttonTabId) {
        case TAB_BUTTON_WEAPON:
            return &m_HasWeaponCanBeForge;
        case TAB_BUTTON_ARMOR:
            return &m_HasArmorCanBeForge;
        case TAB_BUTTON_SHOES:
            return &m_HasShoesCanBeForge;
        case TAB_BUTTON_ACCESSORY:
            return &m_HasAccessoryCanBeForge;
        default:
            return nullptr;
    }
}

void ForgeScene::InitListEquipmentData() {
    const auto& all = DbManager::GetInstance().m_ListItemEquipment;
    for (const TabType& tab : kTabs) {
        List& list = *ListOfTab(tab.buttonTabId);
        list = CollectionItemHelper::FilterEquipmentByType(all, tab.type, false);
        // Pieces without a recipe go first, so they are neither marked nor counted towards the
        // tab's flag.
        RemoveItemCannotBeForged(list);
        *FlagOfTab(tab.buttonTabId) = CheckForEquipmentHasEnoughMatterial(list);
    }
    CheckTabNotification();
}

void ForgeScene::RemoveItemCannotBeForged(List& list) {
    // A negative material key means that the piece has no recipe here; null entries are dropped in
    // the same pass, so the lists handed to the pool hold no null.
    std::erase_if(list, [](const auto& item) { return !item || item->m_MaterialItemKey < 0; });
}

bool ForgeScene::CheckForEquipmentHasEnoughMatterial(const List& list) {
    const auto& owned = PlayerInventory::GetInstance().m_LstItemEquipment;
    bool any = false;
    // The loop does not stop at the first match, because each piece needs its own mark. With a
    // need of 3, holding 3 gives 1 and holding 2 gives 0; one mark of 1 is enough for a true
    // result.
    for (const auto& item : list) {
        if (!item) continue;
        const int held = CollectionItemHelper::CountItemEquipment(owned, item->m_MaterialItemKey);
        const int mark = held >= item->m_MaterialNumber ? 1 : 0;
        m_CanForge[item->m_ItemKey] = mark;
        any = any || mark == 1;
    }
    return any;
}

int ForgeScene::CanForgeMark(int itemKey) const {
    // Uses find, not operator[], so asking for an unknown key adds no entry and can be told apart
    // from a mark of 0.
    auto it = m_CanForge.find(itemKey);
    return it == m_CanForge.end() ? -1 : it->second;
}

void ForgeScene::CheckTabNotification() {
    // Holds pointers to the Refs, so nothing is copied and a dot that was never linked is skipped
    // below.
    const std::pair<engine::Ref<engine::SceneObject>*, bool> dots[] = {
        {&m_GoNotifyWeapon, m_HasWeaponCanBeForge},
        {&m_GoNotifyArmor, m_HasArmorCanBeForge},
        {&m_GoNotifyShoes, m_HasShoesCanBeForge},
        {&m_GoNotifyAccessory, m_HasAccessoryCanBeForge}};
    for (const auto& [dot, on] : dots)
        if (*dot) (*dot)->SetActive(on);
}

void ForgeScene::OnTabActive(int /*tabId*/, int buttonTabId) {
    // Stored before the pool check, because ProcessKEvent uses it to decide which tab to recount.
    m_CurrentButtonTab = buttonTabId;
    if (!m_PoolEquipment) return;
    const List* list = ListOfTab(buttonTabId);
    // An id that is no tab empties the grid instead of leaving the previous tab's pieces on show.
    m_PoolEquipment->setAdapter(list ? Items(*list) : std::vector<PoolItem>{}, true);
}

void ForgeScene::OnItemEquipmentClick(std::shared_ptr<ItemEquipment> itemOutput) {
    SoundManager::GetInstance().PlaySound("_Sfx/select");
    // Remembered before the checks below, since ProcessKEvent passes it in again after a forging.
    // With nothing chosen yet it is null, and the method ends at the next line, leaving the box as
    // it is.
    m_CurrentOutputItemEquipment = itemOutput;
    if (!itemOutput || itemOutput->m_MaterialItemKey <= 0 || !m_BoxForge) return;
    auto input = DbManager::GetInstance().GetItemEquipment(itemOutput->m_MaterialItemKey);
    // The recipe names a material the database does not have: the box is emptied rather than left
    // showing the piece chosen before.
    if (!input) {
        m_BoxForge->LoadForgeData(nullptr, nullptr);
        engine::Debug::LogError("--- Error forging item");
        return;
    }
    m_BoxForge->LoadForgeData(input, itemOutput);
}

// Handles the reply to a forging. The base class sees every event first; other ids, and data that
// does not parse, end here with the screen unchanged.
void ForgeScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId != ITEM_FORGE) return;
    auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!vector) return;
    std::shared_ptr<BonusModel> bonus = BonusModel::ParseBonusReceived(vector->aLong(), true);
    // The times fit inside each other: the reward pops up after 0.5 s and the button returns after
    // 1.3 s, both before the 1.5 s of the touch block are over. Changing one of them means
    // checking the other two.
    PopupBlockTouch::ShowUp(kBlockSeconds);
    if (m_GoButtonForge) m_GoButtonForge->SetActive(false);
    if (m_BoxForge) m_BoxForge->PlayEffectMerge();
    engine::Ref<ForgeScene> self(this);
    After(kButtonBackAfter, [self] {
        if (self && self->m_GoButtonForge) self->m_GoButtonForge->SetActive(true);
    });
    // The lambda holds its own shared pointer, which keeps the bonus alive until the popup opens.
    After(kRewardAfter, [bonus] { PopupShowBonusEffect::ShowUp(bonus); });
    // Loads the same recipe into the box again, so that its counts are taken anew after the
    // forging; this also plays the select sound.
    OnItemEquipmentClick(m_CurrentOutputItemEquipment);
    // Recounts the open tab before the reload, because the cells read their marks while being
    // filled. The null check covers FlagOfTab too, as both switches know the same ids; with no tab
    // open (-1) the recount is skipped.
    if (List* list = ListOfTab(m_CurrentButtonTab))
        *FlagOfTab(m_CurrentButtonTab) = CheckForEquipmentHasEnoughMatterial(*list);
    if (m_PoolEquipment) m_PoolEquipment->reloadDataToVisibleCell();
    // Comes after the recount, since the tab dots are set from the flags written there.
    CheckTabNotification();
}

void ForgeScene::ButtonBackClick() { Utils::LoadHome2Scene(); }

void ForgeScene::HelpClick() { PopupHelp::showYourselfWithKey(kHelpKey); }

void ForgeScene::RegisterScene() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // The grid built below refers to this template by its path.
    CellItemForge::RegisterTemplate();
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        // The layout is built inactive and switched on by the scene function at the end, once it
        // has been named.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<ForgeScene>();
        b.Ref(&ForgeScene::m_TabItems, "TabItems")
            .Ref(&ForgeScene::m_PoolEquipment, "GroupEquipment/ScrollView")
            .Ref(&ForgeScene::m_GoSrollEquipment, "GroupEquipment/ScrollView")
            .Ref(&ForgeScene::m_BoxForge, "BoxForge")
            .Ref(&ForgeScene::m_GoButtonForge, "BoxForge/ButtonForge")
            .Ref(&ForgeScene::m_GoNotifyWeapon, "NotifyWeapon")
            .Ref(&ForgeScene::m_GoNotifyArmor, "NotifyArmor")
            .Ref(&ForgeScene::m_GoNotifyShoes, "NotifyShoes")
            .Ref(&ForgeScene::m_GoNotifyAccessory, "NotifyAccessory");
        FrameTemplates::BindClick(b, "ButtonBack", &ForgeScene::ButtonBackClick);
        FrameTemplates::BindClick(b, "ButtonHelp", &ForgeScene::HelpClick);
        TextChild(b, "TextTitle", {0, 290}, {500, 50}, 30);
        b.Link("TextTitle", [](engine::SceneObject* title) {
            auto* text = title->Get<engine::Text>();
            if (text) text->SetText(I2LanguagesHelper::GetTranslation("LBL_FORGE_SCENE_TITLE"));
            // The result tells the builder whether the title's text component was found.
            return text != nullptr;
        });
        infotab::Button(b, "ButtonBack", {-520, 280}, {72, 64}, "<");
        infotab::Button(b, "ButtonHelp", {520, 280}, {64, 64}, "?");
        // The bar is centred at -230 and the third value is a tab's place within it, so the weapon
        // tab lies at -230 - 240 = -470. Its dot below is at -400, 70 to the right, and the other
        // three keep the same distance. Moving the bar or a tab means moving the dots too.
        TabTemplates::TabBarChild(b, "TabItems", {-230, 220}, {640, 60}, {150, 56},
                                  {{"TabWeapon", TAB_BUTTON_WEAPON, -240, "LBL_FORGE_SCENE_WEAPON"},
                                   {"TabArmor", TAB_BUTTON_ARMOR, -80, "LBL_FORGE_SCENE_ARMOR"},
                                   {"TabShoes", TAB_BUTTON_SHOES, 80, "LBL_FORGE_SCENE_SHOES"},
                                   {"TabAccessory", TAB_BUTTON_ACCESSORY, 240, "LBL_FORGE_SCENE_ACCESSORY"}});
        // The red dots on the tabs' corners.
        for (auto [name, x] : {std::pair{"NotifyWeapon", -400.f}, std::pair{"NotifyArmor", -240.f},
                               std::pair{"NotifyShoes", -80.f}, std::pair{"NotifyAccessory", 80.f}}) {
            const std::string notify = name;
            const float at = x;
            b.Child(notify, [at](TreeBuilder& n) {
                Centred(n, {at, 240}, {20, 20});
                n.Active(false);
                Faces::Add(n, Faces::kDot);
            });
        }
        b.Child("GroupEquipment", [](TreeBuilder& g) {
            g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            ItemTemplates::BuildItemGrid(g, "GroupEquipment/ScrollView", {-230, -60}, {640, 460},
                                         CellItemForge::kTemplatePath, 5);
        });
        b.Child("BoxForge", [](TreeBuilder& box) {
            Centred(box, {340, -40}, {400, 500});
            BoxForge::Build(box, "BoxForge");
        });
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // Without an instantiated layout the scene stays empty.
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
