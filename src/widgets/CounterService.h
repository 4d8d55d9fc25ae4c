#pragma once

#include "core/Routine.h"
#include "platform/scene/Node.h"

namespace Quorvex {

/// Counts a label to a new number in equal steps, within a second.
class CounterService : public Owner {
public:
    explicit CounterService(Label text) : text(std::move(text)) {}

    /// Shows the number at once.
    void Reset(std::int64_t number);
    /// Counts from the last value to this one, which the next count starts from.
    Promise<> SetValue(std::int64_t newValue);
    /// Counts from the value and leaves it as it is. A count that is replaced is never answered.
    Promise<> UpdateText(std::int64_t target);
    std::int64_t Value() const { return value; }

private:
    Routine CountText(std::int64_t from, std::int64_t to);

    Label text;
    std::int64_t value = 0;
};

/// A balance in a `CurrencyPill` layout.
class CurrencyPill : public Button {
public:
    using Button::Button;

    void SetAmount(std::int64_t amount) { counter.Reset(amount); }
    Promise<> CountTo(std::int64_t amount) { return counter.SetValue(amount); }

private:
    CounterService counter{*this};
};

} // namespace Quorvex
