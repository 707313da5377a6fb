/*
 * Makes Russia's Russian locale the default even when the catalogue is missing, then installs Qt's
 * Russian catalogue from Qt's translations folder.
 */
#include "platform/ui/russian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zur::ui {

bool speak_russian(QCoreApplication& application) {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    // "qt" is the catalogue that names the others (qtbase, ...).
    auto* translator = new QTranslator(&application);
    if (!translator->load(russian, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Never installed, so it is freed now rather than kept by the application until it ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace zur::ui
