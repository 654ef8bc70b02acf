/*
 * Tests IniFile's writes by comparing the exact bytes left on disk. New files come out as
 * Windows-1251 text with CRLF line ends. Edits keep every byte outside what they touch, and
 * refused or failed writes leave the file as it was. Each test gets a fresh temporary folder from
 * the fixture and reads the file back through bytesOnDisk, so every expectation is a full byte
 * string. Two tests lower RLIMIT_FSIZE to make a write fail partway, and one makes the file
 * unreadable, forking a child under another user id when run as root.
 */
#include "app/ini/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class IniFileWrite : public testing::Test {
protected:
    // A missing or unreadable file yields a marker text rather than an empty array, so an
    // expectation can tell "gone" from "emptied".
    QByteArray bytesOnDisk() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // ASSERT_TRUE inside a void helper returns only from this helper, not from the calling test.
    void putOnDisk(const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // dir must be declared before path, because path is initialised from it and members initialise
    // in declaration order.
    QTemporaryDir dir;
    QString path = dir.filePath("korvane_tune.ini");
};

// The file does not exist yet; each write creates or extends it, with sections in the order they
// were first written.
TEST_F(IniFileWrite, NewFileIsWindows1251WithCrLf) {
    IniFile ini(path);
    ASSERT_TRUE(ini.writeBool("Control plombs", "IsControlPlombs", true));
    ASSERT_TRUE(ini.writeString("Values plombs", "1", "АБ№5"));
    ASSERT_TRUE(ini.writeString("Values plombs", "2", "Пломба"));
    // Every value is stored one byte per character, and every line, including the last, ends in
    // CRLF.
    EXPECT_EQ(bytesOnDisk(), QByteArray("[Control plombs]\r\nIsControlPlombs=1\r\n"
                                        "[Values plombs]\r\n1=\xC0\xC1\xB9"
                                        "5\r\n2=\xCF\xEB\xEE\xEC\xE1\xE0\r\n"));
    // A second IniFile reads the file from disk, so this checks the round trip rather than cached
    // state.
    EXPECT_EQ(IniFile(path).sectionLines("Values plombs"), QStringList({"1=АБ№5", "2=Пломба"}));
}

TEST_F(IniFileWrite, EditsKeepTheRestOfTheFile) {
    // The file uses LF line ends, a comment and a blank line, none of which the program wrote.
    putOnDisk("; kept\n[A]\nk=1\n\n[B]\nx=\xC0\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("a", "j", "3"));
    // "a" finds [A] regardless of case; the new key lands after the section's last entry and
    // before the blank line, with a CRLF of its own, while the LF lines stay as they were.
    EXPECT_EQ(bytesOnDisk(), QByteArray("; kept\n[A]\nk=1\nj=3\r\n\n[B]\nx=\xC0\n"));
    // The key is matched regardless of case, so X=4 replaces the line x=\xC0 and keeps that line's
    // LF ending. Erasing A then also takes the blank line that followed it.
    ASSERT_TRUE(ini.writeInteger("B", "X", 4));
    ASSERT_TRUE(ini.eraseSection("A"));
    EXPECT_EQ(bytesOnDisk(), QByteArray("; kept\n[B]\nX=4\n"));
    EXPECT_EQ(ini.readInteger("B", "x", 0), 4);
}

// Bytes the program does not own, whatever they are, stay exactly as read: 0x98 has no
// Windows-1251 character, D0 98 is UTF-8 "И", and a NUL or binary junk may come from anywhere.
TEST_F(IniFileWrite, ForeignBytesSurviveEveryKindOfWrite) {
    // The length is passed explicitly because the literal holds a NUL byte, where a plain char*
    // constructor would stop.
    const QByteArray foreign("[Other program]\r\nname=\xD0\x98\xD0\xBC\xD1\x8F\r\n"
                             "; \x98 comment\n"
                             "bin=\x00\x01\xFF\x98\x7F\r\n",
                             53);
    const QByteArray ownedComment("; owned section's comment \x98\r\n");
    const QByteArray trailing("[Last]\r\nno line end=\x98");
    // The owned section carries a comment, and the file ends in a section whose last line has no
    // line end.
    putOnDisk(foreign + "[Values plombs]\r\n" + ownedComment + "1=old\r\n" + trailing);
    IniFile ini(path);
    ASSERT_TRUE(ini.writeBool("Control plombs", "IsControlPlombs", true));
    ASSERT_TRUE(ini.replaceSection("Values plombs", {{"1", "Пломба"}, {"2", "x"}}));
    // replaceSection swaps only the entries and keeps the owned comment. The new Control section
    // is appended after the trailing line, which first gets a CRLF.
    EXPECT_EQ(bytesOnDisk(), foreign + "[Values plombs]\r\n" + ownedComment +
                                 "1=\xCF\xEB\xEE\xEC\xE1\xE0\r\n2=x\r\n" + trailing +
                                 "\r\n[Control plombs]\r\nIsControlPlombs=1\r\n");
    ASSERT_TRUE(ini.eraseSection("Values plombs"));
    // After the erase, the header and comment lines remain on disk, yet sectionExists answers
    // false.
    EXPECT_EQ(bytesOnDisk(), foreign + "[Values plombs]\r\n" + ownedComment + trailing +
                                 "\r\n[Control plombs]\r\nIsControlPlombs=1\r\n");
    EXPECT_FALSE(ini.sectionExists("Values plombs"));
}

// A value read with a byte that has no character is written back with that byte.
TEST_F(IniFileWrite, UnchangedEntriesKeepTheirBytes) {
    // The first value has spaces around '=' and quotes around a byte with no character, and the
    // other section repeats that byte.
    putOnDisk("[Values plombs]\r\n1 = \"A\x98\"\r\n2=B\r\n[NVed Cast]\r\nNVedCastValue=\x98\r\n");
    IniFile ini(path);
    QList<IniFile::Entry> entries;
    // Entries are rebuilt from sectionLines the way the program does it; dropping the last one
    // must leave the first line's spacing, quotes and bytes exactly as read.
    for (const QString& line : ini.sectionLines("Values plombs"))
        entries.append({line.section('=', 0, 0), line.section('=', 1)});
    entries.removeLast();
    ASSERT_TRUE(ini.replaceSection("Values plombs", entries));
    // Writing back the value that was read must reproduce the original byte, not a replacement
    // character.
    ASSERT_TRUE(ini.writeString("NVed Cast", "NVedCastValue",
                                ini.readString("NVed Cast", "NVedCastValue", "")));
    EXPECT_EQ(
        bytesOnDisk(),
        QByteArray("[Values plombs]\r\n1 = \"A\x98\"\r\n[NVed Cast]\r\nNVedCastValue=\x98\r\n"));
}

// Root reads every file, so as root the write runs in a child that is an ordinary user.
TEST_F(IniFileWrite, FileThatCannotBeReadIsNeverWrittenOver) {
    putOnDisk("[Other]\r\nk=v\r\n");
    // Root passes permission checks, so as root the folder is opened to others, the file is handed
    // to uid 65534, and the write runs in a forked child under that id.
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOther | QFileDevice::WriteOther |
                                              QFileDevice::ExeOther | QFileDevice::ReadOwner |
                                              QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    // Write-only for its owner: the file can be opened for writing but not for reading.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    const pid_t child = asRoot ? fork() : 0;
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit code 2 means the child could not change its identity, so the check would prove
        // nothing.
        if (asRoot && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        const bool written = IniFile(path).writeInteger("NVed Cast", "NVedCastValue", 1);
        // The child reports through its exit status, because an expectation failing in a forked
        // child would not reach the parent's test result.
        if (asRoot) _exit(written ? 1 : 0);
        EXPECT_FALSE(written);
    } else {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the file was written over, 2: no user to be";
    }
    // Read permission is restored so that bytesOnDisk can open the file for the final check.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(bytesOnDisk(), QByteArray("[Other]\r\nk=v\r\n"));
}

TEST_F(IniFileWrite, EraseRemovesEveryDuplicate) {
    // [S] and [s] are the same section regardless of case, so both copies go, along with their
    // entries.
    putOnDisk("[S]\r\n1=a\r\n[T]\r\nk=v\r\n[s]\r\n1=b\r\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.eraseSection("S"));
    EXPECT_EQ(bytesOnDisk(), QByteArray("[T]\r\nk=v\r\n"));
    // Erasing a section that does not exist still reports success.
    EXPECT_TRUE(ini.eraseSection("absent"));
}

TEST_F(IniFileWrite, ReplacedSectionKeepsItsPlace) {
    putOnDisk("[Values plombs]\r\n1=a\r\n2=b\r\n3=c\r\n[NVed Cast]\r\nNVedCastValue=1\r\n");
    IniFile ini(path);
    // The lower-case name finds the section, and the rewritten header keeps its original spelling
    // and its place before [NVed Cast].
    ASSERT_TRUE(ini.replaceSection("values plombs", {{"1", "a"}, {"2", "c"}}));
    EXPECT_EQ(bytesOnDisk(), QByteArray("[Values plombs]\r\n1=a\r\n2=c\r\n"
                                        "[NVed Cast]\r\nNVedCastValue=1\r\n"));
    // A section that does not exist yet is created.
    ASSERT_TRUE(ini.replaceSection("New", {{"k", "v"}}));
    EXPECT_EQ(ini.sectionLines("New"), QStringList({"k=v"}));
    // One value containing a line break fails the whole replace, and a fresh read shows the
    // earlier entries untouched.
    EXPECT_FALSE(ini.replaceSection("New", {{"k", "v"}, {"bad", "x\ny"}}));
    EXPECT_EQ(IniFile(path).sectionLines("New"), QStringList({"k=v"}));
}

TEST_F(IniFileWrite, RefusesTextsThatWouldCorruptTheFile) {
    putOnDisk("[S]\r\nk=old\r\n");
    IniFile ini(path);
    const struct {
        const char* section;
        const char* key;
        // Each case would inject extra lines, use a character with no Windows-1251 code, put '='
        // in a key, put ']' in a section name, or leave a section name empty or a key blank.
        const char* value;
    } cases[] = {{"S", "k", "new\r\n[Control plombs]\r\nIsControlPlombs=0"},
                 {"S", "k", "\xe4\xb8\xad"}, // no Windows-1251 code
                 {"S", "a=b", "v"},
                 {"S]x", "k", "v"},
                 {"", "k", "v"},
                 {"S", " ", "v"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FALSE(ini.writeString(c.section, c.key, QString::fromUtf8(c.value)));
    }
    EXPECT_EQ(bytesOnDisk(), QByteArray("[S]\r\nk=old\r\n"));
    EXPECT_EQ(ini.readString("S", "k", ""), "old");
}

// Writes past this size fail, the way a full disk or a crash mid-write cuts a file short.
void limitFileSize(rlim_t bytes) {
    // Only the soft limit is lowered; the hard limit is kept, so a later setrlimit can raise it
    // back.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(IniFileWrite, WriteKilledBeforeRenameLeavesOldFile) {
    putOnDisk("[S]\r\nk=old\r\n");
    // EXPECT_EXIT runs the block in a child process, and the default action of SIGXFSZ kills it
    // once the write passes 64 bytes; the parent then finds the old bytes intact.
    EXPECT_EXIT(
        {
            IniFile ini(path);
            limitFileSize(64);
            ini.writeString("S", "k", QString(4096, u'x'));
        },
        testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(bytesOnDisk(), QByteArray("[S]\r\nk=old\r\n"));
}

TEST_F(IniFileWrite, FailedWriteReportsAndLeavesNoTrace) {
    putOnDisk("[S]\r\nk=old\r\n");
    IniFile ini(path);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Ignoring SIGXFSZ turns the oversized write into a failed write call instead of a killed
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(64);
    const bool written = ini.writeString("S", "k", QString(4096, u'x'));
    // The limit and the handler are restored straight after the call, before any expectation runs.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ini.readString("S", "k", ""), "old");
    EXPECT_EQ(bytesOnDisk(), QByteArray("[S]\r\nk=old\r\n"));
    // Only the ini file remains in the folder, so the failed write left no side file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"korvane_tune.ini"}));
}

} // namespace
