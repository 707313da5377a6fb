// Headers of Qt Core and the standard library that most of the program's files include; parsed
// once and reused by every target (see cmake/zur.cmake).
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
