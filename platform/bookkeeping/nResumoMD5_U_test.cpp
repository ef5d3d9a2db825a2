#include "nResumoMD5_U.h"

#include <gtest/gtest.h>

namespace bookkeeping {
namespace nResumoMD5_U_test {
namespace {

// The test suite of RFC 1321, and the empty JSON array.
TEST(ResumoMD5Hex, VetoresDaRFC1321) {
  const std::pair<const char*, const char*> casos[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {"[]", "d751713988987e9331980363e24189ce"},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(ResumoMD5Hex(texto), esperado) << texto;
}

}  // namespace
}  // namespace nResumoMD5_U_test
}  // namespace bookkeeping
