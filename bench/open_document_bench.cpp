// Reading large documents: parsing must stay linear in the number of objects, so that a
// 100,000-device file opens in well under a second.
#include "files/open_project.h"
#include "model/json_text.h"

#include <benchmark/benchmark.h>
#include <string>
#include <variant>

namespace {

using namespace zyp;

std::string emptyObjects(std::int64_t count) {
    std::string text = R"({"a": [)";
    for (std::int64_t i = 0; i < count; ++i)
        text += i ? ",{}" : "{}";
    return text + "]}";
}

// PCs with a full address configuration, each record about 160 bytes as the program writes it.
std::string documentOfDevices(std::int64_t count) {
    std::string text = "{\n  \"version\": 1,\n  \"devices\": [";
    for (std::int64_t i = 1; i <= count; ++i) {
        const auto n = std::to_string(i);
        text += (i > 1 ? ",\n" : "\n");
        text += R"(    {"id": "d)" + n + R"(", "type": "PC", "label": "PC-)" + n + R"(", "x": )" +
                std::to_string(i % 1000 * 120) + R"(, "y": )" + std::to_string(i / 1000 * 140) +
                R"(, "config": {"ipMode": "static", "ipAddress": "10.)" +
                std::to_string(i / 62500) + "." + std::to_string(i / 250 % 250) + "." +
                std::to_string(i % 250 + 1) +
                R"(", "subnetMask": "255.0.0.0", "gateway": "10.0.0.1", "dns": "10.0.0.53"}})";
    }
    return text + "\n  ],\n  \"cables\": []\n}";
}

void parseEmptyObjects(benchmark::State& state) {
    const auto text = emptyObjects(state.range(0));
    for (auto _ : state) {
        auto parsed = model::parseJsonText(text);
        if (!parsed)
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void openLargeDocument(benchmark::State& state) {
    const auto text = documentOfDevices(state.range(0));
    for (auto _ : state) {
        auto opened = files::readDocumentText(text);
        if (!std::holds_alternative<files::OpenedNetwork>(opened))
            state.SkipWithError("did not open");
        benchmark::DoNotOptimize(opened);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

// The nesting check alone: a document nested as deep as allowed.
void refuseDeepDocument(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    const auto text = std::string(depth, '[') + std::string(depth, ']');
    for (auto _ : state)
        benchmark::DoNotOptimize(model::parseJsonText(text));
}

} // namespace

BENCHMARK(parseEmptyObjects)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(openLargeDocument)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(refuseDeepDocument)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
