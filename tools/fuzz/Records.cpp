// Reads any text as one stored record. The input is "key=text".

#include <tuple>

#include "core/progress/RecordJson.h"
#include "core/tables/CSVReader.h"
#include "engine/base/Fault.h"

namespace astrion {
namespace {

auto NewRecords() {
  using namespace Struct_Json;
  // Some records are built from the tables, so these have to load first.
  const CSVReader tables;
  return std::tuple(TutData{}, NextDay{}, GameData::New(tables.Load_HeroData_CSV()),
                    StoryModeInfo::New(tables.Load_StoryMode_CSV()), Quest::New(), SpinData{},
                    DailyGift_Json{}, X2PackAfterBuy::New(), PacksBuyOneTimes{}, AstrionPass{}, AudioData{},
                    EndlessModeData{}, TowerModeData{}, TowerModeInfo::New(tables.Load_EnemyData_CSV()),
                    TimeReward{});
}

// Reads the text into one copy of the fresh record, whatever its state, and writes that copy out
// again. The second copy must then read this output without damage. The result of the first
// reading is ignored, since damaged input is expected.
template <class Record>
void ReadIfMeant(std::string_view input, const Record& fresh) {
  // With the '=' included, a key can't match a longer key that merely begins with it.
  const std::string prefix = std::string(Record::key) + '=';
  if (!input.starts_with(prefix)) return;

  Record first = fresh, second = fresh;
  FromJson(input.substr(prefix.size()), &first);
  const std::string repaired = ToJson(&first);
  if (FromJson(repaired, &second) == Reading::damaged) throw Fault("a repaired record is still damaged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  // Built on the first input only. ReadIfMeant works on copies, so no input affects the next.
  static const auto records = NewRecords();
  std::apply([&](const auto&... fresh) { (ReadIfMeant({data, size}, fresh), ...); }, records);
  return 0;
}

}  // namespace astrion
