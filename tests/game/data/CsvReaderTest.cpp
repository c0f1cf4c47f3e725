/*
 * Checks the CSV reader against fixed texts with exact cells or messages, against random cells
 * that are quoted and must read back, and against random bytes that must parse or end in a
 * CsvError. Parse turns the reader's rows and columns, which count from 1, into nested vectors
 * that compare as a whole. The random sources have fixed seeds, so a failing round can be
 * repeated.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "game/data/tables/CsvReaderByString.h"

namespace game {

namespace {

using Cells = std::vector<std::vector<std::string>>;

// Each row gets ColCount cells, so a short row comes out padded: the lone c in the second case
// below gives c and an empty cell.
Cells Parse(std::string_view text) {
    const CsvReaderByString csv(text);
    Cells rows(csv.RowCount());
    for (int row = 1; row <= csv.RowCount(); ++row) {
        for (int column = 1; column <= csv.ColCount(); ++column)
            rows[row - 1].emplace_back(csv.At(row, column));
    }
    return rows;
}

auto FailsWith(const char* message) {
    return testing::ThrowsMessage<CsvError>(testing::StrEq(message));
}

std::string RandomText(RandomSource& random, std::string_view alphabet, int maxLength) {
    std::string text(random.Range(0, maxLength + 1), ' ');
    for (char& c : text) c = alphabet[random.Range(0, static_cast<int>(alphabet.size()))];
    return text;
}

TEST(CsvReader, SplitsRowsAndCells) {
    const std::pair<std::string, Cells> cases[] = {
        {"", {}},
        {"a,b\r\nc\rd,\n", {{"a", "b"}, {"c", ""}, {"d", ""}}},
        {"a\n\n b \n", {{"a"}, {""}, {" b "}}},
        {"\"one\r\ntwo\",x", {{"one/r/ntwo", "x"}}},
        {R"("","""","a""b","1,,2",",")", {{"\"\"", "\"", "a\"b", "1,,2", ","}}},
        {R"(5"x",""车)", {{"5\"x\"", "\""}}},
    };
    for (const auto& [text, cells] : cases) EXPECT_EQ(Parse(text), cells) << text;
}

TEST(CsvReader, RefusesOpenQuotesAndCellsOutsideTheText) {
    EXPECT_THAT([] { Parse("a\n\"b\nc"); }, FailsWith("CSV文件的格式有错误"));
    EXPECT_THAT([] { Parse("\"a\"b,c"); }, FailsWith("数据格式有问题"));

    const CsvReaderByString csv("a,b");
    EXPECT_THAT([&] { csv.At(0, 1); }, FailsWith("行数不能小于0"));
    EXPECT_THAT([&] { csv.At(2, 1); }, FailsWith("没有当前行的数据"));
    EXPECT_THAT([&] { csv.At(1, 0); }, FailsWith("列数不能小于0"));
    EXPECT_THAT([&] { csv.At(1, 3); }, FailsWith("没有当前列的数据"));
}

TEST(CsvReader, ReadsBackRandomQuotedCells) {
    RandomSource random(1);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> cells;
        std::string line;
        for (int count = random.Range(1, 5); count > 0; --count) {
            // The z keeps a cell from being empty, since an empty pair of quotes reads back as two
            // quote characters in the first test.
            cells.push_back(RandomText(random, "a\", ", 6) + "z");
            line += line.empty() ? "\"" : ",\"";
            for (const char c : cells.back()) line.append(c == '"' ? 2 : 1, c);
            line += '"';
        }
        ASSERT_EQ(Parse(line), Cells{cells}) << line;
    }
}

TEST(CsvReader, RandomBytesParseOrFailAtOneOfTheirLines) {
    RandomSource random(2);
    for (int round = 0; round < 10000; ++round) {
        // The length is passed because the last character is a zero byte, at which a plain literal
        // would end.
        const std::string text = RandomText(random, std::string_view("\"\",,\r\na\xE8\xBD\0", 10), 24);
        // CR LF counts as two breaks here, so this is an upper bound on the rows.
        const auto lines = 1 + std::ranges::count_if(text, [](char c) { return c == '\r' || c == '\n'; });
        try {
            ASSERT_LE(std::ssize(Parse(text)), lines) << text;
        } catch (const CsvError& error) {
            ASSERT_LE(error.row, lines) << text;
        }
    }
}

}  // namespace

}  // namespace game
