// The core's tests under node. Left out, and named on every run: the tests that crash a
// child process or run a second instance of the game beside the first (node has no fork),
// those that expect the error numbers of Linux in an "I/O error N." text (the browser's C
// library numbers errno differently: EIO is 29), and those that need what node's file layer
// does not pass on (FIFOs and devices, which the browser's file system does not have either,
// hard links, the close-on-exec flag, sizes past 4 GiB).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Vynechany {
    const char* test;
    const char* proc;
};
constexpr Vynechany vynechane[] = {
    {"Slot.ACrashAtAnyStepLeavesOneWholeGame", "needs fork"},
    {"Slot.ACrashWhileFinishingAnInterruptedSaveLeavesOneWholeGame", "needs fork"},
    {"UlozenaHra.ACrashBetweenTheRenamesLeavesTheNewGameWhole", "needs fork"},
    // A second instance of the game is a second process; in a page there is one.
    {"Slot.ASecondInstanceWaitsForTheFirstAtEveryStep", "needs fork"},
    {"Slot.TwoInstancesSavingAndOneLoadingNeverMixTheSlot", "needs fork"},
    {"Slot.ALockHeldTooLongIsRefusedWithFileAccessDenied", "needs a lock another process holds"},
    {"Slot.WhereTheFolderCannotBeLockedALockFileKeepsTheSlotWhole", "needs fork"},
    {"Slot.ALockFileHeldTooLongIsRefusedWithFileAccessDenied", "needs a lock another process holds"},
    // Run as another user where the tests run as root.
    {"Slot.AProtectedSlotIsNotOverwritten", "needs fork"},
    {"Slot.LinksPlantedAtTheSlotsNamesAreReplacedNeverWrittenThrough", "needs hard links"},
    {"Slot.AStepRefusedBeforeTheCommitKeepsTheOldSlot", "expects Linux errno numbers"},
    {"Slot.AStepRefusedAfterTheCommitLeavesTheNewSlot", "expects Linux errno numbers"},
    {"UlozenaHra.AFailedLoadLeavesTheWholeGameAsItWas", "expects Linux errno numbers"},
    {"UlozenaHra.AFailureInTheMiddleOfWritingKeepsTheSlot", "expects Linux errno numbers"},
    {"SpolecneCteni.WhatIsNoRegularFileIsRefusedWithoutWaiting", "needs FIFOs and devices"},
    {"HerniSlozka.WhatIsNoRegularFileIsOneErrorBoxAndTheGameGoesOn", "needs FIFOs and devices"},
    {"UlozenaHra.ASaveFileThatIsNoRegularFileIsOneErrorBox", "needs FIFOs and devices"},
    {"Slot.AStrayFolderAtAnyNameOfTheSlotIsSteppedAround", "needs FIFOs and devices"},
    {"SpolecneCteni.OpenAndReadApart", "needs the close-on-exec flag"},
    // emscripten 3.1.6 truncates to the low 32 bits of the length: the 16 GiB file is empty.
    {"SpolecneCteni.ABoundedReadOfAHugeFileKeepsOnlyTheBound", "needs truncate past 4 GiB"},
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string filtr = GTEST_FLAG_GET(filter);
    filtr += filtr.find('-') == std::string::npos ? "-" : ":";
    for (const Vynechany& v : vynechane) {
        std::printf("[  SKIPPED ] %s: %s under node\n", v.test, v.proc);
        filtr += v.test;
        filtr += ':';
    }
    GTEST_FLAG_SET(filter, filtr);
    return RUN_ALL_TESTS();
}
