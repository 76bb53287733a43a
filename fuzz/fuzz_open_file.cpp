// libFuzzer entry point; what the input drives is described in open_file_driver.h.

#include "open_file_driver.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zyp::fuzz::driveOpenFile(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
