// The JPEG tester panel on generated files: what it collects, the messages that end a run early,
// a move run with its numbered names and its undo, and the reduction behind its warning.
#include "core/cleanup/CleanupTestFiles.h"
#include "core/common/ItemListExplorer.h"
#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "gui/cleanup/FileJpegTester.h"
#include "support/ScriptedMessageSink.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnelle;
using namespace varnelle::test;

namespace {

// Each test gets a fresh temporary folder holding photos, which the list shows, and work, where
// the tester keeps its protocol file and, when no destination is set, its Invalid folder.
class JpegPanelTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString photos, work;
    ItemListExplorer list;
    ScriptedMessageSink sink;
    // Declared after list and sink, so it is destroyed before the two objects it holds pointers
    // to.
    TFileJpegTester tester;

    void SetUp() override
    {
        photos = dir.path() + "/photos";
        work = dir.path() + "/work";
        QDir().mkpath(photos);
        QDir().mkpath(work);
        list.SetCurrentFolder(photos);
        tester.setVirtualExplorerEasyListView(&list);
        tester.setMessageSink(&sink);
        tester.setWorkingDirectory(work);
        tester.setProtocolFile("Protokoll.txt");
        // English first, so the messages compared below are the English texts; the copy test
        // switches to German on its own.
        tester.setLanguage(lgEnglish);
    }

    /// count files, every third one cut off before its end-of-image marker; returns the cut ones.
    QStringList MakePhotos(int count)
    {
        QStringList cut;
        QList<ExplorerItem> items;
        for (int i = 1; i <= count; ++i) {
            // Padded to three digits, so twelve files run from img001.jpg to img012.jpg and sort
            // in the order they were made.
            const QString name = QString("img%1.jpg").arg(i, 3, 10, QChar('0'));
            QByteArray data = jpegStream(jfif(), 400);
            if (i % 3 == 0) {
                // Dropping the second half takes the end-of-image marker with it; for a count of
                // 12 the cut ones are img003, img006, img009 and img012.
                data.chop(data.size() / 2);
                cut << name;
            }
            writeFile(photos + "/" + name, data);
            items.append({photos + "/" + name, name, true, false});
        }
        list.SetItems(items);
        return cut;
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only compile in functions
    // returning void; the object name goes into the failure message.
    template <class T> T *Child(const char *name) const
    {
        T *child = tester.findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Click(const char *name) { Child<QPushButton>(name)->click(); }
    // Runs the event loop until the tester is idle and fails after ten seconds, so queued work and
    // signals arrive before the checks.
    void Settle() { ASSERT_TRUE(QTest::qWaitFor([this] { return !tester.isBusy(); }, 10000)); }
    // LabelValue holds the run's result: the count of invalid files after a search, the bytes
    // saved after a reduction.
    QString Value() const { return Child<QLabel>("LabelValue")->text(); }
};

} // namespace

TEST_F(JpegPanelTest, RunsWithNothingToWorkOnEndWithTheirMessage)
{
    // A file that is not a JPEG, so the recursive case has a folder to search yet finds no JPEG in
    // it.
    writeFile(photos + "/notes.txt", "text");
    struct Case
    {
        const char *name;
        bool recursive;
        bool reduce;
        bool copies;
        const char *message;
    };
    const Case cases[] = {
        {"no selection", false, false, false, "There are no marked files yet !"},
        {"no JPEG below the folder", true, false, false, "No Files Found !"},
        {"nothing chosen to remove", false, true, false,
         "You haven`t choosen the data which shall be removed, yet !"},
        {"copies without destination", false, true, true, "You haven`t entered a destination directory yet !"},
    };
    // Each case sets the check boxes and reduce mode, then clicks Reduce or Search; the run must
    // end with exactly its one message and leave the search button enabled.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sink.Clear();
        Child<QCheckBox>("CheckRecursive")->setChecked(c.recursive);
        Child<QCheckBox>("CheckComments")->setChecked(c.copies);  // copies need something chosen first
        Child<QRadioButton>(c.copies ? "RadioReduceMode1" : "RadioReduceMode0")->setChecked(true);
        Click(c.reduce ? "ButtonReduce" : "ButtonSearchInvalid");
        Settle();
        EXPECT_EQ(sink.Texts(), QStringList{c.message});
        EXPECT_TRUE(Child<QPushButton>("ButtonSearchInvalid")->isEnabled());
    }
}

TEST_F(JpegPanelTest, MoveRunNumbersTheInvalidFilesAndUndoPutsThemBack)
{
    const QStringList cut = MakePhotos(12);  // 12 files: two digits
    list.SelectAll();
    Child<QRadioButton>("RadioInvalidFiles1")->setChecked(true);
    QSignalSpy finished(&tester, &TFileJpegTester::OnSearchFinished);
    Click("ButtonSearchInvalid");
    Settle();
    ASSERT_EQ(finished.count(), 1);
    // The signal's argument is true for this move run and false for the copy run below, which
    // offers no undo.
    EXPECT_TRUE(finished[0][0].toBool());
    EXPECT_EQ(Value(), "4");
    EXPECT_EQ(Child<QLabel>("LabelTestedFiles")->text(), "12");
    EXPECT_EQ(tester.InvalidFolder(), work + "/Invalid/");
    // Numbers follow the order of the cut files and take as many digits as the file count: twelve
    // files give Invalid01, while three give Invalid1 in the copy test.
    EXPECT_EQ(QDir(work + "/Invalid").entryList(QDir::Files),
              QStringList({"Invalid01_img003.jpg", "Invalid02_img006.jpg", "Invalid03_img009.jpg",
                           "Invalid04_img012.jpg"}));
    for (const QString &name : cut)
        EXPECT_FALSE(QFile::exists(photos + "/" + name)) << name.toStdString();
    EXPECT_EQ(ReadProtocolOwner(work + "/Protokoll.txt"), "JpegMove");
    EXPECT_TRUE(sink.Texts().isEmpty()) << sink.Texts().join('|').toStdString();

    Click("ButtonViewResult");
    EXPECT_EQ(list.CurrentFolder(), work + "/Invalid/");

    QSignalSpy undone(&tester, &TFileJpegTester::OnUndo);
    // Undo works in the background like a run, so the test waits for idle before checking that the
    // four files are back and the Invalid folder is empty.
    tester.Undo();
    Settle();
    EXPECT_EQ(undone.count(), 1);
    for (const QString &name : cut)
        EXPECT_TRUE(QFile::exists(photos + "/" + name)) << name.toStdString();
    EXPECT_TRUE(QDir(work + "/Invalid").entryList(QDir::Files).isEmpty());
}

TEST_F(JpegPanelTest, CopyRunInGermanKeepsTheOriginalsAndOffersNoUndo)
{
    MakePhotos(3);
    // A protocol left from an earlier run; the copy run replaces its lines with an empty record.
    writeFile(work + "/Protokoll.txt", "old\r\nnew\r\n");
    list.SelectAll();
    tester.setLanguage(lgGerman);
    // With a destination set, invalid files go below it, in a folder named Defekt in German.
    tester.setDestination(dir.path() + "/ziel");
    QSignalSpy finished(&tester, &TFileJpegTester::OnSearchFinished);
    Click("ButtonSearchInvalid");
    Settle();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_TRUE(QFile::exists(dir.path() + "/ziel/Defekt/Defekt1_img003.jpg"));
    EXPECT_TRUE(QFile::exists(photos + "/img003.jpg"));
    QStringList lines;
    ASSERT_TRUE(ProtocolFile::Read(work + "/Protokoll.txt", &lines));
    EXPECT_TRUE(lines.isEmpty());  // a copy run leaves an empty record
}

TEST_F(JpegPanelTest, RecursiveSearchTakesJpegNamesBelowTheShownFolder)
{
    // Cut to 100 bytes, so a.jpg fails the test; b.JPEG is counted despite its upper-case
    // extension and c.txt is skipped, which gives two files to test.
    writeFile(photos + "/a.jpg", jpegStream(jfif()).left(100));
    writeFile(photos + "/sub/b.JPEG", jpegStream(jfif()));
    writeFile(photos + "/sub/c.txt", "not a picture");
    Child<QCheckBox>("CheckRecursive")->setChecked(true);
    tester.setDestination(dir.path() + "/ziel");
    Click("ButtonSearchInvalid");
    Settle();
    EXPECT_EQ(Child<QLabel>("LabelFilesToTest")->text(), "2");
    EXPECT_EQ(Value(), "1");
    EXPECT_EQ(QDir(dir.path() + "/ziel/Invalid").entryList(QDir::Files), QStringList{"Invalid1_a.jpg"});
}

TEST_F(JpegPanelTest, ReductionRunsOnlyAfterTheWarningWasAnsweredWithOk)
{
    const QByteArray trailer(300, 'x');
    // A whole JPEG followed by 300 bytes after its end-of-image marker, which the Linked option
    // removes.
    const QString photo = writeFile(photos + "/linked.jpg", jpegStream(jfif(), 2000) + trailer);
    list.SetItems({{photo, "linked.jpg", true, false}});
    Child<QTabWidget>("PageControlJpeg")->setCurrentIndex(1);
    EXPECT_EQ(Child<QLabel>("LabelValueTitle")->text(), "Actuell Savings [Byte]");
    Child<QCheckBox>("CheckLinked")->setChecked(true);

    // The queued answer goes to the next dialog, so Abort here must leave the file untouched.
    sink.Answer(mrAbort);
    Click("ButtonReduce");
    Settle();
    ASSERT_EQ(sink.Count(), 1);
    EXPECT_EQ(sink.Messages()[0].buttons, TMsgDlgButtons(mbOK | mbAbort));
    EXPECT_TRUE(sink.LastText().startsWith("If you are not sure whether your graficprogram"));
    EXPECT_TRUE(readFile(photo).endsWith(trailer));

    sink.Clear();
    sink.Answer(mrOk);
    Click("ButtonReduce");
    Settle();
    // Message 0 is the warning again and message 1 the report; the 300 trailing bytes count as
    // savings and the file now ends on FF D9.
    EXPECT_EQ(sink.Texts().value(1), "The reduction of the jpeg-files is ready.");
    EXPECT_EQ(Value(), "300");
    EXPECT_TRUE(readFile(photo).endsWith("\xFF\xD9"));
}

// Three files are fewer than one step of the running counter; the end still shows all three.
TEST_F(JpegPanelTest, ReductionEndsWithEveryTestedFileCounted)
{
    MakePhotos(3);
    Child<QTabWidget>("PageControlJpeg")->setCurrentIndex(1);
    Child<QCheckBox>("CheckComments")->setChecked(true);
    sink.SetDefaultAnswer(mrOk);
    Click("ButtonReduce");
    Settle();
    EXPECT_EQ(Child<QLabel>("LabelTestedFiles")->text(), "3");
}
