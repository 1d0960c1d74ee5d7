/*
 * Measures the game by running itself again, once for each job, and gathering what the children
 * leave in a JSON file. Without `--job` the program is the parent, which starts the jobs one after
 * another and prints the figures; with it, the program does that one measurement and ends.
 */
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "bench/measure.h"
#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;
using namespace bench;

/// What one child process is to measure, and where it leaves its figures.
struct Job {
  std::string name;
  fs::path folder;
  // Ticks of the steady clock, which on Linux reads the same in parent and child.
  Clock::rep launched = 0;
};

int RunJob(const Job& job) {
  const Clock::time_point launched{Clock::duration(job.launched)};
  // The end iterator means that the job is no screen: it is then the floor, or else the start.
  const auto screen = std::ranges::find(Screens(), job.name, &Screen::name);
  const Figures figures = screen != Screens().end() ? MeasureScreen(*screen, job.folder / "data")
                          : job.name == "floor"     ? MeasureFloor(launched)
                                                    : MeasureStart(launched, job.folder / "data");
  // Written last, so a child that fails earlier leaves no file, and that is how the parent finds
  // out.
  engine::Files::Write(job.folder / "figures.json", figures.dump());
  return 0;
}

Figures InChildProcess(const std::string& name) {
  // All jobs of one run share this folder, as the number is the parent's, so they must not
  // overlap.
  const fs::path folder = fs::temp_directory_path() / fmt::format("vellumark-bench-{}", getpid());
  // Read before the spawn, so that start times include creating the process and loading its
  // libraries.
  const std::string now = std::to_string(Clock::now().time_since_epoch().count());
  const char* arguments[] = {"vellumark-bench", "--job",      name.c_str(), "--folder",
                             folder.c_str(),    "--launched", now.c_str(),  nullptr};
  pid_t child = 0;
  // Names the running program itself, wherever it is installed.
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0) {
    waitpid(child, nullptr, 0);
  }
  const auto figures = engine::Files::Read(folder / "figures.json");
  // Removed before the check, so that a failure leaves nothing behind and the next job finds
  // neither old figures nor an old save.
  fs::remove_all(folder);
  if (!figures) throw std::runtime_error("could not measure " + name);
  return Figures::parse(*figures);
}

Figures MeasureAll() {
  InChildProcess("floor");  // Once unheeded, so that no measurement pays for reading the libraries from disk.
  const Figures floor = InChildProcess("floor"), start = InChildProcess("start");
  Figures screens;
  double peak = 0;
  for (const Screen& screen : Screens()) {
    // The reference is good only until the next insertion, which may move the entries.
    Figures& figures = screens[screen.name] = InChildProcess(screen.name);
    peak = std::max(peak, figures["rss_mb"].get<double>());
    // Memory is reported once, as the highest of all screens, so it leaves the single ones.
    figures.erase("rss_mb");
  }
  return {{"screens", screens},
          {"floor_ms", floor["frame_ms"]},
          {"start_ms", start["start_ms"]},
          {"floor_start_ms", floor["start_ms"]},
          {"rss_mb", peak},
          {"floor_rss_mb", floor["rss_mb"]}};
}

void PrintTable(const Figures& all) {
  const auto of = [](const Figures& figures, const char* name) { return figures[name].get<double>(); };
  fmt::print("{:<10} {:>13} {:>9} {:>8} {:>11} {:>12}\n", "screen", "logic p99 us", "frame ms", "x floor",
             "draw calls", "idle allocs");
  for (const auto& [name, screen] : all["screens"].items()) {
    fmt::print("{:<10} {:>13.0f} {:>9.2f} {:>8.1f} {:>11} {:>12}\n", name, of(screen, "logic_p99_us"),
               of(screen, "frame_ms"), of(screen, "frame_ms") / of(all, "floor_ms"), of(screen, "draw_calls"),
               of(screen, "idle_allocs"));
  }
  fmt::print("floor frame {:.2f} ms\n", of(all, "floor_ms"));
  fmt::print("start {:.0f} ms, {:.1f} x the floor\n", of(all, "start_ms"),
             of(all, "start_ms") / of(all, "floor_start_ms"));
  fmt::print("memory {:.0f} MB, the floor + {:.0f}\n", of(all, "rss_mb"),
             of(all, "rss_mb") - of(all, "floor_rss_mb"));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Measures the game's frames, start and memory against an empty window's.");
  bool json = false;
  Job job;
  program.add_flag("--json", json, "Print the figures as JSON");
  // An empty group keeps an option out of the help text; these three are for the children.
  program.add_option("--job", job.name)->group("");
  program.add_option("--folder", job.folder)->group("");
  program.add_option("--launched", job.launched)->group("");
  return RunProgram(program, argc, argv, [&] {
    // Must come before MeasureAll, or each child would start children of its own.
    if (!job.name.empty()) return RunJob(job);
    const Figures all = MeasureAll();
    json ? fmt::print("{}\n", all.dump()) : PrintTable(all);
    return 0;
  });
}
