// Save-file encoding against a general-purpose peer: a synthetic save of
// nine islands with a few thousand grid objects each, written and read with
// our tagged encoding and with nlohmann-json's MessagePack on the same tree.
// Counters report the encoded size in bytes. Goal: encode plus decode
// (BM_OursEncodeDecode) under 100 ns a node of this tree (290,663 nodes, so
// about 29 ms) and under a quarter of MessagePack's time in the same run.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "core/storage/Serialization.h"
#include "core/storage/StoredValue.h"

using namespace Korv;
using OBRIX::Storage::Serialization;

namespace {

// These two counts fix the node total the goal is measured against. An object is a map and nine
// fields, ten nodes, and every fourth adds three for its Employees: 3000 * 10 + 750 * 3 = 32,250
// an island. With 45 more nodes per island and 8 above the islands, 9 * 32,295 + 8 = 290,663.
// Change a count or a field and the goal's figures must be worked out again.
constexpr int IslandCount = 9;
constexpr int ObjectsPerIsland = 3000;

const char* const BuildingTypes[] = {"residential_small_01", "residential_tower_03", "commercial_bakery",
                                     "commercial_cinema", "community_park", "decoration_fountain",
                                     "landmark_lighthouse", "road_straight", "road_corner", "tree_palm"};

// Every field is computed from the island and the index alone, with no random source, so each run
// encodes the same tree and the byte counters can be compared between runs.
MapPtr GridObject(int island, int i) {
    auto o = MakeMap();
    // 7 and 10 share no factor, so any ten successive objects use all ten types, and the island
    // shifts where the cycle starts: island 2, object 3 gives 23 % 10 = 3, the cinema. The 10 must
    // stay equal to the number of entries in BuildingTypes.
    o->Set("Type", StoredValue(BuildingTypes[(i * 7 + island) % 10]));
    // Objects fill rows 97 wide, so no two on an island share a cell: object 200 lies at X 6, Y 2,
    // and the last, 2999, at X 89, Y 30.
    o->Set("X", StoredValue(std::int32_t{i % 97}));
    o->Set("Y", StoredValue(std::int32_t{i / 97}));
    o->Set("Level", StoredValue(std::int32_t{1 + i % 5}));
    o->Set("State", StoredValue(std::int32_t{i % 4}));
    o->Set("Flipped", StoredValue(i % 3 == 0));
    // The LL suffix makes the product 64-bit. At i = 2999 it is 29,990,000,000, which would
    // overflow a 32-bit int.
    o->Set("StartTime", StoredValue(std::int64_t{637500000000000000} + i * 10000000LL));
    // Runs from 0 to 49,000, which would fit 32 bits; the 64-bit factor makes it a 64-bit value
    // all the same.
    o->Set("Profit", StoredValue(std::int64_t{1000} * (i % 50)));
    // Both operands are float, so the value is stored from a float, 1.0 to 1.9; a plain 1.0 would
    // make it a double and change what is encoded.
    o->Set("Speed", StoredValue(1.0f + static_cast<float>(i % 10) / 10.0f));
    // One object in four, 750 an island, carries a nested map, so the objects are not all of one
    // shape. As i is a multiple of 4 here, Current is only ever 0, 4 or 8.
    if (i % 4 == 0) {
        auto employees = MakeMap();
        employees->Set("Current", StoredValue(std::int32_t{i % 12}));
        employees->Set("Max", StoredValue(std::int32_t{12}));
        o->Set("Employees", StoredValue(employees));
    }
    return o;
}

MapPtr SyntheticSave() {
    auto root = MakeMap();
    auto cloud = MakeMap();
    auto game = MakeMap();
    auto islands = MakeMap();
    for (int island = 0; island < IslandCount; ++island) {
        auto state = MakeMap();
        auto grid = MakeList();
        grid->reserve(ObjectsPerIsland);
        for (int i = 0; i < ObjectsPerIsland; ++i) grid->emplace_back(GridObject(island, i));
        state->Set("GridObjects", StoredValue(grid));
        state->Set("Unlocked", StoredValue(true));
        state->Set("Name", StoredValue("island_" + std::to_string(island)));
        auto expansions = MakeList();
        // Forty bare integers in a row, a list without keys beside the keyed objects of the grid.
        for (int e = 0; e < 40; ++e) expansions->emplace_back(std::int32_t{e});
        state->Set("Expansions", StoredValue(expansions));
        islands->Set("Island" + std::to_string(island), StoredValue(state));
    }
    game->Set("Islands", StoredValue(islands));
    auto balance = MakeMap();
    balance->Set("Cash", StoredValue(std::int64_t{123456789}));
    balance->Set("Gold", StoredValue(std::int64_t{4242}));
    game->Set("Balance", StoredValue(balance));
    cloud->Set("GameRoot", StoredValue(game));
    root->Set("CloudStorageRoot", StoredValue(cloud));
    root->Set("~Version~", StoredValue(std::int64_t{12}));
    return root;
}

// Copies the tree depth first, one json value per stored value, so that both encoders get the same
// content. The json type holds Int and Long alike as 64-bit integers and widens Float to double,
// so the stored width is not carried over.
nlohmann::json ToJson(const StoredValue& v) {
    switch (v.Kind()) {
        case StoredKind::Null: return nullptr;
        case StoredKind::Map: {
            // Made an object outright, since a default json is null and an empty map would
            // otherwise come out as null. The empty array below is there for the same reason.
            nlohmann::json o = nlohmann::json::object();
            for (const auto& [k, item] : **v.AsMap()) o[k] = ToJson(item);
            return o;
        }
        case StoredKind::List:
        case StoredKind::Array: {
            nlohmann::json a = nlohmann::json::array();
            // List and Array are cast to one vector reference type so that both branches of the
            // conditional agree and the items are read in place, without copying the vector.
            const auto& items = v.Kind() == StoredKind::List ? static_cast<const std::vector<StoredValue>&>(**v.AsList())
                                                             : static_cast<const std::vector<StoredValue>&>(**v.AsArray());
            for (const auto& item : items) a.push_back(ToJson(item));
            return a;
        }
        case StoredKind::Text: return *v.AsText();
        case StoredKind::Boolean: return *v.As<bool>();
        case StoredKind::Int: return *v.As<std::int32_t>();
        case StoredKind::Long: return *v.As<std::int64_t>();
        case StoredKind::Float: return *v.As<float>();
        case StoredKind::Double: return *v.As<double>();
        // Kinds not listed above become text, so a new kind added to the tree would be compared as
        // a string until it gets its own case.
        default: return ToDisplayString(v);
    }
}

// Built on the first call and then shared by every benchmark here, so none may alter it. The
// callers ask for it ahead of their loops, which keeps the building out of the timings.
const MapPtr& Save() {
    static const MapPtr save = SyntheticSave();
    return save;
}

const nlohmann::json& SaveJson() {
    static const nlohmann::json json = ToJson(StoredValue(Save()));
    return json;
}

void BM_OursEncode(benchmark::State& state) {
    StoredValue root(Save());
    std::size_t size = 0;
    for (auto _ : state) {
        // The string is local to the iteration, so allocating and freeing the output is part of
        // the measured time.
        std::string bytes = Serialization::Encode(root);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void BM_OursDecode(benchmark::State& state) {
    std::string bytes = Serialization::Encode(StoredValue(Save()));
    for (auto _ : state) {
        // The decoded tree is destroyed at the end of each pass, so its time covers freeing every
        // node as well as making it.
        StoredValue back = Serialization::Decode(bytes);
        benchmark::DoNotOptimize(back.Raw());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_OursEncodeDecode(benchmark::State& state) {
    StoredValue root(Save());
    std::size_t size = 0;
    for (auto _ : state) {
        std::string bytes = Serialization::Encode(root);
        // The tree is declared after the bytes and so is destroyed first, while the encoded string
        // is still allocated.
        StoredValue back = Serialization::Decode(bytes);
        size = bytes.size();
        benchmark::DoNotOptimize(back.Raw());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

// Decoding with a block the size of the encoded save made before the tree
// and freed after it, as the round trip's output is. Freeing that block
// makes glibc merge the freed tree into the top of its heap and hand it back
// to the system, so the next decode faults those pages in again: most of
// what the round trip costs beyond encode plus decode, with no encoder.
void BM_OursDecodeBesideALargeBlock(benchmark::State& state) {
    std::string bytes = Serialization::Encode(StoredValue(Save()));
    for (auto _ : state) {
        // Declared before the tree because locals are destroyed in reverse order; swapped, the
        // block would be freed first and the effect described above would not be set up. Filling
        // it with zeros writes to all of it, and that is timed too.
        std::string block(bytes.size(), '\0');
        benchmark::DoNotOptimize(block.data());
        StoredValue back = Serialization::Decode(bytes);
        benchmark::DoNotOptimize(back.Raw());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_MsgPackEncode(benchmark::State& state) {
    // Fetched ahead of the loop, so the conversion from our tree is not counted as MessagePack's
    // work.
    const nlohmann::json& json = SaveJson();
    std::size_t size = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(json);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void BM_MsgPackDecode(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(SaveJson());
    for (auto _ : state) {
        nlohmann::json back = nlohmann::json::from_msgpack(bytes);
        benchmark::DoNotOptimize(back);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_MsgPackEncodeDecode(benchmark::State& state) {
    const nlohmann::json& json = SaveJson();
    std::size_t size = 0;
    for (auto _ : state) {
        // Same steps and same order of destruction as BM_OursEncodeDecode, since the
        // quarter-of-the-time goal compares these two.
        std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(json);
        nlohmann::json back = nlohmann::json::from_msgpack(bytes);
        size = bytes.size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

}  // namespace

BENCHMARK(BM_OursEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursEncodeDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursDecodeBesideALargeBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MsgPackEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MsgPackDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MsgPackEncodeDecode)->Unit(benchmark::kMillisecond);
