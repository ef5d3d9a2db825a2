/*
 * Checks the consolidated statements against stored closings. Fechamento stores an R-2099 with its
 * return, Rodar generates a statement into a dataset made by Saida, and the rows are compared as
 * text joined by "|". The main case runs the statements over one return holding several kinds of
 * group, which shows that each picks out its own. The others cover a month without a processed
 * closing, a closing without a return and the progress messages.
 */
#include "nEFDReinfDemonstrativoConsolidado_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nDemonstrativoReinfTeste_U.h"

namespace ostrel {
namespace nEFDReinfDemonstrativoConsolidado_U_test {

using namespace fw;
using namespace teste_demonstrativo;
namespace {

// The statements read only the closing's return, so the transactions here carry no event XML.
class EFDReinfDemonstrativoConsolidadoTeste : public TnTesteDemonstrativo {
 protected:
  // hora sets which closing is the latest when a case stores more than one; the return is
  // validated before it is stored.
  void Fechamento(std::int64_t codigo, int hora, const std::string& recibo, const std::string& grupos,
                  const char* evento = "R-2099") {
    const std::string total = TotalizadorR9011(recibo, grupos);
    Validar(total);
    Transacao({.codigo = codigo, .evento = evento, .retorno = total, .hora = hora});
  }
  // The columns are taken by value, so adding the receipt leaves the shared kColunasReceita
  // unchanged for the next call.
  static std::unique_ptr<TnClientDataSet> Saida(std::vector<TnColunaTeste> colunas) {
    colunas.push_back({"NUMERORECIBO", TnTipoCampo::String, 50});
    return DataSetSaida(colunas);
  }
};

// Shared by R-2050, R-2055 and R-2060, whose rows have the same shape.
const std::vector<TnColunaTeste> kColunasReceita = {{"CODRECEITA", TnTipoCampo::String, 20},
                                                    {"VLRCONTRPREV", TnTipoCampo::Float},
                                                    {"VLRCONTRPREVEXIG", TnTipoCampo::Float}};
const std::vector<std::string> kLinhaReceita = {"CODRECEITA", "VLRCONTRPREV", "VLRCONTRPREVEXIG", "NUMERORECIBO"};

// No processed closing: nothing.
TEST_P(EFDReinfDemonstrativoConsolidadoTeste, SemFechamentoDaVazio) {
  // The status keeps this closing out of the selection. It has no return either, so had it been
  // selected the run would end with "Retorno XML vazio" and not with an empty result.
  Transacao({.codigo = 1, .evento = "R-2099", .status = 7});
  auto ds = Saida(kColunasReceita);
  EXPECT_TRUE(Rodar<TnEFDReinfDemonstrativoR2050Consolidado>(*ds, kLinhaReceita).empty());
}

// A closing, a reopening and a second closing: the latest closing's return;
// every statement takes its own groups of it, every row the one receipt.
TEST_P(EFDReinfDemonstrativoConsolidadoTeste, UltimoFechamentoCadaUmComSeusGrupos) {
  // Superseded by the closing at 11. Its 90,00 differs from the later 100,00 on purpose of the
  // check: a 90.00 in the R-2010 rows would mean that the wrong closing was read.
  Fechamento(1, 9, "1-00-2025-0003-1", GrupoRTom("11222333000181", "1000,00", {{"116201", "90,00", ""}}));
  Transacao({.codigo = 2, .evento = "R-2098", .hora = 10});
  const TnPrestadorTeste tomador{.cnpj = "44444444000191", .base = "800,00", .retPrinc = "88,00", .retAdic = "2,00"};
  // One return with groups for R-2010, R-2020, R-2040, R-2055 and R-2060, and deliberately no
  // RComl.
  Fechamento(3, 11, "1-00-2025-0003-3",
             GrupoRTom("11222333000181", "1000,00", {{"116201", "100,00", "5,00"}, {"114106", "10,00", ""}}) +
                 GrupoRTom("99888777000100", "20,00", {{"116201", "2,20", ""}}) + GrupoRPrest(tomador) +
                 GrupoRRecRepAD("", "", "45,00", "1,00", true) +
                 GrupoReceita("RAquis", "Aquis", {"165601", "3,00", "0,50"}) +
                 GrupoReceita("RCPRB", "CPRB", {"299101", "450,00", ""}));

  auto r2010 = Saida({{"CNPJPRESTADOR", TnTipoCampo::String, 20}, {"CODRECEITA", TnTipoCampo::String, 20},
                      {"BCRETENCAO", TnTipoCampo::Float}, {"VLRCONTRPREV", TnTipoCampo::Float},
                      {"VLRCONTRPREVEXIG", TnTipoCampo::Float}});
  // Two providers with two and one revenues give three rows. The base 1000.00 repeats on both rows
  // of the first, and the order is that of the return, since 1162-01 precedes 1141-06.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2010Consolidado>(
                *r2010, {"CNPJPRESTADOR", "CODRECEITA", "BCRETENCAO", "VLRCONTRPREV", "VLRCONTRPREVEXIG", "NUMERORECIBO"}),
            (std::vector<std::string>{"11222333000181|1162-01|1000.00|100.00|5.00|1-00-2025-0003-3",
                                      "11222333000181|1141-06|1000.00|10.00|0.00|1-00-2025-0003-3",
                                      "99888777000100|1162-01|20.00|2.20|0.00|1-00-2025-0003-3"}));

  auto r2020 = Saida({{"CNPJPRESTADOR", TnTipoCampo::String, 20}, {"BCRETENCAO", TnTipoCampo::Float},
                      {"VLRCONTRPREV", TnTipoCampo::Float}, {"VLRCONTRPREVADIC", TnTipoCampo::Float},
                      {"VLRCONTRPREVSUSP", TnTipoCampo::Float}, {"VLRCONTRPREVADICSUSP", TnTipoCampo::Float}});
  // The group's base and contributions fit on one row; the amounts not withheld, which tomador
  // does not set, come out as 0.00.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2020Consolidado>(
                *r2020, {"CNPJPRESTADOR", "BCRETENCAO", "VLRCONTRPREV", "VLRCONTRPREVADIC", "VLRCONTRPREVSUSP",
                         "VLRCONTRPREVADICSUSP", "NUMERORECIBO"}),
            (std::vector<std::string>{"44444444000191|800.00|88.00|2.00|0.00|0.00|1-00-2025-0003-3"}));

  // The current layout's RRecRepAD carries no vlrTotalRep: the gross column reads 0.
  auto r2040 = Saida({{"CODRECEITA", TnTipoCampo::String, 20}, {"VLRBRUTO", TnTipoCampo::Float},
                      {"VLRRETENCAO", TnTipoCampo::Float}, {"VLRRETENCAOSUSP", TnTipoCampo::Float}});
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2040Consolidado>(
                *r2040, {"CODRECEITA", "VLRBRUTO", "VLRRETENCAO", "VLRRETENCAOSUSP", "NUMERORECIBO"}),
            (std::vector<std::string>{"1151-02|0.00|45.00|1.00|1-00-2025-0003-3"}));

  // No RComl in the return: R-2050 is empty while the others show theirs.
  auto r2050 = Saida(kColunasReceita);
  // A return without the statement's group is not an error, unlike a closing without a return.
  EXPECT_TRUE(Rodar<TnEFDReinfDemonstrativoR2050Consolidado>(*r2050, kLinhaReceita).empty());
  auto r2055 = Saida(kColunasReceita);
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2055Consolidado>(*r2055, kLinhaReceita),
            (std::vector<std::string>{"1656-01|3.00|0.50|1-00-2025-0003-3"}));
  auto r2060 = Saida(kColunasReceita);
  // The suspended amount was given as blank and reads 0.00, while the R-2055 row above shows its
  // 0,50.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2060Consolidado>(*r2060, kLinhaReceita),
            (std::vector<std::string>{"2991-01|450.00|0.00|1-00-2025-0003-3"}));
}

// The closing's return is loaded as stored: without one, the reader's error.
TEST_P(EFDReinfDemonstrativoConsolidadoTeste, FechamentoSemRetornoEncerraComOErro) {
  // Unlike the first case this one keeps the default status, so the closing is selected and its
  // absent return gets as far as the reader.
  Transacao({.codigo = 4, .evento = "R-2099"});
  auto ds = Saida(kColunasReceita);
  // Built and run by hand because the case expects the error's text, not rows.
  auto r2060 = TnEFDReinfDemonstrativoEvento::Create<TnEFDReinfDemonstrativoR2060Consolidado>(*ds);
  EXPECT_EQ(Erro([&] { r2060->Executar(config_); }), "Retorno XML vazio");
}

TEST_P(EFDReinfDemonstrativoConsolidadoTeste, TextosDeProgresso) {
  // A dataset without columns is enough, as the message is made from the event's code alone.
  TnClientDataSet ds;
  EXPECT_EQ(TnEFDReinfDemonstrativoR2010Consolidado(ds).PegarMensagemProgresso(), "Gerando dados R2010 Consolidado...");
  EXPECT_EQ(TnEFDReinfDemonstrativoR2055Consolidado(ds).PegarMensagemProgresso(), "Gerando dados R2055 Consolidado...");
}

// Without an instantiation the TEST_P cases above would not run.
TAVIREL_NOS_DOIS_MOTORES(EFDReinfDemonstrativoConsolidadoTeste);

}  // namespace
}  // namespace nEFDReinfDemonstrativoConsolidado_U_test
}  // namespace ostrel
