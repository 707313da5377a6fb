#pragma once
// The title row of a data grid: two-level titles share a band across neighbouring columns of
// the same group, and each title shows its column's sort marker. Titles wrap at their words
// and the row grows to hold them; a column is never narrower than the longest word of its
// title (nor a group than the longest word of the group's title).

#include <QHeaderView>

namespace zur::ui {

class GridHeader : public QHeaderView {
    Q_OBJECT
  public:
    explicit GridHeader(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The width that shows the column's own title on one line.
    int titleWidth(int logicalIndex) const;
    // The narrowest the column may be without cutting a word of its titles.
    int minimumWidth(int logicalIndex) const;
    // Whether a resize now comes from the user's mouse (a drag or a double click on a border).
    bool isUserAction() const { return userAction_; }

  signals:
    // The user has let go of the mouse after resizing a column or fitting it by a double click.
    void userResized();

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QString groupOf(int logicalIndex) const;
    QString ownOf(int logicalIndex) const;
    bool isButton(int logicalIndex) const;
    // Room kept at the right of a title button's text for its sort marker.
    int markerRoom(int logicalIndex) const;
    // The width of `text` on one line with the section's margins.
    int boxWidth(const QString& text) const;
    // The height of `text` wrapped at its words into `width`, with the margins.
    int boxHeight(const QString& text, int width) const;
    int bandHeight() const;
    // The visible sections of the run of neighbours that share this section's group.
    QList<int> groupRun(int logicalIndex) const;
    // The end of a mouse action: reports the resizes it made.
    void endAction();

    bool userAction_ = false;
    bool resized_ = false;
};

}  // namespace zur::ui
