#pragma once

namespace content {

class Build;

/// The typefaces, from their Debian packages to assets/fonts/.
void CopyFonts(Build& build);

/// config/resources/**: built-in texts, each named by its path there without the extension.
void CopyResources(Build& build);

/// cdn/**: pages and answers that the server gives as they are.
void CopyServerFiles(Build& build);

}  // namespace content
