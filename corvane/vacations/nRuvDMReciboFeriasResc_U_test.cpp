#include "nRuvDMReciboFeriasResc_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMFeriasEvento_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nControleConexao_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/engine/nReciboFerias_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvDMReciboFeriasResc_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(ReciboFeriasRescMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  ConferirAcoes({
      {"TnRuvDMReciboFeriasResc", "02 Funcionários\\050 Férias", "Recibo Rescisão", 40, true, ""},
      {"TnRuvDCReciboFeriasResc", "01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias",
       "Recibo de Férias - Rescisão", 20, false, ""},
  });
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  nFindClass("TnRuvDMReciboFeriasResc")->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDMReciboFeriasResc");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoFerias");
}

// Ana (contract 1 of the demo company, 3.000,00 a month) leaves on
// 15/08/2025 with the 30 days of her period from 01/02/2025 paid inside the
// termination (the receipt the termination writes, of type 3).
class ReciboFeriasRescTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FERIASEVENTO"});
    Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = '2025-08-15' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  }
  void SemearReciboRescisao(const char* inicioFerias = "15/08/2025", const char* fimFerias = "13/09/2025") {
    Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2025")},
                            {"DATAINICIALFERIAS", Data(inicioFerias)}, {"SEQRECIBOFERIAS", 1},
                            {"DATAFINALFERIAS", Data(fimFerias)}, {"DIASFERIAS", Dec("30.00")},
                            {"DIASABONO", Dec("0.00")}, {"PAGAUMTERCO", "1"}, {"PAGAADTO13", "0"},
                            {"DATAPGTO", Data("25/08/2025")}, {"DESCADTO", "0"}, {"DESCONTPARCELA", "0"},
                            {"NUMEROPARCELA", 0}, {"FORMAGERACAO", 0}, {"DIASREMUN", Dec("0.00")},
                            {"TIPORECIBO", 3}, {"DIASDOBROFERIAS", Dec("0.00")}, {"DIASDOBROABONO", Dec("0.00")},
                            {"DIASPREMIO", 0}, {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora::Agora()},
                            {"ORIGEMDADO", 1}});
  }
  static TnParesCampo Chave() {
    return {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2025"},
            {"DATAINICIALFERIAS", "15/08/2025"}, {"SEQRECIBOFERIAS", "1"}};
  }
  // "contract period start vacation start;" of each row listed, in key order.
  static std::string Listados(TnClientDataSet& ds) {
    std::string s;
    for (ds.First(); !ds.Eof(); ds.Next())
      s += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + " " +
           ds.FieldByName("DATAINICIAL").ComoData().ParaTextoBR() + " " +
           ds.FieldByName("DATAINICIALFERIAS").ComoData().ParaTextoBR() + ";";
    return s;
  }
  TnRuvDMReciboFeriasResc& Modulo() { return Abrir<TnRuvDMReciboFeriasResc>(kClasseReciboFeriasResc); }
  std::string Eventos() {
    return Linhas(
        "SELECT CODIGOEVENTO, VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
        "DATAINICIAL = '2025-02-01' AND CODIGOEVENTO IN (163, 164, 170, 171, 172, 5020) ORDER BY CODIGOEVENTO");
  }
};

// Only the termination's receipts are listed: Ana's and the two of Daniel's
// termination of the demo (28/02/2025, paid up to the notice's projection
// on 08/04/2025); the normal receipt of the demo is not one of them. The pay
// items hang below by the receipt's key.
TEST_P(ReciboFeriasRescTeste, ListaSoOsRecibosDaRescisaoComOsEventos) {
  SemearReciboRescisao();
  TnRuvDMReciboFeriasResc& dm = Modulo();
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa;DataDem_MAIORIGUAL");
  EXPECT_EQ(Listados(dm.nClientDataSet()), "1 01/02/2025 15/08/2025;51 01/06/2023 08/04/2025;51 01/06/2024 08/04/2025;");
  EXPECT_FALSE(dm.EstadoCampo("TIPORECIBO").visible);
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  EXPECT_EQ(dm.InfoDetalhes()[0].classe, kClasseFeriasEventoResc);
  EXPECT_EQ(dm.InfoDetalhes()[0].camposMestre, kChaveReciboFeriasResc);
  EXPECT_EQ(dm.InfoDetalhes()[0].camposDetalhe, kChaveReciboFeriasResc);

  auto& consulta = Abrir("TnRuvDCReciboFeriasResc");
  EXPECT_EQ(consulta.ChavePrimaria(), kChaveReciboFeriasResc);
  ASSERT_EQ(Listados(consulta.nClientDataSet()),
            "1 01/02/2025 15/08/2025;51 01/06/2023 08/04/2025;51 01/06/2024 08/04/2025;");
  ASSERT_TRUE(consulta.nClientDataSet().Locate("CODIGOFUNCCONTR", {1}));
  EXPECT_FALSE(consulta.nClientDataSet().FieldByName("NOMEFUNC").ComoString().empty());
}

// The rows are the termination's: a person's change is refused on every face.
TEST_P(ReciboFeriasRescTeste, AlteracaoRecusada) {
  SemearReciboRescisao();
  TnRuvDMReciboFeriasResc& dm = Modulo();
  EXPECT_EQ(Erro(dm,
                 [&] { AlterarRegistro(dm, Chave(), {{"DIASFERIAS", "20"}}); }),
            std::string("CODIGOFUNCCONTR: ") + kMsgNaoPermitidoAlterarResc);
  dm.Cancelar();
  EXPECT_EQ(Linhas("SELECT DIASFERIAS FROM RECIBOFERIAS WHERE TIPORECIBO = 3 AND CODIGOFUNCCONTR = 1"), "30.00;");
  EXPECT_EQ(dm.FeriasRescisao(), "");
}

// The action calculates the overdue vacation with the engine's termination
// kind: 30 days indemnified and their third, untaxed (no INSS, no IRRF), the
// connection control back on afterwards. Her only pay is the fixed salary,
// which is no variable pay: no average (3,000.00 + 1/3 = 4,000.00).
TEST_P(ReciboFeriasRescTeste, CalculaAsFeriasVencidasPeloMotor) {
  constexpr const char* kFigurasAna = "170,3000.00;172,1000.00;5020,4000.00;";
  SemearReciboRescisao();
  TnRuvDMReciboFeriasResc& dm = Modulo();
  ASSERT_TRUE(ControleConexaoLigado());
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, kActCalcularReciboFeriasResc); }), "");
  EXPECT_EQ(Eventos(), kFigurasAna);
  EXPECT_TRUE(ControleConexaoLigado());
  // Recalculated: the same figures, no row twice.
  EXPECT_EQ(Erro([&] { dm.CalcularFeriasVencidasRescisao(); }), "");
  EXPECT_EQ(Eventos(), kFigurasAna);
}

// A receipt outside the termination's month is not the termination's: the
// run calculates nothing and says so, restoring the connection control.
TEST_P(ReciboFeriasRescTeste, ReciboForaDoMesDaRescisaoNaoECalculado) {
  SemearReciboRescisao("01/10/2025", "30/10/2025");
  DefinirManterConexao(Contexto(), false);
  TnRuvDMReciboFeriasResc& dm = Modulo();
  EXPECT_NE(Erro([&] { dm.CalcularFeriasVencidasRescisao(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FERIASEVENTO"), "0;");
  EXPECT_TRUE(ControleConexaoLigado());
}

// Deleting a row takes its pay items and marks the module.
TEST_P(ReciboFeriasRescTeste, ExclusaoLevaOsEventos) {
  SemearReciboRescisao();
  TnRuvDMReciboFeriasResc& dm = Modulo();
  ASSERT_EQ(Erro([&] { dm.CalcularFeriasVencidasRescisao(); }), "");
  EXPECT_EQ(Erro([&] { ExcluirRegistro(dm, Chave()); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RECIBOFERIAS WHERE TIPORECIBO = 3 AND CODIGOFUNCCONTR = 1"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FERIASEVENTO WHERE DATAINICIAL = '2025-02-01'"), "0;");
  EXPECT_EQ(dm.FeriasRescisao(), "True");
}

TAVIREL_NOS_DOIS_MOTORES(ReciboFeriasRescTeste);

}  // namespace
}  // namespace nRuvDMReciboFeriasResc_U_test
}  // namespace corvane
