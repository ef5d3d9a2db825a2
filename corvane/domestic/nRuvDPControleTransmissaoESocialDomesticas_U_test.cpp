/*
 * Drives the control screen, and the process that closes rows by hand, against seeded tables and a
 * loopback queue. A test seeds rows with Linha, opens the screen with Tela, ticks rows with Marcar
 * and runs an action by its name. It then checks three places: the requests the queue received,
 * the table as Estado reads it, and the grid and cards as Codigos and Cartoes read them. Tela
 * reads the grid once on opening, so rows seeded later appear only after an action or
 * AtualizarDados reads it again.
 */
#include "nRuvDPControleTransmissaoESocialDomesticas_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nRuvDPDomesticasConcluidaIntervencao_U.h"
#include "nRuvModelFilaDomesticas_U.h"
#include "nRuvServicoFilaDomesticas_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "nFilaDomesticasTeste_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {
namespace nRuvDPControleTransmissaoESocialDomesticas_U_test {

using namespace fw;
using ::testing::HasSubstr;
using json = nlohmann::json;
namespace fs = std::filesystem;
namespace {

// Rows of companies 1 and 26 in March and April 2025 and the queue on
// loopback, answering every send with the next queue code from 40.
class DPControleDomesticasTeste : public fw::teste::TnTesteModulo {
 protected:
  // The base set-up may mark the test as skipped, and then nothing may be seeded. The three tables
  // are emptied first because the tests compare the whole of EXECESOCIALDOM and count rows. Both
  // companies get a configuration row, whose CPF comes back without punctuation as the
  // inscricaoFederaleSocial of a request.
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"EXECESOCIALDOM", "PREEXECESOCIALDOM", "CFGESOCIALDOM"});
    for (int empresa : {1, 26})
      Semear("CFGESOCIALDOM", {{"CODIGOCFGESOCIALDOM", TnValor(empresa)},
                               {"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(empresa))},
                               {"CPF", TnValor(std::string(empresa == 1 ? "111.111.111-11" : "222.222.222-22"))},
                               {"USACERTIFDIGITAL", TnValor(std::string("1"))},
                               {"USAPROCURACAO", TnValor(std::string("0"))}});
    fila_ = std::make_unique<corvane::teste::TnFilaDomesticasLoopback>("ctrldom");
    servidor_ = &fila_->Servidor();
    // The code is taken when a request is answered, so the first request gets 40, the second 41
    // and so on. A group that sends no request uses up no code, which the tests rely on to tell
    // which group went.
    servidor_->Responder([this](const fw::teste::TnPedidoRecebidoTeste&) {
      return fw::teste::TnRespostaTeste{
          200, json{{"sucesso", true}, {"dados", {{"filaId", proximaFila_++}}}, {"mensagens", json::array()}}.dump(),
          "application/json"};
    });
  }
  // servidor_ points into the object fila_ owns, so it is cleared before that object is destroyed,
  // and the loopback goes before the base fixture.
  void TearDown() override {
    servidor_ = nullptr;
    fila_.reset();
    fw::teste::TnTesteModulo::TearDown();
  }
  // A row without contract becomes event 1299 and one with a contract 1200, both under apuração
  // 40. OBSERVACAO starts as "anterior" and CODIGOAPI as 0, so a later difference shows that an
  // action touched the row.
  void Linha(int codigo, int empresa, int mes, int status, int contrato = 0) {
    Semear("EXECESOCIALDOM", {{"CODEXECESOCIALDOM", TnValor(codigo)},
                              {"CODIGOEMPRESA", TnValor(empresa)},
                              {"COMPETENCIA", TnValor(TnDataHora(TnData::DeAnoMesDia(2025, mes, 1)))},
                              {"CODIGOFUNCCONTR", TnValor(contrato)},
                              {"TIPOAPURACAO", TnValor(40)},
                              {"EVENTOESOCIAL", TnValor(std::string(contrato ? "1200" : "1299"))},
                              {"STATUS", TnValor(status)},
                              {"OBSERVACAO", TnValor(std::string("anterior"))},
                              {"CODIGOAPI", TnValor(0)}});
  }
  TnRuvDPControleTransmissaoESocialDomesticas& Tela(const char* status = "4") {
    auto& tela = Abrir<TnRuvDPControleTransmissaoESocialDomesticas>("TnRuvDPControleTransmissaoESocialDomesticas");
    tela.SetControlValues("pStatus", status);
    tela.AtualizarDados();
    return tela;
  }
  // Lists what the grid shows at the moment, unlike Estado, which queries the table whatever the
  // grid's status filter is.
  std::string Codigos(TnRuvDPControleTransmissaoESocialDomesticas& tela) {
    std::string s;
    TnClientDataSet& ds = tela.Grade();
    for (ds.First(); !ds.Eof(); ds.Next()) s += ds.FieldByName("CODEXECESOCIALDOM").ComoString() + ";";
    return s;
  }
  std::string Cartoes(TnRuvDPControleTransmissaoESocialDomesticas& tela) {
    std::string s;
    for (const TnCartao& c : tela.Cartoes().Cartoes()) s += c.nome + "=" + c.valor + ";";
    return s;
  }
  // Ticks the grid rows of these codes.
  void Marcar(TnRuvDPControleTransmissaoESocialDomesticas& tela, const std::vector<int>& codigos) {
    // MarcarLinhas takes row positions counted from 0, not codes, so i has to advance together
    // with the dataset. A code the grid doesn't show is passed over without an error.
    std::vector<int> linhas;
    TnClientDataSet& ds = tela.Grade();
    int i = 0;
    for (ds.First(); !ds.Eof(); ds.Next(), ++i)
      for (int c : codigos)
        if (ds.FieldByName("CODEXECESOCIALDOM").ComoInteger() == c) linhas.push_back(i);
    tela.MarcarLinhas(TnRuvDPControleTransmissaoESocialDomesticas::kGrade, linhas, true);
  }
  // One "code,status,queue code,observation;" per row in code order: "1,1,40,anterior;" is row 1
  // in processing under queue code 40.
  std::string Estado() {
    return Linhas("SELECT CODEXECESOCIALDOM, STATUS, CODIGOAPI, OBSERVACAO FROM EXECESOCIALDOM ORDER BY 1");
  }

  std::unique_ptr<corvane::teste::TnFilaDomesticasLoopback> fila_;
  fw::teste::TnServidorHTTPSTeste* servidor_ = nullptr;
  int proximaFila_ = 40;
};

// Four ticked rows make three groups: rows 1 and 2 share company 1 and March, row 3 is company 26
// in March, and row 4 is company 1 in April.
TEST_P(DPControleDomesticasTeste, OneRequestPerCompetenceAndCompany) {
  Linha(1, 1, 3, 0, 101);
  Linha(2, 1, 3, 0);
  Linha(3, 26, 3, 0);
  Linha(4, 1, 4, 0);
  Linha(5, 1, 3, 0, 102);  // not ticked
  auto& tela = Tela();
  Marcar(tela, {1, 2, 3, 4});
  tela.ExecutarAcao("ActEnviarRegistroAPI");
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  std::vector<std::string> grupos;
  for (const auto& p : pedidos) {
    const json corpo = json::parse(p.corpo);
    // dados travels as JSON text inside the JSON body, so it is parsed a second time.
    const json dados = json::parse(corpo["dados"].get<std::string>());
    grupos.push_back(corpo["inscricaoFederaleSocial"].get<std::string>() + " " +
                     std::to_string(dados["mesCompetencia"].get<int>()) + " " +
                     std::to_string(dados["finalizarFolha"].get<bool>()));
  }
  // The order is part of the check: both March groups come before the April one. The last figure
  // is finalizarFolha, a bool that to_string prints as 1; each of these groups holds a 1299 row.
  EXPECT_EQ(grupos, (std::vector<std::string>{"11111111111 3 1", "22222222222 3 1", "11111111111 4 1"}));
  // Rows of one group share its queue code, so 1 and 2 both hold 40, while 3 and 4 hold 41 and 42.
  // Row 5 belongs to the first group by company and month but was not ticked, so it stays at
  // status 0 with code 0.
  EXPECT_EQ(Estado(), "1,1,40,anterior;2,1,40,anterior;3,1,41,anterior;4,1,42,anterior;5,0,0,anterior;");
  EXPECT_EQ(tela.Grade().Filter(), "");
  // Each pair is code first, then company, and becomes a parenthesis of its own joined by OR.
  EXPECT_EQ(TnRuvDPControleTransmissaoESocialDomesticas::TextoSelecao({{1, 1}, {2, 1}}),
            "(EX.CODEXECESOCIALDOM = 1 AND EX.CODIGOEMPRESA = 1) OR (EX.CODEXECESOCIALDOM = 2 AND EX.CODIGOEMPRESA = 1)");
}

// Contract 101 of company 1 has pay item 7 without a rubric, so that group is refused before any
// request leaves. Row 1 stays Agendado, and company 26, though second, receives the first queue
// code, 40.
TEST_P(DPControleDomesticasTeste, AGroupThatCannotGoIsToldAndTheOthersGo) {
  Linha(1, 1, 3, 0, 101);
  Linha(2, 26, 3, 0);
  Semear("PREEXECESOCIALDOM", {{"CODIGOFUNCCONTR", TnValor(101)},
                               {"NOMEFUNC", TnValor(std::string("Rosa"))},
                               {"COMPET", TnValor(TnData::DeAnoMesDia(2025, 3, 1))},
                               {"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                               {"CODIGOEVENTO", TnValor(std::int16_t{7})},
                               {"TIPOEVENTO", TnValor(std::int16_t{1})},
                               {"VALOREVENTO", TnValor(TnDecimal::DeTexto("10"))},
                               {"TIPOAPURACAO", TnValor(std::int16_t{1})}});
  auto& tela = Tela();
  Marcar(tela, {1, 2});
  tela.ExecutarAcao("ActEnviarRegistroAPI");
  EXPECT_EQ(servidor_->Pedidos().size(), 1u);
  EXPECT_EQ(Estado(), "1,0,0,anterior;2,1,40,anterior;");
  EXPECT_THAT(tela.GetMsgTreeLista()->EmTexto(), HasSubstr(MsgRubricaDomesticaAusente(7, "Rosa")));
}

TEST_P(DPControleDomesticasTeste, TheFilterAndTheCards) {
  struct Caso {
    const char* empresa;
    const char* inicial;
    const char* final_;
    const char* status;
    const char* filtro;
  };
  // Status 4 adds no condition. A range needs both ends: with only 03/2025 given, the second case
  // yields no competence condition at all. With both, the bounds are the first days of the two
  // months and BETWEEN includes them, which is enough because Linha stores a competence as the
  // first day.
  const Caso casos[] = {
      {"", "", "", "4", ""},
      {"26", "03/2025", "", "0", "(EX.CODIGOEMPRESA = 26) AND (EX.STATUS = 0)"},
      {"", "03/2025", "04/2025", "2",
       "(EX.COMPETENCIA BETWEEN '2025-03-01' AND '2025-04-01') AND (EX.STATUS = 2)"},
  };
  auto& tela = Tela();
  auto controle = domesticas::TnRuvFiltroController::New(tela.Params());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.filtro);
    tela.SetControlValues("pCodigoEmpresa", c.empresa);
    tela.SetControlValues("pCompetInicial", c.inicial);
    tela.SetControlValues("pCompetFinal", c.final_);
    tela.SetControlValues("pStatus", c.status);
    EXPECT_EQ(controle->Filtrar(true), c.filtro);
  }
  tela.SetControlValues("pCodigoEmpresa", "");
  tela.SetControlValues("pCompetInicial", "");
  tela.SetControlValues("pCompetFinal", "");
  // One row per status, a stored 4 and another company's.
  Linha(1, 1, 3, 0);
  Linha(2, 1, 3, 1);
  Linha(3, 1, 3, 2);
  Linha(4, 1, 3, 3);
  Linha(5, 1, 3, 4);
  Linha(6, 26, 3, 0);
  Linha(7, 26, 5, 0);  // outside the competence range below
  tela.SetControlValues("pCodigoEmpresa", "1");
  tela.ExecutarAcao("ActFiltroVerificar");
  // The grid is narrowed to Verificar, but the cards still count all statuses of company 1.
  // Sucesso is 2 because rows 4 and 5, stored as 3 and 4, both count there; row 6 is left out as
  // another company's.
  EXPECT_EQ(Codigos(tela), "3;");
  EXPECT_EQ(Cartoes(tela), "Agendados=1;Processando=1;Verificar=1;Sucesso=2;");
  tela.SetControlValues("pCodigoEmpresa", "");
  tela.SetControlValues("pCompetInicial", "03/2025");
  tela.SetControlValues("pCompetFinal", "04/2025");
  tela.ExecutarAcao("ActFiltroAgendados");
  // With no company and the range March to April, rows 1 and 6 are Agendado. Row 7 is too, but its
  // May competence keeps it out of both grid and card.
  EXPECT_EQ(Codigos(tela), "1;6;");
  EXPECT_EQ(Cartoes(tela), "Agendados=2;Processando=1;Verificar=1;Sucesso=2;");
  EXPECT_EQ(tela.ContarCards(""), "{}");  // the desktop's
  // The flag belongs to the host's modes and not to the call, so it is set back below before the
  // desktop actions go on.
  ModosHost(Contexto()).cloud = true;
  EXPECT_EQ(json::parse(tela.ContarCards("")),
            json::parse(R"({"Agendados":"2","Processando":"1","Verificar":"1","Sucesso":"2"})"));
  ModosHost(Contexto()).cloud = false;
  tela.SetControlValues("pCompetFinal", "");  // no range: every competence
  tela.ExecutarAcao("ActFiltroAgendados");
  EXPECT_EQ(Codigos(tela), "1;6;7;");
  EXPECT_EQ(Cartoes(tela), "Agendados=3;Processando=1;Verificar=1;Sucesso=2;");
  // The same condition as the grid's own filter.
  domesticas::TnRuvFiltroESocialDomesticas filtro;
  // The grid holds rows 1, 6 and 7 at this point, and the dataset filter for company 26 leaves 6
  // and 7. It is switched off afterwards because it would otherwise stay on the grid.
  filtro.Empresa(26).Status(TnStatusDomesticas::sAgendado, true).Filtrar(tela.Grade());
  EXPECT_EQ(Codigos(tela), "6;7;");
  tela.Grade().SetFiltered(false);
}

// Codes are status + 1, so row 3 is the one in Verificar (status 2) for company 1, and row 6 is
// its counterpart in company 26. Running the action with nothing ticked must only show the
// message.
TEST_P(DPControleDomesticasTeste, RescheduleOnlyTheRowsToBeChecked) {
  for (int status : {0, 1, 2, 3, 4}) Linha(status + 1, 1, 3, status);
  Linha(6, 26, 3, 2);
  auto& roteiro = Responder();
  auto& tela = Tela();
  tela.ExecutarAcao("ActReprocessarConsulta");
  ASSERT_FALSE(roteiro.Mensagens().empty());
  EXPECT_EQ(roteiro.Mensagens().back().texto, "Nenhum Registro Selecionado");
  Marcar(tela, {1, 2, 3, 4, 5, 6});
  tela.ExecutarAcao("ActReprocessarConsulta");
  // Rows 3 and 6 go back to 0 with an empty observation. The other four were ticked as well and
  // keep both their status and "anterior".
  EXPECT_EQ(Estado(), "1,0,0,anterior;2,1,0,anterior;3,0,0,;4,3,0,anterior;5,4,0,anterior;6,0,0,;");
}

// Covers the hand-over first and then the closing process itself. The two lists handed over match
// by position: "1;26" and "1;3" mean row 1 of company 1 and row 3 of company 26.
TEST_P(DPControleDomesticasTeste, ClosingByHand) {
  Linha(1, 1, 3, 2);
  Linha(2, 1, 3, 0);
  Linha(3, 26, 3, 3);
  auto& tela = Tela();
  Marcar(tela, {1, 3});
  // The desktop action hands over each ticked row, including row 3, which already has status 3.
  // The cloud action further down drops that row and passes on 1 and 2, in Verificar and Agendado.
  tela.ExecutarAcao("ActConcluirComIntervencao");
  auto pedido = RetirarPedidoProcesso(tela);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->action, "actTnRuvDPDomesticasConcluidaIntervencao");
  EXPECT_EQ(pedido->parametros, (std::vector<std::pair<std::string, std::string>>{{"PEMPRESAORIGEM", "1;26"},
                                                                                  {"PCODEXECESOCIALDOM", "1;3"}}));
  Marcar(tela, {1, 2, 3});
  tela.ExecutarAcao("TnActConcluiIntervCloud");
  pedido = RetirarPedidoProcesso(tela);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->parametros, (std::vector<std::pair<std::string, std::string>>{{"PEMPRESAORIGEM", "1;1"},
                                                                                  {"PCODEXECESOCIALDOM", "1;2"}}));

  auto& roteiro = Responder();
  // Opens the process, fills in its parameters and runs it, returning the error text, or an empty
  // text when it succeeds.
  const auto concluir = [&](const std::string& empresas, const std::string& codigos, const std::string& nota) {
    auto& p = Abrir<TnRuvDPDomesticasConcluidaIntervencao>("TnRuvDPDomesticasConcluidaIntervencao");
    p.DefinirParametro("PEMPRESAORIGEM", empresas);
    p.DefinirParametro("PCODEXECESOCIALDOM", codigos);
    p.DefinirParametro("POBSERVACAO", nota);
    return Erro([&] { p.ExecutarProcesso(); });
  };
  // The quotes and accents check that the note is stored exactly as typed. The padding "ç" is one
  // character but two bytes in UTF-8, so cutting two bytes off the 451 characters leaves exactly
  // 450, the longest note accepted.
  std::string nota451 = "\"entregue\" 'à mão' ";
  while (ContarCaracteresUTF8(nota451) < 451) nota451 += "ç";
  EXPECT_THAT(concluir("1", "1", nota451), HasSubstr("A observação excede 450 caracteres."));
  EXPECT_EQ(Linhas("SELECT STATUS FROM EXECESOCIALDOM WHERE CODEXECESOCIALDOM = 1"), "2;");
  const std::string nota450 = nota451.substr(0, nota451.size() - 2);
  EXPECT_EQ(concluir("1;1", "1;2", nota450), "");
  ASSERT_FALSE(roteiro.Mensagens().empty());
  EXPECT_EQ(roteiro.Mensagens().back().texto, "Processo concluído");
  const std::string concluida = "3,Concluído com Intervenção: " + nota450 + ";";
  EXPECT_EQ(Linhas("SELECT STATUS, OBSERVACAO FROM EXECESOCIALDOM WHERE CODEXECESOCIALDOM IN (1, 2) ORDER BY 1"),
            concluida + concluida);
}

// No case above reads its test parameter, so each must give the same result under whichever one it
// is run with.
TAVIREL_NOS_DOIS_MOTORES(DPControleDomesticasTeste);

}  // namespace
}  // namespace nRuvDPControleTransmissaoESocialDomesticas_U_test
}  // namespace corvane
