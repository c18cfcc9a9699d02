// The manual opened by F1: the same pages in every language, and no link or anchor that leads
// nowhere. It is read from the source tree, so a page deleted there is noticed at once.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString HelpRoot = QStringLiteral(VARNELLE_FIXTURES "/../../docs/help/");
const QStringList Languages = {QStringLiteral("en"), QStringLiteral("de")};

QString ReadPage(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList Pages(const QString &language)
{
    return QDir(HelpRoot + language).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QSet<QString> Anchors(const QString &html)
{
    QSet<QString> ids;
    static const QRegularExpression id(QStringLiteral(R"re(\sid="([^"]+)")re"));
    for (auto it = id.globalMatch(html); it.hasNext();)
        ids.insert(it.next().captured(1));
    return ids;
}

/// The local links of a page as (file relative to the page's folder, anchor); web links left out.
QList<std::pair<QString, QString>> LocalLinks(const QString &html)
{
    QList<std::pair<QString, QString>> links;
    static const QRegularExpression href(QStringLiteral(R"re(href="([^"]*)")re"));
    for (auto it = href.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        if (target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:")))
            continue;
        const qsizetype hash = target.indexOf(u'#');
        links.append({hash < 0 ? target : target.left(hash), hash < 0 ? QString() : target.mid(hash + 1)});
    }
    return links;
}

} // namespace

TEST(HelpPagesTest, EveryLanguageHasTheSamePagesAndIndexLinksThemAll)
{
    const QStringList english = Pages(QStringLiteral("en"));
    ASSERT_TRUE(english.contains(QStringLiteral("index.html"))) << qPrintable(HelpRoot);
    for (const QString &language : Languages) {
        EXPECT_EQ(Pages(language), english) << qPrintable(language);
        // a page not reachable from the contents is as good as missing
        QSet<QString> linked;
        for (const auto &[file, anchor] : LocalLinks(ReadPage(HelpRoot + language + "/index.html")))
            if (!file.isEmpty() && !file.startsWith(QLatin1String("../")))
                linked.insert(file);
        for (const QString &page : Pages(language)) {
            if (page == QLatin1String("index.html"))
                continue;
            EXPECT_TRUE(linked.contains(page)) << qPrintable(language + "/" + page + " is not in index.html");
        }
    }
}

TEST(HelpPagesTest, EveryLinkAndAnchorLeadsSomewhere)
{
    for (const QString &language : Languages) {
        for (const QString &page : Pages(language)) {
            const QString path = HelpRoot + language + "/" + page;
            const QString html = ReadPage(path);
            ASSERT_FALSE(html.isEmpty()) << qPrintable(path);
            for (const auto &[file, anchor] : LocalLinks(html)) {
                const QString target =
                    file.isEmpty() ? path : QFileInfo(QFileInfo(path).absolutePath() + "/" + file).absoluteFilePath();
                const QString where = language + "/" + page + " -> " + file + "#" + anchor;
                ASSERT_TRUE(QFileInfo::exists(target)) << qPrintable(where);
                if (anchor.isEmpty())
                    continue;
                EXPECT_TRUE(Anchors(ReadPage(target)).contains(anchor)) << qPrintable(where);
            }
        }
    }
}
