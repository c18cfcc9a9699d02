#include "core/search/FileSearchStrings.h"

namespace varnelle {

QString SearchStatusText(TLanguage language, quint32 folders, quint32 files, qint64 elapsedMs, bool stopped)
{
    if (LangStr(FileSearchStrings::SearchSummary, language).isEmpty())
        return {};  // a language slot without text stays empty
    // The seconds always with "." so the line reads the same in every locale.
    const QString text = LangStr(FileSearchStrings::SearchSummary, language)
                             .arg(folders)
                             .arg(files)
                             .arg(QString::number(double(elapsedMs) / 1000.0, 'f', 3));
    return stopped ? LangStr(FileSearchStrings::SearchAborted, language) + text : text;
}

} // namespace varnelle
