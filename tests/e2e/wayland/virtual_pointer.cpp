// A pointer device on a wlroots compositor, moved and clicked by commands read from standard
// input, for driving a program under a headless compositor that has no input devices.
//
// Commands, one a line; each is answered "ok" once the compositor has taken it, or "error":
//   move X Y WIDTH HEIGHT   to the point X, Y of the layout, which is WIDTH x HEIGHT
//   press BUTTON            BUTTON: left, right or middle
//   release BUTTON
// It keeps its pointer until standard input ends, since clients notice a new device only after
// a round trip, too late for a pointer made for one click.
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

struct TGlobals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void AddGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t /*version*/) {
    auto& globals = *static_cast<TGlobals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals.seat == nullptr) {
        globals.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals.manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

void RemoveGlobal(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener registryListener = {AddGlobal, RemoveGlobal};

// Event times in milliseconds; their base does not matter.
std::uint32_t Now() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

bool ButtonCode(const std::string& name, std::uint32_t& code) {
    if (name == "left") code = BTN_LEFT;
    else if (name == "right") code = BTN_RIGHT;
    else if (name == "middle") code = BTN_MIDDLE;
    else return false;
    return true;
}

// Sends what the command asks for as one frame; false for a command it does not know.
bool Send(zwlr_virtual_pointer_v1* pointer, const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb == "move") {
        std::uint32_t x = 0, y = 0, width = 0, height = 0;
        if (!(words >> x >> y >> width >> height) || x >= width || y >= height) return false;
        zwlr_virtual_pointer_v1_motion_absolute(pointer, Now(), x, y, width, height);
    } else if (verb == "press" || verb == "release") {
        std::string name;
        std::uint32_t button = 0;
        if (!(words >> name) || !ButtonCode(name, button)) return false;
        zwlr_virtual_pointer_v1_button(pointer, Now(), button, verb == "press" ? 1 : 0);
    } else {
        return false;
    }
    zwlr_virtual_pointer_v1_frame(pointer);
    return true;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::cerr << "virtual_pointer: no Wayland display (WAYLAND_DISPLAY)\n";
        return 1;
    }
    TGlobals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.manager == nullptr) {
        std::cerr << "virtual_pointer: the compositor offers no zwlr_virtual_pointer_manager_v1\n";
        wl_display_disconnect(display);
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    int status = wl_display_roundtrip(display) < 0 ? 1 : 0;
    if (status == 0) std::cout << "ready" << std::endl;

    std::string line;
    while (status == 0 && std::getline(std::cin, line)) {
        const bool known = Send(pointer, line);
        if (wl_display_roundtrip(display) < 0) status = 1;
        std::cout << (known && status == 0 ? "ok" : "error") << std::endl;
    }

    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    if (globals.seat != nullptr) wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
