/*
 * Checks that an event calls its handlers in the order they were added, finds the one to remove by
 * owner and method together, and raises over a snapshot. The handlers append to one shared string,
 * so a single comparison shows both who was called and in what order.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

namespace
{
struct Listener final : Tracked
{
    Listener(std::string& sharedTrace, char letter) : trace(sharedTrace), name(letter) {}
    void Hear() { trace += name; }
    void Count(int number) { trace += std::to_string(number); }

    std::string& trace;
    char name;
};
} // namespace

TEST(Event, CallsHandlersInOrderAndDropsOneByOwnerAndMethod)
{
    std::string trace;
    Listener a(trace, 'a');
    Listener b(trace, 'b');
    Event<int> event;
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Count);
    event.Add(&a, &Listener::Hear);
    event.Raise(1);

    event.Remove(&a, &Listener::Hear);
    // b added only Hear, so this matches nothing and b still sounds in the second raise.
    event.Remove(&b, &Listener::Count);
    event.Raise(2);

    EXPECT_EQ(trace, "b1ab2");
}

TEST(Event, RaisesOverASnapshotButNeverToAnOwnerThatHasGone)
{
    std::string trace;
    Listener first(trace, '-');
    Listener removed(trace, 'r');
    Listener added(trace, 'a');
    auto destroyed = std::make_unique<Listener>(trace, 'd');
    Event<> event;
    event.Add(&first, [&] {
        // Only the first raise finds destroyed set; the second leaves the handlers as they are.
        if (!std::exchange(destroyed, nullptr))
            return;
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(destroyed.get(), &Listener::Hear);

    event.Raise();
    EXPECT_EQ(trace, "r");
    event.Raise();
    EXPECT_EQ(trace, "ra");
}
