#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nRescisaoESocialTeste_U.h"
#include "nRuvDMRescisao_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/payroll/rules/nSingletonCursorTipoContrato_U.h"

namespace corvane {
namespace nRuvDMRescisaoESocial_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;
namespace {

// Saved on the demo company, whose eSocial records for real.
class RescisaoESocialTeste : public teste::TnTesteRescisaoESocial {
 protected:
  void SetUp() override {
    TnTesteRescisaoESocial::SetUp();
    if (IsSkipped()) return;
    InstalarCamadaESocialReal(Contexto());
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS2200", "ESOCIALDADOSS2300", "ESOCIALDADOSS2299", "ESOCIALDADOSS2399"});
  }
  // A transaction of the contract already recorded, in a status.
  void SemearTransacao(int codigo, const char* evento, int status) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(1)},
                                {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"EVENTO", TnValor(evento)},
                                {"DATA", TnValor(TnData::Hoje())},
                                {"DATAHORALCTO", TnValor(TnDataHora::Agora())},
                                {"TIPOENVIO", TnValor(1)},
                                {"STATUS", TnValor(status)},
                                {"TIPOAMBIENTE", TnValor(2)},
                                {"ORIGEMDADO", TnValor(1)}});
    Semear(
        "ESOCIALDADOS" + std::string(evento).erase(1, 1),
        {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)}, {"CODIGOFUNCCONTR", TnValor(51)}});
  }
  // The events recorded after the seeded ones (codes from 1000 up are seeds).
  std::string EventosGravados() {
    return Linhas(
        "SELECT EVENTO, OPERACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
        "CODIGOESOCIALTRANSACAO < 1000 ORDER BY CODIGOESOCIALTRANSACAO");
  }
};

// The worker's start event goes first when the contract has none that
// counts; a worker without an employment contract (contract type 3, a
// director: VINCULO 0) starts by S-2300 and ends by S-2399.
TEST_P(RescisaoESocialTeste, InicioDoTrabalhadorAntesDoDesligamento) {
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::string eventos;
  };
  const std::vector<Caso> casos{
      {"sem admissão", [] {}, "S-2200,1;S-2299,1;"},
      {"admissão processada", [this] { SemearTransacao(1000, "S-2200", kStatusProcessado); }, "S-2299,1;"},
      {"admissão agendada", [this] { SemearTransacao(1000, "S-2200", kStatusAgendada); }, "S-2299,1;"},
      {"admissão excluída não conta", [this] { SemearTransacao(1000, "S-2200", kStatusExcluida); },
       "S-2200,1;S-2299,1;"},
      {"trabalhador sem vínculo",
       [this] { Conexao().Executar("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 3 WHERE CODIGOFUNCCONTR = 51"); },
       "S-2300,1;S-2399,1;"},
      {"trabalhador sem vínculo já iniciado",
       [this] {
         Conexao().Executar("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 3 WHERE CODIGOFUNCCONTR = 51");
         SemearTransacao(1000, "S-2300", kStatusProcessado);
       },
       "S-2399,1;"},
      {"tipo de contrato indefinido",
       [this] { Conexao().Executar("UPDATE TIPOCONTRATO SET VINCULO = 2 WHERE CODIGOTIPOCONTR = 1"); }, "S-2299,1;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"RESCISAO", "RESCISAOEVENTO", "ESOCIALTRANSACAO", "ESOCIALDADOSS2200", "ESOCIALDADOSS2300", "ESOCIALDADOSS2299",
              "ESOCIALDADOSS2399"});
    Conexao().Executar("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 1 WHERE CODIGOFUNCCONTR = 51");
    Conexao().Executar("UPDATE TIPOCONTRATO SET VINCULO = 1 WHERE CODIGOTIPOCONTR = 1");
    c.preparar();
    LiberarSingletonCursorTipoContrato();
    auto& dm = AbrirRescisoes();
    ASSERT_EQ(GravarRescisao(dm), "");
    EXPECT_EQ(EventosGravados(), c.eventos);
    // The termination's key row names its sequence.
    EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COMPLEMENTAR FROM ESOCIALDADOSS2299 UNION ALL "
                     "SELECT CODIGOFUNCCONTR, COMPLEMENTAR FROM ESOCIALDADOSS2399"),
              "51,1;");
  }
}

// The termination recorded with its admission names it as its predecessor,
// so that the two go out in order.
TEST_P(RescisaoESocialTeste, DesligamentoApontaAAdmissaoGravadaComEle) {
  auto& dm = AbrirRescisoes();
  ASSERT_EQ(GravarRescisao(dm), "");
  EXPECT_EQ(Linhas("SELECT D.CODIGOFUNCCONTR FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2200 D ON "
                   "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO"),
            "51;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO R JOIN ESOCIALTRANSACAO A ON A.CODIGOEMPRESA = "
                   "R.CODIGOEMPRESA AND A.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAOPRECED "
                   "WHERE R.EVENTO = 'S-2299' AND A.EVENTO = 'S-2200'"),
            "1;");
}

std::string TextoDoRotulo(TnDMClientDataSet& dm) {
  for (const TnTextoRotulo& r : RotulosStatus(dm))
    if (r.campo == "TIPORESCISAO") return r.texto;
  return "(nenhum)";
}

// Beside TIPORESCISAO, how the row's event goes out as it is typed.
TEST_P(RescisaoESocialTeste, RotuloDoStatusSegueOEstado) {
  auto& dm = AbrirRescisoes();
  EXPECT_EQ(TextoDoRotulo(dm), kStatusEsocialSemAlteracao);
  dm.nClientDataSet().Append();
  EXPECT_EQ(TextoDoRotulo(dm), kStatusEsocialInclusao);
  dm.Cancelar();
  EXPECT_EQ(TextoDoRotulo(dm), kStatusEsocialSemAlteracao);
  ASSERT_EQ(GravarRescisao(dm), "");
  dm.nClientDataSet().Edit();
  EXPECT_EQ(TextoDoRotulo(dm), kStatusEsocialAlteracao);
  dm.Cancelar();
  EXPECT_EQ(TextoDoRotulo(dm), kStatusEsocialSemAlteracao);
}

// The row's transaction action is on while the payment date (10/03/2025)
// is within the phase-in of the demo company's environment (2) and group
// (1) for the non-periodic events; running it records the termination.
TEST_P(RescisaoESocialTeste, AcaoeSocialPeloFaseamentoDaDataDePagamento) {
  auto& dm = AbrirRescisoes();
  EXPECT_FALSE(AcaoDoModulo(dm, kAcaoGerarTransacaoRescisao).Enabled()) << "no row";
  ASSERT_EQ(GravarRescisao(dm), "");
  struct Caso {
    const char* inicio;
    bool habilitada;
  };
  for (const Caso& c : {Caso{"2018-03-01", true}, Caso{"2025-03-10", true}, Caso{"2025-03-11", false}}) {
    SCOPED_TRACE(c.inicio);
    ExecutarSQLDireto(
        "UPDATE ESOCIALFASEAMENTO SET DATA = :D WHERE TIPOAMBIENTE = 2 AND CODIGOFASEAMENTO = 1 AND "
        "TIPOEVENTO = 2",
        {{"D", *TnData::LerISO(c.inicio)}});
    EXPECT_EQ(AcaoDoModulo(dm, kAcaoGerarTransacaoRescisao).Enabled(), c.habilitada);
  }
  EXPECT_THROW(ExecutarAcaoModulo(dm, kAcaoGerarTransacaoRescisao), EAcaoModuloDesabilitada);
  ExecutarSQLDireto(
      "UPDATE ESOCIALFASEAMENTO SET DATA = '2018-03-01' WHERE TIPOAMBIENTE = 2 AND "
      "CODIGOFASEAMENTO = 1 AND TIPOEVENTO = 2");
  Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS2299"});
  ExecutarAcaoModulo(dm, kAcaoGerarTransacaoRescisao);
  EXPECT_EQ(EventosGravados(), "S-2200,1;S-2299,1;");
}

// One termination event per dismissal: once Daniel's S-2299 is processed, his
// complementary termination goes as its rectification (operation 4 naming
// it), whose event carries both demonstratives with the receipt; before
// that, the complementary one is recorded as any other.
TEST_P(RescisaoESocialTeste, ComplementarRetificaODesligamentoProcessado) {
  auto& dm = AbrirRescisoes();
  ASSERT_EQ(GravarRescisao(dm), "");
  teste::SemearComplementarDaniel(Conexao(), 2, "10/03/2025");
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.2.0000000000000000001' WHERE EVENTO = "
                     "'S-2299'");
  dm.nClientDataSet().Refresh();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {TnValor(51), TnValor(2)}));
  ExecutarAcaoModulo(dm, kAcaoGerarTransacaoRescisao);
  EXPECT_EQ(EventosGravados(), "S-2200,1;S-2299,1;S-2299,4;");
  const std::string retificacao = Linhas(
      "SELECT T.CODIGOESOCIALTRANSACAO, D.COMPLEMENTAR FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2299 D ON "
      "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.OPERACAO = 4 "
      "AND T.CODIGOESOCIALTRANSACAORETIF = (SELECT R.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO R WHERE "
      "R.EVENTO = 'S-2299' AND R.STATUS = 8)");
  ASSERT_NE(retificacao, "");
  EXPECT_EQ(retificacao.substr(retificacao.find(',')), ",1;");
  // Nothing processed yet: the complementary one is an inclusion.
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 0 WHERE EVENTO = 'S-2299'");
  ExecutarAcaoModulo(dm, kAcaoGerarTransacaoRescisao);
  EXPECT_EQ(EventosGravados(), "S-2200,1;S-2299,1;S-2299,4;S-2299,1;");
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoESocialTeste);

}  // namespace
}  // namespace nRuvDMRescisaoESocial_U_test
}  // namespace corvane
