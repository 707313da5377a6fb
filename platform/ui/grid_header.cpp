/*
 * Draws and sizes a grid's title row on two levels. The model's group title (GroupTitleRole) spans
 * a band over the neighbouring visible sections that share it, and each section's own title
 * (OwnTitleRole, or else the plain header text) sits under that band beside its sort marker. Sizes
 * come from wrapping text at its words: boxWidth and boxHeight measure, groupRun finds a section's
 * group neighbours, bandHeight takes the tallest band, and sizeHint stacks the band above the
 * tallest own title. The mouse handlers set userAction_ only while the base class handles the
 * event, so only resizes made then are recorded, and a release or a double click reports them as
 * one userResized.
 */
#include "platform/ui/grid_header.h"

#include "platform/ui/dataset_model.h"

#include <QMouseEvent>
#include <QPainter>

namespace zur::ui {

namespace {

// The same flags measure titles in boxHeight and draw them in paintSection, so the measured height
// matches the painted text.
constexpr int kWrap = Qt::AlignCenter | Qt::TextWordWrap;

// The words are the pieces a title may not be broken inside, and minimumWidth keeps a column as
// wide as the widest of them. Double spaces give no empty pieces.
QStringList wordsOf(const QString& text) {
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    // sectionResized also fires for resizes the program makes. Only those made while a mouse
    // handler is inside the base class are recorded, so userResized reports the user's resizes
    // alone.
    connect(this, &QHeaderView::sectionResized, this, [this] {
        if (userAction_) {
            resized_ = true;
        }
    });
}

// Empty when there is no model or the column has no group; every caller reads an empty group as
// "no band".
QString GridHeader::groupOf(int logicalIndex) const {
    return model() ? model()
                         ->headerData(logicalIndex, orientation(), DataSetModel::GroupTitleRole)
                         .toString()
                   : QString();
}

QString GridHeader::ownOf(int logicalIndex) const {
    if (!model()) {
        return {};
    }
    const QString own =
        model()->headerData(logicalIndex, orientation(), DataSetModel::OwnTitleRole).toString();
    // An empty own title falls back to the ordinary header text, so a column without the role
    // still shows a title.
    return own.isEmpty() ? model()->headerData(logicalIndex, orientation()).toString() : own;
}

bool GridHeader::isButton(int logicalIndex) const {
    // Only a DataSetModel knows title buttons: any other model, or an index outside its columns,
    // gives no button and so no marker room.
    const auto* columns = qobject_cast<const DataSetModel*>(model());
    return columns && logicalIndex >= 0 && logicalIndex < columns->columnCount() &&
           columns->column(logicalIndex).titleButton;
}

int GridHeader::markerRoom(int logicalIndex) const {
    if (!isButton(logicalIndex)) {
        return 0;
    }
    // Half a text line for the marker plus a margin on each side: a 16-pixel line with 4-pixel
    // margins keeps 8 + 8 = 16 pixels.
    return fontMetrics().height() / 2 +
           2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

int GridHeader::boxWidth(const QString& text) const {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // The extra 2 pixels match the 2 taken off the width in boxHeight, so text measured here fits
    // there on one line.
    return fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
}

int GridHeader::boxHeight(const QString& text, int width) const {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // The height 1 << 20 lets boundingRect return the full wrapped height. The width is kept at
    // least 1, so a section narrower than its margins still measures.
    const QRect room(0, 0, qMax(1, width - 2 * margin - 2), 1 << 20);
    const int lines = fontMetrics().boundingRect(room, kWrap, text).height();
    // Never less than one text line, even for an empty title.
    return qMax(lines, fontMetrics().height()) + 2 * margin;
}

QList<int> GridHeader::groupRun(int logicalIndex) const {
    const QString group = groupOf(logicalIndex);
    // Walks back in visual order to the first neighbour with the same group, then forward while
    // the group holds. Hidden sections do not end either walk; they are only left out of the
    // result. A group split by a column of another group therefore gives two separate bands.
    int first = visualIndex(logicalIndex);
    while (first > 0 && groupOf(this->logicalIndex(first - 1)) == group) {
        --first;
    }
    QList<int> run;
    for (int v = first; v < count() && groupOf(this->logicalIndex(v)) == group; ++v) {
        if (!isSectionHidden(this->logicalIndex(v))) {
            run.append(this->logicalIndex(v));
        }
    }
    return run;
}

// Each visible grouped section measures its whole run, so a run is measured once per member. The
// result is the tallest band, or 0 when no column has a group, and every band is drawn this tall
// so that the own titles line up.
int GridHeader::bandHeight() const {
    int height = 0;
    for (int section = 0; section < count(); ++section) {
        const QString group = groupOf(section);
        if (group.isEmpty() || isSectionHidden(section)) {
            continue;
        }
        int span = 0;
        for (const int member : groupRun(section)) {
            span += sectionSize(member);
        }
        height = qMax(height, boxHeight(group, span));
    }
    return height;
}

int GridHeader::titleWidth(int logicalIndex) const {
    return boxWidth(ownOf(logicalIndex)) + markerRoom(logicalIndex);
}

int GridHeader::minimumWidth(int logicalIndex) const {
    int width = 0;
    for (const QString& word : wordsOf(ownOf(logicalIndex))) {
        width = qMax(width, boxWidth(word));
    }
    width += markerRoom(logicalIndex);
    const QString group = groupOf(logicalIndex);
    const QList<int> run = group.isEmpty() ? QList<int>() : groupRun(logicalIndex);
    // Only the last visible member of a run carries the group's need. Together with the other
    // members' current widths, it must hold the group title's longest word. For example, a word
    // 120 pixels wide over two other members 30 and 20 wide makes this column at least 70.
    if (!run.isEmpty() && run.last() == logicalIndex) {
        // The last column of a group widens the group's band to its longest word.
        int others = 0;
        for (const int member : run) {
            others += member == logicalIndex ? 0 : sectionSize(member);
        }
        for (const QString& word : wordsOf(group)) {
            width = qMax(width, boxWidth(word) - others);
        }
    }
    return width;
}

// The base class asks this when fitting a section to its contents, as a double click on a border
// does. The width holds the own title on one line, and the height is that title wrapped into the
// width left beside the marker.
QSize GridHeader::sectionSizeFromContents(int logicalIndex) const {
    const int width = titleWidth(logicalIndex);
    return {width, boxHeight(ownOf(logicalIndex), width - markerRoom(logicalIndex))};
}

// Each visible own title is wrapped into its section's current width less the marker room, and the
// row is the band plus the tallest of them.
QSize GridHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    int own = fontMetrics().height();
    for (int section = 0; section < count(); ++section) {
        if (!isSectionHidden(section)) {
            own = qMax(own, boxHeight(ownOf(section), sectionSize(section) - markerRoom(section)));
        }
    }
    size.setHeight(bandHeight() + own);
    return size;
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    const auto marker = SortMarker(
        model()->headerData(logicalIndex, orientation(), DataSetModel::SortMarkerRole).toInt());
    const QString group = groupOf(logicalIndex);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);

    painter->save();
    painter->setClipRect(rect);
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::ButtonText));
    QRect ownRect = rect;
    if (!group.isEmpty()) {
        QStyleOptionHeader band = option;
        int left = rect.left();
        int right = rect.right();
        // The band's rectangle is stretched left and right by the sizes of the run's neighbours,
        // so the group text is laid out over the whole run and lands in the same place from every
        // section. The clip to `rect` keeps each section to its own slice.
        const QList<int> run = groupRun(logicalIndex);
        for (int i = 0; i < run.indexOf(logicalIndex); ++i) {
            left -= sectionSize(run.at(i));
        }
        for (int i = run.indexOf(logicalIndex) + 1; i < run.size(); ++i) {
            right += sectionSize(run.at(i));
        }
        band.rect = QRect(QPoint(left, rect.top()), QPoint(right, rect.top() + bandHeight() - 1));
        // The section's part of the band only: the whole header control would clip to the
        // band and paint over the parts its neighbours drew.
        style()->drawControl(QStyle::CE_HeaderSection, &band, painter, this);
        painter->drawText(band.rect.adjusted(margin, 0, -margin, 0), kWrap, group);
        // The own title starts just below the band; an ungrouped section keeps the whole height.
        ownRect.setTop(band.rect.bottom() + 1);
    }
    option.rect = ownRect;
    // SortMarkerRole is mapped to the style's indicator; any value other than Down or Up shows
    // none.
    option.sortIndicator = marker == SortMarker::Down ? QStyleOptionHeader::SortDown
                           : marker == SortMarker::Up ? QStyleOptionHeader::SortUp
                                                      : QStyleOptionHeader::None;
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    // The right margin is widened by markerRoom, so the title's text stays clear of the sort
    // indicator that CE_Header drew.
    painter->drawText(ownRect.adjusted(margin, 0, -margin - markerRoom(logicalIndex), 0), kWrap,
                      ownOf(logicalIndex));
    painter->restore();
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    // The flag stays true only while the base class handles the event, so isUserAction and the
    // resize slot see it just for resizes that this mouse action makes.
    userAction_ = true;
    QHeaderView::mousePressEvent(event);
    userAction_ = false;
}

void GridHeader::mouseMoveEvent(QMouseEvent* event) {
    userAction_ = true;
    QHeaderView::mouseMoveEvent(event);
    userAction_ = false;
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event) {
    userAction_ = true;
    QHeaderView::mouseReleaseEvent(event);
    userAction_ = false;
    // The report waits for the release, so a drag across many pixels gives one userResized, not
    // one per move.
    endAction();
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    userAction_ = true;
    QHeaderView::mouseDoubleClickEvent(event);
    userAction_ = false;
    endAction();
}

void GridHeader::endAction() {
    if (resized_) {
        // The flag is cleared before emitting, so each mouse action reports at most once, however
        // many sections it resized.
        resized_ = false;
        emit userResized();
    }
}

}  // namespace zur::ui
