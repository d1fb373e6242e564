#pragma once

#include <functional>

// Pixel passes that treat each row (or each column) on its own give the same bytes however the
// rows are shared out, so they run on the processor's cores: the rows split into bands, one
// band each for the calling thread and the threads of a pool kept for the run. A band may
// itself share out its rows; a caller always works on its own bands, so nothing waits on a
// pool that is busy elsewhere.
namespace RowBands {
// Calls `work(first, end)` for bands covering 0…count, each at least `minimum` long, and returns
// when all have been done. Few rows, or a machine of one core, take a single band on this thread.
void Run(int count, int minimum, const std::function<void(int first, int end)>& work);
// The fewest rows of `width` pixels worth a band of their own: below that, handing the band to
// another thread costs more than the pass.
int MinimumRows(int width);
}  // namespace RowBands
