#pragma once
// One visual effect of a skill, of a body status or of the effect visuals table: what is drawn (a
// skeleton or a stored template), where, when, how large and with which sound.
#include <string>

#include "engine/Types.h"

class JSONClass;

enum class OriginPositionType : int { ORIGIN_COORDINATE = 1, ORIGIN_HERO = 2 };
enum class PathType : int { SPINE = 1, PREFABS = 2 };
enum class ParticleScalingMode : int { DEFAULT = 0, HIERARCHY = 1, LOCAL = 2, SHAPE = 3 };
// Where an impact effect lands on its target; any value but GROUND counts as the body.
enum class EffectImpactPosition : int { BODY = 1, GROUND = 2 };

class EffectInfo {
public:
    EffectInfo() = default;
    explicit EffectInfo(const JSONClass& json);
    // A sound-only effect.
    EffectInfo(float delay, std::string sound);
    EffectInfo(std::string pathSpine, std::string pathPrefab, std::string animation, int offsetLayerOrder,
               EffectImpactPosition impactPosition);
    EffectInfo(std::string pathSpine, std::string pathPrefab, std::string animationStart,
               std::string animation, int offsetLayerOrder, engine::Vec2 offset, float delay, float scale,
               bool needScaleParticle, std::string sound);

    std::string m_EffectName;
    engine::Vec2 m_OffsetPosition{0, 0};
    OriginPositionType m_OriginPosType = OriginPositionType::ORIGIN_HERO;
    PathType m_PathType = PathType::SPINE;
    std::string m_PathSpineSkeleton;
    std::string m_PathPrefab;
    std::string m_SortingLayer;  // empty: "Character"
    float m_TimeDelay = 0;
    std::string m_AnimationName;
    std::string m_AnimationNameStart;
    int m_OffsetLayerOrder = 1;
    bool needScaleParticlePrefab = false;
    ParticleScalingMode m_ParticleScalingMode = ParticleScalingMode::DEFAULT;
    float m_Scale = 0.6f;
    std::string m_Sound;
    EffectImpactPosition m_ImpactPosition = EffectImpactPosition::BODY;

    // The skeleton path for SPINE, else the template path.
    const std::string& GetKeyToStoreInPool() const;
    bool IsEmptySpine() const { return m_PathSpineSkeleton.empty(); }
    bool IsEmptyPrefab() const { return m_PathPrefab.empty(); }

    JSONClass ToJSONObject() const;
    void ImportFromJSONObject(const JSONClass& json);
};
