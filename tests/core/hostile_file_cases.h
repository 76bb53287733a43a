#pragma once

// Files a student may bring from anywhere, as one table for every reader of project files: each
// either opens or is refused with its message. The entries that are no plain file (a pipe, a
// device, a huge file) are made on disk for the readers that take a path.

#include "files/open_project.h"
#include "files/secure_container.h"
#include "model/whole_file.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace zyp::hostile {

using files::ProjectKey;
namespace messages = files::messages;

inline ProjectKey testKey() {
    ProjectKey key;
    key.bytes.fill(0x3c);
    return key;
}

// The same key as the environment value the window reads.
inline constexpr const char* kTestKeyBase64 = "PDw8PDw8PDw8PDw8PDw8PDw8PDw8PDw8PDw8PDw8PDw=";

inline std::string sealed(std::string_view text) {
    const auto key = testKey();
    return files::encryptProjectText(text, &key).container.value();
}

inline std::string pcRecord(int number, std::string_view x = "0", std::string_view y = "0") {
    return R"({"id": "d)" + std::to_string(number) + R"(", "type": "PC", "label": "PC-)" +
           std::to_string(number) + R"(", "x": )" + std::string(x) + R"(, "y": )" + std::string(y) +
           R"(, "config": {"ipMode": "static", "ipAddress": "10.0.)" +
           std::to_string(number / 250 % 250) + "." + std::to_string(number % 250 + 1) +
           R"(", "subnetMask": "255.0.0.0"}})";
}

inline std::string networkOf(const std::vector<std::string>& devices,
                             std::string_view cables = "") {
    std::string text = R"({"version": 1, "devices": [)";
    for (std::size_t i = 0; i < devices.size(); ++i)
        text += (i ? ",\n" : "\n") + devices[i];
    return text + "], \"cables\": [" + std::string(cables) + "]}";
}

inline std::string cableRecord(std::string_view id, std::string_view from, std::string_view to) {
    return R"({"id": ")" + std::string(id) + R"(", "from": {"deviceId": ")" + std::string(from) +
           R"(", "portIndex": 0}, "to": {"deviceId": ")" + std::string(to) +
           R"(", "portIndex": 0}})";
}

inline std::string manyDevices(int count) {
    std::vector<std::string> devices;
    devices.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        devices.push_back(
            pcRecord(i, std::to_string(i % 1000 * 120), std::to_string(i / 1000 * 140)));
    return networkOf(devices, cableRecord("c1", "d1", "d2"));
}

inline std::string payloadChanged(std::string container, std::size_t at) {
    // The Base64 line starts after the 13 characters of the format line; 'A' and 'B' differ in
    // one bit of the decoded byte.
    auto& c = container[13 + at];
    c = c == 'A' ? 'B' : 'A';
    return container;
}

// A web server beside PC d1 (10.0.0.2) whose page is `html`, cabled to it.
inline std::string webServerBesidePc(const std::string& html,
                                     const std::string& label = "Webserver-1") {
    const std::string server =
        R"({"id": "d2", "type": "SERVER", "label": ")" + label +
        R"(", "x": 240, "y": 0, "config": )"
        R"({"ipMode": "static", "ipAddress": "10.0.0.3", "subnetMask": "255.0.0.0", )"
        R"("serverRoles": {"webEnabled": true, "webHtml": ")" +
        html + R"("}}})";
    return networkOf({pcRecord(1), server}, cableRecord("c1", "d1", "d2"));
}

inline std::string repeatedText(std::string_view part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += part;
    return text;
}

struct HostileFile {
    const char* name;
    std::function<std::string()> fileText; // the whole .zyp file
    std::string_view message;              // empty: opens
};

inline const HostileFile kHostileFiles[] = {
    {"nested_10000_deep",
     [] {
         return sealed(R"({"devices": [], "cables": [], "x": )" + std::string(10000, '[') +
                       std::string(10000, ']') + "}");
     },
     messages::kNotJson},
    {"hundred_thousand_devices", [] { return sealed(manyDevices(100000)); }, {}},
    {"ten_megabyte_label",
     [] {
         auto text = networkOf({pcRecord(1), pcRecord(2)});
         const auto at = text.find("PC-1");
         return sealed(text.replace(at, 4, std::string(10 << 20, 'x')));
     },
     {}},
    {"web_page_of_twenty_nested_tables",
     [] { return sealed(webServerBesidePc(repeatedText("<table><tr><td>laag", 20))); },
     {}},
    {"web_server_with_a_megabyte_label",
     [] { return sealed(webServerBesidePc("<p>Welkom</p>", std::string(1 << 20, 'w'))); },
     {}},
    {"extreme_coordinates",
     [] {
         return sealed(
             networkOf({pcRecord(1, "1e308", "-1e308"), pcRecord(2, "-0", "-0.0"),
                        pcRecord(3, "1.7976931348623157e308", "4.9e-324")},
                       cableRecord("c1", "d1", "d2") + "," + cableRecord("c2", "d2", "d3")));
     },
     {}},
    {"duplicate_ids",
     [] {
         return sealed(
             networkOf({pcRecord(1), pcRecord(1), pcRecord(2)},
                       cableRecord("d1", "d1", "d2") + "," + cableRecord("d2", "d1", "d1")));
     },
     {}},
    {"duplicate_member_names",
     [] {
         // The last of equal names counts.
         return sealed(R"({"devices": [{"id": 5, "id": "d1", "type": "PC", "type": "SWITCH",
             "label": "A", "x": "0", "x": 0, "y": 0, "config": [], "config": {}}], "cables": []})");
     },
     {}},
    {"invalid_utf8_in_a_label",
     [] {
         auto text = networkOf({pcRecord(1)});
         return sealed(text.replace(text.find("PC-1"), 0, "\xc0\xaf"));
     },
     messages::kNotJson},
    {"invalid_utf8_outside_strings", [] { return sealed(networkOf({pcRecord(1)}) + "\xff"); },
     messages::kNotJson},
    {"byte_order_mark", [] { return sealed("\xEF\xBB\xBF" + networkOf({pcRecord(1)})); }, {}},
    {"byte_order_mark_before_container",
     [] { return "\xEF\xBB\xBF" + sealed(networkOf({pcRecord(1)})); },
     {}},
    {"crlf_line_ends",
     [] {
         std::string crlf;
         for (const char c : networkOf({pcRecord(1), pcRecord(2)}, cableRecord("c", "d1", "d2")))
             crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return sealed(crlf);
     },
     {}},
    {"nul_and_garbage_after_the_document",
     [] { return sealed(networkOf({pcRecord(1)}) + std::string("\0garbage", 8)); },
     messages::kNotJson},
    {"truncated_payload",
     [] {
         const auto whole = sealed(networkOf({pcRecord(1)}));
         return whole.substr(0, whole.size() / 2) + "\n";
     },
     messages::kInvalidContainer},
    {"payload_cut_by_one_group",
     [] {
         const auto whole = sealed(networkOf({pcRecord(1)}));
         return whole.substr(0, whole.size() - 5) + "\n";
     },
     messages::kInvalidContainer},
    {"altered_vector", [] { return payloadChanged(sealed(networkOf({pcRecord(1)})), 2); },
     messages::kInvalidContainer},
    {"altered_ciphertext", [] { return payloadChanged(sealed(networkOf({pcRecord(1)})), 40); },
     messages::kInvalidContainer},
    {"altered_tag",
     [] {
         const auto whole = sealed(networkOf({pcRecord(1)}));
         return payloadChanged(whole, whole.size() - 13 - 6);
     },
     messages::kInvalidContainer},
};

// Entries a path can name that are no project file at all; each is refused unread.
struct HostileEntry {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::string reason; // as the reader gives it
};

inline const HostileEntry kHostileEntries[] = {
    {"fifo_without_writer", [](const std::filesystem::path& at) { ::mkfifo(at.c_str(), 0600); },
     std::string(model::kNotARegularFile)},
    {"link_to_dev_zero",
     [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); },
     std::string(model::kNotARegularFile)},
    {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
     std::string(model::kNotARegularFile)},
    {"project_of_280_megabytes",
     [](const std::filesystem::path& at) {
         // Sparse: the size alone refuses it.
         { std::ofstream(at) << sealed("{}"); }
         std::filesystem::resize_file(at, std::uintmax_t{280} << 20);
     },
     model::tooLargeReason(files::kMaxProjectFileBytes)},
    {"one_byte_over_the_limit",
     [](const std::filesystem::path& at) {
         { std::ofstream(at) << "x"; }
         std::filesystem::resize_file(at, files::kMaxProjectFileBytes + 1);
     },
     model::tooLargeReason(files::kMaxProjectFileBytes)},
};

} // namespace zyp::hostile
