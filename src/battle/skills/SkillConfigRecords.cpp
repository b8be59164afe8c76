// JSON forms of the skill configuration records. Keys are written in the order of each form; keys read
// "when present" keep the field's initial value when the object lacks them.
#include <algorithm>
#include <cctype>

#include "battle/JSONClass.h"
#include "battle/skills/DamageSplitInfo.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/FollowingCameraInfo.h"
#include "battle/skills/PlayVideo.h"
#include "battle/skills/ShakeCameraInfo.h"
#include "battle/skills/SkillObjectInfo.h"

// ---- EffectInfo

EffectInfo::EffectInfo(const JSONClass& json) { ImportFromJSONObject(json); }

// Only the delay and the sound are given. The paths, animation names, scale and enum fields keep
// their initial values.
EffectInfo::EffectInfo(float delay, std::string sound) : m_TimeDelay(delay), m_Sound(std::move(sound)) {}

// Both paths may be passed together. m_PathType is not set here, so its initial value decides
// which path GetKeyToStoreInPool returns until an import or a caller changes it.
EffectInfo::EffectInfo(std::string pathSpine, std::string pathPrefab, std::string animation,
                       int offsetLayerOrder, EffectImpactPosition impactPosition)
    : m_PathSpineSkeleton(std::move(pathSpine)),
      m_PathPrefab(std::move(pathPrefab)),
      m_AnimationName(std::move(animation)),
      m_OffsetLayerOrder(offsetLayerOrder),
      m_ImpactPosition(impactPosition) {}

// animationStart comes before animation, and both are strings, so swapped arguments still compile.
// The name, sorting layer, impact position and the path, origin and scaling types keep their
// initial values.
EffectInfo::EffectInfo(std::string pathSpine, std::string pathPrefab, std::string animationStart,
                       std::string animation, int offsetLayerOrder, engine::Vec2 offset, float delay,
                       float scale, bool needScaleParticle, std::string sound)
    : m_OffsetPosition(offset),
      m_PathSpineSkeleton(std::move(pathSpine)),
      m_PathPrefab(std::move(pathPrefab)),
      m_TimeDelay(delay),
      m_AnimationName(std::move(animation)),
      m_AnimationNameStart(std::move(animationStart)),
      m_OffsetLayerOrder(offsetLayerOrder),
      needScaleParticlePrefab(needScaleParticle),
      m_Scale(scale),
      m_Sound(std::move(sound)) {}

// Any type other than SPINE uses the prefab path as the key. The result refers to a field of this
// record, so it lasts no longer than the record and follows later changes to that path.
const std::string& EffectInfo::GetKeyToStoreInPool() const {
    return m_PathType == PathType::SPINE ? m_PathSpineSkeleton : m_PathPrefab;
}

// Enums are stored as their numbers, so renumbering an enumerator changes the meaning of JSON
// already written. The key "path" holds the Spine path, and the prefab has its own key.
JSONClass EffectInfo::ToJSONObject() const {
    JSONClass json;
    json.Set("name", m_EffectName);
    json.Set("offsetx", m_OffsetPosition.x);
    json.Set("offsety", m_OffsetPosition.y);
    json.Set("path", m_PathSpineSkeleton);
    json.Set("path_prefab", m_PathPrefab);
    json.Set("sorting_layer", m_SortingLayer);
    json.Set("origin_pos_type", static_cast<int32_t>(m_OriginPosType));
    json.Set("path_type", static_cast<int32_t>(m_PathType));
    json.Set("particle_scaling_mode", static_cast<int32_t>(m_ParticleScalingMode));
    json.Set("delay", m_TimeDelay);
    json.Set("animation", m_AnimationName);
    json.Set("animation_start", m_AnimationNameStart);
    json.Set("offset_layer", static_cast<int32_t>(m_OffsetLayerOrder));
    json.Set("need_scale_prefab", needScaleParticlePrefab);
    json.Set("scale", m_Scale);
    json.Set("sound", m_Sound);
    json.Set("impact_pos", static_cast<int32_t>(m_ImpactPosition));
    return json;
}

// Reads back the keys of ToJSONObject into this record. Most fields are overwritten whatever the
// object holds, so the key names here and there must change together.
void EffectInfo::ImportFromJSONObject(const JSONClass& json) {
    m_EffectName = json.GetString("name");
    m_OffsetPosition = {json.GetFloat("offsetx"), json.GetFloat("offsety")};
    m_PathSpineSkeleton = json.GetString("path");
    m_PathPrefab = json.GetString("path_prefab");
    // This key and the three enum keys below are tested first. On a record that was already
    // filled, a missing key therefore keeps the value from before this import, which need not be
    // the initial one.
    if (json.HasKey("sorting_layer")) m_SortingLayer = json.GetString("sorting_layer");
    if (json.HasKey("origin_pos_type"))
        m_OriginPosType = static_cast<OriginPositionType>(json.GetInt("origin_pos_type"));
    if (json.HasKey("path_type")) m_PathType = static_cast<PathType>(json.GetInt("path_type"));
    if (json.HasKey("particle_scaling_mode"))
        m_ParticleScalingMode = static_cast<ParticleScalingMode>(json.GetInt("particle_scaling_mode"));
    m_TimeDelay = json.GetFloat("delay");
    m_AnimationName = json.GetString("animation");
    m_AnimationNameStart = json.GetString("animation_start");
    m_OffsetLayerOrder = json.GetInt("offset_layer");
    needScaleParticlePrefab = json.GetBool("need_scale_prefab");
    m_Scale = json.GetFloat("scale");
    m_Sound = json.GetString("sound");
    // Unlike the three enums above, the impact position is read without a test for its key, so an
    // earlier value does not survive the import.
    m_ImpactPosition = static_cast<EffectImpactPosition>(json.GetInt("impact_pos"));
}

// ---- PlayVideo

PlayVideo::PlayVideo(const JSONClass& json) { ImportFromJSONObject(json); }

// Here "path" is the video's path, while in EffectInfo the same key holds a Spine path. The two
// forms are not interchangeable.
JSONClass PlayVideo::ToJSONObject() const {
    JSONClass json;
    json.Set("delay", m_TimeDelay);
    json.Set("path", m_pathSkillVideo);
    return json;
}

// Both fields are replaced on each import, and nothing from an earlier one remains.
void PlayVideo::ImportFromJSONObject(const JSONClass& json) {
    m_TimeDelay = json.GetFloat("delay");
    m_pathSkillVideo = json.GetString("path");
}

// ---- ShakeCameraInfo

ShakeCameraInfo::ShakeCameraInfo(const JSONClass& json) { ImportFromJSONObject(json); }

// Stores first and clamps after, so a level outside the range is corrected and not refused: 0
// becomes 1 and 15 becomes 10. Returns the record itself so that calls can be chained.
ShakeCameraInfo& ShakeCameraInfo::SetShakeLevel(int level) {
    m_ShakeLevel = level;
    VerifyShakeLevel();
    return *this;
}

// Works like SetShakeLevel with its own range: 1 becomes 2 and 250 becomes 100.
ShakeCameraInfo& ShakeCameraInfo::SetShakeCount(int count) {
    m_ShakeCount = count;
    VerifyShakeCount();
    return *this;
}

// Both ends are included, so 1 and 10 pass unchanged. The field is corrected in place, and code
// that writes m_ShakeLevel directly must call this to keep the range.
void ShakeCameraInfo::VerifyShakeLevel() { m_ShakeLevel = std::clamp(m_ShakeLevel, 1, 10); }
void ShakeCameraInfo::VerifyShakeCount() { m_ShakeCount = std::clamp(m_ShakeCount, 2, 100); }

JSONClass ShakeCameraInfo::ToJSONObject() const {
    JSONClass json;
    json.Set("delay", m_TimeDelayFromLast);
    json.Set("duration", m_ShakeDuration);
    json.Set("shake_level", static_cast<int32_t>(m_ShakeLevel));
    json.Set("shake_count", static_cast<int32_t>(m_ShakeCount));
    return json;
}

// Level and count go through the setters, so numbers from JSON obey the same limits as those set
// in code: a "shake_level" of 15 is stored as 10. Delay and duration are taken as read.
void ShakeCameraInfo::ImportFromJSONObject(const JSONClass& json) {
    m_TimeDelayFromLast = json.GetFloat("delay");
    m_ShakeDuration = json.GetFloat("duration");
    if (json.HasKey("shake_level")) SetShakeLevel(json.GetInt("shake_level"));
    if (json.HasKey("shake_count")) SetShakeCount(json.GetInt("shake_count"));
}

// ---- DamageSplitInfo

DamageSplitInfo::DamageSplitInfo(const JSONClass& json) { ImportFromJSONObject(json); }

// The delay is the whole record, so import and export share this single key.
JSONClass DamageSplitInfo::ToJSONObject() const {
    JSONClass json;
    json.Set("delay", m_TimeDelay);
    return json;
}

void DamageSplitInfo::ImportFromJSONObject(const JSONClass& json) { m_TimeDelay = json.GetFloat("delay"); }

// ---- FollowingCameraInfo

FollowingCameraInfo::FollowingCameraInfo(const JSONClass& json) { ImportFromJSONObject(json); }

// Zoom is checked as in an import, so both ways of filling the record end in the same range. The
// subject offset and the master subject keep their initial values.
FollowingCameraInfo::FollowingCameraInfo(float delay, float duration, float zoom)
    : m_TimeDelayFromLast(delay), m_Duration(duration), m_ZoomScale(zoom) {
    VerifyZoomScale();
}

// Returns the record itself, so the offset, which the constructor does not take, can be chained
// onto a new record.
FollowingCameraInfo& FollowingCameraInfo::SetSubjectOffset(engine::Vec2 offset) {
    m_SubjectOffset = offset;
    return *this;
}

void FollowingCameraInfo::VerifyZoomScale() {
    if (!(m_ZoomScale > 0)) m_ZoomScale = 1;  // also catches NaN
    if (m_ZoomScale > 10) m_ZoomScale = 10;
}

JSONClass FollowingCameraInfo::ToJSONObject() const {
    JSONClass json;
    json.Set("delay", m_TimeDelayFromLast);
    json.Set("duration", m_Duration);
    json.Set("zoom", m_ZoomScale);
    json.Set("offsetx", m_SubjectOffset.x);
    json.Set("offsety", m_SubjectOffset.y);
    json.Set("master", static_cast<int32_t>(m_MasterSubject));
    return json;
}

// Every field is replaced, the master subject included, which is stored as the enumerator's
// number.
void FollowingCameraInfo::ImportFromJSONObject(const JSONClass& json) {
    m_TimeDelayFromLast = json.GetFloat("delay");
    m_Duration = json.GetFloat("duration");
    m_ZoomScale = json.GetFloat("zoom");
    m_SubjectOffset = {json.GetFloat("offsetx"), json.GetFloat("offsety")};
    m_MasterSubject = static_cast<CameraMasterObject>(json.GetInt("master"));
    // Must follow the read of "zoom" above, since it corrects the stored field. An object with a
    // zoom of 0 ends up with 1.
    VerifyZoomScale();
}

// ---- SkillObjectInfo

SkillObjectInfo::SkillObjectInfo(const JSONClass& json) { ImportFromJSONObject(json); }

// The form for a Spine object. The sprite path keeps its initial value, and GetKeyToStoreInPool
// looks at that path first.
SkillObjectInfo::SkillObjectInfo(std::string pathSpine, std::string animation, float scale,
                                 float rotationInit)
    : m_PathSpineSkeleton(std::move(pathSpine)),
      m_AnimationName(std::move(animation)),
      m_Scale(scale),
      m_RotationInitDegree(rotationInit) {}

// The form for a sprite, told apart from the Spine form by having one string and not two. No
// animation name is set.
SkillObjectInfo::SkillObjectInfo(std::string pathSprite, float scale, float rotationInit)
    : m_PathSprite(std::move(pathSprite)), m_Scale(scale), m_RotationInitDegree(rotationInit) {}

// A sprite path with at least one visible character wins, even when a Spine path is set too. An
// empty path counts as blank because all_of is true for an empty range, and a path of two spaces
// is blank as well; both give the Spine path. The lambda takes unsigned char because isspace is
// undefined for negative values, which bytes outside ASCII may have as plain char.
const std::string& SkillObjectInfo::GetKeyToStoreInPool() const {
    bool blank = std::all_of(m_PathSprite.begin(), m_PathSprite.end(),
                             [](unsigned char c) { return std::isspace(c) != 0; });
    return blank ? m_PathSpineSkeleton : m_PathSprite;
}

// The Spine path goes under "path_spine" here, not under "path" as in EffectInfo.
JSONClass SkillObjectInfo::ToJSONObject() const {
    JSONClass json;
    json.Set("path_spine", m_PathSpineSkeleton);
    json.Set("animation", m_AnimationName);
    json.Set("path_sprite", m_PathSprite);
    json.Set("scale", m_Scale);
    json.Set("rotation_init", m_RotationInitDegree);
    json.Set("speed_factor", m_SpeedFactor);
    json.Set("offsetx", m_OffsetPosition.x);
    json.Set("offsety", m_OffsetPosition.y);
    return json;
}

// All fields are replaced and none is limited here. A speed factor of 0 or less is kept as read,
// and SkillObject::FlightTime later treats it as 1.
void SkillObjectInfo::ImportFromJSONObject(const JSONClass& json) {
    m_PathSpineSkeleton = json.GetString("path_spine");
    m_AnimationName = json.GetString("animation");
    m_PathSprite = json.GetString("path_sprite");
    m_Scale = json.GetFloat("scale");
    m_RotationInitDegree = json.GetFloat("rotation_init");
    m_SpeedFactor = json.GetFloat("speed_factor");
    m_OffsetPosition = {json.GetFloat("offsetx"), json.GetFloat("offsety")};
}
