#pragma once

class QImage;

// One box pass along x and one along y over a premultiplied ARGB image, in place, at a cost per
// pixel that does not depend on the amounts. An amount is the total width of the box in pixels:
// 3 averages a pixel with its two neighbours, and what a width has beyond an odd whole number
// weights the next pixel on each side by half of it (3.5: 1/3.5 for the middle three pixels,
// 0.25/3.5 for the two beyond). Amounts of 1 or less leave that axis alone.
// Everything outside the image counts as transparent, so a blur fades out at the edges; the
// image keeps its size, so a caller who wants the whole halo pads it by BoxBlurReach first.
void BoxBlur(QImage& image, double blurX, double blurY);

// How many pixels beyond the centre a box of `amount` reaches on each side.
int BoxBlurReach(double amount);
