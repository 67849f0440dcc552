#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace halvorn::layers {

// One line of the table of allowed includes: files of folder `From` may include files of folder `To`.
// A side ending in "/*" stands for every folder below it ("engine/*": any engine module). A pending
// edge is allowed while another change that removes it is on its way; it takes no part in the cycle
// check and must go from the table once nothing uses it.
struct AllowedEdge {
    std::string From;
    std::string To;
    bool Pending = false;
    int Line = 0;
};

struct AllowedIncludes {
    std::vector<AllowedEdge> Edges;
    // One message per line the table could not read, naming the table and the line.
    std::vector<std::string> Problems;
};

// Reads the table: "from -> to" or "pending from -> to", one per line; '#' starts a comment.
AllowedIncludes ParseAllowedIncludes(std::string_view text, std::string_view tableName);

// The folder a source path belongs to: engine/<module>, game/<system> (its subfolders count as the
// system), "game" for the files at the top of game/, "app"; empty for anything else.
std::string FolderOf(std::string_view path);

// Every quoted include of engine/, game/ and app/ under `sourceRoot`, held against the table at
// `tablePath`. One message per broken rule: an include the table does not allow (file, line, the edge),
// a cycle between folders, a pending edge nothing uses any more, a line of the table it cannot read.
// Empty when the tree keeps its layers.
std::vector<std::string> CheckIncludeLayers(const std::filesystem::path& sourceRoot,
                                            const std::filesystem::path& tablePath);

}  // namespace halvorn::layers
