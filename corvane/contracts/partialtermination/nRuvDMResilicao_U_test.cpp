#include "nRuvDMResilicao_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "nCalculoResilicaoProf_U.h"
#include "nRecibosFeriasResilicao_U.h"
#include "nRuvDMResilicaoItem_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nControleMemCalc_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nCalculoResilicao_U.h"
#include "platform/payroll/rules/nRegrasResilicao_U.h"

namespace corvane {
namespace nRuvDMResilicao_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

// The demo school (company 20): Paula (contract 2001, admitted 01/02/2024)
// gives 20:00 a week of class type 1 by day and 04:00 of class type 2 by
// night, both from 01/02/2024 with indices 4,5 and 0,75. Her first
// acquisition period (2024-2025) is taken as enjoyed; the second runs from
// 01/02/2025 to 31/01/2026.
class ResilicaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(20, 201, "01/01/2025", "31/12/2025");
    Esvaziar({"RESILICAOITEM", "RESILICAOEVENTO", "RESILICAOMOVIM", "RESILICAORATEIO", "RESILICAO", "DEBITOFOLHA"});
    ContratosProf();
    Conexao().Executar(
        "UPDATE PERIODOAQUIS SET DIASJAPAGOS = 30 WHERE CODIGOEMPRESA = 20 AND CODIGOFUNCCONTR = 2001 AND "
        "DATAINICIAL = '2024-02-01'");
    if (Linhas("SELECT COUNT(*) FROM MOTIVODEMISSAO WHERE CODIGOMOTDEM = 91") == "0;")
      Semear("MOTIVODEMISSAO", {{"CODIGOMOTDEM", 91}, {"DESCRMOTDEM", "Redução de carga horária"}});
  }
  // Paula's class types as the demo gives them, without vacation receipts.
  void ContratosProf() {
    Conexao().Executar("DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 20");
    Conexao().Executar("DELETE FROM FUNCCONTRATOPROF WHERE CODIGOEMPRESA = 20");
    for (int tipo : {1, 2})
      Semear("FUNCCONTRATOPROF", {{"CODIGOEMPRESA", 20},
                                  {"CODIGOFUNCCONTR", 2001},
                                  {"CODIGOPROFTIPOAULA", tipo},
                                  {"DATAINICIAL", Data("01/02/2024")},
                                  {"QTDEHORADIURNA", std::int64_t{tipo == 1 ? 1200 : 0}},
                                  {"QTDEHORANOTURNA", std::int64_t{tipo == 1 ? 0 : 240}},
                                  {"CODIGOMOTIVO", 1},
                                  {"INDICESEMANAL", TnDecimal::DeTexto("4.5")},
                                  {"INDICEDSR", TnDecimal::DeTexto("0.75")},
                                  {"AFASTESCALA", "0"},
                                  {"STATUS", 1},
                                  {"ORIGEMDADO", 2},
                                  {"CODIGOUSUARIO", 0}});
  }
  TnRuvDMResilicao& Resilicoes() { return Abrir<TnRuvDMResilicao>(kClasseResilicao); }
  TnRuvDMResilicaoItem& Itens() { return Abrir<TnRuvDMResilicaoItem>(kClasseResilicaoItem); }
  static TnParesCampo Cabecalho(const char* data, const char* pagamento = nullptr) {
    return {{"CODIGOEMPRESA", "20"},
            {"CODIGOFUNCCONTR", "2001"},
            {"CODIGOMOTDEM", "91"},
            {"DATARESILICAO", data},
            {"DATAPGTO", pagamento ? pagamento : data}};
  }
  // A stored partial termination, by SQL.
  void Resilicao(int seq, const char* data) {
    Semear("RESILICAO", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", seq}, {"CODIGOMOTDEM", 91},
                         {"DATARESILICAO", Data(data)}, {"DATAPGTO", Data(data)}, {"DIASTRAB", 20}});
  }
  void Item(TnRuvDMResilicaoItem& dm, int seq, const char* tipo, const char* diurnas, const char* noturnas = "0") {
    Digitar(dm, {{"CODIGOEMPRESA", "20"},
                 {"CODIGOFUNCCONTR", "2001"},
                 {"SEQ", std::to_string(seq)},
                 {"CODIGOPROFTIPOAULA", tipo},
                 {"CODIGOMOTIVO", "1"},
                 {"QTDEHORADIURNA", diurnas},
                 {"QTDEHORANOTURNA", noturnas}});
    dm.Gravar();
  }
  // Start, end, day and night minutes, indices, flag, status and origin of
  // the class type's rows.
  std::string Contratos(int tipo) {
    return Linhas(
        "SELECT DATAINICIAL, DATAFINAL, QTDEHORADIURNA, QTDEHORANOTURNA, CODIGOMOTIVO, "
        "CAST(INDICESEMANAL AS NUMERIC(18,2)), CAST(INDICEDSR AS NUMERIC(18,2)), AFASTESCALA, STATUS, ORIGEMDADO "
        "FROM FUNCCONTRATOPROF WHERE CODIGOEMPRESA = 20 AND CODIGOFUNCCONTR = 2001 AND CODIGOPROFTIPOAULA = " +
        std::to_string(tipo) + " ORDER BY DATAINICIAL");
  }
  std::string Recibos() {
    return Linhas(
        "SELECT DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, DIASFERIAS, DIASDOBROFERIAS, TIPORECIBO FROM "
        "RECIBOFERIAS WHERE CODIGOEMPRESA = 20 AND CODIGOFUNCCONTR = 2001 ORDER BY DATAINICIALFERIAS, DATAINICIAL");
  }
  // A teacher calculation of the school in the competence.
  void CalculoProf(int periodo, const char* compet, const char* fim) {
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", periodo}, {"CODIGOTIPOCALC", 1},
                              {"COMPET", Data(compet)}, {"DATAINICIALFOLHA", Data(compet)},
                              {"DATAFINALFOLHA", Data(fim)}, {"DATAPGTO", Data(fim)}, {"DATAPGTODIRET", Data(fim)},
                              {"POSSUIPARCELAMENTO", "0"}});
    Semear("CALCULOPROF", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", 2001},
                           {"SEQ", periodo}, {"CODIGOEVENTO", 410}, {"CODIGOPROFTIPOAULA", 1}});
  }
  // The school's monthly period of 06/2025 (206), from `inicio`.
  void PeriodoJunho(const char* inicio) {
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", 206}, {"CODIGOTIPOCALC", 1},
                              {"COMPET", Data("01/06/2025")}, {"DATAINICIALFOLHA", Data(inicio)},
                              {"DATAFINALFOLHA", Data("30/06/2025")}, {"DATAPGTO", Data("05/07/2025")},
                              {"DATAPGTODIRET", Data("05/07/2025")}, {"POSSUIPARCELAMENTO", "0"}});
  }
  static constexpr const char* kOriginal1 = "01/02/2024,,1200,0,1,4.50,0.75,0,1,2;";
};

// A new partial termination proposes the days worked of its last month; a
// dismissed contract is refused on the date.
TEST_P(ResilicaoTeste, DiasTrabalhadosEDemitido) {
  auto& dm = Resilicoes();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Cabecalho("20/06/2025"));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQ, DIASTRAB FROM RESILICAO WHERE CODIGOEMPRESA = 20"), "1,20;");
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = '2025-08-31' WHERE CODIGOEMPRESA = 20 AND CODIGOFUNCCONTR = 2001");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Cabecalho("30/06/2025")); }),
            std::string("DATARESILICAO: ") + kMsgResilicaoFuncionarioDemitido);
  // A stored one is edited still.
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().First();
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "DIASTRAB", "19");
              dm.nClientDataSet().Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DIASTRAB FROM RESILICAO WHERE CODIGOEMPRESA = 20"), "19;");
}

// A teacher calculation of a later competence refuses the save with the
// package's message: silently on the desktop, "Cancelado pelo usuário" in
// the web modes; an edit is checked at the date it had.
TEST_P(ResilicaoTeste, CompetenciaSuperiorCalculada) {
  CalculoProf(202, "01/07/2025", "31/07/2025");
  struct Caso {
    const char* data;
    bool web;
    const char* erro;
  };
  const Caso casos[] = {
      {"20/06/2025", false, kCancelado},
      {"20/06/2025", true, payroll::kMsgCanceladoPeloUsuarioResilicao},
      {"20/07/2025", false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    ModosHost(Contexto()).http = c.web;
    auto& roteiro = Responder();
    auto& dm = Resilicoes();
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, Cabecalho(c.data));
                dm.Gravar();
              }),
              c.erro);
    if (*c.erro) {
      ASSERT_EQ(roteiro.Mensagens().size(), 1u);
      EXPECT_EQ(roteiro.Mensagens()[0].texto, payroll::kMsgExisteCompetSuperiorCalculada);
    }
    ModosHost(Contexto()).http = false;
  }
  EXPECT_EQ(Linhas("SELECT DATARESILICAO FROM RESILICAO WHERE CODIGOEMPRESA = 20"), "20/07/2025;");
  // Stored on 20/07, moved to 20/06: checked at 20/07, which nothing follows.
  auto& dm = Resilicoes();
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().First();
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "DATARESILICAO", "20/06/2025");
              dm.nClientDataSet().Post();
              dm.Gravar();
            }),
            "");
  // Its deletion is checked at the date it has now: refused.
  Responder();
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().First();
              dm.nClientDataSet().Delete();
            }),
            kCancelado);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESILICAO WHERE CODIGOEMPRESA = 20"), "1;");
}

// An item closes its class type's row on the date: with minutes left, a
// following row from the next day carries them with the motive, indices and
// scale flag; with none, the row ends by the partial termination. Deleting
// the item, or changing it, undoes the closing first.
TEST_P(ResilicaoTeste, ItensFechamEReabremOTipoAula) {
  Resilicao(1, "20/06/2025");
  auto& itens = Itens();
  EXPECT_EQ(Erro(itens, [&] { Item(itens, 1, "1", "08:00"); }), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, REMUNRES FROM RESILICAOITEM"), "01/02/2024,0.00;");
  EXPECT_EQ(Contratos(1),
            "01/02/2024,20/06/2025,1200,0,1,4.50,0.75,0,5,2;21/06/2025,,480,0,1,4.50,0.75,0,1,1;");
  // Changed to 10:00: the old closing is undone before the new one.
  EXPECT_EQ(Erro(itens, [&] {
              itens.nClientDataSet().First();
              itens.nClientDataSet().Edit();
              DigitarCampo(itens, "QTDEHORADIURNA", "10:00");
              itens.nClientDataSet().Post();
              itens.Gravar();
            }),
            "");
  EXPECT_EQ(Contratos(1),
            "01/02/2024,20/06/2025,1200,0,1,4.50,0.75,0,5,2;21/06/2025,,600,0,1,4.50,0.75,0,1,1;");
  EXPECT_EQ(Erro(itens, [&] {
              itens.nClientDataSet().First();
              itens.nClientDataSet().Delete();
              itens.Gravar();
            }),
            "");
  EXPECT_EQ(Contratos(1), kOriginal1);
  // Nothing left: closed by the partial termination, no following row.
  EXPECT_EQ(Erro(itens, [&] { Item(itens, 1, "1", "0"); }), "");
  EXPECT_EQ(Contratos(1), "01/02/2024,20/06/2025,1200,0,1,4.50,0.75,0,3,2;");
  EXPECT_EQ(Contratos(2), "01/02/2024,,0,240,1,4.50,0.75,0,1,2;");
  // A class type the contract has no row of is not one to close.
  EXPECT_NE(Erro(itens, [&] { Item(itens, 1, "3", "0"); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESILICAOITEM"), "1;");
}

// The item's apply is refused by a later teacher calculation: nothing is
// undone or applied.
TEST_P(ResilicaoTeste, ItemComCompetenciaSuperior) {
  Resilicao(1, "20/06/2025");
  CalculoProf(202, "01/07/2025", "31/07/2025");
  auto& roteiro = Responder();
  auto& itens = Itens();
  EXPECT_EQ(Erro(itens, [&] { Item(itens, 1, "1", "08:00"); }), kCancelado);
  EXPECT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Contratos(1), kOriginal1);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESILICAOITEM"), "0;");
}

// The vacation the partial termination owes: 2025-2026 from 01/02/2025 to
// 20/06/2025 is four whole months and 20 days (more than 14: a twelfth, CLT
// art. 146 sole paragraph), 5/12 of 30 days (art. 130 I) = 12,50 days, none
// double. Deleting the item leaves none; a second partial termination keeps
// the first one's receipt.
TEST_P(ResilicaoTeste, ReciboDeFeriasDaResilicao) {
  Resilicao(1, "20/06/2025");
  auto& itens = Itens();
  EXPECT_EQ(Erro(itens, [&] { Item(itens, 1, "1", "08:00"); }), "");
  const std::string primeiro = "01/02/2025,20/06/2025,20/06/2025,12.50,0.00,7;";
  EXPECT_EQ(Recibos(), primeiro);
  Resilicao(2, "30/06/2025");
  EXPECT_EQ(Erro(itens, [&] { Item(itens, 2, "2", "0", "02:00"); }), "");
  EXPECT_EQ(Recibos(), primeiro + "01/02/2025,30/06/2025,30/06/2025,12.50,0.00,7;");
  EXPECT_EQ(Erro(itens, [&] {
              itens.nClientDataSet().First();
              itens.nClientDataSet().Delete();
              itens.Gravar();
            }),
            "");
  EXPECT_EQ(Recibos(), "01/02/2025,30/06/2025,30/06/2025,12.50,0.00,7;");
}

// Deleting the partial termination, with its items shown or not: the class
// types come back once, its receipts, items and calculated items go, and
// only the open debts of its own sequence are cleared.
TEST_P(ResilicaoTeste, ExclusaoRestauraELimpa) {
  for (bool comItens : {false, true}) {
    SCOPED_TRACE(comItens);
    Esvaziar({"RESILICAOITEM", "RESILICAOEVENTO", "RESILICAO", "DEBITOFOLHA"});
    Resilicao(1, "20/06/2025");
    Resilicao(2, "30/06/2025");
    {
      auto& itens = Itens();
      Item(itens, 1, "1", "08:00");
      Item(itens, 1, "2", "0");
      InstanciasDM(Contexto()).DestruirDM(&itens);
    }
    Semear("RESILICAOEVENTO", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 1}, {"CODIGOEVENTO", 410},
                               {"BASEEVENTO", TnDecimal(1)}, {"REFEREVENTO", TnDecimal(1)},
                               {"VALOREVENTO", TnDecimal(100)}, {"ORIGEMDADO", 1}, {"CODIGOUSUARIO", 0},
                               {"DATAHORALCTO", TnDataHora::Agora()}});
    for (int seq : {1, 2})
      Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", seq}, {"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001},
                             {"RESILICAOSEQ", seq}, {"SITUACAODEBITO", 1}});
    ASSERT_NE(Recibos(), "");
    auto& dm = Resilicoes();
    if (comItens) dm.CriarDetalhe(kClasseResilicaoItem);
    Responder({"Sim"});
    EXPECT_EQ(Erro(dm, [&] {
                dm.nClientDataSet().First();
                dm.nClientDataSet().Delete();
                dm.Gravar();
              }),
              "");
    EXPECT_EQ(Contratos(1), kOriginal1);
    EXPECT_EQ(Contratos(2), "01/02/2024,,0,240,1,4.50,0.75,0,1,2;");
    EXPECT_EQ(Recibos(), "");
    EXPECT_EQ(Linhas("SELECT SEQ FROM RESILICAO"), "2;");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESILICAOITEM"), "0;");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESILICAOEVENTO"), "0;");
    EXPECT_EQ(Linhas("SELECT RESILICAOSEQ FROM DEBITOFOLHA"), "2;");
    InstanciasDM(Contexto()).DestruirDM(&dm);
  }
}

// The demo's partial termination of 20/06/2025 gives up class type 2 (04:00 a
// week at 35,00, indices 4,5 + 0,75) entirely, 20 days worked, admitted
// 01/02/2024: monthly class pay 4 x 5,25 x 35,00 = 735,00; balance 735,00 x
// 20 / 30 = 490,00; twelfths 5 (01/02 to 20/06/2025) and 306,25 with its third
// 102,08; 13th 735,00 x 6 / 12 = 367,50; INSS 7,5% of 490,00 and of 367,50;
// FGTS 8% of each. A second run replaces the first's rows.
TEST_P(ResilicaoTeste, CalculoPagaAsHorasCedidas) {
  Resilicao(1, "20/06/2025");
  Item(Itens(), 1, "2", "00:00", "00:00");
  auto& dm = Resilicoes();
  ASSERT_NE(dm.ActionCalculo(), nullptr);
  EXPECT_EQ(dm.ActionCalculo()->Caption(), kCaptionCalcularResilicao);
  const char* esperado =
      "31,6.00,367.50;70,7.50,36.75;72,7.50,27.56;180,20.00,490.00;187,5.00,306.25;188,0.00,102.08;5020,0.00,1201.52;"
      "5021,0.00,1265.83;5023,0.00,64.31;5030,8.00,39.20;5031,8.00,29.40;";
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    Responder();
    EXPECT_EQ(Erro(dm, [&] { fw::ExecutarAcaoModulo(dm, "CalcularResilicao"); }), "");
    EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM RESILICAOEVENTO WHERE CODIGOEMPRESA = 20 AND "
                     "VALOREVENTO <> 0 ORDER BY CODIGOEVENTO"),
              esperado);
    EXPECT_EQ(Linhas("SELECT AVOSFERIASPROP FROM RESILICAO WHERE CODIGOEMPRESA = 20"), "5;");
    EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, CODIGOPROFTIPOAULA, VALOREVENTO FROM CALCULOPROF WHERE CODIGOEMPRESA = 20 "
                     "AND CODIGOPERCALCULO = 0 AND RESILICAOSEQ = 1 ORDER BY CODIGOEVENTO"),
              "31,2,367.50;180,2,490.00;187,2,306.25;188,2,102.08;");
    EXPECT_TRUE(dm.ActionCalculo()->Enabled());
    EXPECT_FALSE(dm.FCalculando);
  }
}

// The proportional vacation and its third of the hours given up (monthly
// class pay 735,00): by twelfths, or, for a contract type counted by day, by
// the days of the period from 01/02/2025 turned into twelfths (days /
// 30,41666667), the days being what AVOSFERIASPROP keeps.
TEST_P(ResilicaoTeste, FeriasProporcionaisPorDia) {
  struct Caso {
    const char *porDia, *data, *avos, *ferias;
  };
  const Caso casos[] = {
      {"0", "20/06/2025", "5;", "187,5.00,306.25;188,0.00,102.08;"},
      {"1", "20/06/2025", "140;", "187,140.00,281.92;188,0.00,93.97;"},
      {"1", "15/06/2025", "135;", "187,135.00,271.85;188,0.00,90.62;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.porDia) + " " + c.data);
    Esvaziar({"RESILICAOITEM", "RESILICAOEVENTO", "RESILICAOMOVIM", "RESILICAORATEIO", "RESILICAO"});
    Conexao().Executar("DELETE FROM CALCULOPROF WHERE CODIGOEMPRESA = 20 AND CODIGOPERCALCULO = 0");
    ContratosProf();
    Conexao().Executar(std::string("UPDATE TIPOCONTRATO SET PROPORCCALCULOFERIASDIA = '") + c.porDia +
                       "' WHERE CODIGOTIPOCONTR = 1");
    Resilicao(1, c.data);
    {
      auto& itens = Itens();
      Item(itens, 1, "2", "00:00", "00:00");
      InstanciasDM(Contexto()).DestruirDM(&itens);
    }
    auto& dm = Resilicoes();
    Responder();
    EXPECT_EQ(Erro(dm, [&] { fw::ExecutarAcaoModulo(dm, "CalcularResilicao"); }), "");
    InstanciasDM(Contexto()).DestruirDM(&dm);
    EXPECT_EQ(Linhas("SELECT AVOSFERIASPROP FROM RESILICAO WHERE CODIGOEMPRESA = 20"), c.avos);
    EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM RESILICAOEVENTO WHERE CODIGOEMPRESA = 20 AND "
                     "CODIGOEVENTO IN (187, 188) ORDER BY CODIGOEVENTO"),
              c.ferias);
  }
}

// 32 days from the last period's start pass, 33 fail with the text (nothing
// calculated); a simulation skips the rule and writes no item.
TEST_P(ResilicaoTeste, TrintaEDoisDiasESimulacao) {
  struct Caso {
    const char *inicio, *data;
    bool excede;
  };
  const Caso casos[] = {{"01/06/2025", "02/07/2025", false}, {"01/06/2025", "03/07/2025", true},
                        {"01/06/2025", "20/06/2025", false}};
  for (const Caso& c : casos)
    EXPECT_EQ(ExcedeLimiteDiasResilicao(Data(c.inicio), Data(c.data)), c.excede) << c.data;
  PeriodoJunho("29/05/2025");
  Resilicao(1, "30/06/2025");
  Item(Itens(), 1, "2", "00:00", "00:00");
  auto& dm = Resilicoes();
  Responder();
  EXPECT_EQ(Erro(dm, [&] { fw::ExecutarAcaoModulo(dm, "CalcularResilicao"); }), kMsgResilicao32Dias);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESILICAOEVENTO"), "0;");
  EXPECT_TRUE(dm.ActionCalculo()->Enabled());
  dm.ControleMemCalc()->SetEstado(TnEstadoMemCalc::Simulacao);
  EXPECT_EQ(Erro(dm, [&] { fw::ExecutarAcaoModulo(dm, "CalcularResilicao"); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESILICAOEVENTO"), "0;");
  EXPECT_FALSE(dm.FCalculando);
}

// Without any of the three switches the apportionment tool ends disabled;
// with one of them it ends enabled (the movement and the calculation always).
TEST_P(ResilicaoTeste, RateioPelasChaves) {
  Resilicao(1, "20/06/2025");
  Item(Itens(), 1, "2", "00:00", "00:00");
  auto& dm = Resilicoes();
  for (const char* chave : {"", "gUtilRateio", "gRateioGerencial", "gUtilCalcProf"}) {
    SCOPED_TRACE(chave);
    for (const char* nome : {"gUtilRateio", "gRateioGerencial", "gUtilCalcProf"})
      Contexto().SetarValorExternalVar(nome, std::string(nome) == chave ? "1" : "0");
    EXPECT_EQ(RateioResilicaoPermitido(), *chave != 0);
    Responder();
    EXPECT_EQ(Erro(dm, [&] { fw::ExecutarAcaoModulo(dm, "CalcularResilicao"); }), "");
    EXPECT_EQ(dm.ActionRateio()->Enabled(), *chave != 0);
    EXPECT_TRUE(dm.ActionCalculo()->Enabled());
  }
}

// The twelfths are stored in a transaction of their own: a failure rolls it
// back, leaves the row as it was and is raised.
TEST_P(ResilicaoTeste, AvosFalhamSemGravar) {
  Resilicao(1, "20/06/2025");
  EXPECT_ANY_THROW(payroll::GravarAvosFeriasResilicao(Conexao(), {20, 2001, 1}, 100000));
  EXPECT_FALSE(Conexao().InTransaction());
  EXPECT_EQ(Linhas("SELECT AVOSFERIASPROP FROM RESILICAO WHERE CODIGOEMPRESA = 20"), ";");
  payroll::GravarAvosFeriasResilicao(Conexao(), {20, 2001, 1}, 5);
  EXPECT_EQ(Linhas("SELECT AVOSFERIASPROP FROM RESILICAO WHERE CODIGOEMPRESA = 20"), "5;");
}

// The month of the date, integrated: class type 2 pays nothing more in June
// (its 20 days are the receipt's) and class type 1 its whole month.
TEST_P(ResilicaoTeste, MesIntegradoPagaSoOQueRestou) {
  PeriodoJunho("01/06/2025");
  Resilicao(1, "20/06/2025");
  Item(Itens(), 1, "2", "00:00", "00:00");
  auto& dm = Resilicoes();
  Responder();
  EXPECT_EQ(Erro(dm, [&] { fw::ExecutarAcaoModulo(dm, "CalcularResilicao"); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOPROFTIPOAULA, VALOREVENTO FROM CALCULOPROF WHERE CODIGOEMPRESA = 20 AND "
                   "CODIGOPERCALCULO = 206 AND CODIGOEVENTO = 410 ORDER BY CODIGOPROFTIPOAULA"),
            "1,3150.00;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESILICAOEVENTO WHERE CODIGOEVENTO = 180"), "1;");
}

// Class absences count against the vacation only with gCalculoFaltas above
// 2: typed in the movement of the class type (each reference whole), and
// calculated in the month's monthly periods no partial termination falls in,
// hours over the daily workload (6h00 here) with gFOLHAHORADIA 1 or 2.
TEST_P(ResilicaoTeste, FaltasDeAulaContadas) {
  Resilicao(1, "20/06/2025");
  Semear("EVENTO", {{"CODIGOEVENTO", 4991}, {"DESCREVENTO", "Faltas Aula"}, {"CODIGOPROCED", 5},
                    {"REFEREVENTO", 1}, {"TIPOEVENTO", 3}, {"CODIGOESTRUT", "02.07.01.01"}});
  Semear("EVENTO", {{"CODIGOEVENTO", 4992}, {"DESCREVENTO", "Faltas Aula DSR"}, {"CODIGOPROCED", 5},
                    {"REFEREVENTO", 2}, {"TIPOEVENTO", 3}, {"CODIGOESTRUT", "02.07.02.06"}});
  auto movimento = [&](int evento, int tipo, const char* referencia) {
    Semear("RESILICAOMOVIM", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 1}, {"CODIGOEVENTO", evento},
                              {"SEQEV", tipo}, {"REFEREVENTO", TnDecimal::DeTexto(referencia)},
                              {"VALOREVENTO", TnDecimal()}, {"CODIGOPROFTIPOAULA", tipo}, {"BUSCARULTVALORCALC", "0"}});
  };
  movimento(4991, 1, "2.75");
  movimento(4992, 1, "1.50");
  movimento(4991, 2, "9.00");
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", 203}, {"CODIGOTIPOCALC", 1},
                            {"COMPET", Data("01/06/2025")}, {"DATAINICIALFOLHA", Data("01/06/2025")},
                            {"DATAFINALFOLHA", Data("15/06/2025")}, {"DATAPGTO", Data("20/06/2025")},
                            {"DATAPGTODIRET", Data("20/06/2025")}, {"POSSUIPARCELAMENTO", "0"}});
  Semear("CALCULOPROF", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", 203}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 1},
                         {"CODIGOEVENTO", 4991}, {"CODIGOPROFTIPOAULA", 1}, {"BASEEVENTO", TnDecimal(30)},
                         {"REFEREVENTO", TnDecimal::DeTexto("18.40")}, {"VALOREVENTO", TnDecimal(552)}});
  Semear("FUNCESCALA", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"DATAINICIAL", Data("01/02/2024")},
                        {"CODIGOESCALA", 3}, {"CODIGOMOTIVO", 1}});
  const TnItemResilicao item{20, 2001, 1, 1};
  const TnData data = Data("20/06/2025");
  struct Caso {
    const char *calculoFaltas, *folhaHoraDia, *movimento, *calculadas;
  };
  const Caso casos[] = {
      {"", "", "0", "0"},
      {"2", "", "0", "0"},
      {"3", "", "3", "3.000000000"},
      {"3", "0", "3", "18"},
      {"4", "2", "3", "3.000000000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.calculoFaltas) + "/" + c.folhaHoraDia);
    Contexto().SetarValorExternalVar("gCalculoFaltas", c.calculoFaltas);
    Contexto().SetarValorExternalVar("gFOLHAHORADIA", c.folhaHoraDia);
    EXPECT_EQ(FaltasAulaMovimento(item).ParaTexto(), c.movimento);
    EXPECT_EQ(FaltasAulaCalculadas(item, data).ParaTexto(), c.calculadas);
  }
  EXPECT_EQ(payroll::PegarCargaHoraDiaria(20, 2001, data).ParaTexto(), "6.000000000");
  // A partial termination within the period's payroll dates leaves it out.
  Contexto().SetarValorExternalVar("gCalculoFaltas", "3");
  Resilicao(2, "10/06/2025");
  EXPECT_EQ(FaltasAulaCalculadas(item, data).ParaTexto(), "0");
}

TAVIREL_NOS_DOIS_MOTORES(ResilicaoTeste);

}  // namespace
}  // namespace nRuvDMResilicao_U_test
}  // namespace corvane
