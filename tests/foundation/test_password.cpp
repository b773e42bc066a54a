#include <gtest/gtest.h>

#include "foundation/password.h"

TEST(Password, StoredFormIsAOneWayHashThatVerifies)
{
    const QString stored = HashPassword(QStringLiteral("Rahasia'1"));
    ASSERT_TRUE(IsPasswordHash(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("Rahasia")));
    EXPECT_LE(stored.size(), 250); // fits the Password column
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Rahasia'1"), stored));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("rahasia'1"), stored)); // letter case counts
    EXPECT_FALSE(VerifyPassword(QStringLiteral("Rahasia'1 "), stored));
    EXPECT_FALSE(VerifyPassword(QString(), stored));
    // Salted: the same password never gives the same stored text twice.
    EXPECT_NE(HashPassword(QStringLiteral("Rahasia'1")), stored);
}

TEST(Password, EmptyAndForeignStoredTexts)
{
    const QString emptyHash = HashPassword(QString());
    EXPECT_TRUE(VerifyPassword(QString(), emptyHash));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("x"), emptyHash));
    // An operator stored without a password signs in with an empty box only.
    EXPECT_TRUE(VerifyPassword(QString(), QString()));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("x"), QString()));
    // A stored text this program did not hash matches nothing, not even itself.
    EXPECT_FALSE(VerifyPassword(QStringLiteral("abcabc"), QStringLiteral("abcabc")));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("x"), QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$broken")));
    const QString unicode = HashPassword(QStringLiteral("kata sandi ü 漢"));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("kata sandi ü 漢"), unicode));
}
