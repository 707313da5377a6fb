#pragma once
// Where the program proposes to put the files it writes for the user (a document as PDF, a
// table as a spreadsheet): the user's documents folder, the document's title as the name.

#include <QString>

class QWidget;

namespace zur::ui {

// The user's documents folder (`xdg-user-dir DOCUMENTS`, else the home folder), created when
// missing.
QString documents_folder();

// `title` with the characters a file name cannot hold replaced by "_" ("Документ" when empty),
// with `suffix` ("pdf"), in the documents folder.
QString proposed_path(const QString& title, const QString& suffix);

// The system's save dialog over `parent`; asks before replacing a file; the suffix of
// `proposed` is added to a name typed without one. The path chosen, empty when cancelled.
QString ask_save_file(QWidget* parent, const QString& caption, const QString& proposed,
                      const QString& filter);

}  // namespace zur::ui
