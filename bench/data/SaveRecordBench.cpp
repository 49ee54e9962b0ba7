// Writing and enciphering the game record, as every save does, without the disk.
#include <benchmark/benchmark.h>

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/records/CardSaveData.h"
#include "data/records/MailSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/store/DataStoreHandler.h"

namespace vorthane {
namespace {

// A record far into the game: `areas` areas of stages, cards and mails in proportion (50 areas: 41 cards, 200
// mails).
void lateRecord(int areas) {
    ChargeData::init();
    GlobalData::Init();
    StageSaveData& stages = GlobalData::getStageHandler();
    for (int area = 0; area < areas; ++area)
        for (int stage = 0; stage < 20 && (area + 1 < areas || stage < 19); ++stage)
            stages.finishStage(area, stage);
    CardSaveData& cards = GlobalData::getCardData();
    cards.calDeckSlotCount(1000);
    for (int i = 0; i < areas * 41 / 50; ++i)
        cards.add(MakeCardData::make(1 + i % 42, i % 5, 1));
    MailSaveData& mails = GlobalData::getMailData();
    mails.clear();
    for (int i = 0; i < areas * 4; ++i)
        mails.add(3, 1000 + i, 11, MailSaveData::MAIL_LIMITDAYS);
}

void WriteAndEncipherLateRecord(benchmark::State& state) {
    lateRecord(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        const auto package = DataStoreHandler::getGlobalData("kq_bench_1.sav");
        bytes = package->size();
        benchmark::DoNotOptimize(package->data());
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(WriteAndEncipherLateRecord)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

} // namespace
} // namespace vorthane
