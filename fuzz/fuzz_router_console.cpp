// libFuzzer entry point; what the input drives is described in router_console_driver.h.

#include "router_console_driver.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zyp::fuzz::driveRouterConsole(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
