#include "startup/BoxRegister.h"

#include <chrono>
#include <optional>
#include <vector>

#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/TextUtf8.h"
#include "engine/Time.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "requests/DataSender.h"
#include "startup/LoginScene.h"
#include "state/context/GameContext.h"

namespace {

std::string Trimmed(const engine::Ref<engine::InputField>& field) {
    return field ? std::string(Utils::TrimWhiteSpace(field->text())) : std::string();
}

// Length as the account service counts it: UTF-16 code units.
int LengthOf(const std::string& text) {
    return static_cast<int>(engine::utf8::Utf16Length(engine::utf8::Decode(text)));
}

bool InRange(int length) { return length >= BoxRegister::kMinLength && length <= BoxRegister::kMaxLength; }

// A part of the birth date: exactly `digits` decimal digits.
std::optional<int> DatePart(std::string_view part, size_t digits) {
    if (part.size() != digits) return std::nullopt;
    int value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Today's date on the player's clock.
std::chrono::year_month_day LocalToday() {
    const int64_t ms = engine::Clock::UtcNowMs() + int64_t{engine::Clock::LocalOffsetMinutes()} * 60000;
    const auto days = std::chrono::floor<std::chrono::days>(
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(ms)));
    return std::chrono::year_month_day(days);
}

void SetText(const engine::Ref<engine::Text>& text, const char* key) {
    if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
}

}  // namespace

std::pair<std::string, std::string> BoxRegister::GetUsernameAndPwd() const {
    return {Trimmed(m_FieldUsername), Trimmed(m_FieldPwd1)};
}

bool BoxRegister::isUserName(std::string_view name) {
    for (char c : name) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!digit && !letter) return false;
    }
    return true;
}

bool BoxRegister::isPassword(std::string_view pass) {
    // Bytes of a character above 126 are all 128 or more in UTF-8.
    for (char c : pass) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 33 || code > 126) return false;
    }
    return true;
}

BoxRegister::BirthDate BoxRegister::CheckBirthDate(std::string_view text, int todayYear, int todayMonth,
                                                   int todayDay) {
    text = Utils::TrimWhiteSpace(text);
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        const size_t slash = text.find('/', from);
        parts.push_back(text.substr(from, slash == std::string_view::npos ? slash : slash - from));
        if (slash == std::string_view::npos) break;
        from = slash + 1;
    }
    if (parts.size() != 3) return BirthDate::BadlyFormed;
    const auto day = DatePart(parts[0], 2);
    const auto month = DatePart(parts[1], 2);
    const auto year = DatePart(parts[2], 4);
    if (!day || !month || !year || *day < 1 || *month < 1 || *year < 1) return BirthDate::BadlyFormed;
    // Only days the calendar has: no 31/04, no 29/02 outside leap years, no month 13.
    const std::chrono::year_month_day birth{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                            std::chrono::day(unsigned(*day))};
    if (!birth.ok()) return BirthDate::BadlyFormed;
    // Full years reached by today: one less while this year's birthday is still ahead.
    int age = todayYear - *year;
    if (todayMonth < *month || (todayMonth == *month && todayDay < *day)) --age;
    return age >= kAdultAge ? BirthDate::Adult : BirthDate::TooYoung;
}

bool BoxRegister::check18Age() {
    const auto today = LocalToday();
    const BirthDate verdict =
        CheckBirthDate(m_FieldBirth ? m_FieldBirth->text() : std::string(), int(today.year()),
                       int(unsigned(today.month())), int(unsigned(today.day())));
    if (verdict == BirthDate::BadlyFormed) {
        PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MISC_2_FORMAT_BIRTHDAY"));
        return false;
    }
    if (verdict == BirthDate::TooYoung) {
        engine::Ref<BoxRegister> self(this);
        PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("LBL_NOT_ENOUGH_AGE"), "Ok", [self] {
            if (self) self->ClearIdentityFields();
        });
        return false;
    }
    return true;
}

void BoxRegister::ClearIdentityFields() {
    for (auto* field : {&m_FieldFullName, &m_FieldCMT, &m_FieldPhone, &m_FieldBirth, &m_FieldEmail})
        if (*field) (*field)->SetText("");
    SetText(m_TitleFullName, "MISC_2_BOX_REGISTER_DESC_1");
    SetText(m_TitleCMT, "MISC_2_BOX_REGISTER_DESC_2");
    SetText(m_TitleBirth, "MISC_2_BOX_REGISTER_DESC_3");
    SetText(m_TitleEmail, "MISC_2_LBL_REGISTER_DESC_4");
    SetText(m_TitlePhone, "MISC_2_BOX_REGISTER_DESC_5");
}

void BoxRegister::ButtonRegiserClick() {
    const std::string name = Trimmed(m_FieldUsername);
    const std::string pwd1 = Trimmed(m_FieldPwd1);
    const std::string pwd2 = Trimmed(m_FieldPwd2);
    // The first failing check names the toast; the order is the one players see.
    const struct {
        bool passes;
        const char* key;
    } checks[] = {
        {InRange(LengthOf(name)), "MISC_2_MSG_LENGTH_USER_NAME"},
        {pwd1 == pwd2, "LBL_NEW_PASS_NOT_AVAILABLE"},
        {InRange(LengthOf(pwd1)), "MSG_MISC_LENGTH_PASS"},
        {isUserName(name), "MSG_USER_NAME_SYMBOL_SPECIAL"},
        {isPassword(pwd1), "LBL_PASS_SYMBOL_SPECIAL"},
    };
    for (const auto& check : checks) {
        if (!check.passes) {
            Toast::ShowToast(I2LanguagesHelper::GetTranslation(check.key));
            return;
        }
    }
    if (isCertification && !check18Age()) return;
    if (DataSender* sender = GameContext::GetIntance().dataSender.get())
        sender->Register(name, pwd1, Trimmed(m_FieldPhone));
}

void BoxRegister::ButtonBackClick() {
    if (LoginScene::Instance) LoginScene::Instance->ShowBoxLogin();
}

void BoxRegister::Start() {
    for (const auto& o : m_ListHide)
        if (o) o->SetActive(isCertification);
}

void BoxRegister::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 600});
        b.Add<engine::Image>().Add<BoxRegister>();
        const struct {
            const char* name;
            engine::Ref<engine::InputField> BoxRegister::*field;
            float y;
            bool password;
        } fields[] = {{"FieldUsername", &BoxRegister::m_FieldUsername, 250, false},
                      {"FieldPwd1", &BoxRegister::m_FieldPwd1, 190, true},
                      {"FieldPwd2", &BoxRegister::m_FieldPwd2, 130, true},
                      {"FieldPhone", &BoxRegister::m_FieldPhone, 70, false}};
        auto field = [](TreeBuilder& parent, const std::string& path, const char* name, float y,
                        bool password) {
            parent.Child(name, [&](TreeBuilder& in) {
                in.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, y}, {380, 50});
                in.Add<engine::Image>().Add<engine::InputField>([password](engine::InputField& f) {
                    if (password) f.SetContentType(engine::InputField::ContentType::Password);
                });
                TextChild(in, "Text", {0, 0}, {360, 44}, 24);
                in.Ref(&engine::InputField::textComponent, path + "/Text");
            });
        };
        for (const auto& f : fields) {
            field(b, f.name, f.name, f.y, f.password);
            b.Ref(f.field, f.name);
        }
        // The identity fields of a certified registration, each with its caption.
        const struct {
            const char* group;
            engine::Ref<engine::InputField> BoxRegister::*field;
            engine::Ref<engine::Text> BoxRegister::*title;
            float y;
        } identity[] = {{"GroupFullName", &BoxRegister::m_FieldFullName, &BoxRegister::m_TitleFullName, 10},
                        {"GroupCMT", &BoxRegister::m_FieldCMT, &BoxRegister::m_TitleCMT, -50},
                        {"GroupBirth", &BoxRegister::m_FieldBirth, &BoxRegister::m_TitleBirth, -110},
                        {"GroupEmail", &BoxRegister::m_FieldEmail, &BoxRegister::m_TitleEmail, -170}};
        for (const auto& g : identity) {
            const std::string group = g.group;
            b.Child(group, [&](TreeBuilder& grp) {
                grp.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                TextChild(grp, "Title", {-200, g.y}, {180, 44}, 20);
                field(grp, group + "/Field", "Field", g.y, false);
            });
            b.Ref(g.field, group + "/Field").Ref(g.title, group + "/Title");
            b.Link(group, [](engine::SceneObject* target) {
                auto* box = target->FindInParents<BoxRegister>();
                if (!box) return false;
                box->m_ListHide.emplace_back(target);
                return true;
            });
        }
        TextChild(b, "TitlePhone", {-200, 70}, {180, 44}, 20);
        b.Ref(&BoxRegister::m_TitlePhone, "TitlePhone");
        ButtonChild(b, "ButtonRegister", {100, -250}, {200, 64}, "Text");
        ButtonChild(b, "ButtonBack", {-140, -250}, {200, 64}, "Text");
        FrameTemplates::BindClick(b, "ButtonRegister", &BoxRegister::ButtonRegiserClick);
        FrameTemplates::BindClick(b, "ButtonBack", &BoxRegister::ButtonBackClick);
    });
}
