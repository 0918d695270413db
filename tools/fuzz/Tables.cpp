// Reads any text as each of the four tables. Refusing it with a `Fault` is sound; nothing else is.

#include "core/tables/CSVReader.h"
#include "engine/base/Fault.h"
#include "engine/platform/Assets.h"
#include "support/TempFolder.h"

namespace astrion {

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const TempFolder home;
  home.Write("assets/table.csv", {data, size});
  Assets::SetHome(home.path);

  const CSVReader reader{"table.csv", "table.csv", "table.csv", "table.csv"};
  const auto read = [&reader](auto load) {
    try {
      (reader.*load)();
    } catch (const Fault&) {
    }
  };
  read(&CSVReader::Load_HeroData_CSV);
  read(&CSVReader::Load_EnemyData_CSV);
  read(&CSVReader::Load_StoryMode_CSV);
  read(&CSVReader::Load_Product_CSV);
  return 0;
}

}  // namespace astrion
