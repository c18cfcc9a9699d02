/*
 * Builds a hidden row of step label, progress bar and Abort button, and binds it to a ToolRun
 * through follow(). The run's started signal resets the row and shows it, progress updates the bar
 * and the step text, and finished hides it again. The button asks the run to abort.
 */
#include "gui/common/RunStrip.h"

#include "core/shell/fktStringResource.h"
#include "gui/common/ToolRun.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <climits>

namespace varnelle {

RunStrip::RunStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RunStrip"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_step = new QLabel(this);
    m_step->setObjectName(QStringLiteral("RunStep"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("RunProgress"));
    m_bar->setTextVisible(false);
    m_bar->setFixedWidth(150);
    m_abort = new QPushButton(this);
    m_abort->setObjectName(QStringLiteral("RunAbort"));
    row->addWidget(m_step);
    row->addWidget(m_bar);
    row->addWidget(m_abort);
    setLanguage(lgGerman);
    hide();
}

void RunStrip::follow(ToolRun *run)
{
    connect(run, &ToolRun::started, this, [this] {
        m_bar->setRange(0, 0);  // of unknown length until the work names its total
        m_step->clear();
        m_abort->setEnabled(true);
        show();
    });
    connect(run, &ToolRun::progress, this, [this](qint64 done, qint64 total, const QString &step) {
        // A total of 0 or less leaves the bar in its busy state. Counts above INT_MAX are capped,
        // because QProgressBar takes int.
        if (total > 0) {
            m_bar->setRange(0, int(qMin<qint64>(total, INT_MAX)));
            m_bar->setValue(int(qMin<qint64>(done, INT_MAX)));
        }
        // The step text is elided in the middle to 250 pixels, so both the start and the end of a
        // long path stay visible.
        m_step->setText(QFontMetrics(m_step->font()).elidedText(step, Qt::ElideMiddle, 250));
    });
    connect(run, &ToolRun::finished, this, &QWidget::hide);
    // The context object is run, so this connection goes away when the run is destroyed.
    connect(m_abort, &QPushButton::clicked, run, [this, run] {
        m_abort->setEnabled(false);  // once is enough
        run->abort();
    });
}

void RunStrip::setLanguage(TLanguage language)
{
    m_abort->setText(LangStr(ShellStrings::ButtonAbort, language));
}

} // namespace varnelle
