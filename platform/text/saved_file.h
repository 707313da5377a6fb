#pragma once
// Writing a whole file that the program makes (a PDF, a spreadsheet): either all of it is on the
// disk or the failure is known.

#include <QByteArray>
#include <QString>

namespace zur::text {

// Writes `bytes` to `path`. A regular file is replaced at once when every byte is written (a file
// left half written never takes its place); a device or a pipe (/dev/stdout) is written in
// place, since a file put in its stead would hide it. False when any write, the flush or the
// replacement fails (a full disk, a folder that cannot be written); `reason` then gets the
// system's words.
[[nodiscard]] bool save_file(const QString& path, const QByteArray& bytes,
                             QString* reason = nullptr);

}  // namespace zur::text
