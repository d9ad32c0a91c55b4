#pragma once
// Where the file of a macro's load or pictureload statement is: the name (CP932, as the
// statement holds it) taken below the demo folder. The name is resolved by its text
// alone: "\" and "/" both separate, "." and empty parts are dropped, each leading ".."
// goes up one folder from the demo folder, and a later ".." only takes back a part of
// the name itself. A name that would climb above the folder the leading ".." reached, or
// that names no file, is refused, so nothing outside the rule reaches the disk.
#include <filesystem>
#include <optional>
#include <string>

std::optional<std::filesystem::path> ResolveMacroFile(const std::filesystem::path& demoFolder,
                                                      const std::string& cp932Name);
