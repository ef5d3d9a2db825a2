#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nRuvDMAfastamento_U.h"
#include "platform/bookkeeping/nAfastamentoeSocial_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nConfirmacao_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nSingletonCursorTipoContrato_U.h"

namespace corvane {
namespace nESocialAfastamento_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
namespace {

// The demo company's leaves of contract 1 (an employee: contract type 1,
// VINCULO 1), saved with the eSocial layer that records for real. The
// company's eSocial cut-off is 01/03/2026.
class AfastamentoESocialTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    InstalarCamadaESocialReal(Contexto());
    Esvaziar({"AFASTAMENTO", "ESOCIALTRANSACAO", "ESOCIALDADOSS2200", "ESOCIALDADOSS2300", "ESOCIALDADOSS2230"});
    Conexao().Executar("UPDATE ESOCIALCFG SET DATACORTEESOCIAL = '2026-03-01' WHERE CODIGOEMPRESA = 1");
    eSocialRuv().Recarregar();
    SelecionarDemo();
  }
  TnRuvDMAfastamento& Afastamentos() { return Abrir<TnRuvDMAfastamento>("TnRuvDMAfastamento"); }
  // A new leave of contract 1 typed (not saved).
  void Incluir(TnRuvDMAfastamento& dm, const char* inicio, const char* situacao, TnParesCampo mais = {}) {
    dm.nClientDataSet().Append();
    TnParesCampo pares{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATAAFAST", inicio}, {"SEQ", "1"},
                       {"CODIGOSIT", situacao},
                       {"PERDEVALETRANSP", "0"}, {"PERDEDSR", "0"}, {"PERDEFERIAS", "0"}};
    pares.insert(pares.end(), mais.begin(), mais.end());
    for (const auto& [campo, texto] : pares) dm.nClientDataSet().FieldByName(campo).DefinirTexto(texto);
  }
  // The leave of contract 1 on the day, seeded as saved.
  void SemearAfastamento(const char* inicio, int situacao, const char* opcao, const char* termino,
                         const char* previsao, int status) {
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", TnValor(1)},  {"CODIGOFUNCCONTR", TnValor(1)},
                                         {"DATAAFAST", TnValor(Data(inicio))}, {"SEQ", TnValor(1)},
                                         {"CODIGOSIT", TnValor(situacao)}, {"ENVIARDATATERMINOESOCIAL", TnValor(opcao)},
                                         {"PERDEVALETRANSP", TnValor("0")}, {"PERDEDSR", TnValor("0")},
                                         {"PERDEFERIAS", TnValor("0")},     {"EXAMERETORNO", TnValor("0")},
                                         {"ORIGEMDADO", TnValor(2)},       {"STATUSENVIOESOCIAL", TnValor(status)},
                                         {"ENVIOUAFASTAMENTOESOCIAL", TnValor("0")}};
    if (termino) linha["DATATERMINO"] = TnValor(Data(termino));
    if (previsao) linha["DATAPREVTERMINO"] = TnValor(Data(previsao));
    Semear("AFASTAMENTO", linha);
  }
  // An S-2230 transaction of that leave, in a status.
  void SemearS2230(int codigo, const char* inicio, int status) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(1)},
                                {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"EVENTO", TnValor("S-2230")},
                                {"DATA", TnValor(TnData::Hoje())},
                                {"DATAHORALCTO", TnValor(TnDataHora::Agora())},
                                {"TIPOENVIO", TnValor(1)},
                                {"STATUS", TnValor(status)},
                                {"TIPOAMBIENTE", TnValor(2)},
                                {"ORIGEMDADO", TnValor(1)}});
    Semear("ESOCIALDADOSS2230", {{"CODIGOEMPRESA", TnValor(1)},
                                 {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                 {"CODIGOFUNCCONTR", TnValor(1)},
                                 {"DATAAFAST", TnValor(Data(inicio))},
                                 {"SEQ", TnValor(1)}});
  }
  // The seeded leave, opened for editing.
  TnRuvDMAfastamento& Editar(const char* inicio) {
    auto& dm = Afastamentos();
    dm.Refresh();
    TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_TRUE(ds.Locate("CODIGOFUNCCONTR;DATAAFAST", TnValores{TnValor(1), TnValor(Data(inicio))}));
    ds.Edit();
    return dm;
  }
  std::string Texto(TnRuvDMAfastamento& dm, const char* campo) {
    return dm.nClientDataSet().FieldByName(campo).ComoString();
  }
  std::string EventosGravados() {
    return Linhas("SELECT EVENTO, OPERACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOESOCIALTRANSACAO < 1000 ORDER BY CODIGOESOCIALTRANSACAO");
  }
};

// B1: a forecast-end leave is given 1 when it starts on or before the
// company's cut-off date, 2 after it; the flag "Não Aplicável" is refused
// whatever the situation; the flag "1" leaves the status alone.
TEST_P(AfastamentoESocialTeste, OpcaoDeEnvioDoTerminoEDataDeCorte) {
  auto& dm = Afastamentos();
  struct Caso {
    const char* inicio;
    const char* situacao;
    const char* opcao;
    const char* erro;
    const char* status;
  } casos[] = {
      {"01/03/2026", "6", "2", "", "1"},
      {"02/03/2026", "6", "2", "", "2"},
      {"15/01/2026", "3", "2", "", "1"},
      {"02/03/2026", "6", "1", "", ""},
      {"02/03/2026", "6", "0",
       "ENVIARDATATERMINOESOCIAL: Opção Não Aplicável é inválida para o campo Enviar Data de Término no eSocial. "
       "Revise!",
       ""},
      {"02/03/2026", "8", "0",
       "ENVIARDATATERMINOESOCIAL: Opção Não Aplicável é inválida para o campo Enviar Data de Término no eSocial. "
       "Revise!",
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inicio) + " " + c.situacao + " " + c.opcao);
    Incluir(dm, c.inicio, c.situacao, {{"ENVIARDATATERMINOESOCIAL", c.opcao}});
    EXPECT_EQ(Erro([&] { dm.ESocial().ValidarOpcaoEnvioTermino(); }), c.erro);
    EXPECT_EQ(Texto(dm, "STATUSENVIOESOCIAL"), c.status);
    dm.nClientDataSet().Cancel();
  }
  // Edited with an S-2230 already recorded: the status stays.
  SemearAfastamento("10/03/2026", 6, "2", nullptr, "07/07/2026", 7);
  SemearS2230(1001, "10/03/2026", kStatusAgendada);
  auto& editado = Editar("10/03/2026");
  editado.ESocial().ValidarOpcaoEnvioTermino();
  EXPECT_EQ(Texto(editado, "STATUSENVIOESOCIAL"), "7");
  editado.nClientDataSet().Cancel();
}

// B2: "1" once the flagged end is reached or equals the start, and never
// back; nothing without the flagged end.
TEST_P(AfastamentoESocialTeste, EnviouAfastamentoPeloTerminoSinalizado) {
  auto& dm = Afastamentos();
  const TnData hoje = TnData::Hoje();
  const std::string futuro = hoje.SomarDias(30).ParaTextoBR(), amanha = hoje.SomarDias(31).ParaTextoBR(),
                    ontem = hoje.SomarDias(-1).ParaTextoBR(), anteontem = hoje.SomarDias(-5).ParaTextoBR();
  struct Caso {
    std::string inicio, opcao, termino, previsao, antes, esperado;
  } casos[] = {
      {futuro, "1", futuro, "", "", "1"},      // ends on its start day, in the future
      {anteontem, "1", ontem, "", "", "1"},    // ended
      {anteontem, "1", amanha, "", "", "0"},   // still running
      {anteontem, "1", amanha, "", "1", "1"},  // never back
      {anteontem, "2", "", ontem, "", "1"},    // the forecast end when flagged "2"
      {anteontem, "2", ontem, "", "", ""},     // "2" ignores DATATERMINO
      {anteontem, "1", "", "", "", ""},        // no end
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicio + " " + c.opcao + " " + c.termino + " " + c.previsao + " " + c.antes);
    Incluir(dm, c.inicio.c_str(), "3", {{"ENVIARDATATERMINOESOCIAL", c.opcao}});
    TnClientDataSet& ds = dm.nClientDataSet();
    if (!c.termino.empty()) ds.FieldByName("DATATERMINO").DefinirTexto(c.termino);
    if (!c.previsao.empty()) ds.FieldByName("DATAPREVTERMINO").DefinirTexto(c.previsao);
    ds.FieldByName("ENVIOUAFASTAMENTOESOCIAL").DefinirTexto(c.antes);
    dm.ESocial().AtualizarEnviouAfastamentoeSocial();
    EXPECT_EQ(Texto(dm, "ENVIOUAFASTAMENTOESOCIAL"), c.esperado);
    ds.Cancel();
  }
}

// B3: the status before posting, from the eSocial layer's rule; kept when
// typed 0 or while the end is missing.
TEST_P(AfastamentoESocialTeste, StatusDeEnvioAntesDeGravar) {
  auto& dm = Afastamentos();
  struct Caso {
    const char* situacao;
    const char* opcao;
    const char* termino;
    const char* previsao;
    const char* antes;
    const char* esperado;
  } casos[] = {
      {"3", "1", "20/04/2026", nullptr, "", "1"},     // sickness of 51 days: required
      {"3", "1", "10/03/2026", nullptr, "", "6"},     // of 10 days: optional
      {"4", "1", "02/03/2026", nullptr, "", "1"},     // work accident, any length
      {"8", "1", "03/03/2026", nullptr, "", "0"},     // no table 18 motive
      {"6", "2", nullptr, "28/06/2026", "", "2"},     // forecast end, no S-2230 yet
      {"3", "1", "20/04/2026", nullptr, "0", "0"},    // typed 0: kept
      {"3", "1", nullptr, nullptr, "", ""},           // no end: nothing
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + " " + c.opcao);
    Incluir(dm, "01/03/2026", c.situacao, {{"ENVIARDATATERMINOESOCIAL", c.opcao}});
    TnClientDataSet& ds = dm.nClientDataSet();
    if (c.termino) ds.FieldByName("DATATERMINO").DefinirTexto(c.termino);
    if (c.previsao) ds.FieldByName("DATAPREVTERMINO").DefinirTexto(c.previsao);
    ds.FieldByName("STATUSENVIOESOCIAL").DefinirTexto(c.antes);
    dm.ESocial().AtualizarStatusEnvioeSocial();
    EXPECT_EQ(Texto(dm, "STATUSENVIOESOCIAL"), c.esperado);
    ds.Cancel();
  }
  // An edited leave with S-2230 transactions keeps its status.
  SemearAfastamento("10/03/2026", 3, "1", "20/04/2026", nullptr, 8);
  SemearS2230(1001, "10/03/2026", kStatusProcessado);
  auto& editado = Editar("10/03/2026");
  editado.ESocial().AtualizarStatusEnvioeSocial();
  EXPECT_EQ(Texto(editado, "STATUSENVIOESOCIAL"), "8");
  editado.nClientDataSet().Cancel();
}

// B4: the end of a leave whose last S-2230 still stands unsent is refused
// with that transaction's code; a processed one with a future end reported
// is refused with the other text; the observation alone changes freely.
TEST_P(AfastamentoESocialTeste, AlteracaoDoTerminoComS2230) {
  const std::string futuro = TnData::Hoje().SomarDias(40).ParaTextoBR();
  const std::string gerado =
      "DATATERMINO: Identificamos um evento S-2230 gerado (Transação 1002) relativo a este cadastro.\r\n"
      "Orientamos transmitir este evento.\r\n"
      "Sendo a alteração da data de término futura, incluir um novo afastamento.\r\n"
      "Sendo a data de término retroativa, será gerada uma retificação da data fim afastamento.";
  const std::string processado =
      "DATATERMINO: Identificamos um evento S-2230 processado com data de término (Transação 1002) relativa a este "
      "cadastro.\r\nOrientamos incluir um novo afastamento com a Data de Término desejada.";
  struct Caso {
    const char* nome;
    int primeira, ultima;  // the statuses of transactions 1001 and 1002
    int statusEnvio;
    const char* enviou;
    bool mudaTermino;
    std::string erro;
  };
  const std::vector<Caso> casos{
      {"última agendada", kStatusProcessado, kStatusAgendada, 1, "0", true, gerado},
      {"última enviada", kStatusProcessado, kStatusEnviada, 1, "0", true, gerado},
      {"só a observação", kStatusProcessado, kStatusAgendada, 1, "0", false, ""},
      {"processada com término futuro", kStatusAgendada, kStatusProcessado, 0, "1", true, processado},
      {"processada sem o término enviado", kStatusProcessado, kStatusProcessadoAdvertencia, 1, "0", true, ""},
      {"excluídas não contam", kStatusExcluida, kStatusSubstituida, 1, "0", true, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"AFASTAMENTO", "ESOCIALTRANSACAO", "ESOCIALDADOSS2230"});
    SemearAfastamento("10/03/2026", 3, "1", futuro.c_str(), nullptr, c.statusEnvio);
    Conexao().Executar("UPDATE AFASTAMENTO SET ENVIOUAFASTAMENTOESOCIAL = '" + std::string(c.enviou) + "'");
    SemearS2230(1001, "10/03/2026", c.primeira);
    SemearS2230(1002, "10/03/2026", c.ultima);
    auto& dm = Editar("10/03/2026");
    TnClientDataSet& ds = dm.nClientDataSet();
    if (c.mudaTermino)
      ds.FieldByName("DATATERMINO").DefinirValor(TnData::Hoje().SomarDias(45));
    else
      ds.FieldByName("OBSERV").DefinirTexto("Retorno confirmado");
    EXPECT_EQ(Erro([&] { dm.ESocial().ValidarAlteracaoTerminoS2230(); }), c.erro);
    ds.Cancel();
  }
}

// B5 and B6.
TEST_P(AfastamentoESocialTeste, TerminoProcessadoEStatusNaEdicao) {
  SemearAfastamento("10/03/2026", 6, "2", nullptr, "07/07/2026", 4);
  SemearS2230(1001, "10/03/2026", kStatusProcessado);
  auto& dm = Editar("10/03/2026");
  EXPECT_EQ(Erro([&] { dm.ESocial().ValidarEnvioTerminoProcessado(); }),
            "Para afastamento já processado com datas de Início e Término no eSocial o campo: \"Enviar Data de "
            "Término no eSocial\" deve ser \"SIM\"");
  dm.nClientDataSet().FieldByName("ENVIARDATATERMINOESOCIAL").DefinirTexto("1");
  EXPECT_EQ(Erro([&] { dm.ESocial().ValidarEnvioTerminoProcessado(); }), "");
  dm.nClientDataSet().Cancel();

  const std::pair<const char*, const char*> edicao[] = {{"1", "5"}, {"2", "5"}, {"5", "3"}, {"3", "3"}, {"4", "4"}};
  for (const auto& [antes, depois] : edicao) {
    SCOPED_TRACE(antes);
    auto& e = Editar("10/03/2026");
    TnClientDataSet& ds = e.nClientDataSet();
    ds.FieldByName("ENVIARDATATERMINOESOCIAL").DefinirTexto("1");
    ds.FieldByName("STATUSENVIOESOCIAL").DefinirTexto(antes);
    e.ESocial().AjustarStatusEnvioEdicao();
    EXPECT_EQ(Texto(e, "STATUSENVIOESOCIAL"), depois);
    // With the flag "2" nothing moves.
    ds.FieldByName("ENVIARDATATERMINOESOCIAL").DefinirTexto("2");
    ds.FieldByName("STATUSENVIOESOCIAL").DefinirTexto(antes);
    e.ESocial().AjustarStatusEnvioEdicao();
    EXPECT_EQ(Texto(e, "STATUSENVIOESOCIAL"), antes);
    ds.Cancel();
  }
  // A new leave keeps its status.
  Incluir(dm, "01/04/2026", "3", {{"STATUSENVIOESOCIAL", "1"}});
  dm.ESocial().AjustarStatusEnvioEdicao();
  EXPECT_EQ(Texto(dm, "STATUSENVIOESOCIAL"), "1");
  dm.nClientDataSet().Cancel();
}

// A saved leave records the worker's start event first when the contract
// has none, then its S-2230; a leave eSocial does not receive records none.
TEST_P(AfastamentoESocialTeste, GravacaoRegistraInicioDoTrabalhadorEAfastamento) {
  struct Caso {
    const char* nome;
    const char* tipoContrato;
    bool comAdmissao;
    const char* situacao;
    const char* termino;
    std::string eventos;
  };
  const std::vector<Caso> casos{
      {"empregado sem admissão", "1", false, "3", "20/04/2026", "S-2200,1;S-2230,1;"},
      {"empregado com admissão", "1", true, "3", "20/04/2026", "S-2230,1;"},
      {"trabalhador sem vínculo", "3", false, "3", "20/04/2026", "S-2300,1;S-2230,1;"},
      {"sem motivo da tabela 18", "1", false, "8", "03/03/2026", ""},
      {"doença de até 15 dias", "1", false, "3", "10/03/2026", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"AFASTAMENTO", "ESOCIALTRANSACAO", "ESOCIALDADOSS2200", "ESOCIALDADOSS2300", "ESOCIALDADOSS2230"});
    Conexao().Executar("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = " + std::string(c.tipoContrato) +
                       " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
    LiberarSingletonCursorTipoContrato();
    if (c.comAdmissao) {
      Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(1000)},
                                  {"EVENTO", TnValor("S-2200")}, {"DATA", TnValor(TnData::Hoje())},
                                  {"DATAHORALCTO", TnValor(TnDataHora::Agora())}, {"TIPOENVIO", TnValor(1)},
                                  {"STATUS", TnValor(kStatusProcessado)}, {"TIPOAMBIENTE", TnValor(2)},
                                  {"ORIGEMDADO", TnValor(1)}});
      Semear("ESOCIALDADOSS2200", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(1000)},
                                   {"CODIGOFUNCCONTR", TnValor(1)}});
    }
    auto& dm = Afastamentos();
    Incluir(dm, "01/03/2026", c.situacao, {{"ENVIARDATATERMINOESOCIAL", "1"}, {"DATATERMINO", c.termino}});
    dm.ESocial().AtualizarEnviouAfastamentoeSocial();
    dm.ESocial().AtualizarStatusEnvioeSocial();
    ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
    EXPECT_EQ(EventosGravados(), c.eventos);
    EXPECT_EQ(Linhas("SELECT ENVIOUAFASTAMENTOESOCIAL FROM AFASTAMENTO"), "1;");
  }
}

// The action asks first for the situation types eSocial does not require;
// "Não" records nothing (and answers with its text in the web modes).
TEST_P(AfastamentoESocialTeste, AcaoPerguntaParaTiposNaoObrigatorios) {
  SemearAfastamento("02/03/2026", 8, "1", "04/03/2026", nullptr, 0);  // marriage: type "16"
  SemearAfastamento("05/03/2026", 3, "1", "30/04/2026", nullptr, 1);  // sickness: type "03"
  auto& dm = Afastamentos();
  dm.Refresh();
  TnClientDataSet& ds = dm.nClientDataSet();
  auto posicionar = [&](const char* inicio) {
    ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;DATAAFAST", TnValores{TnValor(1), TnValor(Data(inicio))}));
  };
  posicionar("02/03/2026");
  Responder({"Não"});
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, kAcaoGerarTransacaoeSocial); }), kCancelado);
  EXPECT_EQ(EventosGravados(), "");
  ModosHost(Contexto()).http = true;
  Responder({"Não"});
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, kAcaoGerarTransacaoeSocial); }), kMsgOperacaoCancelada);
  ModosHost(Contexto()).http = false;
  EXPECT_EQ(EventosGravados(), "");
  // A type eSocial requires is recorded at once.
  posicionar("05/03/2026");
  ASSERT_EQ(Erro([&] { ExecutarAcaoModulo(dm, kAcaoGerarTransacaoeSocial); }), "");
  EXPECT_EQ(EventosGravados(), "S-2200,1;S-2230,1;");
}

// The eSocial action is on while the company's phase-in of the non-periodic
// events covers the leave's end (its start while it has none).
TEST_P(AfastamentoESocialTeste, AcaoSegueOFaseamento) {
  auto& dm = Afastamentos();
  struct Caso {
    const char* inicio;
    const char* termino;
    bool habilitada;
  } casos[] = {{"01/03/2026", "20/04/2026", true}, {"01/03/2026", nullptr, true}, {"01/03/2000", "10/03/2000", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicio);
    Incluir(dm, c.inicio, "3");
    if (c.termino) dm.nClientDataSet().FieldByName("DATATERMINO").DefinirTexto(c.termino);
    EXPECT_EQ(AcaoDoModulo(dm, kAcaoGerarTransacaoeSocial).Enabled(), c.habilitada);
    EXPECT_EQ(dm.AcaoGerarTransacaoHabilitada(), c.habilitada);
    dm.nClientDataSet().Cancel();
  }
}

TAVIREL_NOS_DOIS_MOTORES(AfastamentoESocialTeste);

}  // namespace
}  // namespace nESocialAfastamento_U_test
}  // namespace corvane
