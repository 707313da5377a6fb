/*
 * Returns per-user QSettings under fixed organisation and application names.
 */
#include "platform/ui/workstation_settings.h"

namespace zur::ui {

QSettings workstation_settings() {
    return QSettings(QSettings::UserScope, QStringLiteral("ZUR"), QStringLiteral("zur-kassa"));
}

}  // namespace zur::ui
