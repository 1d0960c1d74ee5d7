/*
 * Checks that calls by name reach the right C++ lambda, and that objects can be handed over and
 * called back. Argument types must match an overload exactly, and failures are thrown as errors.
 */
#include "engine/bridge/bridge.h"

#include <gmock/gmock.h>

namespace engine::bridge {
namespace {

TEST(Bridge, ChoosesOverloadsByExactTypeAndNamesWhatIsMissing) {
  const Object logger = Definition("Logger")
                            .Method("log", [](int) { return "int"; })
                            .Method("log", [](std::int64_t) { return "long"; })
                            .Method("log", [](const std::string& text) { return "text " + text; });
  EXPECT_EQ(logger.Call<std::string>("log", 1), "int");
  EXPECT_EQ(logger.Call<std::string>("log", std::int64_t{1}), "long");
  EXPECT_EQ(logger.Call<std::string>("log", "a"), "text a");
  // Null goes to the text overload and arrives as an empty string, since the number overloads
  // cannot take it.
  EXPECT_EQ(logger.Call<std::string>("log", nullptr), "text ");
  EXPECT_THAT([&] { logger.Call("log", 1.f, true); },
              testing::ThrowsMessage<Error>("no method Logger.log(float, boolean)"));
  EXPECT_THROW(logger.Call<int>("log", 1), Error);
  EXPECT_THROW(Object().Call("log"), Error);
}

TEST(Bridge, BuildersChainAndCallProxiesBack) {
  Register(Definition("Builder").Constructor([](int start) -> Object {
    // Shared by both lambdas, so it outlives the constructor and each link of the chain adds to
    // the same number: 1 + 2 + 4 = 7.
    const auto sum = std::make_shared<int>(start);
    return Definition("Builder")
        .Chained("add", [sum](int more) { *sum += more; })
        .Method("report", [sum](Object listener) { listener.Call("onSum", *sum); });
  }));
  int heard = 0;
  New("Builder", 1)
      .Call<Object>("add", 2)
      .Call<Object>("add", 4)
      .Call("report", Definition("Listener").Method("onSum", [&](int sum) { heard = sum; }));
  EXPECT_EQ(heard, 7);
  // The registry is global, so the class would otherwise remain for later tests.
  UnregisterAll();
  EXPECT_THROW(Class("Builder"), Error);
}

}  // namespace
}  // namespace engine::bridge
