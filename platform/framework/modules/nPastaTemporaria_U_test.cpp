#include "nPastaTemporaria_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "nContextoHost_U.h"
#include "nPersonalizacao_U.h"

namespace fw {
namespace nPastaTemporaria_U_test {
namespace {

namespace fs = std::filesystem;

TEST(PastaTemporariaTest, OneOwnerOnlyFolderPerContextRemovedWithIt) {
  fs::path a;
  {
    TnContextoHost contextoA;
    TnContextoHost contextoB;
    a = PastaTemporariaContexto(contextoA);
    EXPECT_EQ(PastaTemporariaContexto(contextoA), a);
    EXPECT_NE(PastaTemporariaContexto(contextoB), a);
    EXPECT_TRUE(fs::is_directory(a));
    EXPECT_EQ(fs::status(a).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    fs::create_directories(a / "sub");
    {
      TnEscopoContexto escopo(contextoA);
      EXPECT_EQ(PastaTemporariaAtual(), a);
    }
  }
  EXPECT_FALSE(fs::exists(a));
}

TEST(PersonalizacaoTest, CustomerCodeFromTheHostSetting) {
  struct Caso {
    std::optional<std::string> ambiente;
    std::string codigo;
  };
  const char* antes = std::getenv("TAVIREL_CODIGO_CLIENTE");
  const std::optional<std::string> original = antes ? std::optional<std::string>(antes) : std::nullopt;
  for (const Caso& c : {Caso{std::nullopt, "0"}, Caso{"", "0"}, Caso{"1234", "1234"}, Caso{"Cli_01-a", "Cli_01-a"},
                        Caso{"../x", "0"}, Caso{"a/b", "0"}, Caso{"a b", "0"}}) {
    if (c.ambiente) ::setenv("TAVIREL_CODIGO_CLIENTE", c.ambiente->c_str(), 1);
    else ::unsetenv("TAVIREL_CODIGO_CLIENTE");
    EXPECT_EQ(TnDMPersonalizacao::GetPersoCodigo(), c.codigo) << c.ambiente.value_or("(unset)");
  }
  if (original) ::setenv("TAVIREL_CODIGO_CLIENTE", original->c_str(), 1);
  else ::unsetenv("TAVIREL_CODIGO_CLIENTE");
}

}  // namespace
}  // namespace nPastaTemporaria_U_test
}  // namespace fw
