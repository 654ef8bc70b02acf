/*
 * Tests TuningLoader against data files in a temporary folder and a FixedDefaultsStore as its
 * source of registry values, with the window and message boxes recording its effects.
 * loadStartupTuning picks an entry from the files, writes it into the selection and applies it
 * with a caption. With no usable entry anywhere, it applies the registry defaults instead and
 * leaves the selection alone. loadTuningEntry loads one chosen entry and clears the statement, and
 * it returns false with no effect when the entry cannot be found.
 */
#include "app/reference_data/reference_loader.h"
#include "tests/reference_data/fixed_defaults_store.h"
#include "tests/reference_data/fixture_files.h"
#include "tests/reference_data/recording_window.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_message_boxes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString noSettings = QStringLiteral("Нет настроек пункта инкассации!");

class TuningLoaderTest : public testing::Test {
protected:
    void write(const QString& name, const QString& inner) {
        writeFile(dir.path(), name, dataXml(inner));
    }

    // Each call builds a fresh loader from the store as it is now, so reassigning store in a test
    // takes effect on the next call.
    TuningLoader loader() {
        return TuningLoader(DataFolder(dir.path(), testProgram), store, boxes, window);
    }

    QStringList boxTexts() const {
        QStringList texts;
        for (const auto& box : boxes.boxes) texts.append(box.text);
        return texts;
    }

    QTemporaryDir dir;
    FixedDefaultsStore store;
    ScriptedMessageBoxes boxes;
    RecordingWindow window;
};

TEST_F(TuningLoaderTest, DefaultEntryOfTheFirstFileWins) {
    // The KODYPIN "x" element carries DEFAULT but no integer code, so it is skipped. The first
    // valid default is KODYPIN 2, number 2, giving {a,2}; the later defaults in a.xml and b.xml
    // lose.
    write(QStringLiteral("a.xml"),
          QStringLiteral(R"(<DATA KODYPIN="1"/><DATA KODYPIN="x" DEFAULT="Y"/>
        <DATA KODYPIN="2" DEFAULT="y"/><DATA KODYPIN="3" DEFAULT="Y"/>)"));
    write(QStringLiteral("b.xml"), QStringLiteral(R"(<DATA KODYPIN="4" DEFAULT="Y"/>)"));
    recTuning selection;
    EXPECT_TRUE(loader().loadStartupTuning(selection));
    EXPECT_EQ(selection, (recTuning{QStringLiteral("a"), 2}));
    ASSERT_EQ(window.applied.size(), 1);
    EXPECT_EQ(window.applied[0].kodYpin, 2);
    EXPECT_EQ(window.captions, QStringList{QStringLiteral("Препроводительная ведомость a(2)")});
    // Startup applies and captions without clearing the statement.
    EXPECT_EQ(window.clears, 0);
}

TEST_F(TuningLoaderTest, DefaultEntryInALaterFileBeatsAnEarlierPlainOne) {
    write(QStringLiteral("a.xml"), QStringLiteral(R"(<DATA KODYPIN="1"/>)"));
    write(QStringLiteral("b.xml"),
          QStringLiteral(R"(<DATA KODYPIN="2"/><DATA KODYPIN="3" DEFAULT="Y"/>)"));
    recTuning selection;
    EXPECT_TRUE(loader().loadStartupTuning(selection));
    // a.xml's plain entry loses to b.xml's default, which is number 2 there with code 3. Defaults
    // are sought across all files before the first-entry fallback applies.
    EXPECT_EQ(selection, (recTuning{QStringLiteral("b"), 2}));
    ASSERT_EQ(window.applied.size(), 1);
    EXPECT_EQ(window.applied[0].kodYpin, 3);
}

TEST_F(TuningLoaderTest, WithoutDefaultTheFirstValidEntryOfTheFirstFileWithOne) {
    // 0.xml has the wrong root, 1.xml is malformed and a.xml has no valid entry. The first valid
    // entry is therefore b's number 1 with code 5, and c.xml's entry comes too late.
    writeFile(dir.path(), QStringLiteral("0.xml"),
              dataXml(QStringLiteral(R"(<DATA KODYPIN="7"/>)"), QStringLiteral("Other")));
    writeFile(dir.path(), QStringLiteral("1.xml"), "<Korvane><DATA KODYPIN=\"8\"/>");
    write(QStringLiteral("a.xml"), QStringLiteral(R"(<DATA/><DATA KODYPIN="abc"/>)"));
    write(QStringLiteral("b.xml"),
          QStringLiteral(R"(<DATA/><DATA KODYPIN="5"/><DATA KODYPIN="6"/>)"));
    write(QStringLiteral("c.xml"), QStringLiteral(R"(<DATA KODYPIN="9"/>)"));
    recTuning selection;
    EXPECT_TRUE(loader().loadStartupTuning(selection));
    EXPECT_EQ(selection, (recTuning{QStringLiteral("b"), 1}));
    ASSERT_EQ(window.applied.size(), 1);
    EXPECT_EQ(window.applied[0].kodYpin, 5);
    // Entry number 1 gets no "(1)" suffix in the caption.
    EXPECT_EQ(window.captions, QStringList{QStringLiteral("Препроводительная ведомость b")});
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(TuningLoaderTest, WithoutDataFilesTheRegistryDefaultsAreUsed) {
    write(QStringLiteral("a.xml"), QStringLiteral(R"(<DATA KODYPIN=""/>)"));
    // With no valid entry in a.xml, the loader falls back to these values. SKP " 5" comes out as
    // "05", and cusName, with no key given, comes out empty.
    store = FixedDefaultsStore(DefaultValues{{"KODYPIN", "1501"},
                                             {"BANKNAME", "Банк"},
                                             {"SKP", " 5"},
                                             {"ACCKT", "40702"},
                                             {"BANKBIC", "040000001"}});
    recTuning selection{QStringLiteral("keep"), 3};
    EXPECT_TRUE(loader().loadStartupTuning(selection));
    // The registry path leaves the selection exactly as it was passed in.
    EXPECT_EQ(selection, (recTuning{QStringLiteral("keep"), 3}));
    EXPECT_TRUE(window.applied.isEmpty());
    ASSERT_EQ(window.registryDefaults.size(), 1);
    const RegistryDefaults& defaults = window.registryDefaults[0];
    EXPECT_EQ(defaults.kodYpin, "1501");
    EXPECT_EQ(defaults.BankName, "Банк");
    EXPECT_EQ(defaults.skpDef, QString("05"));
    EXPECT_EQ(defaults.accKtDef, "40702");
    EXPECT_EQ(defaults.Bic, "040000001");
    EXPECT_EQ(defaults.cusName, QString());
    EXPECT_EQ(window.captions, QStringList{QStringLiteral("Препроводительная ведомость")});
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(TuningLoaderTest, RegistryFallbackFailures) {
    // With no key, nothing is applied and the call fails. With no code, the values are still
    // applied with skpDef set empty, yet the call fails. With symbol "1000", the call succeeds and
    // applies the values with skpDef untouched, but it warns about the symbol.
    const struct {
        const char* name;
        std::optional<DefaultValues> key;
        bool loaded;
        QStringList warnings;
        bool applied;
        std::optional<QString> skpDef; // nothing: skpDef keeps its value
    } cases[] = {
        {"no key", std::nullopt, false, {noSettings}, false, std::nullopt},
        {"no code", DefaultValues{{"BANKNAME", "Банк"}}, false, {noSettings}, true, QString()},
        {"bad symbol",
         DefaultValues{{"KODYPIN", "1"}, {"SKP", "1000"}},
         true,
         {QStringLiteral("Введите корректное значение СКП формате \"900\"!")},
         true,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store = FixedDefaultsStore(c.key);
        // The fixture is shared across rounds, so boxes and defaults are cleared to keep each
        // case's counts its own.
        boxes.boxes.clear();
        window.registryDefaults.clear();
        recTuning selection;
        EXPECT_EQ(loader().loadStartupTuning(selection), c.loaded);
        EXPECT_EQ(boxTexts(), c.warnings);
        for (const auto& box : boxes.boxes)
            EXPECT_EQ(box.caption, QStringLiteral("Предупреждение"));
        ASSERT_EQ(window.registryDefaults.size(), c.applied ? 1 : 0);
        if (c.applied) {
            EXPECT_EQ(window.registryDefaults[0].skpDef, c.skpDef);
        }
    }
}

TEST_F(TuningLoaderTest, LoadsAChosenEntryAndClearsTheStatement) {
    write(QStringLiteral("a.xml"),
          QStringLiteral(R"(<DATA KODYPIN="1"/><DATA/><DATA KODYPIN="2"/>)"));
    // {a,2} reaches the KODYPIN 2 element, because the element without a code takes no number.
    EXPECT_TRUE(loader().loadTuningEntry({QStringLiteral("a"), 2}));
    ASSERT_EQ(window.applied.size(), 1);
    EXPECT_EQ(window.applied[0].kodYpin, 2);
    EXPECT_EQ(window.clears, 1);
    // loadTuningEntry sets no caption itself.
    EXPECT_TRUE(window.captions.isEmpty());
}

TEST_F(TuningLoaderTest, AChosenEntryThatIsGoneChangesNothing) {
    write(QStringLiteral("a.xml"), QStringLiteral(R"(<DATA KODYPIN="1"/><DATA KODYPIN="2"/>)"));
    writeFile(dir.path(), QStringLiteral("broken.xml"), "<Korvane><DATA KODYPIN=\"1\"/>");
    writeFile(dir.path(), QStringLiteral("other.xml"),
              dataXml(QStringLiteral(R"(<DATA KODYPIN="1"/>)"), QStringLiteral("Other")));
    // An entry past the count, entry 0, a name in another case, a missing file, a malformed file
    // and a file with the wrong root all count as gone.
    const recTuning gone[] = {{QStringLiteral("a"), 3},      {QStringLiteral("a"), 0},
                              {QStringLiteral("A"), 1},      {QStringLiteral("missing"), 1},
                              {QStringLiteral("broken"), 1}, {QStringLiteral("other"), 1}};
    for (const recTuning& selection : gone)
        EXPECT_FALSE(loader().loadTuningEntry(selection)) << selection.fileTuning.toStdString();
    EXPECT_TRUE(window.applied.isEmpty());
    EXPECT_EQ(window.clears, 0);
    // No boxes appear, because these failures are reported only by the false return.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

} // namespace
