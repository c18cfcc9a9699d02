#pragma once
// How a new time stamp is built from a file's own one, the grid row and the increments. Pure:
// local wall-clock times in, local wall-clock time out, no disk.

#include "core/attributes/AttributeSettings.h"

#include <QDateTime>
#include <limits>
#include <optional>

namespace varnelle {

enum class StampKind : quint8 { Creation, LastWrite, LastAccess };

/// The hour of the day a grid value stands for. In 12-hour mode 12 am is midnight (0) and
/// 12 pm is noon (12); 1..11 pm are 13..23.
int Hour24(int value, bool pm, TTimeFormat format);

/// The new stamp of the index-th target (from 0), or nullopt when the composed date does not exist
/// (the target then keeps all its stamps). `increment` is null for the last access time.
std::optional<QDateTime> ComposeStamp(const QDateTime &oldLocal, const StampRow &row, const IncrementRow *increment,
                                      StampKind kind, TAttrChangeMode mode, TTimeFormat format, qint64 index);

/// Marks a wall-clock stamp that ComposeStamp would give as an invalid time (the stamp stays).
inline constexpr qint64 kNoWallStamp = std::numeric_limits<qint64>::min();

/// ComposeStamp on wall-clock milliseconds since 1970 (a local time written as if it were UTC):
/// the same result in plain integer arithmetic, for runs that compose many stamps.
std::optional<qint64> ComposeWallStamp(qint64 oldWallMs, const StampRow &row, const IncrementRow *increment,
                                       StampKind kind, TAttrChangeMode mode, TTimeFormat format, qint64 index);

} // namespace varnelle
