/*
 * Keeps an editable tree of folder names in a QTreeWidget, the only copy of the structure. nodes()
 * and setNodes convert it to and from FolderNode trees. The tree can be filled from a folder on
 * disk, saved to and loaded from .ord files in the working directory, and created under a
 * destination folder. For inserts and reads, the new parent is the current item if it is selected,
 * otherwise the top level. After each change sortLevel puts that one sibling level back in
 * FolderNameLess order. Reading, listing templates and creating run through a ToolRun, and the
 * whole panel is disabled from started to finished.
 */
#include "gui/folders/FolderStructure.h"

#include "core/common/ExplorerList.h"
#include "core/common/MessageSink.h"
#include "core/folders/FolderNameRules.h"
#include "core/folders/FolderSeriesTexts.h"
#include "core/folders/FolderStructureTexts.h"
#include "core/platform/PathNames.h"
#include "gui/common/ToolRun.h"
#include "gui/common/itDialogs.h"
#include "gui/folders/DestinationField.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

namespace varnelle {

namespace S = FolderStructureStrings;

namespace {

// Builds a new item with all its descendants. The caller owns it until it is added to the tree.
QTreeWidgetItem *makeItem(const FolderNode &node)
{
    auto *item = new QTreeWidgetItem(QStringList{node.name});
    for (const FolderNode &child : node.children)
        item->addChild(makeItem(child));
    return item;
}

// The reverse of makeItem; only column 0 text is kept.
FolderNode nodeOf(const QTreeWidgetItem *item)
{
    FolderNode node{item->text(0), {}};
    for (int i = 0; i < item->childCount(); ++i)
        node.children.push_back(nodeOf(item->child(i)));
    return node;
}

bool itemLess(const QTreeWidgetItem *a, const QTreeWidgetItem *b)
{
    return FolderNameLess(a->text(0), b->text(0));
}

} // namespace

TFolderStructure::TFolderStructure(QWidget *parent) : QWidget(parent), m_run(new ToolRun(this))
{
    m_run->setBusyCursor(false);
    // the panel waits while a job reads, lists or creates
    connect(m_run, &ToolRun::started, this, [this] { setEnabled(false); });
    connect(m_run, &ToolRun::finished, this, [this] { setEnabled(true); });
    setMinimumSize(776, 177);
    buildControls();
    setLanguage(lgGerman);
}

TFolderStructure::~TFolderStructure()
{
    m_run->abort();
}

bool TFolderStructure::isBusy() const
{
    return m_run->isBusy();
}

void TFolderStructure::buildControls()
{
    auto *g = new QGridLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeViewStructure"));
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    g->addWidget(m_tree, 0, 0, 7, 1);
    auto button = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_loadTree = button("ButtonLoadTree");
    m_insert = button("ButtonInsert");
    m_delete = button("ButtonDelete");
    m_rename = button("ButtonRename");
    m_unselect = button("ButtonUnselect");
    m_clearAll = button("ButtonClearAll");
    int row = 0;
    for (QPushButton *b : {m_loadTree, m_insert, m_delete, m_rename, m_unselect, m_clearAll})
        g->addWidget(b, row++, 1);

    m_saveLabel = new QLabel(this);
    m_fileName = new QLineEdit(this);
    m_fileName->setObjectName(QStringLiteral("EditFileName"));
    m_save = button("ButtonSave");
    m_loadLabel = new QLabel(this);
    m_templates = new QComboBox(this);
    m_templates->setObjectName(QStringLiteral("ComboBoxTemplates"));
    m_load = button("ButtonLoad");
    m_create = button("ButtonCreateStructure");
    m_create->setIcon(QIcon::fromTheme(QStringLiteral("folder")));
    m_destinationLabel = new QLabel(this);
    m_destination = new DestinationField(this);
    m_destination->setObjectName(QStringLiteral("EditDestination"));
    g->addWidget(m_saveLabel, 0, 2);
    g->addWidget(m_fileName, 0, 3);
    g->addWidget(m_save, 0, 4);
    g->addWidget(m_loadLabel, 1, 2);
    g->addWidget(m_templates, 1, 3);
    g->addWidget(m_load, 1, 4);
    g->addWidget(m_create, 2, 2, 1, 3);
    g->addWidget(m_destinationLabel, 3, 2);
    g->addWidget(m_destination, 3, 3, 1, 2);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(3, 1);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("FSPopupMenu"));
    // Each popup action clicks its button, so the menu and the buttons share one code path. The
    // order matches the first six entries of the buttons array in relabel, which copies texts by
    // index.
    const std::pair<const char *, QPushButton *> items[] = {
        {"FPMBaumEinlesen", m_loadTree}, {"FPMHinzufuegen", m_insert}, {"FPMEntfernen", m_delete},
        {"FPMUmbenennen", m_rename},     {"FPMDeselektieren", m_unselect}, {"FPMAllesLoeschen", m_clearAll}};
    for (const auto &[name, b] : items) {
        QAction *a = m_popup->addAction(QString());
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, b, &QPushButton::click);
    }
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_popup->popup(m_tree->viewport()->mapToGlobal(at)); });

    // Cancelling the chooser or choosing an empty folder reads nothing.
    connect(m_loadTree, &QPushButton::clicked, this, [this] {
        QString folder;
        if (SelectFolder(folder, LangStr(FolderSeriesStrings::ChooserTitle, FLanguage), LangStr(S::ReadPrompt, FLanguage),
                         FLanguage, window())
            && !folder.isEmpty())
            ReadFolderTree(folder);
    });
    connect(m_insert, &QPushButton::clicked, this, [this] { ask(false); });
    connect(m_rename, &QPushButton::clicked, this, [this] { ask(true); });
    connect(m_delete, &QPushButton::clicked, this, &TFolderStructure::DeleteFolder);
    connect(m_unselect, &QPushButton::clicked, this, &TFolderStructure::Unselect);
    connect(m_clearAll, &QPushButton::clicked, this, &TFolderStructure::ClearAll);
    connect(m_save, &QPushButton::clicked, this, [this] { SaveStructure(m_fileName->text()); });
    connect(m_load, &QPushButton::clicked, this, &TFolderStructure::LoadStructure);
    connect(m_create, &QPushButton::clicked, this, &TFolderStructure::CreateStructure);
}

void TFolderStructure::setLanguage(TLanguage language)
{
    FLanguage = language;
    relabel();
}

void TFolderStructure::relabel()
{
    const TLanguage l = FLanguage;
    // The load-tree entry repeats its caption in the hint slot. That second text is never used,
    // because the loop skips its tooltip.
    const std::pair<QPushButton *, std::pair<TLangText, TLangText>> buttons[] = {
        {m_loadTree, {S::LoadTree, S::LoadTree}}, {m_insert, {S::Insert, S::InsertHint}},
        {m_delete, {S::Delete, S::DeleteHint}},   {m_rename, {S::Rename, S::RenameHint}},
        {m_unselect, {S::Unselect, S::UnselectHint}}, {m_clearAll, {S::ClearAll, S::ClearAllHint}},
        {m_save, {S::Save, S::SaveHint}},         {m_load, {S::Load, S::LoadHint}},
        {m_create, {S::Create, S::CreateHint}}};
    for (const auto &[b, texts] : buttons) {
        b->setText(LangStr(texts.first, l));
        if (b != m_loadTree)
            b->setToolTip(LangStr(texts.second, l));
    }
    // actions[i] takes the caption of buttons[i]. This holds because the popup's six actions were
    // added in the same order as the array's first six buttons.
    const QList<QAction *> actions = m_popup->actions();
    for (int i = 0; i < actions.size(); ++i)
        actions[i]->setText(buttons[i].first->text());
    m_saveLabel->setText(LangStr(S::FileName, l));
    m_loadLabel->setText(LangStr(S::FileName, l));
    m_destinationLabel->setText(LangStr(FolderSeriesStrings::Destination, l));
    m_destination->relabel(l);
}

void TFolderStructure::setWorkingDirectory(const QString &folder)
{
    // Adds a trailing slash so names can be appended: "/home/a" becomes "/home/a/". An empty
    // folder stays empty, and refreshTemplates then lists nothing.
    FWorkingDirectory = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    refreshTemplates();
}

FolderNodes TFolderStructure::nodes() const
{
    FolderNodes top;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        top.push_back(nodeOf(m_tree->topLevelItem(i)));
    return top;
}

void TFolderStructure::setNodes(const FolderNodes &nodes)
{
    m_tree->clear();
    for (const FolderNode &node : nodes)
        m_tree->addTopLevelItem(makeItem(node));
    m_tree->expandAll();
}

void TFolderStructure::ReadFolderTree(const QString &folder)
{
    m_run->start<FolderNodes>([folder](JobControl &c) { return varnelle::ReadFolderTree(folder, &c); },
                        [this](const FolderNodes &read) {
                            // The parent is taken when the result arrives, as the selected current
                            // item or else the top level. Each read top node is added there, and
                            // only that level is re-sorted.
                            QTreeWidgetItem *parent = m_tree->currentItem();
                            if (parent && !parent->isSelected())
                                parent = nullptr;
                            for (const FolderNode &node : read) {
                                QTreeWidgetItem *item = makeItem(node);
                                if (parent)
                                    parent->addChild(item);
                                else
                                    m_tree->addTopLevelItem(item);
                            }
                            sortLevel(parent);
                            m_tree->expandAll();
                        });
}

QList<QTreeWidgetItem *> TFolderStructure::siblingsOf(const QTreeWidgetItem *parent) const
{
    QList<QTreeWidgetItem *> list;
    // A null parent means the top level of the tree.
    const int n = parent ? parent->childCount() : m_tree->topLevelItemCount();
    for (int i = 0; i < n; ++i)
        list << (parent ? parent->child(i) : m_tree->topLevelItem(i));
    return list;
}

// Returns true after showing why a name is refused. For an insert (except is null) the parent
// follows InsertFolder's rule; for a rename it is the item's own parent. The item itself is
// skipped, so renaming to its current name passes. Names are compared exactly, with case.
bool TFolderStructure::refuseName(const QString &name, const QTreeWidgetItem *except) const
{
    if (!IsPlainFolderName(name)) {
        info(LangStr(S::NotAName, FLanguage).replace(QLatin1String("%s"), name));
        return true;
    }
    const QTreeWidgetItem *parent = except ? except->parent() : m_tree->currentItem();
    if (!except && parent && !parent->isSelected())
        parent = nullptr;
    for (const QTreeWidgetItem *sibling : siblingsOf(parent)) {
        if (sibling != except && sibling->text(0) == name) {
            info(LangStr(S::AlreadyPresent, FLanguage).replace(QLatin1String("%s"), name));
            return true;
        }
    }
    return false;
}

bool TFolderStructure::InsertFolder(const QString &name)
{
    if (refuseName(name, nullptr))
        return false;
    // The same parent rule as refuseName and ReadFolderTree, so the duplicate check looks at the
    // level that receives the item.
    QTreeWidgetItem *parent = m_tree->currentItem();
    if (parent && !parent->isSelected())
        parent = nullptr;
    auto *item = new QTreeWidgetItem(QStringList{name});
    if (parent) {
        parent->addChild(item);
        parent->setExpanded(true);
    } else {
        m_tree->addTopLevelItem(item);
    }
    sortLevel(parent);
    return true;
}

bool TFolderStructure::RenameFolder(const QString &name)
{
    // Only a current item that is also selected can be renamed.
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item || !item->isSelected() || refuseName(name, item))
        return false;
    item->setText(0, name);
    sortLevel(item->parent());
    return true;
}

void TFolderStructure::ask(bool rename)
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (rename && (!item || !item->isSelected())) {
        info(LangStr(S::NoneMarked, FLanguage));
        return;
    }
    QString name = rename ? item->text(0) : QString();
    const QString title = LangStr(rename ? S::RenameTitle : S::NewTitle, FLanguage);
    const QString prompt = LangStr(rename ? S::RenamePrompt : S::NewPrompt, FLanguage);
    // Asks again until the name is taken or the user cancels.
    while (LangInputQuery(title, prompt, name, FLanguage, window())) {
        // Over-long input is cut to MaxFolderNameLength. An empty name asks again. A refused name
        // shows its message, then the dialog comes back with the name kept.
        name = name.left(MaxFolderNameLength);
        if (name.isEmpty())
            continue;
        if (rename ? RenameFolder(name) : InsertFolder(name))
            return;
    }
}

void TFolderStructure::DeleteFolder()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    // Deleting a tree item removes it, with all its children, from the tree.
    if (item && item->isSelected())
        delete item;
}

void TFolderStructure::Unselect()
{
    m_tree->clearSelection();
    // Clearing the current item as well makes later inserts go to the top level.
    m_tree->setCurrentItem(nullptr);
}

void TFolderStructure::ClearAll()
{
    m_tree->clear();
}

// Takes every item of one level out, sorts them, and puts them back. stable_sort keeps items that
// compare equal in their earlier order. Deeper levels are not touched.
void TFolderStructure::sortLevel(QTreeWidgetItem *parent)
{
    QList<QTreeWidgetItem *> items;
    if (parent) {
        items = parent->takeChildren();
    } else {
        while (m_tree->topLevelItemCount() > 0)
            items << m_tree->takeTopLevelItem(0);
    }
    std::stable_sort(items.begin(), items.end(), itemLess);
    if (parent)
        parent->addChildren(items);
    else
        m_tree->addTopLevelItems(items);
    m_tree->expandAll();  // taking items out collapses them
}

void TFolderStructure::SaveStructure(const QString &name)
{
    if (name.isEmpty()) {
        info(LangStr(S::NoFileName, FLanguage));
        return;
    }
    // "Projekt" is saved as the working directory plus "Projekt.ord". The whole file name must
    // pass IsPlainFolderName, or nothing is written and the not-saved message is shown.
    const QString path = FWorkingDirectory + name + QStringLiteral(".ord");
    if (!IsPlainFolderName(name + QStringLiteral(".ord")) || !WriteOrdFile(path, nodes()))
        info(LangStr(S::NotSaved, FLanguage).arg(platform::DisplayPath(path)));
    // The template list is reread whether or not saving worked.
    refreshTemplates();
}

void TFolderStructure::LoadStructure()
{
    // The tree is cleared first, so with no template chosen it ends up empty.
    m_tree->clear();
    const QString shown = m_templates->currentText();
    if (shown.isEmpty())
        return;
    const QString path = FWorkingDirectory + shown;
    const OrdReadResult read = ReadOrdFile(path);
    // The nodes read are shown even when an error is reported below. completeBaseName turns
    // "Projekt.ord" into "Projekt" for the save field.
    setNodes(read.nodes);
    m_fileName->setText(QFileInfo(shown).completeBaseName());
    Unselect();
    if (read.error != OrdError::None)
        info(OrdErrorText(read, platform::DisplayPath(path), FLanguage));
}

QStringList TFolderStructure::Templates() const
{
    QStringList names;
    for (int i = 0; i < m_templates->count(); ++i)
        names << m_templates->itemText(i);
    return names;
}

void TFolderStructure::refreshTemplates()
{
    // Without a working directory the combo box keeps its current entries.
    if (FWorkingDirectory.isEmpty())
        return;
    const QString folder = FWorkingDirectory;
    m_run->start<QStringList>([folder](JobControl &) { return ListTemplates(folder); },
                        [this](const QStringList &names) {
                            m_templates->clear();
                            m_templates->addItems(names);
                            // The first template is chosen, or none if the list is empty.
                            m_templates->setCurrentIndex(names.isEmpty() ? -1 : 0);
                        });
}

void TFolderStructure::CreateStructure()
{
    QString root = m_destination->text();
    if (root.isEmpty() && FList)
        root = FList->CurrentFolder();
    // An empty or relative root, including an empty list folder, creates nothing and shows no
    // message.
    if (!root.startsWith(u'/'))
        return;  // no folder of the file system to create in
    // The tree is copied here, so the worker never reads the widget.
    const FolderNodes tree = nodes();
    m_run->start<StructureReport>([tree, root](JobControl &c) { return CreateFolderStructure(tree, root, c); },
                            [this](const StructureReport &report) {
                                // Each failed path is added after a carriage return. The created
                                // and existing counts then fill %1 and %2 of the status text.
                                if (report.items.failed() > 0) {
                                    QString text = LangStr(S::NotCreated, FLanguage);
                                    for (const auto &item : report.items.items)
                                        text += u'\r' + platform::DisplayPath(item.path);
                                    info(text);
                                }
                                if (FList)
                                    FList->Refresh();
                                Q_EMIT OnStructureCreated(
                                    LangStr(S::Created, FLanguage).arg(report.created).arg(report.existing));
                            });
}

// Shows nothing when no sink is set.
void TFolderStructure::info(const QString &text) const
{
    if (m_sink)
        m_sink->LangMessageDlg(text, mtInformation, mbOK, FLanguage);
}

} // namespace varnelle
