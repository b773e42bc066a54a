#include <gtest/gtest.h>

#include "platform/messagebox.h"
#include "platform/twips.h"

TEST(Twips, FifteenTwipsAreOnePixel)
{
    EXPECT_EQ(Twips(15), 1);
    EXPECT_EQ(Twips(9435), 629);
}
