#pragma once
// A red dot on a button: each frame the dot object is shown exactly while the registry holds what
// m_NotifyId stands for. Without a dot object it does nothing; a value outside the rule table keeps
// the dot hidden.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "frame/gates/NotifyId.h"

class NoticationController : public engine::Behaviour {
public:
    // The server id of a widget value from MAIL to INVITE_FRIEND; -1 for EVENT_RAID .. CELES_ISLAND
    // and every value outside 1..21.
    static int MapToServerNotifyId(NotifyId notifyId);
    // Whether the registry lights a dot set to notifyId now.
    static bool IsLit(NotifyId notifyId);

    void Update() override;

    NotifyId m_NotifyId = NotifyId::MAIL;
    engine::Ref<engine::SceneObject> m_GoNotify;
};
