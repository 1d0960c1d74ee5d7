/*
 * Hands files to the build without converting their contents; the work lies in choosing where each
 * goes and what it is called.
 */
#include "content/steps/copies.h"

#include "content/base/files.h"
#include "content/build/build.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFontFolder = "/usr/share/fonts/truetype";
constexpr const char* kFonts[] = {"lato/Lato-Regular.ttf", "lato/Lato-Bold.ttf", "lato/Lato-Black.ttf",
                                  "vollkorn/Vollkorn-Regular.ttf", "vollkorn/Vollkorn-Bold.ttf"};

}  // namespace

// Drops the package's folder: "lato/Lato-Bold.ttf" becomes assets/fonts/Lato-Bold.ttf.
void CopyFonts(Build& build) {
  for (const fs::path font : kFonts)
    build.AddFile("assets/fonts" / font.filename(), ReadFile(kFontFolder / font));
}

void CopyResources(Build& build) {
  const fs::path folder = build.root() / "config/resources";
  for (const fs::path& file : ListFiles(folder)) {
    // "a/b.json" becomes "a/b", so two files that differ only in their extension would ask for the
    // same name.
    build.builtIn().AddText(file.lexically_relative(folder).replace_extension().string(), ReadFile(file));
  }
}

void CopyServerFiles(Build& build) {
  const fs::path folder = build.root() / "cdn";
  for (const fs::path& file : ListFiles(folder))
    build.AddFile("cdn" / file.lexically_relative(folder), ReadFile(file));
}

}  // namespace content
