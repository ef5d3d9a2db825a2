#include "nEstabelecimentosEmpresa_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nEstabelecimentosEmpresa_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// Company 1 with two establishments (kept out of code order, one name with
// blanks around it), company 2 with one, company 3 with none.
class EstabelecimentosEmpresaTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"EMPRESA", "ESTAB"});
    Empresa(1, "Empresa Um Ltda");
    Empresa(2, "  Empresa Dois  ");
    Empresa(3, "Sem Filiais");
    Estab(1, 2, " Filial Centro ");
    Estab(1, 1, "Matriz");
    Estab(2, 1, "Única");
  }
  void Empresa(int codigo, const char* nome) {
    fw::teste::InserirLinhaMinima(Conexao(), "EMPRESA",
                              {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(codigo))},
                               {"NOMEEMPRESA", TnValor(std::string(nome))}});
  }
  void Estab(int empresa, int codigo, const char* nome) {
    fw::teste::InserirLinhaMinima(Conexao(), "ESTAB",
                              {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(empresa))},
                               {"CODIGOESTAB", TnValor(static_cast<std::int16_t>(codigo))},
                               {"NOMEESTAB", TnValor(std::string(nome))}});
  }
};

TEST_P(EstabelecimentosEmpresaTeste, DisplayNamesOfCompaniesAndEstablishments) {
  EXPECT_EQ(NomeExibicaoEmpresa(Conexao(), 1), "1 - Empresa Um Ltda");
  EXPECT_EQ(NomeExibicaoEmpresa(Conexao(), 2), "2 - Empresa Dois");
  EXPECT_EQ(NomeExibicaoEmpresa(Conexao(), 9), "");
  EXPECT_EQ(NomeEmpresa(Conexao(), 1), "Empresa Um Ltda");
  EXPECT_EQ(NomeEmpresa(Conexao(), 9), "");
  EXPECT_EQ(NomeExibicaoEstab(Conexao(), 1, 2), "2 - Filial Centro");
  EXPECT_EQ(NomeExibicaoEstab(Conexao(), 2, 1), "1 - Única");
  EXPECT_EQ(NomeExibicaoEstab(Conexao(), 2, 2), "");  // another company's code
  EXPECT_EQ(NomeExibicao(5, "   "), "5");
}

TEST_P(EstabelecimentosEmpresaTeste, EstablishmentsOfOneCompanyByCode) {
  using L = std::vector<TnEstabelecimentoEmpresa>;
  EXPECT_EQ(EstabelecimentosDaEmpresa(Conexao(), 1), (L{{1, "Matriz"}, {2, "Filial Centro"}}));
  EXPECT_EQ(EstabelecimentosDaEmpresa(Conexao(), 2), (L{{1, "Única"}}));
  EXPECT_EQ(EstabelecimentosDaEmpresa(Conexao(), 3), L{});
}

TAVIREL_NOS_DOIS_MOTORES(EstabelecimentosEmpresaTeste);

}  // namespace
}  // namespace nEstabelecimentosEmpresa_U_test
}  // namespace payroll
