#pragma once
// What the program keeps for this workstation's user between runs (the printer last printed
// on, the widths of the grids' columns): `~/.config/ZUR/zur-kassa.conf` ($XDG_CONFIG_HOME when
// set), on Windows the registry.

#include <QSettings>

namespace zur::ui {

QSettings workstation_settings();

}  // namespace zur::ui
