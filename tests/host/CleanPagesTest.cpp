#include "host/platform/CleanPages.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

/// One mapping of a process's smaps, with the figures that tell whether its pages are the file's own.
std::string Mapping(const std::string& head, int rss, int privateDirty = 0, int anonymous = 0,
                    int locked = 0) {
    return head + "\nSize:               8192 kB\nKernelPageSize:        4 kB\nRss:            " +
           std::to_string(rss) + " kB\nPss:                 12 kB\nShared_Clean:          0 kB\n" +
           "Shared_Dirty:          0 kB\nPrivate_Clean:         0 kB\nPrivate_Dirty:  " +
           std::to_string(privateDirty) + " kB\nAnonymous:      " + std::to_string(anonymous) +
           " kB\nSwap:                  0 kB\nLocked:         " + std::to_string(locked) +
           " kB\nVmFlags: rd ex mr mw me\n";
}

TEST(CleanPages, TakesOnlyUnchangedPrivateReadOnlyPagesOfFiles) {
    const std::string smaps =
        Mapping("7f0000000000-7f0000400000 r-xp 00000000 fe:00 1234   /usr/lib/libcompiler.so.1", 2048) +
        // Read-only data that relocation changed, then protected again.
        Mapping("7f0000400000-7f0000500000 r--p 00400000 fe:00 1234   /usr/lib/libcompiler.so.1", 1024,
                1024) +
        Mapping("7f0000500000-7f0000510000 rw-p 00500000 fe:00 1234   /usr/lib/libcompiler.so.1", 64, 64) +
        // Code in which a debugger has set a breakpoint.
        Mapping("7f0000600000-7f0000700000 r-xp 00000000 fe:00 99     /usr/lib/libother.so", 512, 4) +
        Mapping("7f0000700000-7f0000800000 r--p 00100000 fe:00 99     /usr/lib/libother.so", 256) +
        Mapping("7f0000800000-7f0000900000 r--s 00000000 00:05 7      /dev/shm/picture", 1024) +
        Mapping("7f0000900000-7f0000a00000 r-xp 00000000 00:00 0 ", 1024, 0, 1024) +
        Mapping("7f0000a00000-7f0000b00000 r--p 00000000 fe:00 55     /usr/lib/locked.so", 16, 0, 0, 16) +
        Mapping("7f0000b00000-7f0000c00000 r--p 00000000 fe:00 56     /usr/lib/untouched.so", 0) +
        Mapping("7ffd00000000-7ffd00002000 r-xp 00000000 00:00 0      [vdso]", 8);
    const std::vector<AddressSpan> expected = {
        {0x7f0000000000, 0x7f0000400000, std::size_t{2048} << 10},
        {0x7f0000700000, 0x7f0000800000, std::size_t{256} << 10},
    };
    EXPECT_EQ(CleanFileSpans(smaps), expected);
    EXPECT_TRUE(CleanFileSpans("").empty());
}

int Twice(int value) {
    return value * 2;
}

TEST(CleanPages, CodeLetGoOfRunsAgainAsBefore) {
    volatile int value = 21;
    EXPECT_EQ(Twice(value), 42);
    LetGoOfCleanFilePages();
    // This very code, its libraries' and their constant data come back from their files.
    EXPECT_EQ(Twice(value), 42);
    EXPECT_EQ(std::string("still ") + "here", "still here");
    LetGoOfCleanFilePages();
}

}  // namespace
}  // namespace host
