// The alarm on Windows: a high-resolution waitable timer behind Qt's event loop.
#pragma once

#include <functional>
#include <memory>

class TAlarm;

std::unique_ptr<TAlarm> MakeWaitableTimerAlarm(std::function<void()> expired);
