// The JSON helpers: number lists of static data, typed arrays and records by the record serializer,
// and the binary record form (CBOR) the scene utilities read back. What is read back writes again.
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzSupport.h"
#include "engine/JsonRecord.h"
#include "frame/utils/JSONHelper.h"
#include "frame/utils/UtilsScene.h"

namespace {

// One of every member kind the serializer supports.
struct Inner {
    int32_t m_Id = 0;
    std::string m_Name;
    static auto JsonFields() {
        return std::tuple(engine::json::Field("m_Id", &Inner::m_Id),
                          engine::json::Field("m_Name", &Inner::m_Name));
    }
};

struct Record {
    bool m_Flag = false;
    int32_t m_Small = 0;
    int64_t m_Big = 0;
    std::string m_Text;
    std::vector<int32_t> m_Numbers;
    std::vector<Inner> m_Items;
    Inner m_Inner;
    static auto JsonFields() {
        using engine::json::Field;
        return std::tuple(Field("m_Flag", &Record::m_Flag), Field("m_Small", &Record::m_Small),
                          Field("m_Big", &Record::m_Big), Field("m_Text", &Record::m_Text),
                          Field("m_Numbers", &Record::m_Numbers), Field("m_Items", &Record::m_Items),
                          Field("m_Inner", &Record::m_Inner));
    }
};

// Numbers read into floating-point members (not written back: a huge number reads as infinity).
struct Measures {
    float m_Ratio = 0;
    double m_Precise = 0;
    std::vector<float> m_Steps;
    static auto JsonFields() {
        using engine::json::Field;
        return std::tuple(Field("m_Ratio", &Measures::m_Ratio), Field("m_Precise", &Measures::m_Precise),
                          Field("m_Steps", &Measures::m_Steps));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (engine::Debug::SetStderr(false), true);
    (void)started;
    const std::string text = fuzzsupport::Text(data, size);
    (void)JSONHelper::ParseArrayLong(text);
    (void)JsonHelper::getJsonArray<int32_t>(text);
    (void)JsonHelper::getJsonArray<std::string>(text);

    Record record;
    if (engine::json::Record<Record>::FromJson(text, record)) {
        const std::string written = engine::json::Record<Record>::ToJson(record);
        Record again;
        if (!engine::json::Record<Record>::FromJson(written, again)) std::abort();
        if (engine::json::Record<Record>::ToJson(again) != written) std::abort();
    }

    Measures measures;
    (void)engine::json::Record<Measures>::FromJson(text, measures);

    const engine::Bytes bytes = fuzzsupport::Bytes(data, size);
    (void)Utils::DeserializeRecordText(&bytes);
    return 0;
}
