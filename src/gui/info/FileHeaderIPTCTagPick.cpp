/*
 * Builds a modal picker with two sorted, multi-select lists of the IPTC table's tags. Tags the
 * given entries already use start on the right, the rest on the left, and table rows named "SKIP"
 * appear in neither list. Four arrow buttons and double clicks move items between the lists
 * through move(), which then enables each button by its source list's count. The dialog only
 * reports the chosen names through usedTags(); the caller passes them to the static ApplyChoice to
 * turn the old entries into the new list.
 */
#include "gui/info/FileHeaderIPTCTagPick.h"

#include "gui/common/itDialogs.h"
#include "gui/info/InfoPageTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace varnelle {

namespace P = InfoPageTexts;

namespace {

// True when any entry refers to the given index of the IPTC field table. It is used both to split
// the lists and to avoid adding a field twice.
bool Has(const std::vector<IptcEntry> &entries, int field)
{
    return std::any_of(entries.begin(), entries.end(), [field](const IptcEntry &e) { return e.field == field; });
}

// Sorting keeps items in alphabetical order whatever order they are added or moved in. Extended
// selection lets several tags move at once.
QListWidget *TagList(QWidget *parent, const char *name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSortingEnabled(true);
    return list;
}

} // namespace

TTagPickDlg::TTagPickDlg(const std::vector<IptcEntry> &entries, TLanguage language, QWidget *parent)
    : QDialog(parent, DialogWindowFlags | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TagPickDlg"));
    setModal(true);
    setFixedSize(345, 260);
    setWindowTitle(LangStr(P::TagPickTitle, language));
    auto *grid = new QGridLayout(this);
    m_left = TagList(this, "ListAvailable");
    m_right = TagList(this, "ListUsed");
    grid->addWidget(new QLabel(LangStr(P::TagsAvailable, language), this), 0, 0);
    grid->addWidget(new QLabel(LangStr(P::TagsUsed, language), this), 0, 2);
    grid->addWidget(m_left, 1, 0);
    grid->addWidget(m_right, 1, 2);
    auto *moves = new QVBoxLayout;
    moves->addStretch(1);
    // Each button's text doubles as its object name, which button() and updateButtons() look it up
    // by. toRight picks the direction, and all moves the whole list instead of the selection.
    const struct { const char *text; bool toRight, all; } buttons[] = {
        {">", true, false}, {">>", true, true}, {"<", false, false}, {"<<", false, true}};
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QLatin1String(b.text), this);
        button->setObjectName(QLatin1String(b.text));
        button->setFixedWidth(34);
        const bool toRight = b.toRight, all = b.all;
        connect(button, &QPushButton::clicked, this, [this, toRight, all] {
            toRight ? move(m_left, m_right, all) : move(m_right, m_left, all);
        });
        moves->addWidget(button);
    }
    moves->addStretch(1);
    grid->addLayout(moves, 1, 1);
    connect(m_left, &QListWidget::itemDoubleClicked, this, [this] { move(m_left, m_right, false); });
    connect(m_right, &QListWidget::itemDoubleClicked, this, [this] { move(m_right, m_left, false); });

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto *ok = new QPushButton(LangStr(P::Ok, language), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto *abort = new QPushButton(LangStr(P::Abort, language), this);
    abort->setObjectName(QStringLiteral("Abort"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(ok);
    bottom->addWidget(abort);
    grid->addLayout(bottom, 2, 0, 1, 3);

    // A tag's starting list is decided by its table index i, the same index IptcEntry::field
    // holds. For example, if the entries hold field 3, the tag of table row 3 goes right.
    const auto &fields = IptcFields();
    for (int i = 0; i < int(fields.size()); ++i) {
        const QString tag = QLatin1String(fields[size_t(i)].tag);
        if (tag == u"SKIP")
            continue;
        (Has(entries, i) ? m_right : m_left)->addItem(tag);
    }
    // This must follow the filling, since each button's state depends on a list count. With no
    // entries every tag is on the left, so "<" and "<<" start disabled.
    updateButtons();
}

QPushButton *TTagPickDlg::button(const char *name) const
{
    return findChild<QPushButton *>(QLatin1String(name));
}

QStringList TTagPickDlg::usedTags() const
{
    QStringList tags;
    for (int i = 0; i < m_right->count(); ++i)
        tags << m_right->item(i)->text();
    return tags;
}

// After a move the focus stays on the source list, with the entry at the old selection place
// (or the last one) selected.
void TTagPickDlg::move(QListWidget *from, QListWidget *to, bool all)
{
    // For "all", the "*" wildcard matches every item text, so the whole source list is taken.
    QList<QListWidgetItem *> items = all ? from->findItems(QStringLiteral("*"), Qt::MatchWildcard)
                                         : from->selectedItems();
    if (items.isEmpty())
        return;
    // place becomes the smallest row among the moved items. For example, moving rows 2 and 5 out
    // of 8 gives 2, and after removal the item now at row 2 is selected; the row is clamped to the
    // last one when fewer rows remain.
    int place = from->count();
    for (QListWidgetItem *item : items)
        place = std::min(place, from->row(item));
    // The row is looked up again for each item because every takeItem shifts the rows below it.
    for (QListWidgetItem *item : items)
        to->addItem(from->takeItem(from->row(item)));
    from->clearSelection();
    if (from->count() > 0) {
        const int row = std::min(place, from->count() - 1);
        from->setCurrentRow(row);
        from->item(row)->setSelected(true);
    }
    from->setFocus();
    updateButtons();
}

void TTagPickDlg::updateButtons()
{
    button(">")->setEnabled(m_left->count() > 0);
    button(">>")->setEnabled(m_left->count() > 0);
    button("<")->setEnabled(m_right->count() > 0);
    button("<<")->setEnabled(m_right->count() > 0);
}

// Keeps, in their old order and with their values, each existing entry whose field is used, plus
// every "SKIP" entry. Several entries of one used field all stay. It then appends an empty entry
// for each used field not yet present, in table order.
std::vector<IptcEntry> TTagPickDlg::ApplyChoice(const std::vector<IptcEntry> &entries, const QStringList &usedTags)
{
    QList<int> used;
    for (const QString &tag : usedTags)
        used << IptcFieldIndex(tag);
    const int skip = IptcFieldIndex(QStringLiteral("SKIP"));
    std::vector<IptcEntry> out;
    for (const IptcEntry &e : entries)
        if (e.field == skip || used.contains(e.field))
            out.push_back(e);
    // Has checks the output, so a used field that already kept an entry gets no extra empty one.
    for (int field = 0; field < int(IptcFields().size()); ++field)
        if (used.contains(field) && !Has(out, field))
            out.push_back({field, QString()});
    return out;
}

// Paints the shared dialog background instead of the default one.
void TTagPickDlg::paintEvent(QPaintEvent *)
{
    PaintDialogBackground(this);
}

} // namespace varnelle
