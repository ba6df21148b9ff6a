// The page's files (its HTML, style sheet and script), built into the program from
// keywright/web/page so that the server needs no file beside it and fetches nothing.
#pragma once

#include <optional>
#include <string_view>

namespace web {

struct PageFile {
    std::string_view contentType;
    std::string_view body;
};

// The file served at path ("/" is the page itself); none for any other path.
std::optional<PageFile> pageFile(std::string_view path);

// Where the page's HTML holds the token, replaced by the server's own when it is served.
constexpr std::string_view tokenPlaceholder = "@TOKEN@";

} // namespace web
