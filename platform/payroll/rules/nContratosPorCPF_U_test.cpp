#include "nContratosPorCPF_U.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {
namespace nContratosPorCPF_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// One person kept with the CPF's mask, one kept as bare digits; the first
// has two contracts in company 1 (the later admission has the lower code)
// and one in company 2.
class ContratosPorCPFTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"FUNCPESSOA", "FUNCCONTRATO"});
    Pessoa(1, "529.982.247-25");
    Pessoa(2, "39053344705");
    Contrato(1, 7, 1, "01/03/2023");
    Contrato(1, 3, 1, "01/07/2025");
    Contrato(2, 9, 1, "01/01/2024");
    Contrato(1, 4, 2, "01/02/2024");
  }
  void Pessoa(int codigo, const char* cpf) {
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCPESSOA",
                              {{"CODIGOFUNCPESSOA", TnValor(codigo)}, {"CPFFUNC", TnValor(std::string(cpf))}});
  }
  void Contrato(int empresa, int codigo, int pessoa, const char* admissao) {
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCCONTRATO",
                              {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(empresa))},
                               {"CODIGOFUNCCONTR", TnValor(codigo)},
                               {"CODIGOFUNCPESSOA", TnValor(pessoa)},
                               {"DATAADM", TnValor(*TnData::LerBR(admissao))}});
  }
};

TEST_P(ContratosPorCPFTeste, ContractsOfTheCompanysWorkerByCPFMaskedOrBare) {
  struct Caso {
    int empresa;
    const char* cpf;
    const char* lista;
    std::optional<int> ultimo;
  };
  for (const Caso& c : std::vector<Caso>{
           {1, "529.982.247-25", "7,3", 3},  // by admission, the latest last
           {1, "52998224725", "7,3", 3},
           {2, "52998224725", "9", 9},
           {1, "390.533.447-05", "4", 4},  // kept bare, asked with its mask
           {1, "111.444.777-35", "", std::nullopt},
           {1, "", "", std::nullopt},
           {1, " .   .   -  ", "", std::nullopt},
       }) {
    SCOPED_TRACE(std::to_string(c.empresa) + " " + c.cpf);
    EXPECT_EQ(ListaCodigosContratoPorCPF(Conexao(), c.empresa, c.cpf), c.lista);
    EXPECT_EQ(CodigoContratoPorCPF(Conexao(), c.empresa, c.cpf), c.ultimo);
  }
}

// The person of a CPF, whichever way it was kept or is asked; the highest
// code when the CPF is there twice.
TEST_P(ContratosPorCPFTeste, PersonOfTheCPF) {
  Pessoa(5, "52998224725");
  for (const auto& [cpf, pessoa] : std::vector<std::pair<const char*, int>>{{"529.982.247-25", 5},
                                                                           {"52998224725", 5},
                                                                           {"390.533.447-05", 2},
                                                                           {"111.444.777-35", 0},
                                                                           {"", 0}}) {
    SCOPED_TRACE(cpf);
    EXPECT_EQ(BuscarCodigoPessoaPorCPF(Conexao(), cpf), pessoa);
  }
}

TAVIREL_NOS_DOIS_MOTORES(ContratosPorCPFTeste);

}  // namespace
}  // namespace nContratosPorCPF_U_test
}  // namespace payroll
