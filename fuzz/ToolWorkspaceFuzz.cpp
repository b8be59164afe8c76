// The developer tools' readers on arbitrary bytes: the stored workspace, a saved test hero, typed id
// lists and the Vietnamese folding and lowering of search texts.
#include <string>

#include "FuzzSupport.h"
#include "battle/JSONClass.h"
#include "tools/DataCacheToServe.h"
#include "tools/ExtensionToolBattle.h"
#include "tools/HeroModelTest.h"
#include "tools/VietnameseSigns.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzzsupport::Text(data, size);
    if (auto workspace = DataCacheToServe::FromStoredText(text)) (void)workspace->ToStoredText();
    if (auto json = JSONClass::Parse(text)) (void)HeroModelTest(*json).ToJSONObject().ToString();
    (void)ExtensionToolBattle::ToListLong(text);
    (void)VietnameseSigns::RemoveSign4VietnameseString(VietnameseSigns::ToLower(text));
    return 0;
}
