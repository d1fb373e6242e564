#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class OutputFile;

// The commands' output files, each failure said in one line on stderr:
// "lumavo: [WHERE: ]cannot write PATH: REASON". `where` names a line of a batch.

// Prepares the file named for a command's output.
bool PrepareOutput(OutputFile& output, const QString& where = {});
// Writes `image` there as a PNG, or `bytes` as they are; on failure leaves what was there.
bool WritePng(OutputFile& output, const QImage& image, const QString& where = {});
bool WriteBytes(OutputFile& output, const QByteArray& bytes, const QString& where = {});
