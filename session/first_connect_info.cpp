/*
 * Finds, reads and decodes the file that holds the technical connection's user, password, database
 * and server. credentials_path walks credentials_places through first_credentials_file.
 * read_first_connect_info reads at most 84 bytes from that path and hands them to
 * decode_first_connect_info. That function cuts four fields out of two blocks, raises each stored
 * byte by one and decodes it from Windows-1251. Every failure, whether no file is found, it can't
 * be opened or it is too short, is thrown as CredentialsError with a message ready to show.
 */
#include "session/first_connect_info.h"

#include "platform/text/cp1251.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zur::session {

namespace {

// Offsets of the two 42-byte blocks: two 20-byte fields, then their two length bytes.
constexpr int kBlockSize = 42;
constexpr int kLengthOffset = 2 * kCredentialsFieldSize;

// Field 0 of block 1 starts at 42 with its length byte at 82, and field 1 of block 1 starts at 62
// with its length at 83. The length is read unsigned and capped at 20, so a length byte of 200
// still takes only the field's own 20 bytes.
QString field(const QByteArray& bytes, int block, int index) {
    const int start = block * kBlockSize + index * kCredentialsFieldSize;
    const int length =
        static_cast<unsigned char>(bytes[block * kBlockSize + kLengthOffset + index]);
    const QByteArray stored = bytes.mid(start, qMin(length, kCredentialsFieldSize));
    return text::fromCp1251(unshift_text(stored));
}

}  // namespace

QByteArray unshift_text(QByteArray bytes) {
    for (char& byte : bytes) {
        byte = char(static_cast<unsigned char>(byte) + 1);
    }
    return bytes;
}

QString unshift_text(const QString& text) {
    return text::fromCp1251(unshift_text(text::toCp1251(text)));
}

TFirstConnectInfo decode_first_connect_info(const QByteArray& bytes) {
    if (bytes.size() < kCredentialsFileSize) {
        throw CredentialsError(
            QStringLiteral("Файл параметров соединения повреждён: %1 байт вместо %2.")
                .arg(bytes.size())
                .arg(kCredentialsFileSize));
    }
    // The second block holds the server first, so (1,1) fills database and (1,0) fills server, in
    // the struct's order user, password, database, server.
    return {field(bytes, 0, 0), field(bytes, 0, 1), field(bytes, 1, 1), field(bytes, 1, 0)};
}

TFirstConnectInfo read_first_connect_info(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw CredentialsError(
            QStringLiteral("Не удаётся открыть файл параметров соединения %1: %2")
                .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    // Bytes past the 84th are ignored, and a shorter read reaches the size check in
    // decode_first_connect_info.
    return decode_first_connect_info(file.read(kCredentialsFileSize));
}

QStringList credentials_places() {
    QStringList places{
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Data/ZUR"))};
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Without a configuration location that place is left out, not turned into a relative path.
    if (!config.isEmpty()) {
        places.append(QDir(config).filePath(QStringLiteral("zur-kassa/ZUR")));
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    places.append(QStringLiteral("/etc/zur-kassa/ZUR"));
#endif
    return places;
}

QString first_credentials_file(const QStringList& places) {
    for (const QString& place : places) {
        // isFile also passes over a directory that carries the name.
        if (QFileInfo(place).isFile()) {
            return place;
        }
    }
    // The error lists every place, one per line, indented by two spaces and in native separators.
    QStringList shown;
    for (const QString& place : places) {
        shown.append(QStringLiteral("  ") + QDir::toNativeSeparators(place));
    }
    throw CredentialsError(QStringLiteral("Не найден файл параметров соединения. Искали:\n") +
                           shown.join(u'\n'));
}

QString credentials_path() {
    return first_credentials_file(credentials_places());
}

}  // namespace zur::session
