/*
 * An editable combo box of file masks that acts as the enumeration filter of an attached
 * ExplorerList. Choosing an item loads its mask into the TNameFilter, turns filtering on (or off
 * for *.*) and refreshes the list. Pressing Enter in the box or leaving it stores the typed mask,
 * adding it as a sorted item when it is new. Includes() is the ExplorerEnumerationFilter callback
 * that applies the mask.
 */
#include "gui/common/VSTComboBoxFilter.h"

#include "core/common/Allgemein.h"
#include "core/common/FileTypes.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace varnelle {

namespace {
const QString AllFiles = QStringLiteral("*.*");
} // namespace

TVSTComboBoxFilter::TVSTComboBoxFilter(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("FilterBox"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);  // Enter is handled here, not by the box
    setDuplicatesEnabled(false);
    // Items are inserted in case-insensitive order, so *.* sorts first and index 0 is the
    // all-files item.
    for (const char *mask : {"*.*", "*.bmp", "*.jpg|*.jpeg", "*.mp3|*.mp+", "*.ttf"})
        addSorted(QString::fromLatin1(mask));
    setCurrentIndex(0);
    // Filtering stays off until SelectItem picks an item other than *.*, whatever the mask holds.
    FFilter.SetMask(AllFiles);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, &TVSTComboBoxFilter::SelectItem);
}

TVSTComboBoxFilter::~TVSTComboBoxFilter()
{
    // Detaching on destruction leaves the list without a filter that points at a destroyed box.
    if (FListView)
        FListView->SetEnumerationFilter(nullptr);
}

void TVSTComboBoxFilter::setVirtualExplorerEasyListview(ExplorerList *list)
{
    // Attaching the same list again does nothing.
    if (FListView == list)
        return;
    if (FListView)
        FListView->SetEnumerationFilter(nullptr);
    FListView = list;
    if (FListView)
        FListView->SetEnumerationFilter(this);
}

bool TVSTComboBoxFilter::Includes(const QString &name, bool folder) const
{
    if (!FFilterActive)
        return true;
    if (folder) {
        // Zip archives appear as folders but are filtered like files.
        if (IsZipName(name))
            return FFilter.Accept(name);
        return true;
    }
    return FFilter.Accept(name);
}

void TVSTComboBoxFilter::SelectItem(int index)
{
    if (index < 0 || index >= count())
        return;
    if (currentIndex() != index)
        setCurrentIndex(index);
    const QString text = itemText(index);
    // Choosing *.* turns filtering off without touching the mask; any other item turns it on and
    // loads its text as the mask.
    if (text != AllFiles) {
        FFilterActive = true;
        FFilter.Active = true;
        FFilter.ExtensionTest = true;
        FFilter.SetMask(text);
    } else {
        FFilterActive = false;
    }
    if (FListView)
        FListView->Refresh();
}

void TVSTComboBoxFilter::CommitText()
{
    const QString text = currentText();
    // A typed mask that is already present in another letter case is not added a second time.
    if (findText(text, Qt::MatchFixedString) < 0) {  // MatchFixedString compares without case
        addSorted(text);
        setCurrentIndex(findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }
    // Only the mask changes here; FFilterActive and the list refresh are left to SelectItem.
    FFilter.SetMask(text);
}

void TVSTComboBoxFilter::addSorted(const QString &text)
{
    int i = 0;
    // A linear scan stops at the first item that is not less than text, case ignored, so an item
    // equal in all but case ends up after the new one.
    while (i < count() && itemText(i).compare(text, Qt::CaseInsensitive) < 0)
        ++i;
    insertItem(i, text);
}

bool TVSTComboBoxFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Enter typed in the box's editor is caught here, before the editor's own handling.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CommitText();
            return true;  // swallowed
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void TVSTComboBoxFilter::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CommitText();
        event->accept();  // swallowed
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TVSTComboBoxFilter::focusOutEvent(QFocusEvent *event)
{
    // Focus moving into the drop-down list is no real exit, so the text is committed only for
    // other reasons.
    if (event->reason() != Qt::PopupFocusReason)
        CommitText();
    QComboBox::focusOutEvent(event);
}

} // namespace varnelle
