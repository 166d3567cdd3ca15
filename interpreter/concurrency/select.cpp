/*
 * Carries out a select on the records that its open alternatives have pushed above a sentinel.
 * They are popped at once but read in place from storage afterwards. First comes a search for an
 * alternative at which a partner already waits; if there is none, the process registers at its
 * channels and entries, sets the shortest timeout and suspends itself. The search must come before
 * the wait, since it also collects the timeout.
 */
#include "interpreter/concurrency/select.h"

#include "interpreter/concurrency/channels.h"
#include "interpreter/concurrency/entries.h"
#include "interpreter/concurrency/rendezvous.h"

#include <algorithm>
#include <optional>

namespace zelvan::interpreter {

namespace {

Transfer transfer_of(const AltRecord& record) {
    const bool reads = record.kind() == AlternativeKind::Read;
    return {reads ? Direction::Receive : Direction::Send, record.data(), record.count()};
}

/// The open alternatives of one select, numbered from 0 in the order of the text.
class OpenAlternatives {
public:
    explicit OpenAlternatives(Kernel& kernel) : kernel_{kernel} {
        Stack& stack = kernel.stack();
        // The top cell of a record is its replicator value. Whole cells are compared, not
        // integers, so that a marked value does not end the count.
        while (stack.top(count_ * AltRecord::size) != Cell{sentinel})
            ++count_;
        altbase_ = stack.t() + 1 - count_ * AltRecord::size;
        // The extra cell is the sentinel.
        stack.drop(count_ * AltRecord::size + 1);
    }

    int count() const { return count_; }

    // The search runs backwards, and round from the first alternative to the last.
    bool take_ready(int start) {
        for (int step = 0; step < count_; ++step) {
            // With 4 alternatives and start 1 the order is 1, 0, 3, 2. Adding count_ keeps the
            // left side of the remainder from going negative.
            const AltRecord candidate = record((start - step + count_) % count_);
            if (candidate.is_timeout()) {
                note_timeout(candidate);
            } else if (!MeetingPoint{kernel_, candidate.object()}.idle()) {
                take(candidate);
                return true;
            }
        }
        return false;
    }

    void await() {
        for (int index = 0; index < count_; ++index)
            offer(record(index));
        if (timeout_)
            kernel_.scheduler.join_timer_queue(timeout_->seconds, timeout_->resume);
        // Tells wake_partner that there are full records here, with a replicator value to pass on.
        kernel_.current().inselect = true;
        await_alternatives(kernel_, altbase_, count_);
    }

private:
    struct Timeout {
        int seconds;
        CodeIndex resume;
    };

    AltRecord record(int index) const { return {kernel_.storage, altbase_, index}; }

    void note_timeout(const AltRecord& timeout) {
        // A negative delay counts as 0. Among equal delays the one met first in the search stays.
        const int seconds = std::max(timeout.count(), 0);
        if (!timeout_ || seconds < timeout_->seconds)
            timeout_ = {seconds, timeout.resume()};
    }

    // The body of an accept alternative does the accepting itself.
    void take(const AltRecord& ready) {
        if (ready.kind() != AlternativeKind::Accept)
            Channel{kernel_, ready.object()}.complete(transfer_of(ready));
        // Does for an alternative taken at once what wake_partner does for one that had to wait.
        kernel_.current().chosen = ready.replicator();
        kernel_.current().pc = ready.resume();
    }

    void offer(const AltRecord& alternative) {
        if (alternative.kind() == AlternativeKind::Accept)
            Entry{kernel_, alternative.object()}.offer(alternative.resume());
        else if (!alternative.is_timeout())
            Channel{kernel_, alternative.object()}.offer(transfer_of(alternative), alternative.resume());
    }

    Kernel& kernel_;
    Address altbase_;
    int count_ = 0;
    std::optional<Timeout> timeout_;
};

} // namespace

void select_alternative(Kernel& kernel, bool by_priority, SelectMode mode) {
    OpenAlternatives open{kernel};
    // With no open alternative the draw is 0 and the search ends without a look. An else part is
    // reached by leaving the pc as it is.
    if (open.take_ready(by_priority ? 0 : kernel.random.below(open.count())) || mode == SelectMode::Else)
        return;
    // A select with a terminate alternative may wait with no records at all.
    halt_if(open.count() == 0 && mode != SelectMode::Terminate, HaltCode::ClosedGuards);
    kernel.current().termwait = mode == SelectMode::Terminate;
    open.await();
}

void mark_replicator_value(Cell& value) {
    // The number stays the same; the note alone makes the cell differ from the sentinel.
    value = Cell::noted(value.integer(), 1);
}

// Past maxint there is no value to test, and the loop is left by going straight on.
void step_replicator(Kernel& kernel, CodeIndex test) {
    Cell& variable = kernel.storage[kernel.stack().pop_integer()];
    if (variable.integer() < maxint) {
        variable = variable.integer() + 1;
        kernel.current().pc = test;
    }
}

} // namespace zelvan::interpreter
