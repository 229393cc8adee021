// Damaged table files: the reader never reads past the end, rejects the table whole, leaves its
// manager empty and logs the file, the row and the byte offset. Run these under the sanitizer
// build too: every buffer here is allocated at its exact size, so a read past it is caught.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "game/config/tables/DoorConfig.h"
#include "game/config/tables/LevelConfig.h"

using configtest::ConfigTest;
using configtest::Header;
using configtest::TableBytes;

namespace {

// A heap copy with no slack after its last byte.
class ExactBuffer {
 public:
  explicit ExactBuffer(std::span<const std::uint8_t> bytes)
      : size_(bytes.size()), data_(new std::uint8_t[bytes.size()]) {
    if (size_ > 0) std::memcpy(data_.get(), bytes.data(), size_);
  }
  std::span<const std::uint8_t> Span() const { return {data_.get(), size_}; }

 private:
  std::size_t size_;
  std::unique_ptr<std::uint8_t[]> data_;
};

std::vector<std::uint8_t> GoodDoorTable() {
  return TableBytes(Header({"Id", "ResName", "WaitSceonds", "Hp", "NpcHp"}, {"key", "", "", "", ""}),
                    std::vector<DoorConfigItem>{{1, "WoodDoor", 0.5f, 100, 80}, {2, "GlassDoor", 0.25f, 150, 90}});
}

// The header of a level table with the given counts and no column lists.
std::vector<std::uint8_t> LevelHeader(std::int32_t rows, std::int32_t columns) {
  TableBytesWriter writer;
  writer.WriteString("levels");
  writer.WriteInt32(rows);
  writer.WriteInt32(columns);
  return writer.TakeBytes();
}

void AppendLevelRow(std::vector<std::uint8_t>& bytes, int id, std::string_view doors) {
  TableBytesWriter writer;
  writer.WriteInt32(id);
  writer.WriteInt32(0);
  writer.WriteString(doors);
  bytes.insert(bytes.end(), writer.Bytes().begin(), writer.Bytes().end());
}

}  // namespace

class BadTableFileTest : public ConfigTest {
 protected:
  void SetUp() override {
    LevelConfigMgr::Clear();
    DoorConfigMgr::Clear();
  }
};

TEST_F(BadTableFileTest, EveryTruncationIsRejectedWithoutReadingPastTheEnd) {
  const std::vector<std::uint8_t> whole = GoodDoorTable();
  for (std::size_t length = 0; length < whole.size(); ++length) {
    SCOPED_TRACE("first " + std::to_string(length) + " bytes");
    log.Clear();
    ExactBuffer cut(std::span<const std::uint8_t>(whole).first(length));
    DoorConfigMgr::InitData(cut.Span());
    EXPECT_EQ(DoorConfigMgr::GetData(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "bad table file Config/DoorConfig.bytes: "));
    EXPECT_TRUE(log.Contains("byte offset "));
  }
  ExactBuffer full(whole);
  DoorConfigMgr::InitData(full.Span());
  ASSERT_NE(DoorConfigMgr::GetData(), nullptr);
  EXPECT_EQ(DoorConfigMgr::GetData()->GetKeyList().size(), 2u);
}

// Each damaged file and the exact error the log must carry: what, where, and the offset of
// the value that could not be read.
TEST_F(BadTableFileTest, DamagedValuesAreNamedWithTheirRowAndOffset) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
  };
  auto header = LevelHeader(2, 0);  // 15 bytes: "levels" (7), two counts
  auto withRows = [&](auto&& addTail) {
    auto bytes = header;
    AppendLevelRow(bytes, 1, "1|2");  // bytes 15..26
    addTail(bytes);
    return bytes;
  };
  const Case cases[] = {
      {"length prefix of six bytes",
       {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
       "in the header, byte offset 0: string length prefix is longer than 5 bytes"},
      {"length prefix cut short", {0x80, 0x80}, "in the header, byte offset 0: string length prefix runs past the end"},
      {"string longer than the file",
       {0x05, 'a', 'b'},
       "in the header, byte offset 0: string of 5 bytes runs past the end of the file (2 bytes left)"},
      {"length above the Int32 range",
       {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
       "in the header, byte offset 0: string length prefix gives a negative length"},
      {"negative row count", LevelHeader(-1, 0), "in the header, byte offset 7: the row count is negative (-1)"},
      {"negative column count", LevelHeader(1, -3), "in the header, byte offset 11: the column count is negative (-3)"},
      {"second row cut in its Id", withRows([](auto& b) {
         b.insert(b.end(), {0x02, 0x00});
       }),
       "in row 2 of 2, byte offset 27: an Int32 needs 4 bytes, 2 left"},
      {"text that is not UTF-8", withRows([](auto& b) { AppendLevelRow(b, 2, "\xC3\x28"); }),
       "in row 2 of 2, byte offset 35: string is not valid UTF-8 text"},
      {"a row count far beyond the rows",
       [] {
         auto b = LevelHeader(0x7FFFFFFF, 0);
         AppendLevelRow(b, 1, "1");
         return b;
       }(),
       "in row 2 of 2147483647, byte offset 25: an Int32 needs 4 bytes, 0 left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    ExactBuffer buffer(c.bytes);
    LevelConfigMgr::InitData(buffer.Span());
    EXPECT_EQ(LevelConfigMgr::GetData(), nullptr);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, std::string("bad table file Config/LevelConfig.bytes: ") + c.error))
        << (log.Entries().empty() ? std::string("nothing logged") : log.Entries().back().text);
  }
}

TEST_F(BadTableFileTest, ARejectedFileAddsNothingToATableThatHasRows) {
  auto table = DoorConfig::Create(GoodDoorTable(), true);
  auto damaged = GoodDoorTable();
  damaged.resize(damaged.size() - 1);
  EXPECT_FALSE(table->Init(damaged));
  EXPECT_EQ(table->GetKeyList().size(), 2u);
  EXPECT_EQ(table->GetDataDic().Count(), 2u);
}

TEST_F(BadTableFileTest, ALaterDamagedFileEmptiesTheManager) {
  DoorConfigMgr::InitData(GoodDoorTable());
  ASSERT_NE(DoorConfigMgr::GetData(), nullptr);
  DoorConfigMgr::InitData(std::vector<std::uint8_t>{0x03, 'a'});
  EXPECT_EQ(DoorConfigMgr::GetData(), nullptr);
}
