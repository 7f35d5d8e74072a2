// The alarm on Linux: a timerfd set to the deadline itself, to the nanosecond.
#pragma once

#include <functional>
#include <memory>

class TAlarm;

std::unique_ptr<TAlarm> MakeTimerfdAlarm(std::function<void()> expired);
