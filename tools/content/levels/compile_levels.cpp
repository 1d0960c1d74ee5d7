/*
 * Reads the checked levels and ships them as one JSON text, encrypted in the data/level bundle and
 * as is in the table levels.json.
 */
#include "content/levels/compile_levels.h"

#include "content/build/build.h"
#include "content/levels/catalogue.h"
#include "framework/text/rijndael_crypt_util.h"

namespace content {

void CompileLevels(Build& build) {
  const std::string json = levels::LevelsToJson(levels::ReadCatalogue(build.root() / "levels"));
  build.Shipped("data/level").AddText("level_encrypt", BaseFramework::RijndaelCryptUtil::Encrypt(json));
  build.AddTable("levels.json", json);
}

}  // namespace content
