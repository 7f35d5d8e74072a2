// The backend of Windows: the alarm on a high-resolution waitable timer and the key's own
// virtual-key code; the rest is Qt's, as on any system.
#include "platform/backend.h"
#include "platform/windows/keys.h"
#include "platform/windows/waitable_timer_alarm.h"

constinit const TBackend backend{
    .makeAlarm = MakeWaitableTimerAlarm,
    .keyCode = NativeVirtualKeyCode,
};
