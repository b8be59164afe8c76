#pragma once
// The clear-downloads popup of the login scene: throws away every downloaded bundle and sends the
// player back to the login box. Five taps on its hidden spot within 3 s ask the account service for
// the asset list (7899) and show it against the local cache.
#include <string>
#include <vector>

#include "content/AssetInfo.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "frame/base/BasePopup.h"

class PopupConfirmClearAsset : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupConfirmClearAsset";

    static PopupConfirmClearAsset* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void Init();
    void ButtonCloseClick();
    void ButtonClearClick();
    void ButtonHiddenClick();
    void ForceToReLogin();
    void ShowListAsset(std::vector<AssetInfo> lstAssetInfo);
    // The report: cache folders, then each entry with its "_pack.meta", "NA" or "Not found".
    engine::Routine DelayLoadAssetInfo(std::vector<AssetInfo> lstAssetInfo);

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextMessage;
    int _countTapMade = 0;
};
