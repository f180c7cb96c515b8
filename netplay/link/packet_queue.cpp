/*
 * Clears both slot queues and keeps the running figures on response times.
 */
#include "netplay/link/packet_queue.h"

namespace {

constexpr uint32_t MaxSamples = 256;

}  // namespace

void PacketQueue::Reset() {
    Sending.Reset();
    Received.Reset();
    ResetResponseTime();
}

void PacketQueue::AddResponseTime(uint32_t ticks) {
    auto& [sum, samples, average, largest] = responseTimes_;
    if (samples == MaxSamples) {
        // Taking out the old average stands in for dropping one sample: a sum of 2560 with average
        // 10 and a new sample of 266 gives 2816, average 11.
        sum = sum - average + ticks;
        average = sum / MaxSamples + (sum % MaxSamples >= MaxSamples / 2 ? 1 : 0);
    } else {
        sum += ticks;
        average = sum / ++samples;
    }
    largest = std::max(largest, ticks);
}
