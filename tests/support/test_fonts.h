#pragma once

#include "engine/assets/resources.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

/// Opens built-in resources that hold the game's fonts and nothing else, for tests that measure or draw text.
class TestFonts {
 public:
  TestFonts() {
    namespace fs = std::filesystem;
    const fs::path installed = "/usr/share/fonts/truetype", fonts = _folder.path() / "fonts";
    fs::create_directory(fonts);
    for (const char* family : {"lato", "vollkorn"}) {
      for (const fs::path& file : fs::directory_iterator(installed / family))
        fs::create_symlink(file, fonts / file.filename());
    }
    engine::Files::Write(_folder.path() / engine::Resources::kFileName,
                         engine::Archive::Pack({{"empty", ""}}));
    engine::Resources::Open(_folder.path());
  }

 private:
  TempFolder _folder;
};
