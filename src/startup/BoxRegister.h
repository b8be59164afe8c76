#pragma once
// The registration box of the login scene: checks the new account's name and passwords (and, for a
// certified registration, the birth date: the player must be 18 on the day) and sends the
// registration. The login scene reads the reply.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class InputField;
class SceneObject;
class Text;
}  // namespace engine

class BoxRegister : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Login/BoxRegister";
    static constexpr int kMinLength = 4;
    static constexpr int kMaxLength = 25;
    static constexpr int kAdultAge = 18;

    // What a typed birth date gives.
    enum class BirthDate { Adult, BadlyFormed, TooYoung };

    // The trimmed account name and the trimmed first password.
    std::pair<std::string, std::string> GetUsernameAndPwd() const;
    void ButtonRegiserClick();
    void ButtonBackClick();
    // Digits and the Latin letters only (an empty name passes).
    static bool isUserName(std::string_view name);
    // Printable ASCII without the blank: every code from 33 to 126.
    static bool isPassword(std::string_view pass);
    // The birth field's check; shows its own message box and returns false when it fails.
    bool check18Age();
    // "dd/mm/yyyy" (trimmed) against today's local date: a real calendar day, and 18 full years.
    static BirthDate CheckBirthDate(std::string_view text, int todayYear, int todayMonth, int todayDay);

    void Start() override;
    static void RegisterTemplate();

    engine::Ref<engine::InputField> m_FieldUsername;
    engine::Ref<engine::InputField> m_FieldPwd1;
    engine::Ref<engine::InputField> m_FieldPwd2;
    engine::Ref<engine::InputField> m_FieldPhone;
    engine::Ref<engine::InputField> m_FieldFullName;
    engine::Ref<engine::InputField> m_FieldCMT;
    engine::Ref<engine::InputField> m_FieldBirth;
    engine::Ref<engine::InputField> m_FieldEmail;
    engine::Ref<engine::Text> m_TitleFullName;
    engine::Ref<engine::Text> m_TitleCMT;
    engine::Ref<engine::Text> m_TitleBirth;
    engine::Ref<engine::Text> m_TitleEmail;
    engine::Ref<engine::Text> m_TitlePhone;
    std::vector<engine::Ref<engine::SceneObject>> m_ListHide;
    bool isCertification = false;

private:
    void ClearIdentityFields();
};
