/*
 * Checks the comparative statements, which set the amounts of an event sent by the system beside
 * those of its stored return. A case stores transactions with Transacao, pairing an event's XML
 * with a return, and then Rodar generates one statement into a dataset built by Saida and gives
 * the rows as text, the requested columns joined by "|". AMBIENTE is 1 on the system's row and 2
 * on a returned row, and TEMDIFERENCA reads S or N. Transactions have to be stored before Rodar,
 * because the statement is generated from them.
 */
#include "nEFDReinfDemonstrativoComparativo_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nDemonstrativoReinfTeste_U.h"

namespace ostrel {
namespace nEFDReinfDemonstrativoComparativo_U_test {

using namespace fw;
using namespace teste_demonstrativo;
namespace {

// Adds to the shared fixture the builders for both sides of a comparison and for the output. What
// Retorno and Evento build goes through Validar before it is stored.
class EFDReinfDemonstrativoComparativoTeste : public TnTesteDemonstrativo {
 protected:
  // The stored return of an evtTotal, its totalizer validated first.
  static std::string Retorno(const std::string& recibo, const std::string& grupos, const char* tpEv,
                             const std::string& estab = kCNPJEstabTeste) {
    // The establishment goes into the return alone. A case passes another one to tell the return's
    // establishment from the event's, as R-2050 does with 98765432000198.
    const std::string total = TotalizadorR9001(recibo, grupos, tpEv, estab);
    Validar(total);
    return RetornoArmazenado(total);
  }
  // Hands back the same XML, so that the check can sit inside Transacao's initialiser.
  static std::string Evento(const std::string& xml) {
    Validar(xml);
    return xml;
  }
  // The comparative's dataset: the common columns, then the member's.
  static std::unique_ptr<TnClientDataSet> Saida(const char* chave, std::vector<TnColunaTeste> valores,
                                                bool comCodigo = true) {
    // chave is the party's column, which changes with the event: CNPJPRESTADOR, CNPJASSOCIACAO or
    // CNPJESTAB.
    std::vector<TnColunaTeste> colunas = {{"CODIGOTRANSACAO", TnTipoCampo::LargeInt},
                                          {"TEMDIFERENCA", TnTipoCampo::Boolean},
                                          {"AMBIENTE", TnTipoCampo::SmallInt},
                                          {chave, TnTipoCampo::String, 20}};
    // The R-2020 case passes false and runs its statement on a dataset without the revenue code
    // column.
    if (comCodigo) colunas.push_back({"CODRECEITATRAN", TnTipoCampo::String, 20});
    colunas.insert(colunas.end(), valores.begin(), valores.end());
    colunas.push_back({"NUMERORECIBO", TnTipoCampo::String, 50});
    return DataSetSaida(colunas);
  }
};

// The order here is the order of the fields in the expected text. The fifth, CODRECEITATRAN, holds
// the transaction's code on a system row (2 in "2|S|1|11222333000181|2|...") and a revenue code
// such as 1162-01 on a returned row; the receipt is empty on system rows.
const std::vector<std::string> kLinhaR2010 = {"CODIGOTRANSACAO", "TEMDIFERENCA",  "AMBIENTE",
                                              "CNPJPRESTADOR",   "CODRECEITATRAN", "BCRETENCAO",
                                              "VLRCONTRPREV",    "VLRCONTRPREVEXIG", "NUMERORECIBO"};

// The base once plus every contribution of a side; equal totals are not
// flagged, one cent flags all the transaction's rows; each transaction is
// compared apart; a return without groups or without a return leaves the
// system's row alone, flagged.
TEST_P(EFDReinfDemonstrativoComparativoTeste, R2010ComparaBaseUmaVezEContribuicoes) {
  const std::string cnpj = "11222333000181";
  const std::string grupos =
      GrupoRTom(cnpj, "1000,00", {{"116201", "100,00", ""}, {"114106", "10,00", ""}});
  // Equal sides: 100,00 + 10,00 makes 110.00 in the system, and the returned 100.00 and 10.00 add
  // up to the same. Both returned rows show the base 1000.00, so adding it per row would give
  // 2000.00 and a false difference.
  Transacao({.codigo = 1, .xml = Evento(EventoR2010({.cnpj = cnpj, .base = "1000,00", .retPrinc = "100,00", .retAdic = "10,00"})),
             .retorno = Retorno("1-00-2025-0003-1", grupos, "R-2010")});
  // One cent apart: 100,01 + 10,00 is 110.01 against 110.00 returned. The flag covers the
  // transaction, so even the returned 10.00, which agrees by itself, reads S.
  Transacao({.codigo = 2, .xml = Evento(EventoR2010({.cnpj = cnpj, .base = "1000,00", .retPrinc = "100,01", .retAdic = "10,00"})),
             .retorno = Retorno("1-00-2025-0003-2", grupos, "R-2010")});
  // The return exists but has no groups, so 1.10 meets nothing and differs.
  Transacao({.codigo = 3, .xml = Evento(EventoR2010({.cnpj = "99888777000100", .base = "10,00", .retPrinc = "1,10"})),
             .retorno = Retorno("1-00-2025-0003-3", "", "R-2010")});
  // The same empty return against zero amounts: nothing differs, so this row reads N although it
  // stands alone.
  Transacao({.codigo = 4, .xml = Evento(EventoR2010({.cnpj = "99888777000100", .base = "0,00", .retPrinc = "0,00"})),
             .retorno = Retorno("1-00-2025-0003-4", "", "R-2010")});
  // No return at all. The two amounts not withheld are added into VLRCONTRPREVEXIG: 0,20 + 0,05 =
  // 0.25.
  Transacao({.codigo = 5, .xml = Evento(EventoR2010({.cnpj = "99999999000191", .base = "1,00", .retPrinc = "0,11",
                                                     .nRetPrinc = "0,20", .nRetAdic = "0,05"}))});
  auto ds = Saida("CNPJPRESTADOR", {{"BCRETENCAO", TnTipoCampo::Float}, {"VLRCONTRPREV", TnTipoCampo::Float},
                                    {"VLRCONTRPREVEXIG", TnTipoCampo::Float}});
  // Returned revenues keep the order of the return, 1162-01 before 1141-06; sorting by code would
  // swap them.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2010Comparativo>(*ds, kLinhaR2010),
            (std::vector<std::string>{
                "1|N|1|11222333000181|1|1000.00|110.00|0.00|",
                "1|N|2|11222333000181|1162-01|1000.00|100.00|0.00|1-00-2025-0003-1",
                "1|N|2|11222333000181|1141-06|1000.00|10.00|0.00|1-00-2025-0003-1",
                "2|S|1|11222333000181|2|1000.00|110.01|0.00|",
                "2|S|2|11222333000181|1162-01|1000.00|100.00|0.00|1-00-2025-0003-2",
                "2|S|2|11222333000181|1141-06|1000.00|10.00|0.00|1-00-2025-0003-2",
                "3|S|1|99888777000100|3|10.00|1.10|0.00|",
                "4|N|1|99888777000100|4|0.00|0.00|0.00|",
                "5|S|1|99999999000191|5|1.00|0.11|0.25|",
            }));
}

// A return of the older layouts reads its groups and receipt under
// evento.Reinf.evtTotal.infoTotal.
TEST_P(EFDReinfDemonstrativoComparativoTeste, R2010RetornoDoLeiauteAntigo) {
  // The receipt 777 is expected on the returned row, so the case fails if either the groups or the
  // receipt are not found under the older path.
  Transacao({.codigo = 6, .xml = Evento(EventoR2010({.cnpj = "11222333000181", .base = "500,00", .retPrinc = "55,00"})),
             .retorno = RetornoArmazenadoV1("v1_04_00", "777",
                                            GrupoRTom("11222333000181", "500,00", {{"116201", "55,00", ""}}))});
  auto ds = Saida("CNPJPRESTADOR", {{"BCRETENCAO", TnTipoCampo::Float}, {"VLRCONTRPREV", TnTipoCampo::Float},
                                    {"VLRCONTRPREVEXIG", TnTipoCampo::Float}});
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2010Comparativo>(*ds, kLinhaR2010),
            (std::vector<std::string>{"6|N|1|11222333000181|6|500.00|55.00|0.00|",
                                      "6|N|2|11222333000181|1162-01|500.00|55.00|0.00|777"}));
}

TEST_P(EFDReinfDemonstrativoComparativoTeste, R2020UmaLinhaDeCadaLado) {
  // The same event is stored twice. devolvido is a copy that differs in retAdic alone, 2,50 for
  // 2,00, so the S on both rows of transaction 8 can come only from the additional contribution.
  const TnPrestadorTeste tomador{.cnpj = "44444444000191", .base = "800,00", .retPrinc = "88,00", .retAdic = "2,00"};
  TnPrestadorTeste devolvido = tomador;
  devolvido.retAdic = "2,50";
  Transacao({.codigo = 7, .evento = "R-2020", .xml = Evento(EventoR2020(tomador)),
             .retorno = Retorno("1-00-2025-0003-7", GrupoRPrest(tomador), "R-2020")});
  Transacao({.codigo = 8, .evento = "R-2020", .xml = Evento(EventoR2020(tomador)),
             .retorno = Retorno("1-00-2025-0003-8", GrupoRPrest(devolvido), "R-2020")});
  auto ds = Saida("CNPJPRESTADOR",
                  {{"BCRETENCAO", TnTipoCampo::Float}, {"VLRCONTRPREV", TnTipoCampo::Float},
                   {"VLRCONTRPREVADIC", TnTipoCampo::Float}, {"VLRCONTRPREVSUSP", TnTipoCampo::Float},
                   {"VLRCONTRPREVADICSUSP", TnTipoCampo::Float}},
                  false);
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2020Comparativo>(
                *ds, {"CODIGOTRANSACAO", "TEMDIFERENCA", "AMBIENTE", "BCRETENCAO", "VLRCONTRPREVADIC", "NUMERORECIBO"}),
            (std::vector<std::string>{"7|N|1|800.00|2.00|", "7|N|2|800.00|2.00|1-00-2025-0003-7",
                                      "8|S|1|800.00|2.00|", "8|S|2|800.00|2.50|1-00-2025-0003-8"}));
}

// R-2040 compares per association: A equal, B differs, C only returned
// (shown, never flagged).
TEST_P(EFDReinfDemonstrativoComparativoTeste, R2040ComparaPorAssociacao) {
  const std::string a = "11111111000191", b = "22222222000191", c = "33333333000191";
  // B's gross and retention match the event's; its suspended 1,00 stands against none there, so
  // the S shows that the suspended amount takes part in the comparison.
  const std::string grupos = GrupoRRecRepAD(a, "900,00", "45,00") + GrupoRRecRepAD(b, "100,00", "5,00", "1,00") +
                             GrupoRRecRepAD(c, "50,00", "2,50");
  Transacao({.codigo = 9, .evento = "R-2040",
             .xml = Evento(EventoR2040({{a, "900,00", "45,00", ""}, {b, "100,00", "5,00", ""}})),
             .retorno = Retorno("1-00-2025-0003-9", grupos, "R-2040")});
  auto ds = Saida("CNPJASSOCIACAO", {{"VLRBRUTO", TnTipoCampo::Float}, {"VLRRETENCAO", TnTipoCampo::Float},
                                     {"VLRRETENCAOSUSP", TnTipoCampo::Float}});
  // The flag belongs to one association, not to the transaction as in R-2010: A stays N beside B's
  // S within transaction 9. C has just an AMBIENTE 2 row, as the event does not name it.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2040Comparativo>(
                *ds, {"CNPJASSOCIACAO", "TEMDIFERENCA", "AMBIENTE", "CODRECEITATRAN", "VLRBRUTO", "VLRRETENCAOSUSP"}),
            (std::vector<std::string>{a + "|N|1|9|900.00|0.00", a + "|N|2|1151-02|900.00|0.00",
                                      b + "|S|1|9|100.00|0.00", b + "|S|2|1151-02|100.00|1.00",
                                      c + "|N|2|1151-02|50.00|0.00"}));
}

// R-2050 and R-2060: the return's rows carry the system's establishment.
TEST_P(EFDReinfDemonstrativoComparativoTeste, R2050ER2060LevamOEstabelecimentoDoSistema) {
  // The return names 98765432000198 while the expected rows show 12345678000190, which tells the
  // two sources apart. The system's single 75.00 is compared with the sum of the two revenues,
  // 60,00 + 15,00, hence N.
  Transacao({.codigo = 10, .evento = "R-2050", .xml = Evento(EventoR2050({})),
             .retorno = Retorno("1-00-2025-0003-10",
                                GrupoReceita("RComl", "Coml", {"165701", "60,00", ""}) +
                                    GrupoReceita("RComl", "Coml", {"165702", "15,00", ""}),
                                "R-2050", "98765432000198")});
  auto rural = Saida("CNPJESTAB", {{"VLRCONTRPREV", TnTipoCampo::Float}, {"VLRCONTRPREVEXIG", TnTipoCampo::Float}});
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2050Comparativo>(
                *rural, {"CNPJESTAB", "TEMDIFERENCA", "AMBIENTE", "CODRECEITATRAN", "VLRCONTRPREV"}),
            (std::vector<std::string>{"12345678000190|N|1|10|75.00", "12345678000190|N|2|1657-01|60.00",
                                      "12345678000190|N|2|1657-02|15.00"}));

  // The contribution agrees at 450.00; the suspended 1,00 against 0.00 is enough to flag both
  // rows.
  Transacao({.codigo = 11, .evento = "R-2060", .xml = Evento(EventoR2060("12345678000190", "10000,00", "450,00")),
             .retorno = Retorno("1-00-2025-0003-11", GrupoReceita("RCPRB", "CPRB", {"299101", "450,00", "1,00"}),
                                "R-2060")});
  auto cprb = Saida("CNPJESTAB", {{"VLRCONTRPREV", TnTipoCampo::Float}, {"VLRCONTRPREVEXIG", TnTipoCampo::Float}});
  // Transaction 10 is still stored at this point and must not appear: the statement takes the
  // transactions of its own event.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2060Comparativo>(
                *cprb, {"CNPJESTAB", "TEMDIFERENCA", "AMBIENTE", "CODRECEITATRAN", "VLRCONTRPREV", "VLRCONTRPREVEXIG"}),
            (std::vector<std::string>{"12345678000190|S|1|11|450.00|0.00", "12345678000190|S|2|2991-01|450.00|1.00"}));
}

// R-2055: nothing without a return; the return's rows first, the system's
// row with the return's establishment; a return without groups leaves the
// system's row its own acquirer.
TEST_P(EFDReinfDemonstrativoComparativoTeste, R2055SoComRetorno) {
  // The three transactions share this XML, so only their returns can make the rows differ. The
  // purchases total 3.00 on the system's row.
  const std::string compras = Evento(EventoR2055({TnAquisicaoTeste{}, TnAquisicaoTeste{}}, 1, "55555555000191"));
  // Absent from the expected rows, unlike transaction 5 of R-2010, which has no return either and
  // still gets a flagged row.
  Transacao({.codigo = 12, .evento = "R-2055", .xml = compras});
  Transacao({.codigo = 13, .evento = "R-2055", .xml = compras,
             .retorno = Retorno("1-00-2025-0003-13", GrupoReceita("RAquis", "Aquis", {"165601", "3,00", ""}),
                                "R-2055", "66666666000191")});
  // This return also carries an establishment, but without groups it is not used: the row shows
  // 55555555000191, flagged because 3.00 meets nothing.
  Transacao({.codigo = 14, .evento = "R-2055", .xml = compras, .retorno = Retorno("1-00-2025-0003-14", "", "R-2055")});
  auto ds = Saida("CNPJESTAB", {{"VLRCONTRPREV", TnTipoCampo::Float}, {"VLRCONTRPREVEXIG", TnTipoCampo::Float}});
  // VLRCONTRPREVEXIG stays empty on both sides here, not 0.00 as in R-2060. In the result the
  // system's row still precedes the returned one.
  EXPECT_EQ(Rodar<TnEFDReinfDemonstrativoR2055Comparativo>(
                *ds, {"CODIGOTRANSACAO", "TEMDIFERENCA", "AMBIENTE", "CNPJESTAB", "CODRECEITATRAN", "VLRCONTRPREV",
                      "VLRCONTRPREVEXIG", "NUMERORECIBO"}),
            (std::vector<std::string>{"13|N|1|66666666000191|13|3.00||", "13|N|2|66666666000191|1656-01|3.00||1-00-2025-0003-13",
                                      "14|S|1|55555555000191|14|3.00||"}));
}

TEST_P(EFDReinfDemonstrativoComparativoTeste, TextosDeProgresso) {
  // No columns are defined: building a statement and asking for its message needs none.
  TnClientDataSet ds;
  EXPECT_EQ(TnEFDReinfDemonstrativoR2010Comparativo(ds).PegarMensagemProgresso(), "Gerando dados R2010 Comparativo...");
  EXPECT_EQ(TnEFDReinfDemonstrativoR2060Comparativo(ds).PegarMensagemProgresso(), "Gerando dados R2060 Comparativo...");
}

// TEST_P cases run only for the parameters their suite is instantiated with, and no other line
// here does that.
TAVIREL_NOS_DOIS_MOTORES(EFDReinfDemonstrativoComparativoTeste);

}  // namespace
}  // namespace nEFDReinfDemonstrativoComparativo_U_test
}  // namespace ostrel
