/*
 * Exercises a key/value store backed by an ini file, using real files in a temporary directory.
 * The fixture points LocalStore at that directory and diverts Qt's messages into a list, so tests
 * can check both the bytes on disk and the number of warnings. Plain round trips come first, then
 * damaged files, which are kept as numbered aside copies, then places that refuse writes, where
 * SetValue returns false but the value stays readable in memory. Directory and message handler are
 * process-wide, so they are set before a store is made and put back afterwards.
 */
#include "platform/LocalStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Points at the running fixture's list. It is global because a Qt message handler is a plain
// function without a context argument.
QStringList* capturedWarnings = nullptr;

// Records messages of whatever type, so a stray qDebug also upsets the tests that count warnings.
// The pointer must be set while this handler is installed.
void CaptureWarning(QtMsgType, const QMessageLogContext&, const QString& message) {
    capturedWarnings->append(message);
}

// Gives an empty array both for an empty file and for one that cannot be opened, so matching
// non-empty bytes also proves that the file exists.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves just this helper, not the calling test. The file is closed on return, so
// the bytes are flushed before a store looks at them.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class LocalStoreFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        LocalStore::SetDirectory(temp.path());
        // Comes before the handler is installed, since a message arriving in between would go
        // through a null pointer. TearDown undoes the two in reverse order for the same reason.
        capturedWarnings = &warnings;
        previousHandler = qInstallMessageHandler(CaptureWarning);
    }
    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        capturedWarnings = nullptr;
        LocalStore::SetDirectory(QString());
    }
    QString StorePath() const { return temp.filePath("Lumavo.ini"); }

    QTemporaryDir temp;
    QStringList warnings;
    // Stays null if SetUp stops at its assertion. TearDown still runs then, and Qt takes null as a
    // request for its default handler.
    QtMessageHandler previousHandler = nullptr;
};

TEST_F(LocalStoreFiles, ValueWrittenByOneStoreIsOnDiskForTheNext) {
    {
        LocalStore first("Lumavo");
        EXPECT_FALSE(first.Contains("lang"));
        EXPECT_TRUE(first.SetValue("lang", "ko"));
        EXPECT_EQ(first.FilePath(), StorePath());
    }
    // The raw bytes are checked as well as a second store, so a value merely shared inside the
    // process would not pass.
    EXPECT_TRUE(ReadFile(StorePath()).contains("lang=ko"));
    LocalStore second("Lumavo");
    EXPECT_TRUE(second.Contains("lang"));
    EXPECT_EQ(second.Value("lang"), "ko");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// On a first launch the configuration directory does not exist yet.
TEST_F(LocalStoreFiles, MissingDirectoryIsMadeAtTheFirstWrite) {
    // Two levels are missing, so the write has to make the parent as well.
    LocalStore::SetDirectory(temp.filePath("config/lumavo"));
    LocalStore store("Lumavo");
    EXPECT_TRUE(store.SetValue("lang", "es"));
    EXPECT_TRUE(ReadFile(temp.filePath("config/lumavo/Lumavo.ini")).contains("lang=es"));
}

// Both stores exist before the first write, so one that read its values at construction and did
// not look again would fail.
TEST_F(LocalStoreFiles, StoresOfOneNameSeeEachOthersWrites) {
    LocalStore reader("Lumavo");
    LocalStore writer("Lumavo");
    EXPECT_TRUE(writer.SetValue("lang", "da"));
    EXPECT_EQ(reader.Value("lang"), "da");
    EXPECT_TRUE(reader.SetValue("lang", "sv"));
    EXPECT_EQ(writer.Value("lang"), "sv");
    LocalStore other("Other");
    EXPECT_FALSE(other.Contains("lang"));
}

TEST_F(LocalStoreFiles, ValuesThatIniSyntaxWouldMangleComeBackIntact) {
    // Beside plain entries, these hold text with a meaning in ini files or QSettings: a bare comma
    // splits a value into a list, a semicolon starts a comment, outer spaces are trimmed, and a
    // leading @Variant( marks a serialized QVariant.
    const QStringList values = {"",      "pt",           "a,b",        "a, b, c", "key=value;comment",
                                "#hash", " padded ",     "[section]",  "\"quoted\"", "back\\slash",
                                "two\nlines", "한국어 Українська", "@Variant(0)"};
    {
        LocalStore store("Lumavo");
        for (int i = 0; i < values.size(); ++i) EXPECT_TRUE(store.SetValue(QString("k%1").arg(i), values[i]));
    }
    LocalStore reopened("Lumavo");
    for (int i = 0; i < values.size(); ++i) {
        EXPECT_TRUE(reopened.Contains(QString("k%1").arg(i)));
        EXPECT_EQ(reopened.Value(QString("k%1").arg(i)), values[i]) << values[i].toStdString();
    }
}

struct DamageCase {
    // Becomes part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    QByteArray bytes;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in.
class LocalStoreDamage : public LocalStoreFiles, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(LocalStoreDamage, DamagedFileIsKeptAsideBeforeAnyWrite) {
    const QByteArray damaged = GetParam().bytes;
    WriteFile(StorePath(), damaged);
    LocalStore store("Lumavo");
    const QString aside = StorePath() + ".corrupt-1";
    // Checked before the first SetValue: making the store is enough to set the damage aside and
    // warn.
    EXPECT_EQ(ReadFile(aside), damaged);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(aside)) << warnings[0].toStdString();

    // Readable entries are not salvaged: two of the cases hold lang=da ahead of the bad part.
    EXPECT_FALSE(store.Contains("lang"));
    EXPECT_TRUE(store.SetValue("lang", "it"));
    LocalStore reopened("Lumavo");
    EXPECT_EQ(reopened.Value("lang"), "it");
    EXPECT_EQ(ReadFile(aside), damaged);
    // The rewritten file is sound, so reopening it adds neither a copy nor a warning.
    EXPECT_EQ(warnings.size(), 1);
}

// BinaryJunk states its length because it contains zero bytes, where a C string would end: 7
// binary bytes and the 5 of " junk" make 12.
INSTANTIATE_TEST_SUITE_P(Kinds, LocalStoreDamage, ::testing::Values(
    DamageCase{"UnclosedSection", "[General]\nlang=da\n[broken\nx=1\n"},
    DamageCase{"StrayLineInsideSection", "[General]\nlang=da\nthis line has no equals sign\n"},
    DamageCase{"BinaryJunk", QByteArray("\x01\x02\xff\xfe\x00\x00\x7f junk", 12)},
    DamageCase{"TruncatedHeader", "[Gener"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalStoreFiles, EveryDamagedFileKeepsItsOwnAsideCopy) {
    // Number 1 is taken beforehand, so the two damaged files must move on to 2 and 3 and leave the
    // earlier copy as it was.
    WriteFile(StorePath() + ".corrupt-1", "earlier damage");
    WriteFile(StorePath(), "[first\n");
    { LocalStore store("Lumavo"); }
    WriteFile(StorePath(), "[second\n");
    { LocalStore store("Lumavo"); }
    EXPECT_EQ(ReadFile(StorePath() + ".corrupt-1"), "earlier damage");
    EXPECT_EQ(ReadFile(StorePath() + ".corrupt-2"), "[first\n");
    EXPECT_EQ(ReadFile(StorePath() + ".corrupt-3"), "[second\n");
}

TEST_F(LocalStoreFiles, DamageDoneWhileOpenIsKeptAsideAtTheNextWrite) {
    LocalStore store("Lumavo");
    EXPECT_TRUE(store.SetValue("lang", "pl"));
    // Longer than what the store wrote, so the size gives the change away even if both writes
    // carry the same timestamp.
    const QByteArray damaged = "[General]\nlang=pl\nnoise without equals sign, longer than before\n";
    WriteFile(StorePath(), damaged);
    EXPECT_TRUE(store.SetValue("lang", "ro"));
    EXPECT_EQ(ReadFile(StorePath() + ".corrupt-1"), damaged);
    EXPECT_EQ(LocalStore("Lumavo").Value("lang"), "ro");
}

// A regular file where the directory should be stops every write, even for root.
TEST_F(LocalStoreFiles, UnwritableLocationKeepsTheValueForThisRunAndSaysSoOnce) {
    WriteFile(temp.filePath("notADirectory"), "x");
    LocalStore::SetDirectory(temp.filePath("notADirectory"));
    LocalStore store("Lumavo");
    LocalStore sibling("Lumavo");
    EXPECT_FALSE(store.SetValue("lang", "de"));
    EXPECT_TRUE(store.Contains("lang"));
    EXPECT_EQ(store.Value("lang"), "de");
    // The sibling was made before the failed write, so the unsaved value is shared between stores
    // of one name.
    EXPECT_EQ(sibling.Value("lang"), "de");
    EXPECT_FALSE(store.SetValue("lang", "fr"));
    EXPECT_EQ(store.Value("lang"), "fr");
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings[0].contains(store.FilePath()));
    EXPECT_EQ(ReadFile(temp.filePath("notADirectory")), "x");
}

// QSettings keeps its first error for good; a store must still tell a later write that works.
TEST_F(LocalStoreFiles, WriteAfterAFailureSucceedsOnceTheLocationIsBackAndKeepsBothValues) {
    const QString blocker = temp.filePath("later");
    WriteFile(blocker, "x");
    LocalStore::SetDirectory(blocker);
    LocalStore store("Lumavo");
    EXPECT_FALSE(store.SetValue("first", "kept in memory"));
    // Now nothing exists at that path, so the next write must also make the directory.
    ASSERT_TRUE(QFile::remove(blocker));
    EXPECT_TRUE(store.SetValue("second", "written"));
    const QByteArray onDisk = ReadFile(store.FilePath());
    // The second call sets another key, yet the file must hold both: a value that failed to reach
    // the disk goes out with the next write that works.
    EXPECT_TRUE(onDisk.contains("first=kept in memory")) << onDisk.toStdString();
    EXPECT_TRUE(onDisk.contains("second=written")) << onDisk.toStdString();
}

TEST_F(LocalStoreFiles, StoreThatCannotBeReadStartsEmptyAndLeavesItAlone) {
    ASSERT_TRUE(QDir(temp.path()).mkdir("Lumavo.ini"));
    // This file inside shows at the end whether the directory was removed or replaced. The
    // temporary QFile closes it at once.
    QFile(temp.filePath("Lumavo.ini/keep")).open(QIODevice::WriteOnly);
    LocalStore store("Lumavo");
    EXPECT_FALSE(store.Contains("lang"));
    EXPECT_FALSE(store.SetValue("lang", "id"));
    EXPECT_EQ(store.Value("lang"), "id");
    EXPECT_FALSE(store.SetValue("lang", "ro"));
    EXPECT_EQ(store.Value("lang"), "ro");
    // The unread file and the lost choice, each once.
    ASSERT_EQ(warnings.size(), 2) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings[0].contains("cannot be read"));
    EXPECT_TRUE(warnings[1].contains("cannot be written (it is a directory)"));
    EXPECT_TRUE(QFileInfo(temp.filePath("Lumavo.ini/keep")).exists());
}

class LocalStorePermissions : public LocalStoreFiles {
protected:
    void SetUp() override {
        // The base goes first because TearDown runs even after a skip and needs the previous
        // handler to restore.
        LocalStoreFiles::SetUp();
        if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    }
    void TearDown() override {
        // The directory must be writable again before QTemporaryDir can delete what is in it. The
        // next call simply fails where a test made no ini file.
        QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(StorePath(), QFile::ReadOwner | QFile::WriteOwner);
        LocalStoreFiles::TearDown();
    }
};

TEST_F(LocalStorePermissions, ReadOnlyDirectoryKeepsTheFileAndTheNewValue) {
    { LocalStore("Lumavo").SetValue("lang", "uk"); }
    const QByteArray before = ReadFile(StorePath());
    // The ini file keeps its own write permission; the directory refusing new entries is what
    // makes the write fail.
    ASSERT_TRUE(QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::ExeOwner));
    LocalStore store("Lumavo");
    EXPECT_EQ(store.Value("lang"), "uk");
    EXPECT_FALSE(store.SetValue("lang", "ru"));
    EXPECT_EQ(store.Value("lang"), "ru");
    EXPECT_FALSE(store.SetValue("lang", "pl"));
    EXPECT_EQ(store.Value("lang"), "pl");
    EXPECT_EQ(ReadFile(StorePath()), before);
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings[0].contains("cannot be written (its directory is not writable)"));
}

// Once the directory takes writes again, a value that did reach the file is the one read.
TEST_F(LocalStorePermissions, AWriteThatWorksAgainReplacesTheValueKeptForTheRun) {
    ASSERT_TRUE(QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::ExeOwner));
    LocalStore store("Lumavo");
    EXPECT_FALSE(store.SetValue("lang", "ru"));
    ASSERT_TRUE(QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(store.SetValue("lang", "pl"));
    // If ru were still held in memory it would hide the value now on disk.
    EXPECT_EQ(store.Value("lang"), "pl");
}

TEST_F(LocalStorePermissions, UnreadableFileIsNeverOverwritten) {
    WriteFile(StorePath(), "[General]\nlang=ko\n");
    // Writing stays permitted, so the store itself has to refuse: it cannot know what it would
    // replace.
    ASSERT_TRUE(QFile::setPermissions(StorePath(), QFile::WriteOwner));
    LocalStore store("Lumavo");
    EXPECT_FALSE(store.Contains("lang"));
    EXPECT_FALSE(store.SetValue("lang", "en"));
    EXPECT_EQ(store.Value("lang"), "en");
    EXPECT_FALSE(store.SetValue("lang", "de"));
    // Without read permission ReadFile would return nothing and the comparison would fail.
    QFile::setPermissions(StorePath(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadFile(StorePath()), "[General]\nlang=ko\n");
    ASSERT_EQ(warnings.size(), 2) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings[1].contains("cannot be written (it is not readable"));
}

TEST_F(LocalStorePermissions, DamagedFileThatCannotBeKeptAsideIsNeverWritten) {
    const QByteArray damaged = "[General]\nlang=da\n[broken\n";
    WriteFile(StorePath(), damaged);
    ASSERT_TRUE(QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::ExeOwner));
    LocalStore store("Lumavo");
    EXPECT_FALSE(store.SetValue("lang", "sv"));
    EXPECT_EQ(store.Value("lang"), "sv");
    EXPECT_EQ(ReadFile(StorePath()), damaged);
    EXPECT_FALSE(QFileInfo::exists(StorePath() + ".corrupt-1"));
    // One warning covers both the copy that could not be made and the write refused because of it.
    EXPECT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
}

}  // namespace
