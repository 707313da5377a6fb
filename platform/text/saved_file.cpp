/*
 * Writes a whole byte array to a path. Regular or new files go through a QSaveFile swap, and
 * anything else that already exists is written in place. failed() copies the device's error text
 * into reason and yields false.
 */
#include "platform/text/saved_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace zur::text {

namespace {

bool failed(const QFileDevice& file, QString* reason) {
    if (reason != nullptr) {
        *reason = file.errorString();
    }
    return false;
}

}  // namespace

bool save_file(const QString& path, const QByteArray& bytes, QString* reason) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly) || device.write(bytes) != bytes.size() ||
            !device.flush()) {
            return failed(device, reason);
        }
        device.close();
        return device.error() == QFileDevice::NoError || failed(device, reason);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return failed(file, reason);
    }
    return true;
}

}  // namespace zur::text
