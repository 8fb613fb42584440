// The hub primitives: when listeners hear about changes, how tryers judge attempts, and which
// listener a removal takes out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "kits/survival/primitives/observed_value.h"
#include "kits/survival/primitives/signal.h"
#include "kits/survival/primitives/toggle_activity.h"
#include "kits/survival/primitives/try_action.h"

namespace {

using survival_kit::Callback;
using survival_kit::ObservedValue;
using survival_kit::Signal;
using survival_kit::ToggleActivity;
using survival_kit::TryAction;

// A receiver whose operations record their calls.
struct Ear {
  std::vector<std::string>* log;
  std::string name;
  void Heard() { log->push_back(name); }
  void HeardFloat(const float& v) {
    log->push_back(name + ":" + std::to_string(static_cast<int>(v)));
  }
  bool Yes() {
    log->push_back(name + "?");
    return true;
  }
  bool No() {
    log->push_back(name + "?");
    return false;
  }
};

TEST(ObservedValue, ConstructionStoresTheValueAsCurrentAndLastAndCallsNobody) {
  ObservedValue<float> v(7.f);
  EXPECT_EQ(v.Get(), 7.f);
  EXPECT_EQ(v.GetLastValue(), 7.f);
  EXPECT_TRUE(v.Is(7.f));
}

TEST(ObservedValue, ListenersRunOnlyForARealChangeUnlessForced) {
  struct Case {
    const char* what;
    float start, next;
    int mode;  // 0 Set, 1 SetAndForceUpdate, 2 SetAndDontUpdate
    int calls;
  };
  const Case cases[] = {
      {"a change", 1, 2, 0, 1},
      {"the same value", 1, 1, 0, 0},
      {"the same value, forced", 1, 1, 1, 1},
      {"a change, forced", 1, 2, 1, 1},
      {"a change, silent", 1, 2, 2, 0},
      {"a tiny change counts (exact equality)", 1, 1.0000001f, 0, 1},
  };
  for (const Case& c : cases) {
    ObservedValue<float> v(c.start);
    int calls = 0;
    v.AddChangeListener([&] { ++calls; });
    if (c.mode == 0) v.Set(c.next);
    if (c.mode == 1) v.SetAndForceUpdate(c.next);
    if (c.mode == 2) v.SetAndDontUpdate(c.next);
    EXPECT_EQ(calls, c.calls) << c.what;
    EXPECT_EQ(v.Get(), c.next) << c.what;
    EXPECT_EQ(v.GetLastValue(), c.start) << c.what;
  }
}

TEST(ObservedValue, ListenersReadTheNewAndTheLastValueFromTheCell) {
  ObservedValue<int> v(3);
  std::vector<std::pair<int, int>> seen;
  v.AddChangeListener([&] { seen.emplace_back(v.GetLastValue(), v.Get()); });
  v.Set(5);
  v.Set(9);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 5}, {5, 9}}));
}

TEST(ObservedValue, AFilterThatKeepsThePreviousValueSilencesSetButMovesTheLastValue) {
  ObservedValue<float> v(10.f);
  int calls = 0;
  v.AddChangeListener([&] { ++calls; });
  v.SetFilter([](const float& last, const float&) { return last; });
  v.Set(50.f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(v.Get(), 10.f);
  EXPECT_EQ(v.GetLastValue(), 10.f);
  // A clamping filter stores what it returns.
  v.SetFilter([](const float&, const float& next) { return std::min(next, 100.f); });
  v.Set(150.f);
  EXPECT_EQ(v.Get(), 100.f);
  EXPECT_EQ(calls, 1);
}

TEST(ObservedValue, ReferencesNotifyForNoneOverNoneAndCompareByObject) {
  auto a = std::make_shared<int>(1);
  auto b = std::make_shared<int>(1);
  ObservedValue<std::shared_ptr<int>> v(nullptr);
  int calls = 0;
  v.AddChangeListener([&] { ++calls; });
  EXPECT_FALSE(v.Is(nullptr));  // none is never "is"
  v.Set(nullptr);
  EXPECT_EQ(calls, 1) << "none set over none notifies";
  v.Set(a);
  EXPECT_EQ(calls, 2);
  v.Set(a);
  EXPECT_EQ(calls, 2) << "the same object again is no change";
  EXPECT_TRUE(v.Is(a));
  EXPECT_FALSE(v.Is(b)) << "an equal value in another object is another object";
  v.Set(b);
  EXPECT_EQ(calls, 3);
  v.Set(nullptr);
  EXPECT_EQ(calls, 4);
}

TEST(TryAction, AMissingTryerApprovesThePlainFormAndRefusesTheFormsWithArguments) {
  TryAction<> plain;
  int heard = 0;
  plain.AddListener([&] { ++heard; });
  EXPECT_TRUE(plain.Try());
  EXPECT_EQ(heard, 1);

  TryAction<float> one;
  one.AddListener([&](const float&) { ++heard; });
  EXPECT_FALSE(one.Try(3.f));
  TryAction<int, bool> two;
  two.AddListener([&](const int&, const bool&) { ++heard; });
  EXPECT_FALSE(two.Try(1, true));
  EXPECT_EQ(heard, 1);
}

TEST(TryAction, TheTryerDecidesAndListenersHearWhatItApproved) {
  TryAction<float> one;
  std::vector<float> heard;
  one.AddListener([&](const float& v) { heard.push_back(v); });
  one.SetTryer([](float& v) {
    if (v < 0) return false;
    v *= 2;  // the tryer may adjust what the listeners hear
    return true;
  });
  EXPECT_FALSE(one.Try(-1.f));
  EXPECT_TRUE(one.Try(4.f));
  EXPECT_EQ(heard, std::vector<float>{8.f});

  TryAction<> plain;
  int calls = 0;
  plain.AddListener([&] { ++calls; });
  plain.SetTryer([] { return false; });
  EXPECT_FALSE(plain.Try());
  EXPECT_EQ(calls, 0);
}

TEST(TryAction, RemovingATryerTakesOutOnlyTheSameOne) {
  std::vector<std::string> log;
  Ear a{&log, "a"}, b{&log, "b"};
  TryAction<> act;
  act.SetTryer({&a, &Ear::No});
  act.RemoveTryer({&b, &Ear::No});
  EXPECT_FALSE(act.Try()) << "b's removal leaves a's tryer";
  act.RemoveTryer({&a, &Ear::No});
  EXPECT_TRUE(act.Try()) << "no tryer: approved";
}

TEST(ToggleActivity, StartAndStopFollowTheirTryersInOrder) {
  std::vector<std::string> log;
  Ear first{&log, "first"}, second{&log, "second"};
  ToggleActivity run("Run");
  engine::LogCapture capture;

  EXPECT_FALSE(run.TryStart());
  EXPECT_FALSE(run.Active());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                               "The activity 'Run' has no start tryer, so it will not start."));
  EXPECT_FALSE(run.TryStop()) << "not active";

  run.AddStartTryer({&first, &Ear::No});
  run.AddStartTryer({&second, &Ear::Yes});
  EXPECT_FALSE(run.TryStart());
  EXPECT_EQ(log, std::vector<std::string>{"first?"}) << "the second tryer is not asked";

  ToggleActivity crouch("Crouch");
  int starts = 0, stops = 0;
  crouch.AddStartListener([&] {
    EXPECT_TRUE(crouch.Active()) << "listeners run after the flag changed";
    ++starts;
  });
  crouch.AddStopListener([&] { ++stops; });
  crouch.AddStartTryer([] { return true; });
  EXPECT_TRUE(crouch.TryStart());
  EXPECT_FALSE(crouch.TryStart()) << "already active";
  capture.Clear();
  EXPECT_FALSE(crouch.TryStop()) << "no stop tryer";
  EXPECT_TRUE(capture.lines().empty()) << "a stop without tryers is silent";
  EXPECT_TRUE(crouch.Active());
  crouch.AddStopTryer([] { return true; });
  EXPECT_TRUE(crouch.TryStop());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stops, 1);
}

TEST(ToggleActivity, ForcingSkipsTheTryersButNeverNotifiesTwice) {
  ToggleActivity jump("Jump");
  int starts = 0, stops = 0;
  jump.AddStartListener([&] { ++starts; });
  jump.AddStopListener([&] { ++stops; });
  jump.AddStartTryer([] { return false; });
  jump.ForceStart();
  jump.ForceStart();
  EXPECT_TRUE(jump.Active());
  EXPECT_EQ(starts, 1);
  jump.ForceStop();
  jump.ForceStop();
  EXPECT_FALSE(jump.Active());
  EXPECT_EQ(stops, 1);
}

TEST(Signal, SendsToEveryListenerInOrderAndNothingWithout) {
  Signal<float> land;
  land.Send(3.f);  // nobody there
  std::vector<std::string> log;
  Ear a{&log, "a"}, b{&log, "b"};
  land.AddListener({&a, &Ear::HeardFloat});
  land.AddListener({&b, &Ear::HeardFloat});
  land.Send(7.f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:7", "b:7"}));
}

TEST(ListenerIdentity, AListenerIsItsReceiverAndOperation) {
  std::vector<std::string> log;
  Ear a{&log, "a"}, b{&log, "b"};
  Signal<> s;
  s.AddListener({&a, &Ear::Heard});
  s.AddListener({&b, &Ear::Heard});
  s.AddListener({&a, &Ear::Heard});  // added twice: called twice
  s.Send();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

  // A newly made listener naming the same receiver and operation removes the most recent
  // equal entry; naming another receiver or operation removes nothing.
  log.clear();
  s.RemoveListener({&a, &Ear::Heard});
  s.RemoveListener({&b, &Ear::Yes});
  Ear c{&log, "c"};
  s.RemoveListener({&c, &Ear::Heard});
  s.Send();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(s.listenerCount(), 2u);
}

TEST(ListenerIdentity, RemovalTakesTheMostRecentEqualEntry) {
  // Two entries equal by identity but told apart by what they do: the later one goes.
  std::vector<std::string> log;
  int receiver = 0;
  const auto key = survival_kit::CallbackKey::Of(&receiver, &Ear::Heard);
  Signal<> s;
  s.AddListener(Callback<void()>(key, [&] { log.push_back("older"); }));
  s.AddListener([&] { log.push_back("other"); });
  s.AddListener(Callback<void()>(key, [&] { log.push_back("newer"); }));
  s.RemoveListener(Callback<void()>(key, [] {}));
  s.Send();
  EXPECT_EQ(log, (std::vector<std::string>{"older", "other"}));
}

TEST(ListenerIdentity, ALambdaIsItselfAndItsCopiesButNoOtherLambda) {
  Signal<> s;
  int calls = 0;
  Callback<void()> mine([&] { ++calls; });
  s.AddListener(mine);
  s.RemoveListener(Callback<void()>([&] { ++calls; }));  // a new one: removes nothing
  s.Send();
  EXPECT_EQ(calls, 1);
  Callback<void()> copy = mine;
  s.RemoveListener(copy);
  s.Send();
  EXPECT_EQ(calls, 1);
}

TEST(ListenerIdentity, ListenersMayRemoveThemselvesAndNestNotifications) {
  ObservedValue<int> v(0);
  ObservedValue<int> echo(0);
  std::vector<std::string> log;
  Callback<void()> once;
  once = Callback<void()>([&] {
    log.push_back("once");
    v.RemoveChangeListener(once);
  });
  v.AddChangeListener(once);
  v.AddChangeListener([&] {
    log.push_back("outer " + std::to_string(v.Get()));
    echo.Set(v.Get() * 10);  // completes before the outer notification goes on
    log.push_back("outer done");
  });
  echo.AddChangeListener([&] { log.push_back("echo " + std::to_string(echo.Get())); });
  v.Set(1);
  v.Set(2);
  EXPECT_EQ(log, (std::vector<std::string>{"once", "outer 1", "echo 10", "outer done", "outer 2",
                                           "echo 20", "outer done"}));
}

}  // namespace
