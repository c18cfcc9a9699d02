/*
 * Declares the clean-up message builders. Each maps one outcome value, or a path, to a text in the
 * given language; a reason without a message gives an empty string.
 */
#pragma once
// Texts made from the clean-up engines' outcome values, for whoever shows them.

#include "core/cleanup/FileDuplicates.h"
#include "core/cleanup/FileJpegTester.h"
#include "core/cleanup/JpegReducer.h"

namespace varnelle {

QString DeleteMessage(const ItemResult<DeleteReason> &item, TLanguage language);
QString JpegTestMessage(const ItemResult<JpegTestReason> &item, TLanguage language);
QString JpegUndoMessage(const ItemResult<JpegUndoReason> &item, TLanguage language);
QString JpegUndoErrorMessage(JpegUndoError error, TLanguage language);
QString JpegReduceMessage(const ItemResult<JpegReduceReason> &item, TLanguage language);
QString JpegReduceCheckMessage(JpegReduceCheck check, TLanguage language);
QString UnreadableMessage(const QString &path, TLanguage language);

} // namespace varnelle
