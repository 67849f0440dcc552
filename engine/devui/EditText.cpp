/*
 * Turns typed text into a JSON document, and a content report into one line of text.
 */
#include "engine/devui/EditText.h"

#if HALVORN_DEV_FEATURES

#include <nlohmann/json.hpp>

#include "engine/content/ContentReport.h"
#include "engine/content/JsonDocument.h"

namespace halvorn {

// `[1, 2]` parses as it stands. `Blink` does not, so it is quoted and escaped to `"Blink"` and
// parsed a second time.
std::shared_ptr<const JsonDocument> ParseTypedValue(std::string_view text) {
    if (auto parsed = JsonDocument::Parse(text)) return std::move(parsed).value();
    // Bytes that are not UTF-8 become replacement characters instead of an exception.
    const std::string quoted =
        nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return JsonDocument::Parse(quoted).ValueOr(nullptr);
}

// Two problems come out as `first; second`, and an empty report as an empty string.
std::string ProblemLine(const ContentReport& report) {
    std::string text;
    for (const ContentProblem& problem : report.Problems()) {
        if (!text.empty()) text += "; ";
        text += problem.Message;
    }
    return text;
}

}  // namespace halvorn

#endif
