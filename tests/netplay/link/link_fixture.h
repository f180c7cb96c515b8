// What the tests of the links share: running ticks, a bad line, and a stream of numbered packets.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/ticks.h"
#include "netplay/link/link_base.h"
#include "tests/support/test_machine.h"

class LinkTest : public testing::Test {
protected:
    LinkTest() {
        TimerStartup(TicksPerSecond, false);
        SystemTimer.Set(0);
    }
    ~LinkTest() override {
        SystemTimer.Stop();
        TimerShutdown();
    }

    TestMachine machine_;
};

inline std::string TextOrNone(std::optional<Bytes> data) {
    return data ? std::string(TextOf(*data)) : "(none)";
}

// Loses a fifth of the packets, repeats a tenth, and delays each by 200 to 400 ms, which reorders them.
class BadLine {
public:
    explicit BadLine(unsigned seed) : random_(seed) {}

    void Put(Bytes packet) {
        if (random_() % 5 == 0) return;
        for (int copies = random_() % 10 == 0 ? 2 : 1; copies > 0; --copies) {
            const auto arrival = static_cast<uint32_t>(SystemTicks() + 12 + random_() % 13);
            onTheWay_.emplace(arrival, ByteBuffer(packet.begin(), packet.end()));
        }
    }

    std::optional<ByteBuffer> Take() {
        if (onTheWay_.empty() || onTheWay_.begin()->first > SystemTicks()) return std::nullopt;
        return std::move(onTheWay_.extract(onTheWay_.begin()).mapped());
    }

private:
    std::mt19937 random_;
    std::multimap<uint32_t, ByteBuffer> onTheWay_;
};

// Reliable packets of every length up to the largest, with unreliable ones in between as in a game.
class PacketStream {
public:
    PacketStream(size_t count, size_t largest) : count_(count), largest_(largest) {}

    template <class SendFunction> void Offer(SendFunction send) {
        if (sent_ < count_ && send(Packet(sent_), Delivery::Reliable)) ++sent_;
        send(Bytes(), Delivery::Unreliable);
    }

    void Expect(Bytes data) {
        if (data.empty()) return;
        EXPECT_EQ(ByteBuffer(data.begin(), data.end()), Packet(received_)) << "packet " << received_;
        ++received_;
    }

    bool IsComplete() const { return received_ == count_; }

private:
    ByteBuffer Packet(size_t number) const {
        ByteBuffer packet(largest_ - number * 7 % largest_);
        std::minstd_rand random(number + 1);
        for (uint8_t& byte : packet) byte = static_cast<uint8_t>(random());
        return packet;
    }

    size_t count_;
    size_t largest_;
    size_t sent_ = 0;
    size_t received_ = 0;
};
