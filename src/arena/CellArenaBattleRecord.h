#pragma once
// One row of the arena record list: opponent, time since the battle, won or lost, the point or rank
// change and the Pelk token gained, with the replay and the opponent's profile.
#include <memory>
#include <string>

#include "arena/ArenaBattleRecord.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Image;
class Text;
class TreeBuilder;
}  // namespace engine
class PlayerAvatar;
class SpriteTable;

class CellArenaBattleRecord : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/CellArenaBattleRecord";
    static constexpr const char* atlasName = "Arena";
    static constexpr const char* kCellRankTablePath = "TableObj/CellRankArena";
    static constexpr int kSpriteWon = 3;
    static constexpr int kSpriteLost = 4;

    static constexpr engine::Color kBlue{50 / 255.f, 103 / 255.f, 145 / 255.f, 1};
    static constexpr engine::Color kRed{184 / 255.f, 56 / 255.f, 47 / 255.f, 1};
    static constexpr engine::Color kGreen{15 / 255.f, 200 / 255.f, 44 / 255.f, 1};
    static constexpr engine::Color kGrey{107 / 255.f, 107 / 255.f, 107 / 255.f, 1};

    static void RegisterTemplate();

    // Takes the row backgrounds from kCellRankTablePath unless a table was given.
    void Awake() override;
    void SetData(const ArenaBattleRecord& record);
    // Asks the server for the battle (97); the open record popup plays the reply.
    void ButtonReplayClick();
    // The opponent's profile with his line-up of the record's arena.
    void ButtonAvatarClick();

    ArenaBattleRecord m_Record;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextTime;
    engine::Ref<engine::Text> m_TextWinLose;
    engine::Ref<engine::Text> m_TextPoint;
    engine::Ref<engine::Text> m_TextPelk;
    engine::Ref<engine::Text> m_TextCaption;
    engine::Ref<engine::Image> m_IconPoint;
    engine::Ref<engine::Image> m_ImageAttackerDefender;
    engine::Ref<engine::Image> cellimage;
    std::shared_ptr<const SpriteTable> cellRank;
};
