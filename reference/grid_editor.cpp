/*
 * Builds what the reference windows share: one data source, owned by the window, feeds both the
 * grid and the navigator returned to the caller, and a window is sized and centred on the primary
 * screen.
 */
#include "reference/grid_editor.h"

#include "platform/db/dataset/dataset.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/grid_export.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace zur::reference {

GridEditor add_grid_editor(QDialog& window, QBoxLayout& layout, db::DataSet* dataSet,
                           const QList<ui::GridColumn>& columns,
                           const QList<ui::DBNavigator::Button>& buttons) {
    auto* source = new db::DataSource(dataSet, &window);
    GridEditor editor;
    editor.grid = new ui::DBGridEh(&window);
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    editor.grid->setFont(font);
    editor.grid->setDataSource(source);
    editor.grid->setColumns(columns);
    // "TForm7/DBGridEh1": the window's class without its namespace.
    editor.grid->setWidthsKey(
        QString::fromLatin1(window.metaObject()->className()).section(QStringLiteral("::"), -1) +
        QStringLiteral("/DBGridEh1"));
    // The caption is read whenever the lambda runs, not now.
    ui::add_export_entry(*editor.grid, [&window] { return window.windowTitle(); });
    editor.navigator = new ui::DBNavigator(&window);
    editor.navigator->setDataSource(source);
    editor.navigator->setVisibleButtons(buttons);
    // Stretch 1 gives the grid the spare height.
    layout.addWidget(editor.grid, 1);
    layout.addWidget(editor.navigator);
    return editor;
}

void place_window(QDialog& window, const QString& caption, int width, int height) {
    window.setWindowTitle(caption);
    window.resize(width, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The resize comes first because rect() depends on the new size: a 900×385 window on a
        // 1366×728 area at the origin moves to (682−449, 363−192) = (233, 171).
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
}

}  // namespace zur::reference
