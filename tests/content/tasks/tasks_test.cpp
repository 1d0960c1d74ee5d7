/*
 * Compiles three small task tables that each hold faulty rows and expects every fault to be
 * reported with its file and line. A single build serves all of them, which also shows that one
 * bad row does not keep later rows and files from being checked.
 */
#include "content/build/build.h"
#include "content/steps/art.h"
#include "content/tasks/compile_tasks.h"
#include "engine/base/shutdown.h"
#include "support/temp_folder.h"

namespace content {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

TEST(CompileTasks, ARowThatTheGameWouldMisreadFailsWithItsLine) {
  const TempFolder folder;
  // The rows below name the icon "i", so the art is compiled before the tasks.
  folder.Write("art/tasks/icons.svg",
               R"(<sprites><sprite name="i" size="4,4"><rect width="4" height="4"/></sprite></sprites>)");
  folder.Write("config/tasks/daily_quest.xml", R"(<quests>
    <quest id="1" degree="Easy" kind="word/bible" icon="i" text="Build Bible words" num="1" item="gem" count="1"/>
    <quest id="12" degree="Tough" kind="word/build" icon="i" text="Build words" num="1" item="gem" count="1"/>
  </quests>)");
  // The level goals 5 and 5 are equal, which already breaks the rule that they must rise.
  folder.Write("config/tasks/achievement.xml", R"(<achievements>
    <achievement id="1" kind="word/build" icon="i" text="Build {num}" title="T" levels="5 5" rewards="1 2"/>
  </achievements>)");
  folder.Write("config/tasks/achievement_limited.xml", R"(<activities>
    <activity id="a" name="A" icon="i" first="0101" last="0229" years="2027,2028">
      <step kind="login/day" text="Visit on 3 days" reward="1"/>
    </activity>
  </activities>)");
  Build build(folder.path(), folder / "cache");
  CompileArt(build);
  CompileTasks(build);
  engine::RunShutdownActions();

  const std::pair<std::string, std::string> expected[] = {
      {"daily_quest.xml:2", "does not parse to word/bible"},
      {"daily_quest.xml:3", "would drop it"},
      {"daily_quest.xml:1", "needs the row 31"},
      {"achievement.xml:2", "must rise"},
      {"achievement_limited.xml:3", "in a row"},
  };
  for (const auto& [place, message] : expected) {
    // AllOf ties place and message to the same error. Contains ignores the order and any further
    // errors.
    EXPECT_THAT(build.errors(), Contains(AllOf(HasSubstr(place), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace content
