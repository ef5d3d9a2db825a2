#include "nRuvUtilValidaCalcOutroContrato_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace payroll {
namespace nRuvUtilValidaCalcOutroContrato_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using fw::teste::Data;
using fw::teste::Dec;

// Person 861 with contract 861 of company 8 (always active) and another
// contract 862 that each case shapes.
class RuvUtilValidaCalcOutroContratoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto(Conexao(), "DELETE FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 861");
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 861}, {"NOMEFUNC", std::string("Pessoa Dois Vínculos")}});
  }
  void Limpar() {
    for (const char* t : {"RESCISAO", "CALCULOEVENTO", "PERIODOCALCULO", "FUNCCONTRATO"})
      ExecutarSQLDireto(Conexao(), std::string("DELETE FROM ") + t + " WHERE CODIGOEMPRESA = 8");
  }
  void Contrato(int contrato, const char* admissao, const char* demissao) {
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", 8},
                                         {"CODIGOFUNCCONTR", contrato},
                                         {"CODIGOFUNCPESSOA", 861},
                                         {"MATRICULAESOCIAL", "V8" + std::to_string(contrato)},
                                         {"DATAADM", Data(admissao)}};
    if (demissao) linha["DATADEM"] = Data(demissao);
    Semear("FUNCCONTRATO", linha);
  }
  void Calculado(int contrato, const char* compet) {
    const int periodo = 900 + Data(compet).Mes();
    ExecutarSQLDireto(Conexao(), "DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 8 AND CODIGOPERCALCULO = :P",
                      {{"P", periodo}});
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 8}, {"CODIGOPERCALCULO", periodo}, {"CODIGOTIPOCALC", 1},
                              {"COMPET", Data(compet)}, {"DATAINICIALFOLHA", Data(compet)},
                              {"DATAFINALFOLHA", Data(compet).FimDoMes()}, {"DATAPGTO", Data(compet).FimDoMes()},
                              {"DATAPGTODIRET", Data(compet).FimDoMes()}});
    Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 8}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", contrato},
                             {"CODIGOEVENTO", 1}, {"VALOREVENTO", Dec("100.00")}});
  }
};

TEST_P(RuvUtilValidaCalcOutroContratoTeste, CriticaQuandoOOutroVinculoDoMesNaoFoiCalculado) {
  struct Caso {
    const char* nome;
    const char *admissao, *demissao;  // of contract 862
    bool calculadoMarco, rescisaoMarco;
    const char* ate;                  // the range starts 01/03/2025
    const char* critica;              // of contract 861
  };
  const char* kTexto = "Funcionário possui outro contrato sem cálculo na competência: ";
  const Caso casos[] = {
      {"ativo e sem cálculo", "01/01/2020", nullptr, false, false, "31/03/2025", "Empresa 0008 - Contrato 862 (03/2025)"},
      {"calculado no mês", "01/01/2020", nullptr, true, false, "31/03/2025", ""},
      {"demitido antes do mês", "01/01/2020", "28/02/2025", false, false, "31/03/2025", ""},
      {"admitido depois do mês", "01/04/2025", nullptr, false, false, "31/03/2025", ""},
      {"rescisão no mês conta como cálculo", "01/01/2020", "15/03/2025", false, true, "31/03/2025", ""},
      {"cada mês sem cálculo", "01/01/2020", nullptr, true, false, "30/04/2025", "Empresa 0008 - Contrato 862 (04/2025)"},
      {"dois meses", "01/01/2020", nullptr, false, false, "30/04/2025",
       "Empresa 0008 - Contrato 862 (03/2025); Empresa 0008 - Contrato 862 (04/2025)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Limpar();
    Contrato(861, "01/01/2020", nullptr);
    Contrato(862, c.admissao, c.demissao);
    Calculado(861, "01/03/2025");
    Calculado(861, "01/04/2025");
    if (c.calculadoMarco) Calculado(862, "01/03/2025");
    if (c.rescisaoMarco)
      Semear("RESCISAO", {{"CODIGOEMPRESA", 8}, {"CODIGOFUNCCONTR", 862}, {"DATARESC", Data("15/03/2025")},
                          {"DATAPGTORESC", Data("20/03/2025")}});
    TnRuvUtilValidaCalcOutroContrato v;
    v.SetDataInicial(Data("01/03/2025"));
    v.SetDataFinal(Data(c.ate));
    v.CarregaCriticas(Conexao(), "8", "861");
    EXPECT_EQ(v.ExecutarCritica(8, 861), *c.critica ? kTexto + std::string(c.critica) : std::string());
    // Only the contracts asked for are checked.
    EXPECT_EQ(v.ExecutarCritica(8, 862), "");
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvUtilValidaCalcOutroContratoTeste);

}  // namespace
}  // namespace nRuvUtilValidaCalcOutroContrato_U_test
}  // namespace payroll
