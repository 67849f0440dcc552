/*
 * Holds the includes between source folders against a table of allowed edges and returns a message
 * for each breach. CheckIncludeLayers parses the table, maps each file and each quoted include to
 * a folder with FolderOf, and looks for table edges that match the pair. Includes that count for
 * cycles go into a graph; StronglyConnected finds the groups in it and DescribeCycle words one
 * cycle per group. Pending edges can be judged unused only after the whole tree has been read, so
 * they come last.
 */
#include "tests/layers/IncludeLayers.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace halvorn::layers {
namespace {

constexpr std::string_view ARROW = "->";
constexpr std::string_view PENDING = "pending";
// FolderOf knows the same three names. A new top folder has to be added in both places, or its
// includes go unchecked.
constexpr std::string_view CHECKED_TOPS[] = {"engine", "game", "app"};

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

bool IsFolderPattern(const std::string& side) {
    if (side == "*") return true;
    const std::string folder = side.ends_with("/*") ? side.substr(0, side.size() - 2) : side;
    return !folder.empty() && folder.find_first_of(" \t*") == std::string::npos;
}

bool Matches(const std::string& pattern, const std::string& folder) {
    if (pattern == "*") return true;
    if (pattern.ends_with("/*")) return folder.starts_with(pattern.substr(0, pattern.size() - 1));
    return pattern == folder;
}

// Where one folder includes another: the first include found, to name in messages.
struct Use {
    std::string File;
    int Line = 0;
    std::string Target;
};

std::string Describe(const Use& use) {
    return use.File + ":" + std::to_string(use.Line) + " includes " + use.Target;
}

using Graph = std::map<std::string, std::map<std::string, Use>>;

// Folders that reach each other, each group once, by Tarjan's algorithm.
std::vector<std::vector<std::string>> StronglyConnected(const Graph& graph) {
    // `index` is the order of first visit; `low` is the smallest index a folder is known to reach
    // among those still on the stack. If a and b include each other, a gets 0 and b gets 1, b's
    // edge back lowers its low to 0, and b stays on the stack until a takes both off as one group.
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> groups;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        index[node] = low[node] = next++;
        stack.push_back(node);
        onStack.insert(node);
        if (auto out = graph.find(node); out != graph.end()) {
            for (const auto& [to, use] : out->second) {
                if (!index.count(to)) {
                    visit(to);
                    low[node] = std::min(low[node], low[to]);
                } else if (onStack.count(to)) {
                    low[node] = std::min(low[node], index[to]);
                }
            }
        }
        if (low[node] != index[node]) return;
        std::vector<std::string> group;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            group.push_back(member);
        } while (member != node);
        // A folder alone is no cycle; includes within one folder never reach the graph.
        if (group.size() > 1) groups.push_back(std::move(group));
    };
    for (const auto& [node, edges] : graph) {
        if (!index.count(node)) visit(node);
    }
    return groups;
}

// The shortest way round from the group's first folder back to itself, as a message.
std::string DescribeCycle(const Graph& graph, std::vector<std::string> group) {
    // Sorting fixes the starting folder, so the message does not depend on the order the search
    // found the group in.
    std::sort(group.begin(), group.end());
    const std::set<std::string> members(group.begin(), group.end());
    const std::string& start = group.front();
    std::map<std::string, std::string> cameFrom;
    std::deque<std::string> queue{start};
    // The folder whose include leads back to the start. Breadth-first search makes the way to it a
    // shortest one, and in a group of two or more folders that all reach each other there is
    // always such a folder, so the walk back below ends at the start.
    std::string last;
    while (!queue.empty() && last.empty()) {
        const std::string node = queue.front();
        queue.pop_front();
        for (const auto& [to, use] : graph.at(node)) {
            if (!members.count(to)) continue;
            if (to == start) {
                last = node;
                break;
            }
            if (!cameFrom.count(to)) {
                cameFrom[to] = node;
                queue.push_back(to);
            }
        }
    }
    // Walking back from `last` gives the steps in reverse: for a -> b -> c -> a the path is first
    // a, c, b, then a, b, c once all but the start is turned round, and the start is added again
    // to close it.
    std::vector<std::string> path{start};
    for (std::string node = last; node != start; node = cameFrom.at(node)) path.push_back(node);
    std::reverse(path.begin() + 1, path.end());
    path.push_back(start);

    std::string message = "include cycle between folders: ";
    std::string uses;
    for (size_t i = 0; i < path.size(); ++i) {
        if (i > 0) message += " -> ";
        message += path[i];
        if (i + 1 < path.size())
            uses += (uses.empty() ? "" : "; ") + Describe(graph.at(path[i]).at(path[i + 1]));
    }
    return message + " (" + uses + ")";
}

}  // namespace

AllowedIncludes ParseAllowedIncludes(std::string_view text, std::string_view tableName) {
    AllowedIncludes table;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the number is the line in the table file.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string rule = Trim(std::string_view(line).substr(0, line.find('#')));
        if (rule.empty()) continue;
        AllowedEdge edge;
        edge.Line = number;
        // The blank after the word is required, so a folder whose name merely begins with
        // "pending" is not taken for the flag.
        if (rule.starts_with(PENDING) && rule.size() > PENDING.size() && (rule[PENDING.size()] == ' ')) {
            edge.Pending = true;
            rule = Trim(std::string_view(rule).substr(PENDING.size()));
        }
        // Splits at the first arrow. In "a -> b -> c" the right side becomes "b -> c", which fails
        // as a folder because of its blanks; with no arrow both sides stay empty and fail as well.
        const size_t arrow = rule.find(ARROW);
        if (arrow != std::string::npos) {
            edge.From = Trim(std::string_view(rule).substr(0, arrow));
            edge.To = Trim(std::string_view(rule).substr(arrow + ARROW.size()));
        }
        if (!IsFolderPattern(edge.From) || !IsFolderPattern(edge.To)) {
            table.Problems.push_back(std::string(tableName) + ":" + std::to_string(number) +
                                     ": expected \"from -> to\" (or \"pending from -> to\") between two "
                                     "folders, found \"" +
                                     rule + "\"");
            continue;
        }
        table.Edges.push_back(std::move(edge));
    }
    return table;
}

std::string FolderOf(std::string_view path) {
    const size_t first = path.find('/');
    if (first == std::string_view::npos) return {};
    const std::string_view top = path.substr(0, first);
    if (top == "app") return "app";
    if (top != "engine" && top != "game") return {};
    const size_t second = path.find('/', first + 1);
    if (second == std::string_view::npos) return std::string(top);
    return std::string(path.substr(0, second));
}

std::vector<std::string> CheckIncludeLayers(const std::filesystem::path& sourceRoot,
                                            const std::filesystem::path& tablePath) {
    namespace fs = std::filesystem;
    const std::string tableName = tablePath.lexically_relative(sourceRoot).generic_string();
    std::ifstream tableFile(tablePath);
    // Without a table there are no rules to check by, so this is the one message returned.
    if (!tableFile) return {"cannot read the table of allowed includes " + tablePath.string()};
    std::stringstream tableText;
    tableText << tableFile.rdbuf();
    AllowedIncludes table = ParseAllowedIncludes(tableText.str(), tableName);
    std::vector<std::string> problems = table.Problems;

    std::vector<std::string> files;
    for (std::string_view top : CHECKED_TOPS) {
        const fs::path folder = sourceRoot / top;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                files.push_back(entry.path().lexically_relative(sourceRoot).generic_string());
        }
    }
    // Directory iteration has no fixed order. Sorting keeps the messages in the same order on each
    // run, and also which include is the first found for an edge.
    std::sort(files.begin(), files.end());

    static const std::regex INCLUDE(R"(^\s*#\s*include\s*"([^"]+)\")");
    Graph cycleGraph;
    std::set<size_t> pendingInUse;
    for (const std::string& file : files) {
        const std::string from = FolderOf(file);
        std::ifstream source(sourceRoot / file);
        std::string line;
        for (int number = 1; std::getline(source, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, INCLUDE)) continue;
            const std::string target = match[1].str();
            const std::string to = FolderOf(target);
            if (to.empty() || to == from) continue;
            const Use use{file, number, target};
            // `allowed` means some edge matches, `settled` that a matching edge is not pending.
            // The loop does not stop at the first match, because each pending edge that matches
            // has to be marked as used.
            bool allowed = false;
            bool settled = false;
            for (size_t i = 0; i < table.Edges.size(); ++i) {
                const AllowedEdge& edge = table.Edges[i];
                if (!Matches(edge.From, from) || !Matches(edge.To, to)) continue;
                allowed = true;
                if (edge.Pending) {
                    pendingInUse.insert(i);
                } else {
                    settled = true;
                }
            }
            if (!allowed) {
                problems.push_back(Describe(use) + ": " + from + " may not include " + to + " (no rule \"" +
                                   from + " -> " + to + "\" in " + tableName + ")");
            }
            // An include covered by pending edges alone stays out of the cycle check; a forbidden
            // one still takes part. emplace keeps the first use found for a pair of folders, the
            // one the messages name.
            if (!allowed || settled) cycleGraph[from].emplace(to, use);
            cycleGraph.try_emplace(to);
        }
    }
    for (auto& group : StronglyConnected(cycleGraph)) problems.push_back(DescribeCycle(cycleGraph, group));
    for (size_t i = 0; i < table.Edges.size(); ++i) {
        const AllowedEdge& edge = table.Edges[i];
        if (edge.Pending && !pendingInUse.count(i)) {
            problems.push_back(tableName + ":" + std::to_string(edge.Line) + ": nothing includes across \"" +
                               edge.From + " -> " + edge.To + "\" any more; take the pending edge out");
        }
    }
    return problems;
}

}  // namespace halvorn::layers
