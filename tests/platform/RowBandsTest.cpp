#include "platform/BoxBlur.h"
#include "platform/RowBands.h"
#include "support/PixelFixtures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// How often each index of 0…count was handed out by one Run.
std::vector<int> Coverage(int count, int minimum) {
    std::vector<int> times(size_t(count), 0);
    std::mutex mutex;
    RowBands::Run(count, minimum, [&](int first, int end) {
        EXPECT_LE(0, first);
        EXPECT_LT(first, end);
        EXPECT_LE(end, count);
        const std::lock_guard lock(mutex);
        for (int i = first; i < end; ++i) ++times[size_t(i)];
    });
    return times;
}

TEST(RowBands, EveryRowOnceWhateverTheSplit) {
    struct Case {
        int count, minimum;
    };
    for (const Case c : {Case{1, 1}, {7, 1}, {1000, 1}, {1000, 3}, {1000, 999}, {1000, 2000}, {17, 0}}) {
        const std::vector<int> times = Coverage(c.count, c.minimum);
        EXPECT_EQ(std::vector<int>(size_t(c.count), 1), times) << c.count << " rows, bands of " << c.minimum;
    }
}

TEST(RowBands, BandsWithinBandsAndCallersOnManyThreadsAllFinish) {
    // Every caller works on its own bands, so neither nesting nor a busy pool can leave one waiting.
    std::atomic<long> rows = 0;
    std::vector<std::thread> callers;
    for (int t = 0; t < 6; ++t)
        callers.emplace_back([&] {
            for (int round = 0; round < 20; ++round)
                RowBands::Run(40, 1, [&](int first, int end) {
                    RowBands::Run(50 * (end - first), 1, [&](int inner, int innerEnd) { rows += innerEnd - inner; });
                });
        });
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(6L * 20 * 40 * 50, rows.load());
}

// The blur along x treats every row apart and the one along y every column apart: a picture
// large enough to be shared out over threads must come out as each line blurred on its own.
TEST(RowBands, SharedOutBlursGiveTheBytesOfEachLineAlone) {
    const QImage source = RandomImage(613, 417, 9);
    for (const double amount : {2.5, 9.0, 40.0}) {
        QImage alongX = source.copy(), alongY = source.copy();
        BoxBlur(alongX, amount, 0);
        BoxBlur(alongY, 0, amount);
        QImage rowsAlone(source.size(), source.format()), columnsAlone(source.size(), source.format());
        for (int y = 0; y < source.height(); ++y) {
            QImage row = source.copy(0, y, source.width(), 1);
            BoxBlur(row, amount, 0);
            for (int x = 0; x < source.width(); ++x) rowsAlone.setPixel(x, y, row.pixel(x, 0));
        }
        for (int x = 0; x < source.width(); ++x) {
            QImage column = source.copy(x, 0, 1, source.height());
            BoxBlur(column, 0, amount);
            for (int y = 0; y < source.height(); ++y) columnsAlone.setPixel(x, y, column.pixel(0, y));
        }
        EXPECT_EQ(rowsAlone, alongX) << "along x by " << amount;
        EXPECT_EQ(columnsAlone, alongY) << "along y by " << amount;
    }
}

}  // namespace
