#include "gui/common/itDialogs.h"

#include "core/common/Allgemein.h"
#include "gui/common/DialogStrings.h"
#include "core/common/GradientBands.h"
#include "core/platform/Drives.h"
#include "gui/common/BalloonHint.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>

namespace varnelle {

namespace {

// Per-language arrays of the dialogs, in TLanguage order (Dutch, English, French, German, Spanish).
constexpr int ButtonKinds = 11;
constexpr std::array<TMsgDlgBtn, ButtonKinds> ButtonOrder = {
    mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp};
constexpr std::array<int, ButtonKinds> ButtonResults = {
    mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone};
constexpr std::array<const char *, ButtonKinds> ButtonNames = {
    "Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "NoToAll", "YesToAll", "Help"};
constexpr std::array<TLangText, ButtonKinds> ButtonCaptions = {{
    {"&Ja", "&Yes", "&Oui", "&Ja", "&Si"},
    {"&Nee", "&No", "&Non", "&Nein", "&No"},
    {"OK", "OK", "OK", "OK", "OK"},
    {"Beëindigen", "Abort", "Interrompre", "Abbrechen", "Cancelar"},
    {"&Beëindigen", "&Abort", "&Interrompre", "&Abbrechen", "&Cancelar"},
    {"&Herhalen", "&Retry", "&Répéter", "&Wiederholen", "&Repetir"},
    {"&Negeren", "&Ignore", "&Négliger", "&Ignorieren", "&Ignorar"},
    {"&Alle", "&All", "&Tout", "&Alle", "&Todos"},
    {"&Nee", "&No", "&Tout", "&Alle", "&No"},
    {"&Ja", "Yes", "T&out", "A&lle", "&Si"},
    {"&Help", "&Help", "&L`aide", "&Hilfe", "&Ayuda"},
}};
constexpr std::array<TLangText, 4> Titles = {{
    {"Let op", "Warning", "Avertissement", "Warnung", "Advertencia"},
    {"Fout", "Error", "Erreur", "Fehler", "Error"},
    {"Informatie", "Information", "Informations", "Information", "Información"},
    {"Bevestig", "Confirm", "Confirmation", "Bestätigung", "Confirmación"},
}};

int buttonIndex(TMsgDlgBtn button)
{
    for (int i = 0; i < ButtonKinds; ++i)
        if (ButtonOrder[i] == button)
            return i;
    return -1;
}

std::function<void(int)> &helpHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

const QColor Silver(0xC0, 0xC0, 0xC0);

void paintDialogBackground(QWidget *w)
{
    QPainter p(w);
    DrawGradientBands(p, w->rect(), gdLeftToRight, {Qt::white, Silver});
}

// A title and a close box only: message boxes and choosers are not resized or minimised.
constexpr Qt::WindowFlags DialogWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                              | Qt::WindowCloseButtonHint;

void centreOnScreen(QWidget *w)
{
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

// Dialog units from the average width of the 52 letters and the font height.
struct DialogUnits
{
    explicit DialogUnits(const QFontMetrics &fm)
        : charWidth(fm.horizontalAdvance(QStringLiteral(
                        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0),
          charHeight(fm.height())
    {
    }
    int x(int units) const { return int(std::lround(units * charWidth / 4.0)); }
    int y(int units) const { return int(std::lround(units * charHeight / 8.0)); }
    double charWidth;
    int charHeight;
};

class TMessageForm : public QDialog
{
public:
    TMessageForm(QWidget *parent, int helpContext)
        : QDialog(parent, DialogWindowFlags), FHelpContext(helpContext)
    {
    }

    QPushButton *escapeButton = nullptr;
    int FHelpContext;

protected:
    void paintEvent(QPaintEvent *) override { paintDialogBackground(this); }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            if (escapeButton)
                escapeButton->click();
            return;  // without an Escape button the key does nothing
        }
        QDialog::keyPressEvent(event);
    }
    // The close box answers Cancel, whatever buttons are shown.
    void reject() override { done(mrCancel); }
};

class TQueryForm : public QDialog
{
public:
    explicit TQueryForm(QWidget *parent) : QDialog(parent, DialogWindowFlags) {}

protected:
    void paintEvent(QPaintEvent *) override { paintDialogBackground(this); }
};

} // namespace

QString DialogButtonCaption(TMsgDlgBtn button, TLanguage language)
{
    const int i = buttonIndex(button);
    return i < 0 ? QString() : LangStr(ButtonCaptions[i], language);
}

QString DialogTitle(TMsgDlgType type, TLanguage language)
{
    if (type == mtCustom)
        return QGuiApplication::applicationDisplayName();
    if (type > mtConfirmation)
        return {};
    return LangStr(Titles[type], language);
}

void SetHelpContextHandler(std::function<void(int)> handler)
{
    helpHandler() = std::move(handler);
}

int LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, TLanguage language,
                   int helpContext, QWidget *parent)
{
    TMessageForm form(parent, helpContext);
    form.setObjectName(QStringLiteral("MessageForm"));
    form.setWindowTitle(DialogTitle(type, language));
    form.setFont(QApplication::font("QMessageBox"));
    const QFontMetrics fm(form.font());
    const DialogUnits du(fm);
    const int hMargin = du.x(8), vMargin = du.y(8), hSpacing = du.x(10), vSpacing = du.y(10);
    const int buttonHeight = du.y(14), buttonSpacing = du.x(4);

    QString message = text;
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');

    QScreen *screen = QGuiApplication::primaryScreen();
    const int maxTextWidth = screen ? screen->geometry().width() / 2 : 640;
    QRect textRect = fm.boundingRect(QRect(0, 0, maxTextWidth, 0),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message);
    textRect.moveTopLeft(QPoint(0, 0));

    QStyle::StandardPixmap iconKind = QStyle::SP_CustomBase;
    const char *themeIcon = nullptr;
    switch (type) {
    case mtWarning: iconKind = QStyle::SP_MessageBoxWarning; themeIcon = "dialog-warning"; break;
    case mtError: iconKind = QStyle::SP_MessageBoxCritical; themeIcon = "dialog-error"; break;
    case mtInformation: iconKind = QStyle::SP_MessageBoxInformation; themeIcon = "dialog-information"; break;
    case mtConfirmation: iconKind = QStyle::SP_MessageBoxQuestion; themeIcon = "dialog-question"; break;
    default: break;
    }
    int iconTextWidth = textRect.width();
    int iconTextHeight = textRect.height();
    if (iconKind != QStyle::SP_CustomBase) {
        iconTextWidth += 32 + hSpacing;
        iconTextHeight = std::max(iconTextHeight, 32);
        auto *icon = new QLabel(&form);
        icon->setObjectName(QStringLiteral("Image"));
        // The desktop theme's icon where it has one; the style's own otherwise.
        const QIcon themed = QIcon::fromTheme(QLatin1String(themeIcon),
                                              form.style()->standardIcon(iconKind, nullptr, &form));
        // Themes often lack a 32-pixel size and icons are never scaled up: take a larger one.
        QPixmap pm = themed.pixmap(64, 64);
        if (pm.width() != 32)
            pm = pm.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        icon->setPixmap(pm);
        icon->setGeometry(hMargin, vMargin, 32, 32);
    }

    auto *label = new QLabel(message, &form);
    label->setObjectName(QStringLiteral("Message"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setGeometry(iconTextWidth - textRect.width() + hMargin, vMargin, textRect.width() + 1,
                       textRect.height());

    QList<QPushButton *> shown;
    int buttonWidth = du.x(50);
    for (int i = 0; i < ButtonKinds; ++i) {
        if (!buttons.testFlag(ButtonOrder[i]))
            continue;
        const QString caption = LangStr(ButtonCaptions[i], language);
        auto *b = new QPushButton(caption, &form);
        b->setObjectName(QString::fromLatin1(ButtonNames[i]));
        const int result = ButtonResults[i];
        if (ButtonOrder[i] == mbHelp) {
            QObject::connect(b, &QPushButton::clicked, &form, [&form] {
                if (helpHandler())
                    helpHandler()(form.FHelpContext);
            });
        } else {
            QObject::connect(b, &QPushButton::clicked, &form, [&form, result] { form.done(result); });
        }
        QString plain = caption;
        plain.remove(u'&');
        buttonWidth = std::max(buttonWidth, fm.horizontalAdvance(plain) + 8);
        shown.append(b);
    }
    const int count = int(shown.size());
    const int groupWidth = count > 0 ? buttonWidth * count + buttonSpacing * (count - 1) : 0;
    const int clientWidth = std::max(iconTextWidth, groupWidth) + 2 * hMargin;
    const int clientHeight = iconTextHeight + (count > 0 ? buttonHeight + vSpacing : 0) + 2 * vMargin;
    int x = (clientWidth - groupWidth) / 2;
    const int y = iconTextHeight + vMargin + vSpacing;
    for (QPushButton *b : std::as_const(shown)) {
        b->setGeometry(x, y, buttonWidth, buttonHeight);
        x += buttonWidth + buttonSpacing;
    }
    form.setFixedSize(clientWidth, clientHeight);

    auto find = [&form](const char *name) { return form.findChild<QPushButton *>(QLatin1String(name)); };
    QPushButton *defaultButton = find("OK");
    if (!defaultButton)
        defaultButton = find("Yes");
    if (!defaultButton)
        defaultButton = find("Retry");
    form.escapeButton = find("Cancel");
    if (!form.escapeButton)
        form.escapeButton = find("No");
    if (!form.escapeButton)
        form.escapeButton = find("OK");
    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    } else if (!shown.isEmpty()) {
        shown.first()->setFocus();
    }

    centreOnScreen(&form);
    return form.exec();
}

bool LangInputQuery(const QString &title, const QString &prompt, QString &text, TLanguage language,
                    QWidget *parent)
{
    TQueryForm form(parent);
    form.setObjectName(QStringLiteral("QueryForm"));
    form.setWindowTitle(title);
    const DialogUnits du(QFontMetrics(form.font()));

    auto *promptLabel = new QLabel(prompt, &form);
    promptLabel->setObjectName(QStringLiteral("Prompt"));
    promptLabel->adjustSize();
    promptLabel->move(du.x(8), du.y(8));

    auto *edit = new QLineEdit(&form);
    edit->setObjectName(QStringLiteral("Edit"));
    edit->setMaxLength(255);
    edit->setText(text);
    edit->selectAll();
    edit->setGeometry(du.x(8), du.y(19), du.x(164), std::max(du.y(12), edit->sizeHint().height()));

    auto *ok = new QPushButton(DialogButtonCaption(mbOK, language), &form);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setGeometry(du.x(38), du.y(41), du.x(50), du.y(14));
    auto *cancel = new QPushButton(DialogButtonCaption(mbCancel, language), &form);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setGeometry(du.x(92), du.y(41), du.x(50), du.y(14));
    QObject::connect(ok, &QPushButton::clicked, &form, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);

    form.setFixedSize(std::max(du.x(180), promptLabel->geometry().right() + du.x(8)), du.y(63));
    centreOnScreen(&form);
    edit->setFocus();
    if (form.exec() != QDialog::Accepted)
        return false;
    text = edit->text();
    return true;
}

// ---- folder chooser ----

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int PopulatedRole = Qt::UserRole + 1;

class TSelectDirDlg : public QDialog
{
public:
    TSelectDirDlg(const QString &title, const QString &prompt, TLanguage language, QWidget *parent)
        : QDialog(parent, DialogWindowFlags), FLanguage(language)
    {
        setObjectName(QStringLiteral("SelectDirDlg"));
        setWindowTitle(title);
        setFixedSize(280, 320);

        auto *promptLabel = new QLabel(prompt, this);
        promptLabel->setObjectName(QStringLiteral("Prompt"));
        promptLabel->setAlignment(Qt::AlignCenter);
        promptLabel->setWordWrap(true);
        promptLabel->setGeometry(15, 8, 250, 30);

        FTree = new QTreeWidget(this);
        FTree->setObjectName(QStringLiteral("FolderTree"));
        FTree->setGeometry(15, 48, 250, 225);
        FTree->setHeaderHidden(true);
        FTree->setColumnCount(1);
        FTree->header()->setStretchLastSection(false);
        FTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        QObject::connect(FTree, &QTreeWidget::itemExpanded, this,
                         [this](QTreeWidgetItem *item) { populate(item); });

        auto *ok = new QPushButton(DialogButtonCaption(mbOK, language), this);
        ok->setObjectName(QStringLiteral("OK"));
        ok->setDefault(true);
        ok->setGeometry(20, 285, 100, 25);
        auto *noFolder = new QPushButton(this);
        noFolder->setObjectName(QStringLiteral("NoFolder"));
        noFolder->setIcon(noFolderIcon());
        noFolder->setToolTip(LangStr(DialogStrings::NoFolderHint, language));
        noFolder->setGeometry(125, 285, 30, 25);
        auto *abort = new QPushButton(DialogButtonCaption(mbAbort, language), this);
        abort->setObjectName(QStringLiteral("Abort"));
        abort->setGeometry(160, 285, 100, 25);
        QObject::connect(ok, &QPushButton::clicked, this, [this] { acceptFolder(); });
        QObject::connect(noFolder, &QPushButton::clicked, this, [this] {
            FResult.clear();
            accept();
        });
        QObject::connect(abort, &QPushButton::clicked, this, &QDialog::reject);

        buildRoots();
        FTree->setFocus();
    }

    QString result() const { return FResult; }

    // A folder crossed out in red: "no folder".
    QIcon noFolderIcon() const
    {
        QPixmap pm(20, 20);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.drawPixmap(2, 2, FIcons.icon(QFileIconProvider::Folder).pixmap(16, 16));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(4, 4, 16, 16);
        p.drawLine(16, 4, 4, 16);
        return QIcon(pm);
    }

    /// Selects a folder by its absolute path; false when it cannot be reached.
    bool selectPath(const QString &path)
    {
        const QFileInfo info(path);
        if (!info.isAbsolute() || !info.isDir())
            return false;
        const QString clean = QDir::cleanPath(info.absoluteFilePath());
        QTreeWidgetItem *item = FFileSystemRoot;
        const QStringList parts = clean.split(u'/', Qt::SkipEmptyParts);
        QString current = QStringLiteral("/");
        for (const QString &part : parts) {
            current = PathJoin(current, part);
            populate(item);
            QTreeWidgetItem *next = nullptr;
            for (int i = 0; i < item->childCount() && !next; ++i)
                if (item->child(i)->data(0, PathRole).toString() == current)
                    next = item->child(i);
            if (!next)  // hidden folders are not listed until asked for
                next = addFolderItem(item, current);
            item->setExpanded(true);
            item = next;
        }
        FTree->setCurrentItem(item);
        FTree->scrollToItem(item, QAbstractItemView::PositionAtCenter);
        return true;
    }

protected:
    void paintEvent(QPaintEvent *) override { paintDialogBackground(this); }

private:
    void acceptFolder()
    {
        QTreeWidgetItem *item = FTree->currentItem();
        const QString path = item ? item->data(0, PathRole).toString() : QString();
        // Only an absolute local folder is a result; the virtual "Computer" node gives empty.
        FResult = path.startsWith(u'/') ? (path.endsWith(u'/') ? path : path + u'/') : QString();
        accept();
    }

    QTreeWidgetItem *addFolderItem(QTreeWidgetItem *parent, const QString &path, const QString &label = {})
    {
        auto *item = new QTreeWidgetItem(parent);
        item->setText(0, label.isEmpty() ? QFileInfo(path).fileName() : label);
        item->setData(0, PathRole, path);
        item->setIcon(0, FIcons.icon(QFileIconProvider::Folder));
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        return item;
    }

    void buildRoots()
    {
        auto *computer = new QTreeWidgetItem(FTree);
        computer->setText(0, LangStr(DialogStrings::ComputerNode, FLanguage));
        computer->setData(0, Qt::UserRole + 10, QStringLiteral("computer"));
        computer->setIcon(0, FIcons.icon(QFileIconProvider::Computer));
        computer->setData(0, PopulatedRole, true);
        FFileSystemRoot = addFolderItem(computer, QStringLiteral("/"), QStringLiteral("/"));
        const auto volumes = QStorageInfo::mountedVolumes();
        for (const QStorageInfo &v : volumes) {
            const QString root = v.rootPath();
            if (!v.isValid() || !v.isReady() || root == u'/')
                continue;
            if (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"))
                || root.startsWith(QLatin1String("/mnt/"))) {
                QTreeWidgetItem *drive = addFolderItem(computer, root, v.displayName() + " (" + root + ")");
                drive->setIcon(0, FIcons.icon(QFileIconProvider::Drive));
            }
        }
        computer->setExpanded(true);
        const QString home = QDir::homePath();
        if (QFileInfo(home).isDir() && home != u'/')
            addFolderItem(FTree->invisibleRootItem(), home)->setIcon(0, QIcon::fromTheme(QStringLiteral("user-home"), FIcons.icon(QFileIconProvider::Folder)));
        FTree->setCurrentItem(computer);
    }

    void populate(QTreeWidgetItem *item)
    {
        if (item->data(0, PopulatedRole).toBool())
            return;
        item->setData(0, PopulatedRole, true);
        const QString path = item->data(0, PathRole).toString();
        if (path.isEmpty())
            return;
        const QStringList names = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                       QDir::Name | QDir::IgnoreCase);
        for (const QString &name : names)
            addFolderItem(item, PathJoin(path, name));
        if (names.isEmpty())
            item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }

    TLanguage FLanguage;
    QTreeWidget *FTree = nullptr;
    QTreeWidgetItem *FFileSystemRoot = nullptr;
    QFileIconProvider FIcons;
    QString FResult;
};

} // namespace

bool SelectFolder(QString &folder, const QString &title, const QString &prompt, TLanguage language,
                  QWidget *parent)
{
    TSelectDirDlg dialog(title, prompt, language, parent);
    if (!folder.isEmpty()) {
        const QString full = QFileInfo(folder).absoluteFilePath();
        if (!dialog.selectPath(full))
            dialog.selectPath(QDir::currentPath());
    }
    centreOnScreen(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    folder = dialog.result();
    return true;
}

void BrowseFolderForEdit(QLineEdit *edit, TLanguage language)
{
    if (!edit)
        return;
    QString folder = edit->text();
    if (!folder.isEmpty()) {
        const QString full = QFileInfo(folder).absoluteFilePath();
        if (!DriveReady(platform::DriveRootOf(full))) {
            edit->setText(QStringLiteral("/"));
            return;
        }
        if (!QFileInfo(full).isDir())
            folder = NearestExistingFolder(full);
    }
    if (SelectFolder(folder, LangStr(DialogStrings::SelectDirectoryTitle, language),
                     LangStr(DialogStrings::SelectDirectoryPrompt, language), language, edit->window()))
        edit->setText(folder);
}

// ---- balloon hint ----

void ShowBalloonHint(QWidget *control, int icon, const QString &title, TBalloonHint *&handle,
                     const QColor &textColor, const QColor &backColor, const QString &text)
{
    if (!control)
        return;
    if (!handle)
        handle = new TBalloonHint();
    handle->addTool(control, text);
    handle->setColors(textColor, backColor);
    handle->setTitle(title, icon);
    handle->setDelays(500, 10000, 250);
}

// ---- painting ----

void DrawGradientBands(QPainter &painter, const QRect &rect, TGradientDirection direction,
                       const QList<QColor> &colors)
{
    std::vector<TRgb> rgb;
    rgb.reserve(colors.size());
    for (const QColor &c : colors)
        rgb.push_back({c.red(), c.green(), c.blue()});
    const bool horizontal = direction == gdLeftToRight;
    const std::vector<TRgb> lines = GradientBandLines(horizontal ? rect.width() : rect.height(), rgb);
    const QPen oldPen = painter.pen();
    for (int i = 0; i < int(lines.size()); ++i) {
        painter.setPen(QColor(lines[i].r, lines[i].g, lines[i].b));
        if (horizontal)
            painter.drawLine(rect.left() + i, rect.top(), rect.left() + i, rect.bottom());
        else
            painter.drawLine(rect.left(), rect.top() + i, rect.right(), rect.top() + i);
    }
    painter.setPen(oldPen);
}

void PaintDialogFrame(QWidget *window)
{
    if (!window)
        return;
    QPainter p(window);
    p.setBrush(Qt::NoBrush);
    const QRect r = window->rect();
    for (int i = 0; i <= 20; ++i) {
        const int v = 255 - 6 * i;
        p.setPen(QColor(v, v, 0));
        p.drawRect(r.adjusted(i, i, -i - 1, -i - 1));
    }
}

namespace {

class DragToMove : public QObject
{
public:
    DragToMove(QWidget *window, QWidget *handle) : QObject(handle), FWindow(window) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *e = static_cast<QMouseEvent *>(event);
            // The window manager moves it where it can (also on Wayland); else we follow the mouse.
            if (FWindow->windowHandle() && FWindow->windowHandle()->startSystemMove())
                return true;
            FDragging = true;
            FOffset = e->globalPosition().toPoint() - FWindow->frameGeometry().topLeft();
            return false;
        }
        case QEvent::MouseMove:
            if (FDragging && FWindow) {
                auto *e = static_cast<QMouseEvent *>(event);
                FWindow->move(e->globalPosition().toPoint() - FOffset);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            FDragging = false;
            return false;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> FWindow;
    QPoint FOffset;
    bool FDragging = false;
};

} // namespace

void InstallDragToMove(QWidget *window, QWidget *handle)
{
    if (!window)
        return;
    if (!handle)
        handle = window;
    handle->installEventFilter(new DragToMove(window, handle));
}

int GuiMessageSink::LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                                   TLanguage language, int helpContext)
{
    return varnelle::LangMessageDlg(text, type, buttons, language, helpContext, FParent.data());
}

} // namespace varnelle
