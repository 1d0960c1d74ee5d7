/*
 * Declares five subcommands over one shared Options and runs the one that is named. The Add
 * functions set up arguments and callbacks; the work itself happens inside app.parse, once the
 * values are stored, so its exceptions surface in main and become the exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "content/base/files.h"
#include "content/build/publish.h"
#include "content/challenge/compile_challenge.h"
#include "content/levels/catalogue.h"
#include "content/review/contact_sheet.h"
#include "content/review/filmstrip.h"
#include "content/steps/steps.h"

namespace {

using namespace content;
namespace fs = std::filesystem;

// The callbacks read this through references, so it must outlive app.parse. `out` is a folder for
// the build and a file for the contact sheet.
struct Options {
  fs::path root = "content";
  fs::path out;
  fs::path cache;
  std::vector<fs::path> sources;
  std::vector<std::string> filmArguments;
  bool stages = false;
  int month = 0;
};

void RunBuild(const Options& options) {
  Build build(options.root, options.cache.empty() ? options.out / "content-cache" : options.cache);
  RunSteps(build);
  // Assembling needs steps without errors. The list is read again afterwards, so an error added by
  // Assemble also prevents publishing.
  if (build.errors().empty()) Assemble(build);
  for (const std::string& error : build.errors()) std::cerr << error << '\n';
  // RuntimeError is a ParseError with exit code 1 for which app.exit prints nothing, so the errors
  // above are the last output.
  if (!build.errors().empty()) throw CLI::RuntimeError();
  Publish(build, options.out);
}

void AddBuildCommand(CLI::App& app, Options& options) {
  CLI::App* command = app.add_subcommand("build", "Check all content and compile it");
  command->add_option("out", options.out, "The folder to hold assets/, cdn/ and tables/")->required();
  command->add_option("--cache", options.cache, "Where to keep slow products (default: in the output folder)")
      ->envname("VELLUMARK_CONTENT_CACHE");
  command->callback([&] { RunBuild(options); });
}

void AddLevelsCommand(CLI::App& app, Options& options) {
  CLI::App* command = app.add_subcommand("levels", "Make levels/levels.txt anew from the word lists");
  command->callback([&] { levels::WriteCatalogue(options.root / "levels"); });
}

void AddBlanksCommand(CLI::App& app, Options& options) {
  CLI::App* command = app.add_subcommand(
      "blanks", "List a month's blanks for reading, and propose verdicts on those nobody has read");
  // The transform strips leading zeros before the text becomes a number: 08 arrives as 8 and
  // cannot be taken for octal.
  command->add_option("month", options.month, "The month, from 1 to 12")
      ->required()
      ->transform([](std::string month) { return month.erase(0, month.find_first_not_of('0')); });
  command->callback([&] { std::cout << ListBlanks(options.root, options.month); });
}

void AddSheetCommand(CLI::App& app, Options& options) {
  CLI::App* command =
      app.add_subcommand("sheet", "Draw a contact sheet of sprites, kit parts, pictures and rigs");
  command->add_flag("--stages", options.stages,
                    "Show each section of a story picture, its chips, icon and emblem");
  command->add_option("png", options.out, "The file to write")->required();
  command->add_option("sources", options.sources, "Art files or folders")
      ->required()
      ->check(CLI::ExistingPath);
  command->callback([&] {
    WriteFile(options.out,
              DrawContactSheet(options.sources, Kit(options.root / "art/kit"), options.stages).ToPng());
  });
}

void AddFilmCommand(CLI::App& app, Options& options) {
  CLI::App* command =
      app.add_subcommand("film", "Draw filmstrips of a rig's or a story picture's animations");
  // One list takes all the values because the optional one stands in the middle: of three, the
  // second is the animation; of two, the animation is left empty.
  command->add_option("arguments", options.filmArguments, "SOURCE.svg [ANIMATION] OUT.png")
      ->required()
      ->expected(2, 3);
  command->callback([&] {
    const std::vector<std::string>& arguments = options.filmArguments;
    const std::string animation = arguments.size() == 3 ? arguments[1] : "";
    WriteFile(arguments.back(),
              DrawFilmstrip(arguments.front(), animation, Kit(options.root / "art/kit")).ToPng());
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Compiles the game's content and draws it for review.");
  Options options;
  // Set before the subcommands are added, since they inherit fallthrough, which lets --root also
  // follow a subcommand's name.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--root", options.root, "The folder of content sources")->check(CLI::ExistingDirectory);
  AddBuildCommand(app, options);
  AddLevelsCommand(app, options);
  AddBlanksCommand(app, options);
  AddSheetCommand(app, options);
  AddFilmCommand(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
