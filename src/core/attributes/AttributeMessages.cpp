/*
 * Turns attribute check codes and undo reports into text in the chosen language with LangStr.
 * Paths are shown with native separators, and the parts of a message are joined by carriage
 * returns.
 */
#include "core/attributes/AttributeMessages.h"

#include "core/attributes/AttributeTexts.h"

#include <QDir>

namespace varnelle {

namespace T = AttributeTexts;

QString AttributeCheckText(const AttributeCheck &check, TLanguage language)
{
    switch (check.code) {
    case AttributeCheckCode::NoFileMarked: return LangStr(T::NoFileMarked, language);
    case AttributeCheckCode::NoFileFound: return LangStr(T::NoFileFound, language);
    case AttributeCheckCode::NoFolderMarked: return LangStr(T::NoFolderMarked, language);
    case AttributeCheckCode::RecordBusy:
        return LangStr(T::RecordBusy, language).arg(QDir::toNativeSeparators(check.detail));
    case AttributeCheckCode::RecordNotWritten:
        return LangStr(T::RecordNotWritten, language).arg(QDir::toNativeSeparators(check.detail));
    case AttributeCheckCode::RecordOfOtherTool:
        // An empty detail falls back to a fixed tool name.
        return LangStr(T::RecordOfOtherTool, language)
            .arg(check.detail.isEmpty() ? QStringLiteral("FileRename") : check.detail);
    }
    return {};
}

QString AttributeConfirmText(TUseAttrFor useFor, TLanguage language)
{
    return LangStr(useFor == uafFolders ? T::ConfirmFolders : T::ConfirmFiles, language);
}

QString AttributeUndoText(const AttributeUndoReport &report, TLanguage language)
{
    QStringList parts;
    const int failed = report.items.failed();
    if (failed > 0) {
        QStringList paths;
        for (const auto &item : report.items.items) {
            if (item.outcome != ItemOutcome::Failed)
                continue;
            // At most ten failed paths are listed. If there is an eleventh, an ellipsis is added
            // and the loop stops, so 15 failures show the count 15, ten paths and "…".
            if (paths.size() == 10) {
                paths << QStringLiteral("…");
                break;
            }
            paths << QDir::toNativeSeparators(item.path);
        }
        parts << LangStr(T::UndoIncomplete, language).arg(failed).arg(paths.join(u'\r'));
    }
    if (report.brokenRecord)
        parts << LangStr(T::UndoBrokenRecord, language);
    // The text is empty when nothing failed and the record is intact.
    return parts.join(u'\r');
}

} // namespace varnelle
