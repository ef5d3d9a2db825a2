/*
 * Runs the apportionment module against a seeded database, alone and as a detail of the receipt.
 * The fixture selects the company, empties the apportionment table and seeds two other companies,
 * one of them labour hire. The tests set the switches or the host mode before opening a module,
 * because columns and expressions are fixed when it is configured. Where a test goes through
 * several settings it destroys the module between rounds, so that the next one is configured anew.
 */
#include "nRuvDMIntermitenteRateio_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/frame/nMensagensComuns_U.h"
#include "nRuvDMReciboIntermitente_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMIntermitenteRateio_U_test {

using namespace fw;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// The apportionment of Íris's receipt of 03/2025 at the demo school
// (company 20, contract 2002, convocation 1) over the school's other
// companies 10 (a service taker) and 11 (labour hire, type 1).
class IntermitenteRateioTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // The base may have skipped the test, and then nothing may be selected or seeded.
    if (IsSkipped()) return;
    Selecionar(20, 201, "01/01/2025", "31/12/2025");
    // The tests count rows of this table, so it has to start empty.
    Esvaziar({"INTERMITENTERATEIO"});
    // Company 10 passes the type check, 11 is refused by it; the two rows differ in nothing else.
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 20}, {"CODIGOOUTEMP", 10}, {"TIPOOUTEMP", 2}, {"POSSUIGPS", "0"}});
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 20}, {"CODIGOOUTEMP", 11}, {"TIPOOUTEMP", 1}, {"POSSUIGPS", "0"}});
  }
  // Sets the switch in the host's context. Call it before Rateio(), since the columns are decided
  // on opening.
  void Chave(std::string_view nome, std::string_view valor) { Contexto().SetarValorExternalVar(nome, valor); }
  TnRuvDMIntermitenteRateio& Rateio() { return Abrir<TnRuvDMIntermitenteRateio>("TnRuvDMIntermitenteRateio"); }
  // Values are texts, as typed, with a decimal comma. An empty centre or company is left out of
  // the row, so that the field stays null, which is what the checks test for.
  static TnParesCampo Linha(const char* evento, const char* centro, const char* outra) {
    TnParesCampo c{{"CODIGOEMPRESA", "20"}, {"CODIGOFUNCCONTR", "2002"}, {"CODIGOCONVOCACAO", "1"},
                   {"COMPET", "01/03/2025"}, {"CODIGOTIPOCALC", "1"}, {"SEQRECIBOINTERMITENTE", "1"},
                   {"CODIGOEVENTO", evento}, {"VALOREVENTO", "10,00"}};
    if (*centro) c.push_back({"CODIGOCENTROCUSTO", centro});
    if (*outra) c.push_back({"CODIGOOUTEMP", outra});
    return c;
  }
};

// With both switches: cost centre and other company both or neither, and
// no labour hire even with a cost centre. With one switch anything goes.
TEST_P(IntermitenteRateioTeste, ChecagensDasDuasChaves) {
  struct Caso {
    const char* gerencial;
    const char* outras;
    const char* centro;
    const char* outra;
    std::string resultado;
  };
  // A refusal is expected as field name, colon and message; an empty result means that the row was
  // saved.
  const std::string ambos = std::string("CODIGOOUTEMP: ") + kMsgCentroCustoEOutraEmpresa;
  const Caso casos[] = {
      {"1", "1", "5", "", ambos},
      {"1", "1", "", "10", ambos},
      {"1", "1", "5", "10", ""},
      {"1", "1", "", "", ""},
      {"1", "1", "5", "11", std::string("CODIGOOUTEMP: ") + kMsgTipoOutraEmpresaRateioIntermitente},
      {"1", "0", "5", "", ""},
      {"0", "1", "", "10", ""},
  };
  // The item code moves on after a successful save, so that no two saved rows share it. The third
  // and fourth cases take 240 and 241, the fifth is refused with 242, and the last two take 242
  // and 243.
  int evento = 240;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.gerencial) + c.outras + "/" + c.centro + "/" + c.outra);
    Chave("gRateioGerencial", c.gerencial);
    Chave("gUtilRateio", c.outras);
    // Opened after the switches are set and destroyed at the end of the round, so each case has a
    // module of its own.
    auto& dm = Rateio();
    EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, Linha(std::to_string(evento).c_str(), c.centro, c.outra)); }),
              c.resultado);
    if (c.resultado.empty()) ++evento;
    InstanciasDM(Contexto()).DestruirDM(&dm);
  }
  // Four of the seven cases expect no error, and their rows carry origin 2 because they were
  // typed, not imported.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INTERMITENTERATEIO WHERE ORIGEMDADO = 2"), "4;");
}

// The columns follow the switches; the engine's informative items are not
// listed; the other company's lookup leaves labour hire out.
TEST_P(IntermitenteRateioTeste, ColunasELinhas) {
  // 240 lies below the limit of 5000 and 5021 above it, so one of the two rows must vanish from
  // the grid.
  for (int evento : {240, 5021})
    Semear("INTERMITENTERATEIO", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2002}, {"CODIGOCONVOCACAO", 1},
                                  {"COMPET", Data("01/03/2025")}, {"CODIGOTIPOCALC", 1}, {"SEQRECIBOINTERMITENTE", 1},
                                  {"CODIGOEVENTO", evento}, {"SEQ", 1}, {"BASEEVENTO", Dec("0")},
                                  {"REFEREVENTO", Dec("0")}, {"VALOREVENTO", Dec("15.00")}});
  Chave("gRateioGerencial", "1");
  Chave("gUtilRateio", "0");
  Chave("gUtilCalcProf", "0");
  auto& dm = Rateio();
  dm.nClientDataSet().First();
  EXPECT_TRUE(dm.EstadoCampo("CODIGOCENTROCUSTO").visible);
  EXPECT_FALSE(dm.EstadoCampo("CODIGOOUTEMP").visible);
  EXPECT_FALSE(dm.EstadoCampo("CODIGOPROFTIPOAULA").visible);
  // Both rows are in the table; the module's filter leaves one.
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOEVENTO").ComoInteger(), 240);
  // The leading blank belongs to the expected text: with no earlier filter the condition is
  // returned as it stands.
  EXPECT_EQ(dm.FiltroLookup("CODIGOOUTEMP"), " TIPOOUTEMP <> 1");
}

// The web client shows the reference only for the items whose reference
// applies, without its display format; the desktop keeps both as declared.
TEST_P(IntermitenteRateioTeste, ReferenciaNoCloud) {
  for (bool cloud : {false, true}) {
    SCOPED_TRACE(cloud);
    // The mode is read during configuration, hence set before the module opens.
    ModosHost(Contexto()).cloud = cloud;
    auto& dm = Rateio();
    EXPECT_EQ(dm.GetDefinicao("REFEREVENTO").Expressao(TnSlotExpressao::Valor),
              cloud ? "IF(EXTERNO(\"VERIFICACAMPOREFERENCIA\",[CODIGOEVENTO]),REFEREVENTO,0)" : "");
    // The format is asserted for the cloud alone, where the module clears it.
    if (cloud) EXPECT_EQ(dm.GetDefinicao("REFEREVENTO").DisplayFormat(), "");
    InstanciasDM(Contexto()).DestruirDM(&dm);
  }
  // Puts the context back in desktop mode after the cloud round.
  ModosHost(Contexto()).cloud = false;
}

// The receipt's "Rateio dos Eventos Intermitente": offered with one of the
// switches, the receipt's rows below it.
TEST_P(IntermitenteRateioTeste, RateioDoRecibo) {
  Semear("INTERMITENTERATEIO", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2002}, {"CODIGOCONVOCACAO", 1},
                                {"COMPET", Data("01/03/2025")}, {"CODIGOTIPOCALC", 1}, {"SEQRECIBOINTERMITENTE", 1},
                                {"CODIGOEVENTO", 240}, {"SEQ", 1}, {"CODIGOOUTEMP", 10}, {"BASEEVENTO", Dec("0")},
                                {"REFEREVENTO", Dec("0")}, {"VALOREVENTO", Dec("300.00")}});
  for (const char* chave : {"0", "1"}) {
    SCOPED_TRACE(chave);
    Chave("gUtilRateio", chave);
    // Managerial apportionment stays off in both rounds, so visibility hangs on gUtilRateio alone.
    Chave("gRateioGerencial", "0");
    auto& recibo = Abrir<TnRuvDMReciboIntermitente>(kClasseReciboIntermitente);
    // The detail takes its key from the receipt's current row, so the cursor must stand on
    // contract 2002 before CriarDetalhe.
    ASSERT_TRUE(recibo.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(2002)}));
    const TnInfoDetalhe* info = nullptr;
    for (const TnInfoDetalhe& i : recibo.InfoDetalhes())
      if (i.classe == kClasseIntermitenteRateio) info = &i;
    // The detail is registered whatever the switches say, so it must be found in both rounds; they
    // change the answer of DetalheVisivel.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->titulo, kCaptionRateioIntermitente);
    EXPECT_EQ(recibo.DetalheVisivel(*info), std::string(chave) == "1");
    if (std::string(chave) == "1") {
      auto& rateio = recibo.CriarDetalhe(*info);
      EXPECT_EQ(rateio.nClientDataSet().RecordCount(), 1);
      EXPECT_EQ(rateio.nClientDataSet().FieldByName("CODIGOOUTEMP").ComoInteger(), 10);
      // The detail goes before the receipt it hangs from.
      InstanciasDM(Contexto()).DestruirDM(&rateio);
    }
    InstanciasDM(Contexto()).DestruirDM(&recibo);
  }
}

// Supplies the parameters of the TEST_P cases above, which have none to run with until the suite
// is instantiated.
TAVIREL_NOS_DOIS_MOTORES(IntermitenteRateioTeste);

}  // namespace
}  // namespace nRuvDMIntermitenteRateio_U_test
}  // namespace corvane
