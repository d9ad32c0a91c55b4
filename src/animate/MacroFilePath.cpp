/*
 * Maps a macro's CP932 file name to a path under the demo folder by text alone, returning nullopt
 * when the name climbs past its own parts or names nothing.
 */
#include "animate/MacroFilePath.h"

#include <vector>

#include "platform/Sjis.h"

std::optional<std::filesystem::path> ResolveMacroFile(const std::filesystem::path& demoFolder,
                                                      const std::string& cp932Name) {
  // Separators are looked for in the UTF-8 text: a CP932 trail byte may be 0x5C.
  const std::string name = sjis::ToUtf8(cp932Name);
  std::filesystem::path base = demoFolder.lexically_normal();
  // A folder ending in a separator has an empty filename; dropping it makes the first leading ".."
  // go up a real folder.
  if (!base.has_filename()) base = base.parent_path();
  std::vector<std::string> parts;
  bool leading = true;
  size_t start = 0;
  // Using <= reads the part after the last separator as well; an empty tail is skipped.
  while (start <= name.size()) {
    size_t end = name.find_first_of("\\/", start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part != "..") {
      leading = false;
      parts.push_back(part);
    } else if (leading) {
      base = base.parent_path();
    } else if (parts.empty()) {
      return std::nullopt;
    } else {
      parts.pop_back();
    }
  }
  if (parts.empty()) return std::nullopt;
  for (const std::string& part : parts) base /= std::filesystem::path(std::u8string(part.begin(), part.end()));
  return base;
}
