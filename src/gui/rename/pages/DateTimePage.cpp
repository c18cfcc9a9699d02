/*
 * Builds the first "Date / Time" page: a source group, a placement group, and masked date and time
 * fields that are usable only when the source is own values. A change of source runs
 * sourceChanged, which enables or disables the fields and their labels, and then emits changed.
 * The constructor runs sourceChanged once so the starting state matches the group. store turns the
 * masked text into fixed-width strings with spaces in unfilled places, and fitMaskedFields sizes
 * both fields from their masks at the current font.
 */
#include "gui/rename/pages/DateTimePage.h"

#include "gui/common/RadioGroup.h"
#include "gui/rename/FileRenamingStrings.h"

#include <QGridLayout>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace varnelle {

namespace S = FileRenamingStrings;

DateTimePage::DateTimePage(QWidget *parent) : RenameOptionPage("DatumZeit01", parent)
{
    QGridLayout *grid = makeGrid();
    m_source = new RadioGroup(QStringLiteral("RadioGroupDateSource"), 2, 1, this);
    m_ownDateLabel = makeLabel("LabelOwnDate");
    m_ownTimeLabel = makeLabel("LabelOwnTime");
    m_ownDate = makeEdit("EditOwnDate");
    // digits optional for day and month, required for the year; separators kept in the text
    m_ownDate->setInputMask(QStringLiteral("00/00/9999;_"));
    m_ownTime = makeEdit("EditOwnTime");
    // In the time mask the first hour digit is optional and every later digit is required, with
    // dots as separators and '_' again shown for blanks.
    m_ownTime->setInputMask(QStringLiteral("09.99.99;_"));
    // Clearing after the mask is set leaves only separators and blank characters, so the date
    // field shows "__/__/____".
    m_ownDate->setText(QString());
    m_ownTime->setText(QString());
    m_place = new RadioGroup(QStringLiteral("RadioGroupDatePlace"), 2, 1, this);

    auto *fields = new QHBoxLayout;
    fields->setSpacing(3);
    fields->addWidget(m_ownDateLabel);
    fields->addWidget(m_ownDate);
    fields->addSpacing(4);
    fields->addWidget(m_ownTimeLabel);
    fields->addWidget(m_ownTime);
    fields->addStretch(1);
    fields->addWidget(makeMoreButton());
    grid->addWidget(m_source, 0, 0);
    grid->addWidget(m_place, 1, 0);
    grid->addLayout(fields, 2, 0);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    watch(m_ownDate);
    watch(m_ownTime);
    watch(m_place);
    // The source group is handled here rather than by watch, so the fields' enabled state is
    // updated before changed is emitted.
    connect(m_source, &RadioGroup::itemChanged, this, [this] {
        sourceChanged();
        Q_EMIT changed();
    });
    // Runs once so the fields start enabled or disabled to match the group's initial item.
    sourceChanged();
    fitMaskedFields();
}

void DateTimePage::sourceChanged()
{
    // Only the dsOwnValues source makes the date and time fields and their labels usable.
    const bool own = m_source->itemIndex() == dsOwnValues;
    for (QWidget *w : std::initializer_list<QWidget *>{m_ownDate, m_ownTime, m_ownDateLabel, m_ownTimeLabel})
        w->setEnabled(own);
}

void DateTimePage::fitMaskedFields()
{
    // room for the whole mask: the fields do not shrink below what they show
    for (QLineEdit *e : {m_ownDate, m_ownTime}) {
        // Takes the mask part before ';' and adds one spare '0', so the date measures
        // "00/00/99990". The extra 8 pixels leave room for the frame.
        const QString mask = e->inputMask().section(QLatin1Char(';'), 0, 0) + QLatin1Char('0');
        e->setMinimumWidth(QFontMetrics(e->font()).horizontalAdvance(mask) + 8);
    }
}

void DateTimePage::load(const TRenameSettings &s)
{
    m_source->setItemIndex(s.DateTimeSource);
    m_ownDate->setText(s.OwnDate);
    m_ownTime->setText(s.OwnTime);
    m_place->setItemIndex(s.DateTimePlace);
}

void DateTimePage::store(TRenameSettings &s) const
{
    // The index is cast straight to TDateTimeSource, so the group's item order must match the
    // enumeration.
    s.DateTimeSource = TDateTimeSource(m_source->itemIndex());
    // fixed character positions as shown, unfilled places as spaces
    s.OwnDate = m_ownDate->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
    // The time follows the same rule, so both stored strings always have their mask's full length;
    // for example, a date typed only as "1" is stored as "1 /  /    ".
    s.OwnTime = m_ownTime->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
    s.DateTimePlace = TDateTimePlace(m_place->itemIndex());
}

void DateTimePage::relabel(TLanguage l)
{
    m_source->setTexts(S::ValuesCaption, S::ValuesItems, l);
    m_ownDateLabel->setText(LangStr(S::Date, l));
    m_ownTimeLabel->setText(LangStr(S::Time, l));
    m_place->setTexts(S::DatePlaceCaption, S::DatePlaceItems, l);
}

} // namespace varnelle
