#pragma once

#include "app/PhotoReport.h"

#include <QString>

#include <functional>
#include <optional>

struct CommandLine;

// Taking the photos of the render and sheet commands, one or a batch.

// Takes the photo of `options` and, when they name an output, writes it there as a PNG, the
// path tried first. A failure is said in one line on stderr, after `where` when given.
std::optional<TakenPhoto> Shoot(const CommandLine& options, const QString& where = {});

// Reads the lines of the batch that `base` names (a file, or "-" for standard input) and
// calls `photo` with the options of each, and the words that name the line ("line 3"). A line
// that cannot be read is said on stderr and skipped; blank lines are skipped silently.
// Returns false when the batch cannot be read, or when a line or a call to `photo` failed.
bool ForEachBatchLine(const CommandLine& base,
                      const std::function<bool(const CommandLine& options, const QString& where)>& photo);
