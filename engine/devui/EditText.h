#pragma once

#if HALVORN_DEV_FEATURES

#include <memory>
#include <string>
#include <string_view>

namespace halvorn {

class ContentReport;
class JsonDocument;

// What a developer types into an inspector box, as a content file would hold it. Text that is not JSON
// is taken as a string, so names and enum members need no quotes. Null only if even the quoted text
// does not parse, which quoting rules out.
std::shared_ptr<const JsonDocument> ParseTypedValue(std::string_view text);

// The report's problems in one line, for the box that refused them.
std::string ProblemLine(const ContentReport& report);

}  // namespace halvorn

#endif
