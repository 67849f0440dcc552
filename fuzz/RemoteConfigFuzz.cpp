// Feeds arbitrary bytes to the remote-configuration reader, as a hostile or broken server would, and reads
// every key it produced as every type. Nothing may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    halvorn::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    halvorn::Result<halvorn::RemoteConfig> parsed = halvorn::RemoteConfig::FromJson(text, "fuzz");
    if (!parsed.ok()) return 0;
    const halvorn::RemoteConfig& config = parsed.value();
    for (const std::string& key : config.Keys()) {
        config.GetFloat(key, 1.0f);
        config.GetInt(key, 1);
        config.GetBool(key, true);
        config.GetString(key, "default");
    }
    return 0;
}
