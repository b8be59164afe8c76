/*
 * Builds one text field per gene plus one for the faction, fills them from a hero and sends the
 * edited numbers as one request. The table kFields drives all three steps, so its order is at once
 * the row order, the fill order and the order of the sent list. A hero has to be set before a
 * click has any effect; the numbers sent come from the texts, not from the hero.
 */
#include "tools/PanelHeroChangeGenToolBattleV2.h"

#include <array>
#include <string>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/Utils.h"
#include "heroes/info/WornItemTemplates.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

namespace {

using Tab = PanelHeroChangeGenToolBattleV2;

// One row ties a node name to the members holding its input and its number, so the loops need no
// code per gene.
struct Field {
    const char* name;
    engine::Ref<engine::InputField> Tab::*input;
    int Tab::*value;
};

// In the order of the request: hair, eyes, mouth, hand, ears, tail, faction.
constexpr std::array<Field, 7> kFields{{
    {"InputHair", &Tab::m_InputHair, &Tab::m_HairId},
    {"InputEyes", &Tab::m_InputEyes, &Tab::m_EyesId},
    {"InputMouth", &Tab::m_InputMouth, &Tab::m_MouthId},
    {"InputHand", &Tab::m_InputHand, &Tab::m_HandId},
    {"InputEars", &Tab::m_InputEars, &Tab::m_EarsId},
    {"InputTail", &Tab::m_InputTail, &Tab::m_TailId},
    {"InputFaction", &Tab::m_InputFaction, &Tab::m_FactionId},
}};

}  // namespace

void Tab::BuildTab(engine::TreeBuilder& b) {
    b.Add<Tab>();
    const std::string at = WornItemTemplates::PathOf(b);
    for (size_t i = 0; i < kFields.size(); ++i) {
        const Field& field = kFields[i];
        const std::string path = WornItemTemplates::Join(at, field.name);
        // Rows step down by 56, so the seventh stands at 180 - 56 * 6 = -156, above the button at
        // -230.
        const float y = 180.f - 56.f * static_cast<float>(i);
        DialogTemplates::TextChild(b, std::string(field.name) + "Label", {-140, y}, {180, 48}, 20);
        b.Child(field.name, [&](engine::TreeBuilder& in) {
            DialogTemplates::Centred(in, {80, y}, {220, 48});
            in.Add<engine::Image>().Add<engine::InputField>();
            DialogTemplates::TextChild(in, "Text", {0, 0}, {200, 44}, 22);
            in.Ref(&engine::InputField::textComponent, path + "/Text");
        });
        b.Ref(field.input, path);
        // Cuts off the five letters of "Input": InputHair is labelled Hair. A new row's name needs
        // the same prefix.
        const std::string label = std::string(field.name).substr(5);
        b.Link(WornItemTemplates::Join(at, std::string(field.name) + "Label"),
               [label](engine::SceneObject* go) {
                   auto* text = go->Get<engine::Text>();
                   if (text) text->SetText(label);
                   return text != nullptr;
               });
    }
    DialogTemplates::ButtonChild(b, "ButtonChangeGen", {0, -230}, {220, 56}, "Text");
    WornItemTemplates::Caption(b, WornItemTemplates::Join(at, "ButtonChangeGen/Text"), "LBL_TOOL_CHANGE_GEN");
    FrameTemplates::BindClick(b, WornItemTemplates::Join(at, "ButtonChangeGen"), &Tab::OnClickChangeGen);
}

void Tab::SetHeroModel(std::shared_ptr<HeroModel> hero) {
    m_HeroModel = std::move(hero);
    // A null hero is stored too: the texts keep their old numbers, but OnClickChangeGen then sends
    // nothing.
    if (!m_HeroModel) return;
    const HeroModel& h = *m_HeroModel;
    // Must stay in the order of kFields, since the loop pairs them by index: genHat goes to
    // InputHair, genWeapon to InputHand.
    const int values[] = {h.genHat,
                          h.genEye,
                          h.genMouth,
                          h.genWeapon,
                          h.genEar,
                          h.genTail,
                          Utils::ParseFactionToInt(h.m_Faction)};
    for (size_t i = 0; i < kFields.size(); ++i)
        if (const auto& input = this->*kFields[i].input) input->SetText(std::to_string(values[i]));
}

void Tab::OnClickChangeGen() {
    if (!m_HeroModel) return;
    // All texts are parsed into a local array first, so one bad text, such as abc for the tail,
    // leaves every stored id unchanged and sends nothing. A missing input counts as a bad text.
    std::array<int, kFields.size()> parsed{};
    for (size_t i = 0; i < kFields.size(); ++i) {
        const auto& input = this->*kFields[i].input;
        std::optional<int> value = input ? DialogTemplates::ParseNumber(input->text()) : std::nullopt;
        if (!value) {
            engine::Debug::LogWarning(std::string("---- Gene text is no whole number: ") + kFields[i].name);
            return;
        }
        parsed[i] = *value;
    }
    std::vector<int64_t> genes;
    for (size_t i = 0; i < kFields.size(); ++i) {
        this->*kFields[i].value = parsed[i];
        genes.push_back(parsed[i]);
    }
    GameContext::GetIntance().dataSender->BattleToolChangeGenHero(m_HeroModel->m_HeroId, genes);
}
