#pragma once

#include "app/PhotoReport.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <vector>

// A printable page layout of photos: a title, then for each photo its picture and, beside it,
// the face, the settings line and the critique, in the embedded fonts of the language. Photos
// go on as many pages as they need; none is split over two.
namespace Worksheet {
QByteArray Pdf(const std::vector<TakenPhoto>& photos, const QString& title, const QString& language,
               QPageSize::PageSizeId paper);
}  // namespace Worksheet
