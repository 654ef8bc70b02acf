/*
 * Exercises DataFolder and the entry readers on files written into a temporary folder: which names
 * count as data files, how a selection's name finds its file, and when read refuses a file. read
 * returns an XmlDocument only for a readable, well-formed file under the size cap whose root is
 * named after the program. Each refused existing file is reported on standard error with its name
 * and the reason. validEntries then numbers the usable DATA elements of a read root, and
 * readDataEntry decodes one of them.
 */
#include "app/formats/cp1251.h"
#include "app/reference_data/data_entries.h"
#include "app/reference_data/data_folder.h"
#include "app/reference_data/read_data_entry.h"
#include "tests/reference_data/fixture_files.h"
#include "tests/support/qt_print.h"

#include <QStringConverter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class DataFolderTest : public testing::Test {
protected:
    QStringList fileNames() const {
        QStringList names;
        // Names are base names without the extension, as "b" for b.xml.
        for (const DataFile& file : folder.files()) names.append(file.name);
        return names;
    }

    std::optional<XmlDocument> readFile(const QString& fileName) const {
        // read is given a DataFile with an empty name and the full path, so these reads depend
        // only on the path.
        return folder.read({QString(), dir.filePath(fileName)});
    }

    QTemporaryDir dir;
    DataFolder folder{dir.path(), testProgram};
};

TEST_F(DataFolderTest, CandidatesAreXmlFilesOfAnyCaseSortedByName) {
    for (const char* name : {"b.xml", "a.XML", "c.txt", "d.Xml", "e.xml.bak", "f.xmlx"})
        writeFile(dir.path(), QString::fromLatin1(name), dataXml(QString()));
    // Opening a FIFO would wait for a writer.
    QDir(dir.path()).mkdir(QStringLiteral("g.xml"));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("h.xml"))).constData(), 0600),
              0);
    // c.txt, e.xml.bak and f.xmlx fail the extension test, and g.xml and h.xml are a folder and a
    // FIFO. That leaves the regular .xml files of any case, sorted by name: a, b, d.
    EXPECT_EQ(fileNames(), (QStringList{"a", "b", "d"}));
}

TEST_F(DataFolderTest, FindsAFileByTheNameOfASelection) {
    writeFile(dir.path(), QStringLiteral("Пункт.XML"), dataXml(QString()));
    // find compares the base name exactly, case included, while the extension's case is free:
    // "Пункт" finds Пункт.XML and "пункт" finds nothing.
    ASSERT_TRUE(folder.find(QStringLiteral("Пункт")));
    EXPECT_EQ(folder.find(QStringLiteral("Пункт"))->path,
              dir.filePath(QStringLiteral("Пункт.XML")));
    EXPECT_FALSE(folder.find(QStringLiteral("пункт")));
}

TEST_F(DataFolderTest, RootMustBeNamedLikeTheProgramInAnyCase) {
    // The root is matched against testProgram "korvane" ignoring case; a longer name or a prefixed
    // name is refused.
    const struct {
        const char* root;
        bool accepted;
    } cases[] = {{"Korvane", true}, {"KORVANE", true},   {"korvane", true},
                 {"Other", false},  {"Korvane2", false}, {"x:Korvane", false}};
    for (const auto& c : cases) {
        const QString root = QString::fromLatin1(c.root);
        // The prefixed root needs its namespace declared, else the file fails as malformed XML and
        // the case would no longer test the root name.
        const QString declaration =
            root.contains(u':') ? QStringLiteral(" xmlns:x=\"urn:x\"") : QString();
        writeFile(
            dir.path(), QStringLiteral("k.xml"),
            QStringLiteral("<%1%2><DATA KODYPIN=\"1\"/></%1>").arg(root, declaration).toUtf8());
        // The same k.xml is rewritten each round, so every case reads only its own content.
        EXPECT_EQ(readFile(QStringLiteral("k.xml")).has_value(), c.accepted) << c.root;
    }
}

TEST_F(DataFolderTest, SkippedFilesSayWhyOnStandardError) {
    const struct {
        const char* name;
        QByteArray content;
        const char* reason;
    } cases[] = {{"empty", "", "empty"},
                 {"malformed", "<Korvane><DATA KODYPIN=\"1\"></Korvane>", "line 1"},
                 {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-none\"?><Korvane/>",
                  "not well-formed XML"},
                 {"binary", QByteArray("\0\1\2\3\xff", 5), "not well-formed XML"},
                 {"entities", "<!DOCTYPE Korvane [<!ENTITY a \"b\">]><Korvane/>",
                  "its DTD declares entities"},
                 {"another program's", "<Other/>", "its root element is not <korvane>"},
                 {"beyond the cap", "<Korvane>" + QByteArray(16 * 1024 * 1024, ' ') + "</Korvane>",
                  "larger than 16777216 bytes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir.path(), QStringLiteral("k.xml"), c.content);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(readFile(QStringLiteral("k.xml")));
        const std::string said = testing::internal::GetCapturedStderr();
        // Each message must carry both the file name and its case's reason.
        EXPECT_NE(said.find("k.xml"), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    }
    // A missing file and a .xml link to the endless /dev/zero are refused as well; their messages
    // are not checked.
    EXPECT_FALSE(readFile(QStringLiteral("missing.xml")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.xml"))));
    EXPECT_FALSE(readFile(QStringLiteral("zero.xml")));
}

// libxml2 by default refuses a single text, comment or attribute value above 10 MB of UTF-8: a
// 6 MB Cyrillic value in Windows-1251 is one. Every well-formed file up to 16 MB is read.
TEST_F(DataFolderTest, ValidFilesUpToTheCapAreRead) {
    // Each 0xC1 byte decodes to one Б, two bytes in UTF-8, so the value grows to 6291456 × 2 =
    // 12582912 bytes after decoding.
    const QByteArray name(6 * 1024 * 1024, '\xC1'); // "Б" in Windows-1251
    // Every "--" becomes "- " because XML forbids "--" inside a comment. The length stays 6815744
    // bytes, which puts the file between the 12 MiB and 16 MiB bounds asserted below.
    QByteArray content = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<Korvane>"
                         "<!-- " +
                         QByteArray(13 * 1024 * 1024 / 2, '-').replace("--", "- ") +
                         " -->\n<DATA KODYPIN=\"7\" BANKNAME=\"" + name + "\"/></Korvane>";
    ASSERT_GT(content.size(), 12 * 1024 * 1024);
    ASSERT_LT(content.size(), 16 * 1024 * 1024);
    writeFile(dir.path(), QStringLiteral("big.xml"), content);
    testing::internal::CaptureStderr();
    const std::optional<XmlDocument> document = readFile(QStringLiteral("big.xml"));
    // Empty standard error shows read raised no warning for this large but valid file.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(document);
    const QList<DataEntry> entries = validEntries(document->root());
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].element.attrText("BANKNAME"), QString(name.size(), u'Б'));
}

TEST_F(DataFolderTest, OnlyEntriesWithAnIntegerCodeAreNumbered) {
    // Only elements named DATA, in any case, with an integer KODYPIN count. number counts them
    // from 1 in document order, so the lowercase data element with 22 is number 2. DEFAULT="y"
    // marks a default, while "yes" does not.
    writeFile(dir.path(), QStringLiteral("k.xml"), dataXml(QStringLiteral(R"(
        <DATA KODYPIN="11"/><DATA/><DATA KODYPIN="abc"/><Other KODYPIN="5"/>
        <data KODYPIN="22" DEFAULT="y"/><DATA KODYPIN=""/><DATA KODYPIN="33" DEFAULT="yes"/>)")));
    const std::optional<XmlDocument> document = readFile(QStringLiteral("k.xml"));
    ASSERT_TRUE(document);
    const QList<DataEntry> entries = validEntries(document->root());
    ASSERT_EQ(entries.size(), 3);
    const struct {
        qint32 number, code;
        bool isDefault;
    } expected[] = {{1, 11, false}, {2, 22, true}, {3, 33, false}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i].number, expected[i].number);
        EXPECT_EQ(entries[i].code, expected[i].code);
        EXPECT_EQ(entries[i].isDefault, expected[i].isDefault);
    }
}

TEST_F(DataFolderTest, ReadsTheEncodingTheDeclarationNames) {
    const QString bank = QStringLiteral("АО «Банк Кедровая Падь» №1, ёлка");
    const QString data =
        QStringLiteral("<Korvane><DATA KODYPIN=\"1\" BANKNAME=\"%1\"/></Korvane>").arg(bank);
    // The encoder writes a byte order mark, so the UTF-16 case starts with one ahead of its
    // declaration.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"windows-1251",
         toCp1251(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?>") + data)},
        {"utf-8", (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + data).toUtf8()},
        {"utf-16", utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + data)},
    };
    for (const auto& c : cases) {
        writeFile(dir.path(), QStringLiteral("k.xml"), c.content);
        const std::optional<XmlDocument> document = readFile(QStringLiteral("k.xml"));
        ASSERT_TRUE(document) << c.name;
        const QList<DataEntry> entries = validEntries(document->root());
        ASSERT_EQ(entries.size(), 1) << c.name;
        // Each encoding must decode the bank name's Cyrillic letters, guillemets, № and ё to the
        // same text.
        EXPECT_EQ(readDataEntry(entries[0].code, entries[0].element).bankName, bank) << c.name;
    }
}

} // namespace
