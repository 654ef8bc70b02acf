#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Sections of other programs as a shared settings file may hold them: UTF-8 ("Имя", whose "И" is
// D0 98, and 0x98 has no Windows-1251 character), a NUL, binary bytes, a comment, LF alone and a
// last line without a line ending. Not one byte of them may change when a dialog saves.
inline const QByteArray foreignHead("; another program's comment \x98\n"
                                    "[Other program]\r\nname=\xD0\x98\xD0\xBC\xD1\x8F\r\n"
                                    "blob=\x00\x01\xFE\xFF\x98\x7F\r\n\r\n",
                                    75);
inline const QByteArray foreignTail("[Last program]\nkey=\x98\x00 \xD0\x98", 24);

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A settings file the program cannot write, the two ways a cashier's machine meets it: a full
// disk (a small tmpfs filled up) and a read-only file system. Both need the right to mount, as
// root in CI has; elsewhere a folder without write permission stands in for the second, and the
// first cannot be made.
class UnwritableSettings {
public:
    enum class Cause { DiskFull, ReadOnly };

    UnwritableSettings(const UnwritableSettings&) = delete;
    UnwritableSettings& operator=(const UnwritableSettings&) = delete;
    UnwritableSettings() = default;
    ~UnwritableSettings() {
        if (mounted) umount2(folder().constData(), MNT_DETACH);
        chmod(folder().constData(), 0700);
    }

    // The file holding these bytes, then made unwritable; false when this machine cannot.
    bool make(Cause cause, const QByteArray& bytes) {
        mounted = mount("tmpfs", folder().constData(), "tmpfs", 0, "size=64k,mode=0700") == 0;
        if (!mounted && (cause == Cause::DiskFull || geteuid() == 0)) return false;
        if (!writeBytes(path(), bytes)) return false;
        if (cause == Cause::DiskFull) return fill();
        if (mounted)
            return mount(nullptr, folder().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) ==
                   0;
        return chmod(folder().constData(), 0500) == 0;
    }

    QString path() const { return dir.filePath("korvane_tune.ini"); }

private:
    QByteArray folder() const { return QFile::encodeName(dir.path()); }

    bool fill() {
        QFile filler(dir.filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }

    QTemporaryDir dir;
    bool mounted = false;
};

// Runs check(path) once for each cause this machine can give, the settings file at path holding
// these bytes; the test is skipped when it can give none.
template <typename Check> void forEachUnwritableCause(const QByteArray& bytes, const Check& check) {
    int made = 0;
    for (const auto cause :
         {UnwritableSettings::Cause::DiskFull, UnwritableSettings::Cause::ReadOnly}) {
        SCOPED_TRACE(cause == UnwritableSettings::Cause::DiskFull ? "disk full" : "read-only");
        UnwritableSettings place;
        if (!place.make(cause, bytes)) continue;
        ++made;
        check(place.path());
    }
    if (made == 0) GTEST_SKIP() << "no unwritable place can be made here";
}
