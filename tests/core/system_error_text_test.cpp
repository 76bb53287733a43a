/*
 * Checks that systemErrorText gives a Dutch message for common errno values and returns the
 * caller's own text for others, here EIO, 0 and -1.
 */
#include "model/system_error_text.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace zyp::model {
namespace {

TEST(SystemErrorText, CommonErrorsInDutchOthersAsTheSystemSaysThem) {
    const struct {
        int error;
        const char* expected;
    } cases[] = {
        {ENOENT, "bestand of map niet gevonden"},
        {EACCES, "geen toestemming"},
        {EPERM, "geen toestemming"},
        {ENOSPC, "de schijf is vol"},
        {EDQUOT, "de schijf is vol"},
        {EROFS, "alleen-lezen bestandssysteem"},
        {ENAMETOOLONG, "de naam is te lang"},
        {EIO, "systeemtekst"},
        {0, "systeemtekst"},
        {-1, "systeemtekst"},
    };
    for (const auto& test : cases) {
        // Shows the number on failure, since cases such as EACCES and EPERM share one expected
        // text.
        SCOPED_TRACE(test.error);
        EXPECT_EQ(systemErrorText(test.error, "systeemtekst"), test.expected);
    }
}

} // namespace
} // namespace zyp::model
