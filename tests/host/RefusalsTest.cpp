/*
 * Checks that `TranslateRefusal` finds the Chinese sentence for an English refusal and carries
 * over the parts that vary, such as paths, line numbers and the system's own words.
 */
#include "host/platform/Refusals.h"

#include <gmock/gmock.h>

namespace host {
namespace {

TEST(Refusals, ArePutIntoThePlayersLanguageWithWhatTheyName) {
    // The sentence about data files comes with and without a name in brackets, and both forms have
    // to match. Text that fits no row comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"cannot read /home/a/save.good.db: Is a directory", "无法读取 /home/a/save.good.db：Is a directory"},
        {"another copy is already running on /tmp/x", "另一个 Forecourt 已在使用 /tmp/x"},
        {"/a/settings.ini:3: expected [section], or key = value below one",
         "/a/settings.ini:3：这一行应为 [分区]，或某个分区下的 键 = 值"},
        {"The game's data files are missing or damaged. Please install it again. (gui.assetbundle)",
         "游戏的数据文件缺失或已损坏。请重新安装游戏。（gui.assetbundle）"},
        {"The game's data files are missing or damaged. Please install it again.",
         "游戏的数据文件缺失或已损坏。请重新安装游戏。"},
        {"OpenGL ES 3 is not available (no context)", "OpenGL ES 3 不可用（no context）"},
        {"Forecourt cannot start", "Forecourt 无法启动"},
        {"the last progress could not be saved, and is lost", "最后的进度无法保存，已经丢失"},
        {"no row says this", "no row says this"},
    };
    for (const auto& [english, chinese] : cases) {
        EXPECT_EQ(TranslateRefusal(english, "zh_CN"), chinese);
        // For English the message passes through untouched, whether a row fits it or not.
        EXPECT_EQ(TranslateRefusal(english, "en"), english);
    }
}

}  // namespace
}  // namespace host
