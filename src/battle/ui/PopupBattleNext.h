#pragma once
// The screens between two battles of a record: the self-closing pause after a battle, the numbered
// fight banner before the next, and a fuller between-battle result that other code may open.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BattlePointDetail;
class SpineObject;
class TranslateController;

class PopupBattleNextVoid : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/PopupBattleNextVoid";
    static constexpr float kCloseDelay = 1.f;

    // Both arguments are accepted and not used.
    static PopupBattleNextVoid* ShowUp(bool isWin, std::shared_ptr<BattlePointDetail> battlePoint);

    // Schedules CloseThis kCloseDelay later in game time.
    void Start() override;
    void CloseThis();

    std::function<void()> m_PopupClosedCallback;
};

class PopupFightNumber : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/PopupFightNumber";

    static PopupFightNumber* ShowUp(const std::string& textNumber);

    void SetData(const std::string& textNumber);

    engine::Ref<engine::Text> m_TextNumber;
    engine::Ref<engine::SceneObject> m_GoBar;
    engine::Ref<TranslateController> m_BarTranslateController;

private:
    engine::Routine PlayBanner();
};

class PopupBattleNext : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/PopupBattleNext";
    static constexpr float kButtonDelay = 1.f;

    static PopupBattleNext* ShowUp(bool isWin, const std::string& textButtonNext,
                                   std::shared_ptr<BattlePointDetail> battlePoint);

    void ShowResult(bool isWin, const std::string& textButtonNext,
                    std::shared_ptr<BattlePointDetail> battlePoint);
    void ButtonBattleDetailClick();
    void ButtonCloseClick();

    engine::Ref<SpineObject> m_GoPointBadge;
    engine::Ref<engine::SceneObject> m_GoButtonNext;
    engine::Ref<engine::Text> m_TextButtonNext;
    std::shared_ptr<BattlePointDetail> m_BattlePointDetail;
    std::function<void()> m_PopupClosedCallback;

private:
    engine::Routine ShowButtonNext(float delay);
};
