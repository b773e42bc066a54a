/*
 * Checks reading and writing the small text file that holds the database path. ParseDatabaseIni
 * takes the last comma- or line-separated item, and FormatDatabaseIni has to produce text from
 * which it reads the same path.
 */
#include <gtest/gtest.h>

#include "foundation/databaseini.h"

struct IniCase {
    const char* content;
    // Empty when the content holds no path at all, as with an empty file or a lone line end.
    std::optional<QString> path;
};

TEST(DatabaseIni, ReadsTheLastItemTrimmed)
{
    const IniCase cases[] = {
        {"C:\\Toko\\Database.db\r\n", QStringLiteral("C:\\Toko\\Database.db")},
        {"/srv/toko/a.db\r\n/srv/toko/b.db\r\n", QStringLiteral("/srv/toko/b.db")},
        {"D:\\Arsip, baru\\data.db\r\n", QStringLiteral("baru\\data.db")},
        {"\"D:\\Arsip, baru\\data.db\"\r\n", QStringLiteral("D:\\Arsip, baru\\data.db")},
        {"   /srv/toko/a.db   \r\n", QStringLiteral("/srv/toko/a.db")},
        {"\t/srv/toko/a.db\n", QStringLiteral("/srv/toko/a.db")},
        {"/srv/toko/a.db", QStringLiteral("/srv/toko/a.db")},
        {"  \"  /srv/spasi.db  \"  \r\n", QStringLiteral("/srv/spasi.db")},
        {"/srv/toko/a.db\r\n\r\n", QStringLiteral("/srv/toko/a.db")},
        {"", std::nullopt},
        {"\r\n", std::nullopt},
    };
    // A comma splits an unquoted path, so "D:\Arsip, baru\data.db" gives only "baru\data.db",
    // while the same path in quotes comes back whole.
    for (const IniCase& c : cases)
        EXPECT_EQ(ParseDatabaseIni(QByteArray(c.content)), c.path) << c.content;
}

TEST(DatabaseIni, WrittenPathReadsBackWhole)
{
    const QString paths[] = {
        QStringLiteral("/home/toko/Database.db"),
        QStringLiteral("/home/toko/Arsip, baru/data.db"),
        QStringLiteral("/home/toko/dengan;titik koma.db"),
        QStringLiteral("/home/toko/Tokoku é.db"),
    };
    for (const QString& path : paths) {
        const std::optional<QByteArray> text = FormatDatabaseIni(path);
        ASSERT_TRUE(text.has_value()) << path.toStdString();
        EXPECT_TRUE(text->endsWith("\r\n"));
        // The second path has a comma and would lose its front part if it were written without
        // quotes.
        EXPECT_EQ(ParseDatabaseIni(*text), path) << text->constData();
    }
    // A plain path is written as it stands.
    EXPECT_EQ(FormatDatabaseIni(QStringLiteral("/home/toko/Database.db")), QByteArray("/home/toko/Database.db\r\n"));
    // A path that no form of the file can carry is refused rather than stored wrongly.
    EXPECT_FALSE(FormatDatabaseIni(QStringLiteral("/home/\"a\", b.db")).has_value());
}
