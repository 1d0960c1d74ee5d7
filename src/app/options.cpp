/*
 * Declares the command line flags, checks their values and turns the outcome of a run into an exit
 * code. AddGameFlags ties each flag to a field of the options, and RunProgram parses before it
 * calls the body, so the body sees checked values.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "engine/application.h"

namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 4096;

engine::Vec2 ParseSize(const std::string& text) {
  int width = 0, height = 0, length = 0;
  // `%n` stores how many characters were read, and only a full match passes: "720x1280" reads 8 of
  // 8, while "720x1280px" reads 8 of 10 and is refused. "1280x720" fails too, as its height is
  // below its width.
  const bool read = std::sscanf(text.c_str(), "%4dx%4d%n", &width, &height, &length) == 2;
  if (!read || length != std::ssize(text) || width < kSmallestSide || height < width ||
      height > kLargestSide) {
    throw CLI::ValidationError("--size", "expected an upright WIDTHxHEIGHT, each from 200 to 4096");
  }
  return {width, height};
}

/// An empty name, as an unset shell variable leaves, must not fall back on the player's own save.
std::string CheckFolder(const std::string& name) { return name.empty() ? "expected a folder" : ""; }

std::string CheckAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https address";
}

}  // namespace

// The program keeps references to `options`, which must therefore outlive the parsing.
void AddGameFlags(CLI::App& program, GameOptions& options) {
  program.set_version_flag("--version", std::string(engine::Application::version()));
  program.add_option("--data", options.data, "The folder that holds the save")
      ->type_name("DIR")
      ->check(CheckFolder);
  program
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The screen, in pixels")
      ->type_name("WxH");
  // Kept in a variable so that `--offline` can exclude it; giving both is a parse error.
  auto* server = program.add_option("--server", options.server, "A web server that holds a copy of cdn/");
  server->type_name("URL")->check(CheckAddress);
  program.add_flag("--offline", options.offline, "Play with no server and no network")->excludes(server);
  program.add_flag("--debug", options.debug, "Show the test panel and write the log");
}

int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& body) {
  try {
    program.parse(argc, argv);
    // CLI11 reports help and version by throwing Success, which is also a std::exception, so its
    // handler must stand first or both would exit as failures.
    return body();
  } catch (const CLI::Success& answer) {
    return program.exit(answer);
  } catch (const std::exception& error) {
    std::cerr << std::filesystem::path(argv[0]).filename().string() << ": " << error.what() << '\n';
    return 1;
  }
}
