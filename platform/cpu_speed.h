#pragma once

namespace platform {

// Processor clock in MHz from the time-stamp counter over half a second, with the priority
// raised where the system allows; 200 when the processor has no usable counter.
double measureCpuSpeed();

// The same rule on two counter readings taken 500 ms apart: the difference as an unsigned
// 32-bit number, divided by 500000.
double cpuSpeedFromCounts(unsigned long long first, unsigned long long second);

} // namespace platform
