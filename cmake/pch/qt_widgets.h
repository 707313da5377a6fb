// The Core headers and the Qt Gui and Widgets headers the windows include most.
#include "qt_core.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
