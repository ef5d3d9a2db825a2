/*
 * Checks the contract listing against a seeded database: its registered facts, rows, colours,
 * captions and visible columns, and the selection string that follows the option flags. The
 * fixture seeds the three contracts before each test, and the suite is instantiated through a
 * macro at the end.
 */
#include "nRuvDCFuncContratoIntermitente_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDCFuncContratoIntermitente_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

// Three intermittent contracts of the demo company: 71 working, 72
// dismissed in 2025, 73 with a dismissal still ahead (2999).
class RuvDCFuncContratoIntermitenteTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    // The base fixture has to be ready before the company is selected and rows are seeded.
    fw::teste::TnTesteModulo::SetUp();
    SelecionarDemo();
    Trabalhador(71, 791, std::nullopt);
    // One date in the past and one far ahead exercise both sides of the comparison with today.
    Trabalhador(72, 792, Data("30/04/2025"));
    Trabalhador(73, 793, Data("31/12/2999"));
  }
  void Trabalhador(int contrato, int pessoa, std::optional<TnData> demissao) {
    // The person is needed as well as the contract, because the listing joins FUNCPESSOA with an
    // inner join and would drop a contract without one.
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", pessoa}, {"NOMEFUNC", std::string("Intermitente ") + std::to_string(pessoa)}});
    std::map<std::string, TnValor> colunas = {{"CODIGOEMPRESA", 1},         {"CODIGOFUNCCONTR", contrato},
                                              {"CODIGOFUNCPESSOA", pessoa}, {"DATAADM", Data("03/03/2025")},
                                              {"CATEGESOCIAL", 111},        {"CODIGOTIPOCONTR", 1}};
    // Left out when there is no dismissal, so the column stays null as for a working contract.
    if (demissao) colunas["DATADEM"] = *demissao;
    Semear("FUNCCONTRATO", colunas);
  }
};

TEST_P(RuvDCFuncContratoIntermitenteTeste, ListaSoOsIntermitentesComSuasCores) {
  auto& dm = dynamic_cast<TnRuvDCFuncContratoIntermitente&>(
      ConferirFatos({"TnRuvDCFuncContratoIntermitente", "01 Cadastros\\00 Consultas\\02 Funcionários\\055 Intermitente",
                     "Contratos de Empregados - Intermitentes", 0, TnDireitoClasse::NaoControlado, 2,
                     "CODIGOEMPRESA;CODIGOFUNCCONTR"}));
  TnClientDataSet& ds = dm.nClientDataSet();
  struct Caso {
    int contrato;
    const char* cor;
  };
  ASSERT_EQ(ds.RecordCount(), 3);
  int linha = 0;
  // The listing is ordered by company and contract, so the rows come as 71, 72, 73 and the counter
  // can follow the cases.
  for (const Caso& c : {Caso{71, ""}, Caso{72, "red"}, Caso{73, ""}}) {
    SCOPED_TRACE(c.contrato);
    EXPECT_EQ(ds.Valor(linha, ds.FieldByName("CODIGOFUNCCONTR").Indice()).ComoInteger(), c.contrato);
    EXPECT_EQ(dm.CorDaLinha(linha), c.cor);
    ++linha;
  }
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").Rotulo(), "Nome do Funcionário");
  for (const char* campo : {"CODIGOESTAB", "NOMEFUNC", "DATAADM", "DATADEM", "CHAPEIRA", "CPFFUNC", "PISFUNC"})
    EXPECT_TRUE(dm.EstadoCampo(campo).visible) << campo;
}

TEST_P(RuvDCFuncContratoIntermitenteTeste, OpcaoTresSelecionaPelaDemissao) {
  // The value is copied into a string because the pointer from getenv may no longer hold it after
  // setenv.
  const char* antes = std::getenv("TAVIREL_OPCOES_CLIENTE");
  const std::optional<std::string> original = antes ? std::optional<std::string>(antes) : std::nullopt;
  auto& dm = Abrir<TnRuvDCFuncContratoIntermitente>("TnRuvDCFuncContratoIntermitente");
  struct Caso {
    const char* opcoes;
    const char* selecao;
  };
  // Only "001" has a 1 in third place: "11" ends before it and "1101" has a 0 there. One open
  // module answers all four cases, which also shows that the flags are read anew on each call.
  for (const Caso& c : {Caso{"", "CodigoEmpresa"}, Caso{"001", "CodigoEmpresa;DataDem_MAIORIGUAL"},
                        Caso{"11", "CodigoEmpresa"}, Caso{"1101", "CodigoEmpresa"}}) {
    SCOPED_TRACE(c.opcoes);
    ::setenv("TAVIREL_OPCOES_CLIENTE", c.opcoes, 1);
    EXPECT_EQ(dm.PegarVerificaSelecao(), c.selecao);
  }
  // The environment belongs to the whole process, so the earlier value, or its absence, is put
  // back for the tests that follow.
  if (original) ::setenv("TAVIREL_OPCOES_CLIENTE", original->c_str(), 1);
  else ::unsetenv("TAVIREL_OPCOES_CLIENTE");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDCFuncContratoIntermitenteTeste);

}  // namespace
}  // namespace nRuvDCFuncContratoIntermitente_U_test
}  // namespace corvane
