#include "nRuvDMeSocialTransacaoAreaTrabalhoEFDReinf_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nAssistenteIATransacao_U.h"
#include "nPainelUsuarioAreaTrabalho_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDMeSocialTransacaoAreaTrabalhoEFDReinf_U_test {

using namespace fw;
namespace {

using F = TnFiltroAreaReinf;

class AreaTrabalhoEFDReinfTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    Esvaziar({"ESOCIALTRANSACAORETORNO", "ESOCIALTRANSACAO"});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  void TearDown() override {
    DefinirAssistenteIA({});
    teste::TnTesteModulo::TearDown();
  }
  void Transacao(std::int64_t codigo, int status, int operacao = 1, const char* evento = "R-2010",
                 const char* origem = nullptr) {
    std::map<std::string, TnValor> colunas{{"CODIGOEMPRESA", TnValor(1)},
                                           {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                           {"ESCRITURACAO", TnValor(2)},
                                           {"STATUS", TnValor(status)},
                                           {"EVENTO", TnValor(std::string(evento))},
                                           {"OPERACAO", TnValor(operacao)},
                                           {"DATAHORALCTO", TnValor(TnDataHora::Agora())}};
    if (origem) colunas["ORIGEMTRANSACAO"] = TnValor(std::string(origem));
    Semear("ESOCIALTRANSACAO", colunas);
  }
  TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf& Area() {
    return Abrir<TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf>("TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf");
  }
  static void Acao(TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf& dm, const char* nome) {
    ExecutarAcaoModulo(dm, nome);
  }
  static std::string Cartoes(TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf& dm) {
    std::string r;
    for (const char* c : {"EmAndamento", "Pendentes", "Rejeitadas", "Processadas", "OutrosStatus"})
      r += (r.empty() ? "" : ",") + dm.Cartoes().Valor(c);
    return r;
  }
  static std::string Grade(TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf& dm) {
    TnClientDataSet& ds = dm.nClientDataSet();
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoString() + ":" + ds.FieldByName("STATUS").ComoString() + ";";
    return r;
  }
};

// The area opens empty on the selection's company, the last 30 days and
// every status; a search fills the grid and the cards.
TEST_P(AreaTrabalhoEFDReinfTeste, AbreVaziaEBuscaPreencheGradeECartoes) {
  Transacao(1, 0);
  Transacao(2, 7, 6, "ENVIOLOTEEVENTOSEFDREINF");
  Transacao(3, 7);
  Transacao(4, 3, 6, "ENVIOLOTEEVENTOSEFDREINF");
  Transacao(5, 10);
  Transacao(6, 16);
  Transacao(7, 99);
  Transacao(8, 6);
  Transacao(9, 8);
  auto& dm = Area();
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 0);
  EXPECT_EQ(Cartoes(dm), "0,0,0,0,0");
  EXPECT_EQ(dm.Valor(F::CodigoEmpresa), "1");
  EXPECT_EQ(dm.Status(), "-1");
  const TnData hoje = TnData::Hoje();
  EXPECT_EQ(dm.Valor(F::DataInicial), hoje.SomarDias(-30).ParaTextoBR());
  EXPECT_EQ(dm.Valor(F::DataFinal), hoje.ParaTextoBR());
  Acao(dm, "ActionBuscarDados");
  EXPECT_EQ(Grade(dm), "1:1;2:5;3:1;4:4;5:4;6:5;7:6;8:2;9:3;");
  EXPECT_EQ(Cartoes(dm), "2,1,2,1,1");
  // The card: status 2, the grid's rejected rows, the cards as they were.
  Acao(dm, "ActionRejeitada");
  EXPECT_EQ(dm.Status(), "2");
  EXPECT_EQ(Grade(dm), "4:4;5:4;");
  EXPECT_EQ(Cartoes(dm), "2,1,2,1,1");
  EXPECT_EQ(dm.Cartoes().Ativo(), "Rejeitadas");
}

// The panel's required values and lists are checked before a search.
TEST_P(AreaTrabalhoEFDReinfTeste, PainelObrigatorio) {
  auto& dm = Area();
  struct Caso {
    F filtro;
    const char* valor;
    const char* erro;
  };
  const Caso casos[] = {
      {F::CodigoEmpresa, "", "pCodigoEmpresa: O campo Empresa é obrigatório"},
      {F::DataInicial, "", "pDataIni: O campo Data Geração Inicial é obrigatório"},
      {F::Status, "7", "pStatus: Informe um destes valores: Todos=-1;Em andamento=0;Pendentes=1;Rejeitadas=2;"
                       "Processadas=3;Outros=4"},
      {F::Operacao, "8", "pOperacao: Informe um destes valores: Todos=-1;Inclusão=1;Alteração=2;Exclusão=3;"
                         "Retificação=4;Iniciais=5;Lote=6;Zerar Base Testes=99"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    const std::string antes = dm.Valor(c.filtro);
    dm.DefinirValor(c.filtro, c.valor);
    EXPECT_EQ(Erro([&] { dm.Buscar(true); }), c.erro);
    dm.DefinirValor(c.filtro, antes);
  }
  EXPECT_EQ(Erro([&] { dm.Buscar(true); }), "");
}

// Row actions by the row's status: the receipt for 6, 1, 3 and 10, the
// rectification and deletion for 8; the XML, return and changes always.
TEST_P(AreaTrabalhoEFDReinfTeste, AcoesDaLinhaPeloStatus) {
  const int status[] = {6, 1, 3, 10, 8, 0};
  for (int i = 0; i < 6; ++i) Transacao(i + 1, status[i]);
  auto& dm = Area();
  Acao(dm, "ActionBuscarDados");
  // A hidden row action is not offered (nor run) on any face.
  auto visivel = [&](const char* nome) { return dm.ActionsDataSet().FindAction(std::string("act") + nome)->Visible(); };
  TnClientDataSet& ds = dm.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int s = ds.FieldByName("SITUACAOEVENTO").ComoInteger();
    SCOPED_TRACE(s);
    EXPECT_EQ(visivel("nActAbrirIncluirRecibo"), s == 6 || s == 1 || s == 3 || s == 10);
    EXPECT_EQ(visivel("nActGerarRetificacaoEvento"), s == 8);
    EXPECT_EQ(visivel("nActGerarExclusaoEvento"), s == 8);
    EXPECT_TRUE(visivel("nActAbrirXML"));
    EXPECT_TRUE(visivel("nActAbrirRetorno"));
    EXPECT_TRUE(visivel("nActAbrirAlteracoesSistema"));
  }
}

// The assistant gets the failed event's return (its CPFs masked); a
// processed row, or one without a return, gets the fixed message.
TEST_P(AreaTrabalhoEFDReinfTeste, AssistenteDuasRespostas) {
  Transacao(1, 3);
  Transacao(2, 8);
  for (std::int64_t t : {1, 2})
    Semear("ESOCIALTRANSACAORETORNO", {{"CODIGOEMPRESA", TnValor(1)},
                                       {"CODIGOESOCIALTRANSACAO", TnValor(t)},
                                       {"CODIGOOCORRENCIA", TnValor("MS0030")},
                                       {"SEQ", TnValor(1)},
                                       {"MENSAGEMUSUARIO", TnValor("CPF 12345678909 inválido")}});
  std::vector<std::string> perguntas;
  DefinirAssistenteIA([&](int, const std::string& pergunta, const std::string& assistente) {
    perguntas.push_back(assistente + "|" + pergunta);
  });
  auto& dm = Area();
  Acao(dm, "ActionBuscarDados");
  auto& roteiro = Responder({"OK"});
  dm.nClientDataSet().First();
  Acao(dm, "nActConsultaIA");
  ASSERT_EQ(perguntas.size(), 1u);
  EXPECT_EQ(perguntas[0].find("12345678909"), std::string::npos);
  EXPECT_EQ(perguntas[0].rfind("AssistantEFDReinf|Evento R-2010: CPF ", 0), 0u) << perguntas[0];
  dm.nClientDataSet().Next();
  Acao(dm, "nActConsultaIA");
  EXPECT_EQ(perguntas.size(), 1u);
  ASSERT_FALSE(roteiro.Mensagens().empty());
  EXPECT_EQ(roteiro.Mensagens().back().texto, kMsgSemSugestaoIA);
}

// With the search container hidden, the value set is kept behind it and the
// panel is left alone.
TEST_P(AreaTrabalhoEFDReinfTeste, BuscaOcultaGuardaOValor) {
  auto& dm = Area();
  dm.MostrarBusca(false);
  dm.DefinirValor(F::Status, "3");
  EXPECT_EQ(dm.Status(), "3");
  EXPECT_EQ(ValorEntradaLivre(dm, "pStatus"), "-1");
  dm.MostrarBusca(true);
  EXPECT_EQ(dm.Status(), "-1");
}

// The row's system change shows in "Busca" after the search and each row
// change; a row without one leaves the text as it was.
TEST_P(AreaTrabalhoEFDReinfTeste, BuscaMostraAlteracaoDoSistema) {
  Transacao(1, 0, 1, "R-2010", "Alteração do cadastro de outras empresas");
  Transacao(2, 0);
  auto& dm = Area();
  Acao(dm, "ActionBuscarDados");
  dm.nClientDataSet().First();
  EXPECT_EQ(dm.Cartoes().Valor("Busca"), "Alteração do cadastro de outras empresas");
  dm.nClientDataSet().Next();
  EXPECT_EQ(dm.Cartoes().Valor("Busca"), "Alteração do cadastro de outras empresas");
}

// Kept per user: the panel comes back, but the period is always the last 30
// days of the server's date.
TEST_P(AreaTrabalhoEFDReinfTeste, ReabrirMantemPeriodoDe30Dias) {
  Conexao().Executar("update OPCAOSISTEMA set GUARDARINIUSUARIOBANCO = 1");
  Contexto().DefinirUsuario(1, "teste");
  GuardarPainelUsuario(Conexao(), 1, "TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf",
                       {{"pStatus", "3"}, {"pDataIni", "01/01/2020"}, {"pDataFin", "31/01/2020"}});
  ASSERT_TRUE(GuardaPainelNoBanco(Conexao()));
  ASSERT_EQ(PainelGuardado(Conexao(), 1, "TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf").size(), 3u);
  ASSERT_EQ(Contexto().CodigoUsuario(), 1);
  auto& dm = Area();
  EXPECT_EQ(dm.Status(), "3");
  EXPECT_EQ(dm.Valor(F::DataInicial), TnData::Hoje().SomarDias(-30).ParaTextoBR());
  EXPECT_EQ(dm.Valor(F::DataFinal), TnData::Hoje().ParaTextoBR());
}

// The batch re-query asks first and, declined, changes nothing; several
// companies cannot be re-queried at once.
TEST_P(AreaTrabalhoEFDReinfTeste, ReconsultarLotesPergunta) {
  auto& dm = Area();
  auto& roteiro = Responder({"Não"});
  Acao(dm, "nActReconsultarLotes");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaReconsultarLotesReinf);
  dm.DefinirValor(F::CodigoEmpresa, "1;2");
  Responder({"Sim"});
  EXPECT_NE(Erro([&] { Acao(dm, "nActReconsultarLotes"); }), "");
}

// The single deletion asks first; declined, nothing changes, the grid is
// searched again and stays on the row.
TEST_P(AreaTrabalhoEFDReinfTeste, ExclusaoDoEventoPerguntaEPreservaALinha) {
  Transacao(1, 8);
  Transacao(2, 8, 1, "R-2020");
  auto& dm = Area();
  Acao(dm, "ActionBuscarDados");
  dm.nClientDataSet().Last();
  auto& roteiro = Responder({"Não"});
  Acao(dm, "nActGerarExclusaoEvento");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Confirma a exclusão do evento R-2020 selecionado da base?");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOESOCIALTRANSACAO").ComoString(), "2");
  EXPECT_EQ(Linhas("select count(*) from ESOCIALTRANSACAO"), "2;");
}

// "Incluir Recibo" opens the receipt's process on the row; once it saves,
// the open work area is searched again and shows the receipt.
TEST_P(AreaTrabalhoEFDReinfTeste, ReciboAtualizaAArea) {
  Transacao(1, 6);
  auto& dm = Area();
  Acao(dm, "ActionBuscarDados");
  Acao(dm, "nActAbrirIncluirRecibo");
  {
    report::TnSubProcesso recibo("TnRuvDPEFDReinfIncluirReciboCloud");
    recibo->SetControlValues("pCodigoEmpresa", "1");
    recibo->SetControlValues("pCodigoTransacao", "1");
    recibo->SetControlValues("pVersaoLeiaute", "0");
    recibo->SetControlValues("pNumeroRecibo", "1-00-1234-5678-90");
    recibo->SetControlValues("pDataEnvio", TnData::Hoje().ParaTextoBR());
    recibo->ExecutarProcesso();
  }
  dm.nClientDataSet().First();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("RECIBO").ComoString(), "1-00-1234-5678-90");
}

// The speed-up runs the one-company processing of the active company's
// EFD-Reinf through the monitor's steps; the person is told nothing went
// wrong and the button is enabled again.
TEST_P(AreaTrabalhoEFDReinfTeste, AgilizarRodaEReabilitaOBotao) {
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  auto& dm = Area();
  Responder({"OK", "OK"});
  EXPECT_EQ(Erro([&] { Acao(dm, "nActAgilizarEnvio"); }), "");
  EXPECT_TRUE(AcaoDoModulo(dm, "nActAgilizarEnvio").Enabled());
}

TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoEFDReinfTeste);

}  // namespace
}  // namespace nRuvDMeSocialTransacaoAreaTrabalhoEFDReinf_U_test
}  // namespace ostrel
