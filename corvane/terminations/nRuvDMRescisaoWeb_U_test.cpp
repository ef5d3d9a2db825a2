#include "nRuvDMRescisaoWeb_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "nRuvDMRescisao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/terminations/nRescisaoDemoTeste_U.h"

namespace corvane {
namespace nRuvDMRescisaoWeb_U_test {

using namespace fw;
using namespace fw::teste;
using json = nlohmann::json;
namespace {

std::string Texto(const TnValor& v) { return teste::TextoDoValor(v); }

// Daniel Rocha (demo contract 51): admitted 01/06/2021; his demo
// termination (sequence 1, 28/02/2025) stays for the calls and is typed
// afresh for the expressions. Cause 2 (dismissal without just cause) pays
// the stability after a year; he is stable until 30/04/2025.
class RescisaoWebTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("UPDATE CAUSADEMISSAO SET ESTABILRESC = '1', ESTABILRESC2 = '1' WHERE CODIGOCAUSA = 2");
    Semear("FUNCESTABIL", {{"CODIGOEMPRESA", TnValor(1)},
                           {"CODIGOFUNCCONTR", TnValor(51)},
                           {"DATAINICIAL", TnValor(Data("01/02/2025"))},
                           {"CODIGOESTABIL", TnValor(1)},
                           {"DATAFINAL", TnValor(Data("30/04/2025"))},
                           {"CODIGOMOTIVO", TnValor(1)}});
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
  }
  TnRuvDMRescisao& AbrirRescisoes() { return Abrir<TnRuvDMRescisao>(kClasseRescisao); }
  static std::string Campo(TnRuvDMRescisao& dm, const char* campo) {
    return Texto(dm.nClientDataSet().FieldByName(campo).Valor());
  }
  // A published call as the web client makes it; "(não publicado)" when not.
  static std::string Chamar(TnDM& dm, const char* metodo, const json& args) {
    auto m = MetodoCloud(dm.NomeClasse(), metodo);
    if (!m) return "(não publicado)";
    return (*m)(dm, args.dump());
  }
  static json Json(TnDM& dm, const char* metodo, const json& args) { return json::parse(Chamar(dm, metodo, args)); }
  void NegarDireitoRescisao() {
    VerificadorDireitos(Contexto()).podeExecutar = [](const TnAction& a) {
      return a.Nome() != std::string("act") + kClasseRescisao;
    };
  }
};

// The notice-day value the web build gives DIASAVINDEN, whole.
constexpr const char* kValorDiasAvIndenWeb =
    "IF(AND([NOT(VAZIO(CODIGOFUNCCONTR)),NOT(VAZIO(DISPENSAAVPREVIO)),NOT(VAZIO(CODIGOCAUSA)),"
    "NOT(VAZIO(NOVOEMPREGOAVPREVIO)),NOT(VAZIO(TIPORESCISAO)),NOT(VAZIO(INICIOCONTAGEM)),NOT(VAZIO(AVISOPREVIO)),"
    "NOT(VAZIO(DATAAVPREVIO)),NOT(VAZIO(TIPOAFASTSEFIP))]),EXTERNO(\"FAVPEGARVALORDIASAVINDEN\", "
    "[CODIGOEMPRESA,CODIGOFUNCCONTR,DISPENSAAVPREVIO,CODIGOCAUSA,NOVOEMPREGOAVPREVIO,DIASAVISOTRAB,0,0,TIPORESCISAO,"
    "INICIOCONTAGEM,AVISOPREVIO,DATAAVPREVIO,DATAAVPREVIO,TIPOAFASTSEFIP]),\"\")";

// The desktop keeps the dictionary's definitions; the web build gives each
// field its expressions, in the table's order, and the notice's days their
// end dates beside them.
TEST_P(RescisaoWebTeste, ExpressoesSoNoBuildWeb) {
  for (const bool web : {false, true}) {
    SCOPED_TRACE(web ? "web" : "desktop");
    ModosHost(Contexto()).cloud = web;
    TnRuvDMRescisao& dm = AbrirRescisoes();
    EXPECT_EQ(dm.EhBuildWeb(), web);
    for (std::size_t i = 0; i < kQuantidadeExpressoesWebRescisao; ++i) {
      const TnExpressaoWebRescisao& e = kExpressoesWebRescisao[i];
      SCOPED_TRACE(e.campo);
      const TnFieldDefinicao& d = dm.GetDefinicao(e.campo);
      const TnFieldDefinicao daColuna = DefinicaoDaColuna("RESCISAO", e.campo);
      const auto esperado = [&](const char* texto, TnSlotExpressao slot) {
        return web && texto ? std::string(texto) : daColuna.Expressao(slot);
      };
      if (e.enabled || !web) {
        EXPECT_EQ(d.Expressao(TnSlotExpressao::Enabled), esperado(e.enabled, TnSlotExpressao::Enabled));
      }
      if (e.required || !web) {
        EXPECT_EQ(d.Expressao(TnSlotExpressao::Required), esperado(e.required, TnSlotExpressao::Required));
      }
      if (e.valor) {
        EXPECT_EQ(d.Expressao(TnSlotExpressao::Valor), esperado(e.valor, TnSlotExpressao::Valor));
      }
      if (e.clear) {
        EXPECT_EQ(d.Expressao(TnSlotExpressao::Clear), esperado(e.clear, TnSlotExpressao::Clear));
      }
      if (web && e.forcar) {
        EXPECT_TRUE(d.ForcarValor());
      }
    }
    EXPECT_EQ(dm.GetDefinicao("DIASAVINDEN").Expressao(TnSlotExpressao::Valor),
              web ? std::string(kValorDiasAvIndenWeb) : DefinicaoDaColuna("RESCISAO", "DIASAVINDEN").Expressao(TnSlotExpressao::Valor));
    const TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_EQ(ds.FieldByName("DIASAVINDEN").DisplayLabel, web ? "Dias Aviso Indenizado" : "Dias Aviso Indenizado/Data Final");
    EXPECT_EQ(ds.FieldByName("DIASAVREAV").DisplayLabel, web ? "Dias Aviso Reavido" : "Dias Aviso Reavido/Data Final");
    for (const auto& [campo, expressao] : {std::pair{kCampoDataAvisoInden, kExpressaoDataAvisoIndenWeb},
                                           std::pair{kCampoDataAvisoReav, kExpressaoDataAvisoReavWeb}}) {
      EXPECT_EQ(dm.GetDefinicao(campo).Visible(), web) << campo;
      EXPECT_EQ(dm.GetDefinicao(campo).Expressao(TnSlotExpressao::Valor) == expressao, web) << campo;
    }
    if (web) {
      EXPECT_TRUE(dm.GetDefinicao("NOVOEMPREGOAVPREVIO").EhFixa("Expressoes"));
      // The termination date is the clerk's where the notice gives none; the cause's codes are not.
      EXPECT_FALSE(dm.GetDefinicao("DATARESC").ValorSoDaExpressao(true));
      EXPECT_TRUE(dm.GetDefinicao("TIPOAFASTSEFIP").ValorSoDaExpressao(true));
    }
    EXPECT_TRUE(dm.GetDefinicao("FGTSMESANT").Expressoes());
    InstanciasDM(Contexto()).DestruirDM(&dm);
  }
}

// One rule, two faces: the row the desktop derives as Daniel's termination
// is typed, and what the web build's expressions give on the same row.
TEST_P(RescisaoWebTeste, ExpressoesDaoOQueODesktopDeriva) {
  teste::ApagarRescisoesDaniel(Conexao());
  TnRuvDMRescisao& desktop = AbrirRescisoes();
  Responder({});
  desktop.nClientDataSet().Append();
  for (const auto& [campo, texto] : TnParesCampo{{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},
                                                 {"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "2"},
                                                 {"DATAAVPREVIO", "28/02/2025"}})
    DigitarCampo(desktop, campo, texto);
  std::map<std::string, TnValor> linhaDesktop;
  const TnClientDataSet& ds = desktop.nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) linhaDesktop[ds.Fields(i).Nome()] = ds.Fields(i).Valor();
  const bool estabilHabilitada = desktop.EstadoCampo("DIASESTABIL").enabled;
  desktop.nClientDataSet().Cancel();
  InstanciasDM(Contexto()).DestruirDM(&desktop);
  EXPECT_EQ(Texto(linhaDesktop["DIASESTABIL"]), "61");
  EXPECT_EQ(Texto(linhaDesktop["DIASAVINDEN"]), "39");
  EXPECT_TRUE(estabilHabilitada);

  ModosHost(Contexto()).cloud = true;
  TnRuvDMRescisao& web = AbrirRescisoes();
  TnLinhaExpressaoValores linha;
  for (const auto& [campo, valor] : linhaDesktop) linha.DefinirCampo(campo, valor);
  const auto avaliar = [&](const char* campo, TnSlotExpressao slot) {
    return TnExpressaoCompilada(web.GetDefinicao(campo).Expressao(slot)).Avaliar(linha);
  };
  for (const char* campo : {"DIASESTABIL", "DIASAVINDEN", "DIASAVISOTRAB", "DIASAVREAV", kCampoDataAvisoInden,
                            "DATARESC", "DATAPGTORESC", "SALFINAL", "TIPOAFASTSEFIP", "CODIGOSAQUE"})
    EXPECT_EQ(Texto(avaliar(campo, TnSlotExpressao::Valor)), Texto(linhaDesktop[campo])) << campo;
  EXPECT_EQ(Texto(avaliar("DIASESTABIL", TnSlotExpressao::Enabled)), estabilHabilitada ? "1" : "0");
  EXPECT_EQ(Texto(avaliar(kCampoDataAvisoInden, TnSlotExpressao::Valor)).substr(0, 10), "08/04/2025");

  // Typed on the server in the web build, the row holds the same.
  web.nClientDataSet().Append();
  for (const auto& [campo, texto] : TnParesCampo{{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},
                                                 {"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "2"},
                                                 {"DATAAVPREVIO", "28/02/2025"}})
    DigitarCampo(web, campo, texto);
  for (const char* campo : {"DIASESTABIL", "DIASAVINDEN", "DATARESC", "DATAPGTORESC", "SALFINAL", kCampoDataAvisoInden})
    EXPECT_EQ(Campo(web, campo), Texto(linhaDesktop[campo])) << campo;
  web.nClientDataSet().Cancel();

  // A complementary kind keeps what it holds; a cause without stability gives 0 days.
  linha.DefinirCampo("TIPORESCISAO", TnValor(2));
  EXPECT_EQ(Texto(avaliar("DIASESTABIL", TnSlotExpressao::Valor)), "(nada)");
  linha.DefinirCampo("TIPORESCISAO", TnValor(1));
  Conexao().Executar("UPDATE CAUSADEMISSAO SET ESTABILRESC = '0', ESTABILRESC2 = '0' WHERE CODIGOCAUSA = 2");
  EXPECT_EQ(Texto(avaliar("DIASESTABIL", TnSlotExpressao::Valor)), "0");
  EXPECT_EQ(Texto(avaliar("DIASESTABIL", TnSlotExpressao::Enabled)), "0");
  // No indemnified days: no end date.
  linha.DefinirCampo("DIASAVINDEN", TnValor(0));
  EXPECT_EQ(Texto(avaliar(kCampoDataAvisoInden, TnSlotExpressao::Valor)), "(nada)");
}

// A sequence not saved answers the normal termination's values as a new
// complementary one; the end dates follow the days and the counting start.
TEST_P(RescisaoWebTeste, CamposComplementares) {
  teste::SemearComplementarDaniel(Conexao(), 3, "15/03/2025");
  Conexao().Executar(
      "UPDATE RESCISAO SET DATAAVPREVIO = '2025-03-01', DIASAVINDEN = 30, DIASAVISOTRAB = 0, DIASAVREAV = 0, "
      "INICIOCONTAGEM = '1' WHERE CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1");
  auto& dm = AbrirRescisoes();
  const json args = {{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 51}};
  json normal = args, segunda = args, terceira = args;
  normal["AComplementar"] = 1;
  segunda["AComplementar"] = 2;
  terceira["AComplementar"] = 3;
  const json r1 = Json(dm, kMetodoCamposComplementares, normal);
  const json r3 = Json(dm, kMetodoCamposComplementares, terceira);
  EXPECT_EQ(Json(dm, kMetodoCamposComplementares, segunda)["tiporescisao"], 3);
  EXPECT_EQ(r3["tiporescisao"], 2);
  json semTipo1 = r1, semTipo3 = r3;
  semTipo1.erase("tiporescisao");
  semTipo3.erase("tiporescisao");
  EXPECT_EQ(semTipo3, semTipo1);
  EXPECT_EQ(r1["diasavinden"], 30);
  EXPECT_EQ(r1["diasavreav"], 0);
  EXPECT_EQ(r1["dataavisoinden"], "30/03/2025 - " + std::string(Data("30/03/2025").NomeDiaDaSemana()));
  EXPECT_EQ(r1["dataavisoreav"], "");
  EXPECT_EQ(r1["codigocausa"], 2);
  for (const char* membro : {"avisoprevio", "codigosaque", "tipoafastsefip", "tipoafastcaged", "tipoafastrais",
                             "dataavprevio", "iniciocontagem", "dataresc", "diasavisotrab", "diastrab", "salfinal",
                             "fgtsmesant", "saldofgts", "diasavprop", "diasestabil", "diasgratif"})
    EXPECT_TRUE(r1.contains(membro)) << membro;
  for (const json& vazio : {json{{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 0}}, json{{"ACodigoFuncContr", 51}},
                            json{{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 999}, {"AComplementar", 1}}})
    EXPECT_EQ(Json(dm, kMetodoCamposComplementares, vazio), json::object()) << vazio.dump();
}

// The other four calls: the contract's notice, the month's period, the
// movement's fingerprint and the worker's situation.
TEST_P(RescisaoWebTeste, AvisoPeriodoMovimentoESituacao) {
  auto& dm = AbrirRescisoes();
  // Carla (3) has the demo batch's notice of 01/12/2026; Ana (1) none.
  const json aviso = Json(dm, kMetodoAvisoPrevio, {{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 3}});
  EXPECT_EQ(aviso["CODIGOFUNCCONTR"], 3);
  EXPECT_EQ(aviso["CODIGOEMPRESA"], 1);
  EXPECT_TRUE(aviso.contains("DATAAVPREVIO"));
  EXPECT_EQ(Json(dm, kMetodoAvisoPrevio, {{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 1}}), json::object());

  // A month with its own period, and one after the last: the latest earlier one.
  Conexao().Executar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND COMPET > '2025-03-01'");
  Conexao().Executar("UPDATE PERIODOCALCULO SET COMPET = '2025-03-01' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");
  EXPECT_EQ(Json(dm, kMetodoPerCalc, {{"ACodigoEmpresa", 1}, {"ADataResc", "15/03/2025"}}), json({{"APercalc", 1}}));
  EXPECT_EQ(Json(dm, kMetodoPerCalc, {{"ACodigoEmpresa", 1}, {"ADataResc", "10/07/2025"}}), json({{"APercalc", 1}}));
  EXPECT_EQ(Json(dm, kMetodoPerCalc, {{"ACodigoEmpresa", 1}, {"ADataResc", "10/01/2020"}}),
            json({{"APercalc", nullptr}}));

  // The fingerprint follows the termination's typed items.
  const json chave = {{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 51}, {"AComplementar", 1}};
  const std::string antes = Json(dm, kMetodoDadosMovim, chave).get<std::string>();
  EXPECT_EQ(antes.size(), 16u);
  EXPECT_EQ(Json(dm, kMetodoDadosMovim, chave), antes);
  Semear("RESCISAOMOVIM", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                           {"COMPLEMENTAR", TnValor(1)}, {"CODIGOEVENTO", TnValor(1)}, {"SEQ", TnValor(1)},
                           {"REFEREVENTO", TnValor(Dec("1"))}, {"VALOREVENTO", TnValor(Dec("100.00"))}});
  const std::string depois = Json(dm, kMetodoDadosMovim, chave).get<std::string>();
  EXPECT_NE(depois, antes);
  Conexao().Executar("UPDATE RESCISAOMOVIM SET VALOREVENTO = 100.01 WHERE CODIGOFUNCCONTR = 51");
  EXPECT_NE(Json(dm, kMetodoDadosMovim, chave).get<std::string>(), depois);

  // Daniel is dismissed; Ana works normally (nothing to show).
  EXPECT_EQ(Json(dm, kMetodoLabelData, {{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 51}}),
            "Demitido em 28/02/2025");
  EXPECT_EQ(Json(dm, kMetodoLabelData, {{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 1}}), nullptr);
}

// The browser names company and contract: another company than the one
// selected, or a user without the termination's right, is refused by each
// call, and nothing is read.
TEST_P(RescisaoWebTeste, ChamadasRecusadas) {
  const char* const kMetodosRescisaoWeb[] = {kMetodoCamposComplementares, kMetodoAvisoPrevio, kMetodoPerCalc,
                                             kMetodoDadosMovim, kMetodoLabelData};
  auto& dm = AbrirRescisoes();
  const json empresa2 = {{"ACodigoEmpresa", 2}, {"ACodigoFuncContr", 51}, {"AComplementar", 1},
                         {"ADataResc", "28/02/2025"}};
  const json empresa1 = {{"ACodigoEmpresa", 1}, {"ACodigoFuncContr", 51}, {"AComplementar", 1},
                         {"ADataResc", "28/02/2025"}};
  for (const char* metodo : kMetodosRescisaoWeb) {
    SCOPED_TRACE(metodo);
    EXPECT_EQ(Erro([&] { Chamar(dm, metodo, empresa2); }), "Empresa 2 não é a empresa selecionada.");
    EXPECT_EQ(Erro([&] { Chamar(dm, metodo, empresa1); }), "");
    EXPECT_NE(Erro([&] { Chamar(dm, metodo, {{"ACodigoEmpresa", "1 OR 1=1"}, {"ACodigoFuncContr", 51}}); }), "");
  }
  NegarDireitoRescisao();
  for (const char* metodo : kMetodosRescisaoWeb)
    EXPECT_EQ(Erro([&] { Chamar(dm, metodo, empresa1); }), "Sem permissão: Rescisão Normal/Complementar") << metodo;
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoWebTeste);

}  // namespace
}  // namespace nRuvDMRescisaoWeb_U_test
}  // namespace corvane
