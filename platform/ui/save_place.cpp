/*
 * Proposes where the program's files go: the documents folder, else the home folder, under a name
 * made from a title, and asks the user through a save dialog.
 */
#include "platform/ui/save_place.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace zur::ui {

QString documents_folder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    QDir().mkpath(folder);
    return folder;
}

QString proposed_path(const QString& title, const QString& suffix) {
    QString name = title.trimmed();
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    // Checked after trimming, so a title of only spaces also gets the default name.
    if (name.isEmpty()) {
        name = QStringLiteral("Документ");
    }
    return QDir(documents_folder()).filePath(name + QLatin1Char('.') + suffix);
}

QString ask_save_file(QWidget* parent, const QString& caption, const QString& proposed,
                      const QString& filter) {
    QFileDialog dialog(parent, caption, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QFileInfo(proposed).suffix());
    dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace zur::ui
