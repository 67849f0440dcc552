#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/save/SaveStore.h"

namespace halvorn {
namespace {

// The store lives in a fresh folder on the disk that holds the temp folder, as a player's would on theirs.
class BenchDirectory {
public:
    BenchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "halvorn-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~BenchDirectory() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    BenchDirectory(const BenchDirectory&) = delete;
    BenchDirectory& operator=(const BenchDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        keys.push_back("Area" + std::to_string(i) + "_PAIDCOST");
    }
    return keys;
}

// One int write, durable when the call returns. The value changes every time, since the store skips
// writes of what a key already holds.
void WriteOne(benchmark::State& state, SaveSync sync) {
    BenchDirectory directory;
    SaveStoreOptions options;
    options.Sync = sync;
    auto store = SaveStore::OpenInDirectory(directory.Path(), options);
    int32_t value = 0;
    for (auto _ : state) {
        store->SetInt("Current_Base_Level", ++value);
    }
    if (store->IsSavingSuspended()) {
        state.SkipWithError("the store could not be written");
    }
    state.SetItemsProcessed(state.iterations());
}

// As the game writes: the journal is synced when it is folded into the file (see SaveSync).
void BM_SaveWrite(benchmark::State& state) {
    WriteOne(state, SaveSync::Normal);
}
BENCHMARK(BM_SaveWrite)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with a device sync at every commit, which only a power cut would need.
void BM_SaveWriteFullSync(benchmark::State& state) {
    WriteOne(state, SaveSync::Full);
}
BENCHMARK(BM_SaveWriteFullSync)->Repetitions(5)->ReportAggregatesOnly(true);

// A write group of `range(0)` int writes, durable together at its close.
void BM_SaveWriteGroup(benchmark::State& state) {
    BenchDirectory directory;
    auto store = SaveStore::OpenInDirectory(directory.Path());
    const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
    int32_t value = 0;
    for (auto _ : state) {
        auto group = store->BeginWriteGroup();
        ++value;
        for (const std::string& key : keys) {
            store->SetInt(key, value);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveWriteGroup)->Arg(100)->Repetitions(5)->ReportAggregatesOnly(true);

// A read, which every load at object creation does.
void BM_SaveRead(benchmark::State& state) {
    auto store = SaveStore::OpenInMemory();
    const std::vector<std::string> keys = Keys(1000);
    for (size_t i = 0; i < keys.size(); ++i) {
        store->SetInt(keys[i], static_cast<int32_t>(i));
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(keys[i]));
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_SaveRead);

// Opening a store of `range(0)` keys at start-up: the whole-file check and loading every row.
void BM_SaveOpen(benchmark::State& state) {
    BenchDirectory directory;
    {
        auto store = SaveStore::OpenInDirectory(directory.Path());
        auto group = store->BeginWriteGroup();
        const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
        for (const std::string& key : keys) {
            store->SetInt(key, 1);
        }
    }
    for (auto _ : state) {
        auto store = SaveStore::OpenInDirectory(directory.Path());
        benchmark::DoNotOptimize(store->HasKey("Area0_PAIDCOST"));
    }
}
BENCHMARK(BM_SaveOpen)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvorn
