// Server texts: the server-message files ("key" = "text" pairs) and the messages the server sends
// (plain texts or ["KEY", args...], nested), built against what the files defined. The input's first
// line is a file, the rest a message.
#include "FuzzSupport.h"
#include "frame/texts/ServerLocalization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Restart();
    const std::string input = fuzzsupport::Text(data, size);
    const size_t split = input.find('\n');
    ServerLocalization& texts = ServerLocalization::Instance();
    texts.ImportLanguageData(input.substr(0, split));
    const std::string message = split == std::string::npos ? input : input.substr(split + 1);
    (void)texts.BuildMessage(message);
    (void)ServerLocalization::PurgeLanguageKey(message);
    fuzzsupport::Stop();
    return 0;
}
