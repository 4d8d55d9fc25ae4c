/*
 * Exercises signals, owners, routines, promises, the injector, the log, enums and Json. Many tests
 * use a Recorder, whose callbacks and routines append to one string, so that a single comparison
 * checks which of them ran and in what order. Time passes only through Clock::Step and
 * Clock::Advance, which also run delayed calls and waiting routines. The hen and egg types give
 * the injector a cycle to fill, and SlowCommand gives it a command that outlives the dispatch that
 * started it.
 */
#include "core/Command.h"
#include "core/Enum.h"
#include "core/Json.h"
#include "core/Log.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct NumberSignal : Signal<int> {};

struct Recorder : Owner {
    std::string trace;
    // Lets StopItself reach its own handle; the test assigns it while the routine is still in its
    // first wait.
    Routine running;

    void Note(int value) { trace += std::to_string(value); }
    void Mark() { trace += "!"; }

    Routine Count() {
        trace += "a";
        co_await Seconds(1);
        trace += "b";
    }
    // "c" follows only once Count has run to its end, so a full run reads "abc".
    Routine Nest() {
        co_await Count();
        trace += "c";
    }
    // Stop does not unwind the running code: "on" is still added, and the routine ends at the next
    // co_await.
    Routine StopItself() {
        co_await NextFrame();
        running.Stop();
        trace += "on";
        co_await NextFrame();
        trace += "never";
    }
    Promise<int> Double(Promise<int> input) { co_return 2 * co_await input; }
};

TEST(Signal, RunsListenersThenOneShotsAndAddsAMemberOnce) {
    NumberSignal signal;
    Recorder recorder;
    recorder.ListenOnce(signal, &Recorder::Mark);
    recorder.Listen(signal, &Recorder::Note);
    recorder.Listen(signal, &Recorder::Note);
    signal.Dispatch(1);
    signal.Dispatch(2);
    recorder.Unlisten(signal, &Recorder::Note);
    signal.Dispatch(3);
    // Note runs before the one-shot Mark although Mark was added first, and Mark is gone by the
    // second dispatch. Had Note been added twice, this would read "11!22".
    EXPECT_EQ(recorder.trace, "1!2");
}

TEST(Signal, SurvivesLosingOwnersAndItselfInMidDispatch) {
    auto signal = std::make_unique<NumberSignal>();
    auto victim = std::make_unique<Owner>();
    Owner killer;
    // Destroys an owner whose listener is next in the same dispatch; that listener must be
    // skipped.
    killer.Listen(*signal, [&] { victim.reset(); });
    victim->Listen(*signal, [] { FAIL(); });
    // Destroys the signal while its Dispatch is still on the stack, so Dispatch may not touch its
    // members afterwards and has to drop the last listener.
    killer.Listen(*signal, [&] { signal.reset(); });
    killer.Listen(*signal, [] { FAIL(); });
    signal->Dispatch(1);
    EXPECT_FALSE(killer.HasPendingWork());
}

/// Counts the times that an entry's text is made with it.
struct Formatted {
    int* count;
};

} // namespace
} // namespace Quorvex

// The namespaces are closed around this because a specialization of fmt::formatter cannot be
// declared inside Quorvex. It has to come before the first log call that formats a Formatted.
template <>
struct fmt::formatter<Quorvex::Formatted> : fmt::formatter<std::string_view> {
    auto format(const Quorvex::Formatted& formatted, fmt::format_context& context) const {
        // The count is reached through a pointer, so it can change although the object is const.
        ++*formatted.count;
        return fmt::formatter<std::string_view>::format("made", context);
    }
};

namespace Quorvex {
namespace {

TEST(Log, MakesAnEntrysTextOnlyWhereItIsHeard) {
    // A printed log counts as heard, and the expected counts below would then be wrong.
    if (Log::Heard(LogType::Log)) GTEST_SKIP() << "the log is printed";
    int count = 0;
    Log::Info("{}", Formatted{&count});
    EXPECT_EQ(count, 0);

    std::vector<std::string> heard;
    {
        Owner listener;
        listener.Listen(Log::Written(), [&](LogType, const std::string& line) { heard.push_back(line); });
        EXPECT_TRUE(Log::Written().Heard());
        Log::Info("{}", Formatted{&count});
        listener.Unlisten(Log::Written());
        // A listener that is gone no longer counts, though the signal may still hold it until its next dispatch.
        EXPECT_FALSE(Log::Written().Heard());
        Log::Warning("{}", Formatted{&count});
    }
    Log::Error("{}", Formatted{&count});
    // Four entries were written, but only the one with a listener was turned into text.
    EXPECT_EQ(count, 1);
    EXPECT_THAT(heard, ElementsAre("made"));
    // A fault is always printed.
    EXPECT_TRUE(Log::Heard(LogType::Exception));
}

TEST(Owner, DelayedCallsMayCancelAndQueueEachOther) {
    Recorder recorder;
    recorder.Delay(0, &Recorder::Mark);
    // Queued last but run first, otherwise the trace would begin with "!". It cancels Mark in
    // time, and the call that it queues waits for the next step even with a delay of 0.
    recorder.Delay(0, [&] {
        recorder.CancelDelay(&Recorder::Mark);
        recorder.Delay(0, [&] { recorder.Note(2); });
        recorder.Note(1);
    });
    Clock::Step(0);
    EXPECT_EQ(recorder.trace, "1");
    Clock::Step(0);
    EXPECT_EQ(recorder.trace, "12");
}

TEST(Owner, EverySecondFiresOnceAfterAStall) {
    Recorder recorder;
    recorder.EverySecond(&Recorder::Mark);
    recorder.EverySecond(&Recorder::Mark);
    // One long frame of four seconds gives a single "!", and the two seconds after it give one
    // each. Adding Mark twice counts once, or there would be six.
    Clock::Step(4);
    Clock::Advance(2);
    EXPECT_EQ(recorder.trace, "!!!");
}

TEST(Routine, StartsAtOnceNestsAndStopsWithItsParent) {
    Recorder recorder;
    // The returned handle is dropped, which does not stop the routine.
    recorder.Nest();
    EXPECT_EQ(recorder.trace, "a");
    Clock::Advance(1);
    EXPECT_EQ(recorder.trace, "abc");

    // "a" is added by the call itself; stopping the parent also stops the waiting Count, so no "b"
    // follows.
    recorder.Nest().Stop();
    Clock::Advance(2);
    EXPECT_EQ(recorder.trace, "abca");
}

TEST(Routine, StoppedWhileRunningGoesOnToItsNextWait) {
    Recorder recorder;
    recorder.running = recorder.StopItself();
    Clock::Advance(1);
    EXPECT_EQ(recorder.trace, "on");
    EXPECT_FALSE(recorder.HasPendingWork());
}

TEST(Promise, AnswersEarlyAndLateCallersButNotDeadOnes) {
    Promise<int> input;
    Recorder recorder;
    auto doomed = std::make_unique<Recorder>();
    // Leaves a routine waiting, so its second falls due only after its owner is gone.
    doomed->Count();
    input.Then(*doomed, [] { FAIL(); });
    const auto abandoned = doomed->Double(input);
    doomed.reset();

    recorder.Double(input).Then(recorder, &Recorder::Note);
    input.Dispatch(2);
    // A promise keeps its first answer: the routine doubles 2 to 4, and the late caller below
    // still gets 2, hence "42".
    input.Dispatch(3);
    input.Then(recorder, &Recorder::Note);
    Clock::Advance(2);
    EXPECT_EQ(recorder.trace, "42");
    EXPECT_FALSE(abandoned.IsAnswered());
}

struct IHen {
    virtual ~IHen() = default;
    int total = 0;
};
// Asks for the interface, while Hen asks for Egg, so neither can be complete before the other
// exists.
struct Egg {
    Inject<IHen> hen;
};
struct Hen : IHen, Owner {
    Inject<Egg> egg;
    Inject<NumberSignal> numberSignal;
    // Listens here because the injected signal has to be filled first. A negative value throws,
    // which gives a test a listener that fails.
    void PostConstruct() {
        Listen(numberSignal, [this](int value) {
            if (value < 0) throw std::runtime_error("negative");
            total += value;
        });
    }
};
struct SlowCommand : Command {
    // Counts living instances across all tests, so each test has to let its commands finish.
    static inline int alive = 0;
    Inject<IHen> hen;
    SlowCommand() { ++alive; }
    ~SlowCommand() override { --alive; }
    Routine Execute(int value) {
        co_await Seconds(1);
        // Uses an injected member after the wait, so the command object must still exist a second
        // after its dispatch.
        hen->total += 100 * value;
    }
};

struct InjectorTest : testing::Test {
    InjectorTest() {
        injector.Bind<IHen, Hen>();
        injector.Bind<Egg>();
    }
    Injector injector;
};

TEST_F(InjectorTest, FillsCyclesEagerly) {
    auto& egg = injector.Get<Egg>();
    // Only Egg was asked for, yet Hen already listens: getting one side builds the whole cycle.
    injector.Get<NumberSignal>().Dispatch(5);
    EXPECT_EQ(egg.hen->total, 5);
    EXPECT_EQ(&*injector.Get<Hen>().egg, &egg);
}

TEST_F(InjectorTest, CommandLivesWhileItWaitsAndMayRunOnce) {
    injector.BindCommand<NumberSignal, SlowCommand>(Injector::Runs::Once);
    injector.Get<NumberSignal>().Dispatch(1);
    injector.Get<NumberSignal>().Dispatch(2);
    EXPECT_EQ(SlowCommand::alive, 1);
    Clock::Advance(1.1);
    EXPECT_EQ(SlowCommand::alive, 0);
    // The command adds 100 for the value 1. Hen is built for that command, too late to hear the 1,
    // and adds only the 2.
    EXPECT_EQ(injector.Get<IHen>().total, 102);
}

TEST_F(InjectorTest, ThrowingListenerSkipsTheCommandAndTheFrameGoesOn) {
    injector.BindCommand<NumberSignal, SlowCommand>();
    // Builds Hen now, so that its listener is in place to throw on -1.
    injector.Get<IHen>();
    Recorder recorder;
    recorder.Delay(0, &Recorder::Mark);
    recorder.Delay(0, [&] { injector.Get<NumberSignal>().Dispatch(-1); });
    Clock::Step(0);
    EXPECT_EQ(SlowCommand::alive, 0);
    // The throwing call was queued last and so ran first; Mark running after it shows that the
    // exception did not end the frame.
    EXPECT_EQ(recorder.trace, "!");
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("negative")));
}

TEST(Injector, NamesWhatIsNotBound) {
    Injector injector;
    injector.Bind<Egg>();
    EXPECT_THAT(injector.FindMissingBindings(), ElementsAre(HasSubstr("IHen")));
    // Egg itself can be built without its hen; the exception comes on first use.
    EXPECT_THROW(injector.Get<Egg>().hen->total++, std::logic_error);
}

QUORVEX_ENUM(Fruit, APPLE, friend_ = 5, PEAR, );

// An object keeps its members in the order added, through growth, removal and copies, as the documents rely on.
TEST(Json, AnObjectKeepsItsMembersInOrderAsItGrowsShrinksAndIsCopied) {
    Json object = Json::object();
    std::vector<std::string> keys;
    // Counts down from k40 to k1, so the order added differs from the sorted order, and forty
    // members force the storage to grow.
    for (int n = 40; n > 0; --n) {
        keys.push_back("k" + std::to_string(n));
        object[keys.back()] = {{"n", n}, {"list", {n, n + 1}}};
    }
    object["k7"]["n"] = 70; // an existing key keeps its place
    EXPECT_EQ(object.erase("k40"), 1);
    EXPECT_EQ(object.erase("absent"), 0);
    object.erase(object.find("k1"));
    // Mirrors the removals: k40 was added first and k1 last.
    keys.erase(keys.begin());
    keys.pop_back();
    const Json copy = object;
    // Changes the original after the copy, whose list must still hold two elements.
    object["k2"]["list"].push_back(0);

    std::vector<std::string> order;
    for (const auto& [key, value] : copy.items())
        order.push_back(key);
    EXPECT_EQ(order, keys);
    EXPECT_EQ(copy.at("k7").at("n"), 70);
    EXPECT_EQ(copy.at("k2").at("list").size(), 2);
    EXPECT_TRUE(copy.contains(std::string_view("k39")) && !copy.contains("k40"));

    const std::string text = R"({"b":1,"a":{"d":[1,{"z":null,"y":true}],"c":"x"},"b2":2.5})";
    EXPECT_EQ(Json::parse(text).dump(), text);
    Json merged = Json::parse(text);
    // An existing key takes the new value in its old place, and a new key goes to the end.
    merged.update(Json{{"a", 0}, {"e", "new"}});
    EXPECT_EQ(merged.dump(), R"({"b":1,"a":0,"b2":2.5,"e":"new"})");
    // Of two equal keys the last value wins, at the place of the first.
    EXPECT_EQ(Json::parse(R"({"a":1,"b":2,"a":3})").dump(), R"({"a":3,"b":2})");
}

TEST(Enum, KnowsNamesAndNumbers) {
    EXPECT_EQ(ToString(Fruit::friend_), "friend");
    // PEAR has no number of its own and follows 5.
    EXPECT_EQ(ParseEnum<Fruit>("PEAR"), Fruit{6});
    EXPECT_EQ(ParseEnum<Fruit>("PLUM"), std::nullopt);
    // Counts the names, not the range of numbers up to 6.
    EXPECT_EQ(EnumValues<Fruit>().size(), 3u);
}

} // namespace
} // namespace Quorvex
