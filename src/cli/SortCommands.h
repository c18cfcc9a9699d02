#pragma once
// varnelle-cli sort: files into subfolders named after their initial, a series, their type, size
// or date; and the undo of a sorting move run.

#include "core/common/LangText.h"

#include <QStringList>

namespace varnelle::cli {

int RunSort(const QStringList &args);
/// Reverts the record of a sorting move run; prints what could not be reverted.
int UndoSortRecord(const QString &record, TLanguage language);

} // namespace varnelle::cli
