/*
 * Collects content problems in the order they are added and renders each as one text, which
 * searching, listing and logging all share.
 */
#include "engine/content/ContentReport.h"

#include "engine/core/Log.h"

namespace halvorn {

std::string ContentProblem::ToString() const {
    std::string text = Where.File.empty() ? std::string("(content)") : Where.File;
    if (Where.Line > 0) text += ":" + std::to_string(Where.Line);
    text += ": ";
    if (!Where.ObjectPath.empty()) text += Where.ObjectPath + ": ";
    if (!Where.Component.empty() || !Where.Field.empty()) {
        text += Where.Component;
        if (!Where.Component.empty() && !Where.Field.empty()) text += '.';
        text += Where.Field;
        text += ": ";
    }
    text += Message;
    return text;
}

void ContentReport::Add(ContentLocation where, std::string message) {
    _problems.push_back(ContentProblem{std::move(where), std::move(message)});
}

// Matches against the rendered text, so a search can span location and message; an empty report
// contains nothing, not even an empty string.
bool ContentReport::Contains(std::string_view text) const {
    for (const ContentProblem& problem : _problems) {
        if (problem.ToString().find(text) != std::string::npos) return true;
    }
    return false;
}

std::string ContentReport::ToString() const {
    std::string text;
    for (const ContentProblem& problem : _problems) {
        text += problem.ToString();
        text += '\n';
    }
    return text;
}

void ContentReport::WriteToLog() const {
    for (const ContentProblem& problem : _problems) Log::Error(problem.ToString(), "content");
}

}  // namespace halvorn
