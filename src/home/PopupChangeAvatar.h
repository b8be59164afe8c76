/*
 * Keeps three kinds of state for the picker: what the player uses now, what is picked but not
 * saved, and the items behind the grid. SetAvatarData loads the current ids, TabClick clears the
 * picks, and the callbacks report the outcome to the code that opened the popup.
 */
#pragma once
// The avatar picker: special avatars (granted by the server), normal avatars (hero heads, owned then
// locked) and frames, in one recycling grid; saving sends the avatar (112) or frame (135) change and the
// reply closes the picker.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class AvatarFrameControll;
class AvatarFrameInfo;
class CharacterImageControl;
class GridPoolGroup;
class ItemAvatar;

class PopupChangeAvatar : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupChangeAvatar";
    // Each value is also the index of the tab's child in TabGroup.
    static constexpr int TAB_NORMAL = 0;
    static constexpr int TAB_SPECIAL = 1;
    static constexpr int TAB_AVATAR_FRAME = 2;
    using AvatarList = std::vector<std::shared_ptr<ItemAvatar>>;
    using FrameList = std::vector<std::shared_ptr<AvatarFrameInfo>>;

    // Under the main canvas, opened on the special avatars.
    static PopupChangeAvatar* ShowUp(int type, int currentAvatarId);
    static void RegisterTemplate();

    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void SetAvatarData(int type, int currentAvatarId);
    void TabClick(int idTab);
    void ButtonChangeClick();
    void ButtonCloseClick();
    void ChangAvatarFrameSender();
    void SetAvatarSelected(const std::shared_ptr<ItemAvatar>& itemAvatar, bool isOwned);
    void GetListAvatar();
    void GetAllAvatarFrameInfor();

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_Active;
    engine::Ref<engine::Text> m_UnActive;
    engine::Ref<GridPoolGroup> m_PoolAvatar;
    engine::Ref<engine::SceneObject> m_GoCellAvatar;
    engine::Ref<engine::SceneObject> m_GoButtonSave;
    engine::Ref<engine::SceneObject> m_GoButtonSaveDis;
    engine::Ref<engine::SceneObject> m_TabGroup;
    engine::Ref<CharacterImageControl> m_CharacterImageControl;
    engine::Ref<AvatarFrameControll> m_AvatarFrameControll;

    // Both success callbacks run on the server's reply, before the popup closes; an unset one is
    // skipped.
    std::function<void(int type, int avatarId)> m_ChangeAvatarSuccessCb;
    std::function<void(int frameId)> m_ChangeAvatarFrameSuccessCb;
    std::function<void()> m_CloseChangeAvatarPopup;

    // True while the special list can be reused; saving resets it.
    bool m_isGetdata = false;
    int m_CurrentAvatarId = -1;
    int m_CurrentType = 0;
    int m_TypeAvatarSelected = -1;
    int m_SelectedAvatarId = -1;
    // The avatar id that is sent: m_SpineId for a normal pick, m_ItemKey for a special one, -1 for
    // none.
    int m_SelectedSpineId = -1;
    // Starts at -1 so that the first TabClick is not taken for a repeat.
    int currTab = -1;
    bool isSelectAvatarFrame = false;
    int m_SelectedAvatarFrameId = -1;
    int m_CurrentAvatarFrameId = -1;

    AvatarList m_LstAvatarNormal;
    AvatarList m_LstLockAvatarNormal;
    AvatarList m_LstAvatarSpecial;
    // Keys of the items in m_LstLockAvatarNormal, in the same order.
    std::vector<int> m_ListLockAvatarId;
    // Source of m_LstLockAvatarFrames, once SetAvatarData has removed the owned ids.
    std::vector<int> m_ListLockAvatarFrameId;
    FrameList m_LstAvatarFrames;
    FrameList m_LstLockAvatarFrames;

private:
    void SpecialPicked(const std::shared_ptr<ItemAvatar>& item);
    void ShowGrid(const AvatarList& list);
    void ShowSave(bool on);
    void Redraw();
    void Close();
};
