/*
 * Runs a label from one number to another in timed steps. SetValue and UpdateText stop the running
 * count first, so two routines never write to the label in turn.
 */
#include "widgets/CounterService.h"

#include "utils/FormatUtil.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr int COUNT_FPS = 30;

} // namespace

void CounterService::Reset(std::int64_t number) {
    StopAllRoutines();
    value = number;
    text.SetText(FormatUtil::WithThousandsSeparators(number));
}

Promise<> CounterService::SetValue(std::int64_t newValue) {
    // A count that is cut short must not leave one of its steps on the label.
    Reset(value);
    // The target is stored before counting starts, so Value() reports it at once.
    return CountText(std::exchange(value, newValue), newValue).finished;
}

Promise<> CounterService::UpdateText(std::int64_t target) {
    StopAllRoutines();
    return CountText(value, target).finished;
}

Routine CounterService::CountText(std::int64_t from, std::int64_t to) {
    // Rounded up to stay within 30 steps: 0 to 100 uses steps of 4 and takes 25. The clamp
    // shortens the last step to land exactly.
    const std::int64_t step = (std::abs(to - from) + COUNT_FPS - 1) / COUNT_FPS;
    for (auto current = from; current != to;) {
        current += std::clamp(to - current, -step, step);
        text.SetText(FormatUtil::WithThousandsSeparators(current));
        co_await Seconds(1.0 / COUNT_FPS);
    }
}

} // namespace Quorvex
