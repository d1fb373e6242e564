#pragma once

class QImage;

// Copies the pixels of `from` into `to`, bands of rows on the processor's cores. The two must be
// of one size and format (two null images copy nothing): anything else is a fault of the caller and stops the program, since
// a copy left undone would pass for one made.
void CopyInBands(const QImage& from, QImage& to);
