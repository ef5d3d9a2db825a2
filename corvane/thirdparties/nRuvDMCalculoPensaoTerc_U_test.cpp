/*
 * Exercises the alimony registry, the distribution screen of one payment and the payment action
 * that opens it. SetUp empties the shares table and seeds one more beneficiary, so each case can
 * compare exact rows and counts. The distribution cases go through Distribuicao, which prepares
 * the screen, and Lancar, which posts a share; the last two start from the payment module instead.
 * Results are checked both in the database and in the status texts.
 */
#include "nRuvDMCalculoPensaoTerc_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMCalculoPensaoTercLcto_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCalculoPensaoTerc_U_test {

using namespace fw;
namespace {

// The demo producer (52) has the beneficiary 1; the cases add a second and
// distribute the alimony of its rural purchase of 05/2025 (SEQ 1).
class RuvDMCalculoPensaoTercTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns only from that function, so it is tested here before
    // the database is used.
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"CALCULOPENSAOTERC"});
    // This beneficiary has no DATAINICIAL. BotaoComDoisBeneficiarios depends on that: it expects
    // the button off while only beneficiaries 1 and 2 exist.
    Semear("PENSAOJUDTERC", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 52}, {"CODIGOBENEF", 2}, {"NOMEBENEF", "Pedro"},
                             {"CPFBENEF", "529.982.247-25"}, {"DATANASC", fw::teste::Data("01/02/2010")},
                             {"PARENTESCO", "03"}, {"MODOPGTO", 1}, {"TIPOPGTO", 1},
                             {"PERCVALOR", TnDecimal::DeTexto("10")}});
  }
  // A second beneficiary of the producer in force in 2025 (the distribution
  // button needs two).
  void SegundoBeneficiario() {
    // Beneficiary 3 starts on 01/01/2025, before the 05/2025 competence, and is the one that turns
    // the button on.
    Semear("PENSAOJUDTERC", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 52}, {"CODIGOBENEF", 3}, {"NOMEBENEF", "Ana"},
                             {"CPFBENEF", "111.444.777-35"}, {"DATANASC", fw::teste::Data("01/02/2012")},
                             {"PARENTESCO", "03"}, {"MODOPGTO", 1}, {"TIPOPGTO", 1},
                             {"PERCVALOR", TnDecimal::DeTexto("10")}, {"DATAINICIAL", fw::teste::Data("01/01/2025")}});
  }
  // The competence is held as the first day of its month: 01/05/2025 stands for 05/2025.
  static TnPagamentoPensaoTerc Pagamento(const char* valor) {
    return {.codigoEmpresa = 1, .codigoTerc = 52, .compet = fw::teste::Data("01/05/2025"), .seqPgtoTerc = 1,
            .valorPgtoTerc = TnDecimal::DeTexto(valor), .dataPgto = fw::teste::Data("31/05/2025")};
  }
  // The payment goes in first because the two calls after it read it: one to restrict the rows,
  // the other to fill the panel.
  TnRuvDMCalculoPensaoTercLcto& Distribuicao(const char* valor) {
    auto& dm = Abrir<TnRuvDMCalculoPensaoTercLcto>(kClasseCalculoPensaoTercLcto);
    dm.DefinirPagamento(Pagamento(valor));
    dm.AtualizarFiltroChaveLcto();
    dm.MostrarParams();
    return dm;
  }
  // Types only the beneficiary and the value; the key, the payment date and the origin have to
  // come from ConfigurarAutoValor. Returns the error text, empty when the post succeeds.
  std::string Lancar(TnDMClientDataSet& dm, const char* beneficiario, const char* valor) {
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOBENEF", beneficiario}, {"VALOR", valor}});
      dm.Gravar();
    });
  }
  // Adds the colour to the text so that one comparison covers both.
  static std::string Total(TnDMClientDataSet& dm, const char* nome) {
    const TnTextoRotulo t = TextoStatus(dm, nome);
    return t.texto + (t.cor == TnCorStatus::Vermelho ? " (vermelho)" : "");
  }
};

// A typed share is marked typed, an imported one imported.
TEST_P(RuvDMCalculoPensaoTercTeste, RegistroMarcaAOrigem) {
  // The first pass types beneficiary 1 and the second imports beneficiary 2. The plain registry
  // has no payment to copy from, so the key and date are typed in full.
  for (bool importando : {false, true}) {
    auto& dm = Abrir("TnRuvDMCalculoPensaoTerc");
    dm.SetImportacao(importando);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOTERC", "52"}, {"COMPET", "05/2025"}, {"SEQTERCEIROPGTO", "1"},
                             {"CODIGOBENEF", importando ? "2" : "1"}, {"VALOR", "10,00"}, {"DATAPGTO", "31/05/2025"}});
                dm.Gravar();
              }),
              "");
  }
  // Each group reads beneficiary, SEQ, origin: SEQ goes from 1 to 2 although it was never typed,
  // and the origin is 2 for the typed row and 3 for the imported one.
  EXPECT_EQ(Linhas("SELECT CODIGOBENEF, SEQ, ORIGEMDADO FROM CALCULOPENSAOTERC ORDER BY CODIGOBENEF"), "1,1,2;2,2,3;");
  EXPECT_EQ(Abrir("TnRuvDCCalculoPensaoTerc").nClientDataSet().RecordCount(), 2);
}

// 1.500,00 distributed as 1.000,00 and 400,00 leaves 100,00 in red, and
// closing asks; the exact value closes without a question.
TEST_P(RuvDMCalculoPensaoTercTeste, TotaisEFechamento) {
  auto& dm = Distribuicao("1500.00");
  EXPECT_EQ(ValorEntradaLivre(dm, "pCompet"), "05/2025");
  EXPECT_EQ(ValorEntradaLivre(dm, "pSeqPgtoTerc"), "1");
  EXPECT_EQ(ValorEntradaLivre(dm, "pDataPgto"), "31/05/2025");
  EXPECT_EQ(Lancar(dm, "1", "1000,00"), "");
  EXPECT_EQ(Lancar(dm, "2", "400,00"), "");
  // The competence, payment SEQ and date in these rows were not typed by Lancar, so this also
  // proves that they were copied from the payment.
  EXPECT_EQ(Linhas("SELECT CODIGOTERC, COMPET, SEQTERCEIROPGTO, CODIGOBENEF, SEQ, VALOR, DATAPGTO, ORIGEMDADO "
                   "FROM CALCULOPENSAOTERC ORDER BY CODIGOBENEF"),
            "52,01/05/2025,1,1,1,1000.00,31/05/2025,2;52,01/05/2025,1,2,2,400.00,31/05/2025,2;");
  EXPECT_EQ(Total(dm, "Valor Lançado"), "Valor Lançado 1.400,00");
  EXPECT_EQ(Total(dm, "Valor Restante"), "Valor Restante 100,00 (vermelho)");
  EXPECT_EQ(Total(dm, "Valor Inf. Pgto Terc."), "Valor Inf. Pgto Terc. 1.500,00");
  // Não is the second option, index 1, so FormCloseQuery must return false.
  auto& roteiro = Responder({"Não"});
  EXPECT_FALSE(dm.FormCloseQuery());
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            "O valor da Pensão Judicial, informado no Pagamento dos Terceiros é divergente do valor rateado entre os "
            "Beneficiários. Diferença : 100,00 \r\nConfirma?");
  // Posts a further share for beneficiary 2 instead of replacing the 400,00: 1.000,00 + 400,00 +
  // 100,00 reaches 1.500,00 and the remainder loses its red.
  EXPECT_EQ(Lancar(dm, "2", "100,00"), "");
  EXPECT_EQ(Total(dm, "Valor Restante"), "Valor Restante 0,00");
  auto& semPergunta = Responder();
  EXPECT_TRUE(dm.FormCloseQuery());
  EXPECT_TRUE(semPergunta.Perguntas().empty());
}

// Another payment's shares are not listed nor counted.
TEST_P(RuvDMCalculoPensaoTercTeste, SoAsLinhasDoPagamento) {
  // Same company, third party and payment SEQ; only the competence differs, so the case fails if
  // the month is dropped from the condition. The 70,00 must not reduce the 50,00.
  Semear("CALCULOPENSAOTERC", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 52}, {"COMPET", fw::teste::Data("01/04/2025")},
                               {"SEQTERCEIROPGTO", 1}, {"CODIGOBENEF", 1}, {"SEQ", 1},
                               {"VALOR", TnDecimal::DeTexto("70.00")}, {"DATAPGTO", fw::teste::Data("30/04/2025")},
                               {"ORIGEMDADO", 2}});
  auto& dm = Distribuicao("50.00");
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 0);
  EXPECT_EQ(Total(dm, "Valor Restante"), "Valor Restante 50,00 (vermelho)");
}

// The payment's toolbar opens the distribution on itself, with the value of
// its alimony line.
TEST_P(RuvDMCalculoPensaoTercTeste, AbertaPeloPagamento) {
  // Clears existing lines of this service first, so that 250,00 is the only value the payment can
  // pass on.
  ExecutarSQLDireto("DELETE FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = 52 AND CODIGOSERVICO = 9053");
  Semear("TERCEIROPGTOSERVICO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 52}, {"COMPET", fw::teste::Data("01/05/2025")},
                                 {"SEQ", 1}, {"CODIGOSERVICO", 9053}, {"VALOR", TnDecimal::DeTexto("250.00")},
                                 {"VALORRETIDO", TnDecimal::DeTexto("0")}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                                 {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
  // Without a second beneficiary in force the action would be disabled.
  SegundoBeneficiario();
  Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/05/2025", "31/05/2025");  // the payment's competence
  auto& pagamentos = Abrir("TnRuvDMTerceiroPgto");
  ASSERT_TRUE(pagamentos.nClientDataSet().Locate("CODIGOTERC;SEQ", {TnValor(52), TnValor(1)}));
  // The action's state follows the current row, so it is refreshed after Locate.
  pagamentos.AtualizarAcoesModulo();
  TnAction* detalhar = pagamentos.ActionsDataSet().FindAction("actDetPgtosPensao");
  ASSERT_NE(detalhar, nullptr);
  EXPECT_EQ(Erro([&] { detalhar->Execute(); }), "");
  // DefinirPagamento is not called here: third party 52 and the 250,00 can only have come from the
  // action just executed.
  auto& dm = Abrir<TnRuvDMCalculoPensaoTercLcto>(kClasseCalculoPensaoTercLcto);
  EXPECT_EQ(dm.Pagamento().codigoTerc, 52);
  EXPECT_EQ(ValorEntradaLivre(dm, "pCodigoTerc"), "52");
  EXPECT_EQ(Total(dm, "Valor Inf. Pgto Terc."), "Valor Inf. Pgto Terc. 250,00");
}

// The distribution button needs two beneficiaries of the payment's third
// party in force in its competence: with the producer's one it is off.
TEST_P(RuvDMCalculoPensaoTercTeste, BotaoComDoisBeneficiarios) {
  Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/05/2025", "31/05/2025");
  // The second pass adds beneficiary 3 to the same data, so the button's change from off to on is
  // due to that row alone.
  for (bool dois : {false, true}) {
    if (dois) SegundoBeneficiario();
    auto& pagamentos = Abrir("TnRuvDMTerceiroPgto");
    ASSERT_TRUE(pagamentos.nClientDataSet().Locate("CODIGOTERC;SEQ", {TnValor(52), TnValor(1)}));
    pagamentos.AtualizarAcoesModulo();
    TnAction* detalhar = pagamentos.ActionsDataSet().FindAction("actDetPgtosPensao");
    ASSERT_NE(detalhar, nullptr);
    EXPECT_EQ(detalhar->Enabled(), dois);
    // Moving to third party 51 must switch the button off again, even in the pass where it was on
    // for 52.
    ASSERT_TRUE(pagamentos.nClientDataSet().Locate("CODIGOTERC;SEQ", {TnValor(51), TnValor(1)}));
    pagamentos.AtualizarAcoesModulo();
    EXPECT_FALSE(detalhar->Enabled());  // the designer has none
  }
}

// TEST_P cases run only once their suite is instantiated, so a new fixture needs its own line like
// this.
TAVIREL_NOS_DOIS_MOTORES(RuvDMCalculoPensaoTercTeste);

}  // namespace
}  // namespace nRuvDMCalculoPensaoTerc_U_test
}  // namespace corvane
