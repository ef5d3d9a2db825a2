#include "nRuvDMeSocialTransacaoAreaTrabalho_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "nConsultaIAeSocial_U.h"
#include "nMensagemAreaTrabalhoeSocial_U.h"
#include "nServicoAreaTrabalhoeSocial_U.h"
#include "nStatusAreaTrabalhoeSocial_U.h"
#include "platform/bookkeeping/nEscrituracaoPorEmpresa_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvDMeSocialTransacaoAreaTrabalho_U_test {

using namespace fw;
namespace {

class AreaTrabalhoeSocialTransacaoTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALTRANSACAORETORNO", "INSTANCIASERVICOESOCIALREINF"});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    VerificadorDireitos(Contexto()).pegarDireito = {};
    teste::TnTesteModulo::TearDown();
  }
  void Transacao(std::int64_t codigo, int status, const TnDataHora& geracao, int empresa = 1,
                 const std::string& origem = "") {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", TnValor(empresa)},
                                     {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                     {"ESCRITURACAO", TnValor(1)},
                                     {"STATUS", TnValor(status)},
                                     {"EVENTO", TnValor(std::string("S-1010"))},
                                     {"OPERACAO", TnValor(1)},
                                     {"DATAHORALCTO", TnValor(geracao)}};
    if (!origem.empty()) c["ORIGEMTRANSACAO"] = TnValor(origem);
    Semear("ESOCIALTRANSACAO", c);
  }
  void Instancia(int status) {
    Semear("INSTANCIASERVICOESOCIALREINF",
           {{"CODIGOINSTANCIA", TnValor(1)}, {"STATUSSERVICOESCRITURACAO", TnValor(status)}});
  }
  TnRuvDMeSocialTransacaoAreaTrabalho& Area() {
    return Abrir<TnRuvDMeSocialTransacaoAreaTrabalho>("TnRuvDMeSocialTransacaoAreaTrabalho");
  }
  // Transaction code -> bucket of the rows shown.
  static std::map<std::int64_t, int> Baldes(TnRuvDMeSocialTransacaoAreaTrabalho& dm) {
    std::map<std::int64_t, int> r;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      r[ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64()] = ds.FieldByName("STATUS").ComoInteger();
    return r;
  }
  // "codigo,status;" of the company's rows in code order.
  std::string Status(int empresa) {
    return Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = " +
                  std::to_string(empresa) + " ORDER BY CODIGOESOCIALTRANSACAO");
  }
  static bool Habilitada(TnRuvDMeSocialTransacaoAreaTrabalho& dm, const char* acao) {
    dm.AtualizarAcoesModulo();
    return AcaoDoModulo(dm, acao).Enabled();
  }
};

// Every status falls in its bucket (first match wins); 16, 17, 18 and 99 are
// invalid and counted by no card; 12 and 14 are rejected, 10 and 11 "other".
TEST_P(AreaTrabalhoeSocialTransacaoTeste, BaldesECartoes) {
  const TnDataHora agora = TnDataHora::Agora();
  const int todos[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 99};
  for (int s : todos) Transacao(100 + s, s, agora);
  auto& dm = Area();
  Responder({"Sim"});
  DigitarCampo(dm, kEntradaStatus, "Todos");
  dm.ActionBuscarDadosExecute();
  const std::map<int, int> esperado{{0, 1},  {1, 1},  {2, 5},  {3, 4},  {4, 1},  {5, 5},  {6, 2},
                                    {7, 1},  {8, 3},  {9, 5},  {10, 5}, {11, 5}, {12, 4}, {13, 5},
                                    {14, 4}, {15, 3}, {16, 6}, {17, 6}, {18, 6}, {99, 6}};
  const auto baldes = Baldes(dm);
  for (const auto& [status, balde] : esperado) EXPECT_EQ(baldes.at(100 + status), balde) << status;
  const std::map<std::string, std::string> cartoes{{"EmAndamento", "4"}, {"Pendentes", "1"}, {"Processadas", "2"},
                                                   {"Rejeitadas", "3"},  {"OutrosStatus", "6"}};
  for (const auto& [cartao, valor] : cartoes) EXPECT_EQ(dm.Cartoes().Valor(cartao), valor) << cartao;
}

// The default view: a processed transaction two months old is left out, a
// pending one of any age shown; another company's rows never.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, VisaoPadraoDaEmpresa) {
  const TnDataHora agora = TnDataHora::Agora();
  const TnDataHora velho(agora.Data().SomarMeses(-2));
  Transacao(1, 8, velho);
  Transacao(2, 8, agora);
  Transacao(3, 6, velho);
  Transacao(4, 0, agora, 2);
  auto& dm = Area();
  const auto baldes = Baldes(dm);
  EXPECT_EQ(baldes.count(1), 0u);
  EXPECT_EQ(baldes.count(2), 1u);
  EXPECT_EQ(baldes.count(3), 1u);
  EXPECT_EQ(baldes.count(4), 0u);
  EXPECT_EQ(dm.Cartoes().Valor("Processadas"), "1");
  // The per-company switch is this context's and set off.
  EXPECT_FALSE(bookkeeping::EscrituracaoPorEmpresa(Contexto()).eSocial);
}

// The card "Processadas" with no other filter asks the 30-day question once;
// "Sim" loads the last month's processed rows and the dates are empty again.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, PerguntaDos30DiasUmaVez) {
  const TnDataHora agora = TnDataHora::Agora();
  Transacao(1, 8, TnDataHora(agora.Data().SomarMeses(-2)));
  Transacao(2, 8, agora);
  Transacao(3, 6, agora);
  auto& dm = Area();
  auto& roteiro = Responder({"Sim"});
  ExecutarAcaoModulo(dm, "Processada");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgConsultaUltimos30Dias);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Não", "Sim"}));
  EXPECT_EQ(Baldes(dm), (std::map<std::int64_t, int>{{2, 3}}));
  EXPECT_EQ(ValorEntradaLivre(dm, "pDataInicial"), "");
  EXPECT_EQ(ValorEntradaLivre(dm, "pDataFinal"), "");
  auto& segunda = Responder({});
  ExecutarAcaoModulo(dm, "Processada");
  EXPECT_TRUE(segunda.Perguntas().empty());
  EXPECT_EQ(Baldes(dm), (std::map<std::int64_t, int>{{2, 3}}));
}

// "Não" to the 30-day question leaves the grid as it was.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, NaoAos30DiasNaoBusca) {
  const TnDataHora agora = TnDataHora::Agora();
  Transacao(2, 8, agora);
  Transacao(3, 6, agora);
  auto& dm = Area();
  const auto antes = Baldes(dm);
  Responder({"Não"});
  dm.FiltrarCartao(kFiltroProcessada);
  EXPECT_EQ(Baldes(dm), antes);
}

// "Selecione" or "Todos" without other filter: the high-volume question once
// per opening; another filter asks nothing.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, PerguntaDeAltoVolumeUmaVezPorAbertura) {
  Transacao(1, 6, TnDataHora::Agora());
  auto& dm = Area();
  auto& roteiro = Responder({"Sim"});
  dm.ActionBuscarDadosExecute();
  DigitarCampo(dm, kEntradaStatus, "-1");
  dm.ActionBuscarDadosExecute();
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgConsultaAltoVolume);
}

// The panel's inputs type as their kinds: dates, month-year, the value list
// and several codes; a text of another kind is refused on the input.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, EntradasDoPainel) {
  auto& dm = Area();
  struct Caso {
    const char* entrada;
    const char* texto;
    const char* guardado;  // nullptr: refused
  };
  const Caso casos[] = {
      {"pDataInicial", "5/3/2024", "05/03/2024"}, {"pDataInicial", "32/13/2024", nullptr},
      {"pCompetencia", "3/2024", "03/2024"},     {"pCompetencia", "xx", nullptr},
      {kEntradaStatus, "Todos", "-1"},          {kEntradaStatus, "3", "3"},
      {kEntradaStatus, "9", nullptr},           {"pCodigoEmpresa", "1;2", "1;2"},
      {"pCodigoEmpresa", "a", nullptr},         {"pINSCRFEDERAL", "12345678909", "123.456.789-09"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.entrada) + "=" + c.texto);
    const std::string erro = Erro([&] { DigitarCampo(dm, c.entrada, c.texto); });
    if (c.guardado) {
      EXPECT_EQ(erro, "");
      EXPECT_EQ(ValorEntradaLivre(dm, c.entrada), c.guardado);
    } else {
      EXPECT_NE(erro, "");
    }
  }
  // In position order, the hidden ones kept out of the faces.
  std::vector<std::string> nomes;
  for (const TnEntradaLivre& e : EntradasLivres(dm))
    if (!e.declaracao.oculta) nomes.push_back(e.declaracao.nome);
  EXPECT_EQ(nomes, (std::vector<std::string>{"pCodigoEmpresa", "pCODIGOESOCIALTRANSACAO", "pCODIGOFUNCCONTRATO",
                                             "pDataInicial", "pDataFinal", kEntradaStatus, "pINSCRFEDERAL",
                                             "pCompetencia", "pRecibo", "pCODIGOGRUPOPROC", "pLotacao", "pEvento",
                                             "pEventoVerba", kEntradaMarcar}));
}

// Rows of two companies ticked: the deletion runs once per company with its
// codes; nothing ticked: nothing asked, nothing shown; ticked rows that cannot
// go: the notice.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, ExclusaoPorEmpresa) {
  const TnDataHora agora = TnDataHora::Agora();
  Transacao(1, 0, agora);
  Transacao(2, 6, agora);
  Transacao(3, 0, agora, 2);
  Transacao(4, 8, agora);
  auto& dm = Area();
  Responder({"Sim"});
  DigitarCampo(dm, "pCodigoEmpresa", "1;2");
  DigitarCampo(dm, kEntradaStatus, "Todos");
  dm.ActionBuscarDadosExecute();
  auto& nada = Responder({});
  dm.ExcluirTransacoesSelecionadas();
  EXPECT_TRUE(nada.Perguntas().empty());
  EXPECT_TRUE(nada.Mensagens().empty());
  EXPECT_EQ(Status(1), "1,0;2,6;4,8;");

  DigitarCampo(dm, kEntradaMarcar, "1,3");
  auto& roteiro = Responder({"Sim"});
  dm.ExcluirTransacoesSelecionadas();
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgConfirmarExclusaoAreaTrabalho);
  EXPECT_EQ(Status(1), "1,13;2,6;4,8;");
  EXPECT_EQ(Status(2), "3,13;");

  DigitarCampo(dm, kEntradaMarcar, "4");
  auto& aviso = Responder({"Sim"});
  dm.ExcluirTransacoesSelecionadas();
  bool avisou = false;
  for (const auto& m : aviso.Mensagens()) avisou = avisou || m.texto == kMsgNenhumaTransacaoExcluida;
  EXPECT_TRUE(avisou);
  EXPECT_EQ(Status(1), "1,13;2,6;4,8;");
}

// Pause and continue: the instances' status written and the buttons set from
// the state read again; without the right both are off and the switch is
// refused; a failed write leaves the buttons as the unchanged state says and
// raises the failure.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, PausarContinuar) {
  Instancia(kServicoContinuar);
  auto& dm = Area();
  EXPECT_TRUE(Habilitada(dm, "Pausar"));
  EXPECT_FALSE(Habilitada(dm, "Continuar"));
  ExecutarAcaoModulo(dm, "Pausar");
  EXPECT_EQ(Linhas("SELECT STATUSSERVICOESCRITURACAO FROM INSTANCIASERVICOESOCIALREINF"), "2;");
  EXPECT_FALSE(Habilitada(dm, "Pausar"));
  EXPECT_TRUE(Habilitada(dm, "Continuar"));
  EXPECT_EQ(dm.Mensagem(), kMsgServicoEscrituracaoParado);

  dm.gravarStatusServico = [](TnDMConexao&, bool, int) {
    throw std::runtime_error(std::string(kMsgFalhaStatusServico) + "sem conexão");
  };
  try {
    dm.PausarContinuar(kServicoContinuar);
    ADD_FAILURE() << "a falha não chegou";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), std::string(kMsgFalhaStatusServico) + "sem conexão");
  }
  EXPECT_FALSE(Habilitada(dm, "Pausar"));
  EXPECT_TRUE(Habilitada(dm, "Continuar"));

  dm.gravarStatusServico = GravarStatusServico;
  VerificadorDireitos(Contexto()).pegarDireito = [](std::string_view) { return std::string(); };
  EXPECT_FALSE(Habilitada(dm, "Pausar"));
  EXPECT_FALSE(Habilitada(dm, "Continuar"));
  EXPECT_ANY_THROW(dm.PausarContinuar(kServicoContinuar));
  VerificadorDireitos(Contexto()).pegarDireito = [](std::string_view nome) {
    return nome == kDireitoPausarContinuarServico ? std::string("8") : std::string();
  };
  ExecutarAcaoModulo(dm, "Continuar");
  EXPECT_EQ(Linhas("SELECT STATUSSERVICOESCRITURACAO FROM INSTANCIASERVICOESOCIALREINF"), "1;");
  EXPECT_TRUE(Habilitada(dm, "Pausar"));
}

// The banner: each step replaces the text, the block last; the response
// time only above five minutes (or in restricted production).
TEST_P(AreaTrabalhoeSocialTransacaoTeste, MensagemNaOrdem) {
  struct Caso {
    TnFatosMensagemeSocial fatos;
    std::string texto;
  };
  const std::string lento = PreencherMensagem(kMsgTempoRespostaeSocial, {"00:06:40"});
  const Caso casos[] = {
      {{}, " "},
      {{.mediaTempoResposta = 200}, " "},
      {{.mediaTempoResposta = 200, .tipoAmbiente = 2}, PreencherMensagem(kMsgTempoRespostaeSocial, {"00:03:20"})},
      {{.mediaTempoResposta = 400}, lento},
      {{.mediaTempoResposta = 400, .servicoRodando = false}, kMsgServicoEscrituracaoParado},
      {{.usarMonitor = true, .servicoRodando = false}, kMsgMonitorParado},
      {{.servicoRodando = false, .triggerDesativada = true}, kMsgTriggerDesativada},
      {{.servicoRodando = false, .triggerDesativada = true, .bloqueio = 2}, kMsgEmpresaBloqueada},
  };
  for (const Caso& c : casos) EXPECT_EQ(MontarMensagemeSocial(c.fatos), c.texto);
}

// The response-time statement on the engine: the company's transactions
// sent today within the hour, their mean time to the return.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, TempoDeResposta) {
  EXPECT_FALSE(LerTempoRespostaeSocial(Conexao(), 1).has_value());
  const TnDataHora agora = TnDataHora::Agora();
  // Within the same day and hour however the test's clock stands.
  const TnDataHora envio = TnDataHora::DeMilissegundos(std::max(agora.Milissegundos() - 600000,
                                                                TnDataHora(agora.Data()).Milissegundos()));
  Transacao(1, 8, agora);
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET DATAENVIO = :E, DATARETORNO = :R WHERE CODIGOESOCIALTRANSACAO = 1",
                     {{"E", envio}, {"R", TnDataHora::DeMilissegundos(envio.Milissegundos() + 400000)}});
  const auto media = LerTempoRespostaeSocial(Conexao(), 1);
  ASSERT_TRUE(media.has_value());
  EXPECT_EQ(*media, 400);
  EXPECT_FALSE(LerTempoRespostaeSocial(Conexao(), 2).has_value());
  EXPECT_FALSE(TriggerTransacaoDesativada(Conexao()));
}

// The banner of a blocked company shows the block even with the service stopped.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, BloqueioPorUltimo) {
  Instancia(kServicoPausar);
  Conexao().Executar("UPDATE ESOCIALCFG SET BLOQUEIOESOCIAL = 2 WHERE CODIGOEMPRESA = 1");
  auto& dm = Area();
  EXPECT_EQ(dm.Mensagem(), kMsgEmpresaBloqueada);
}

// The change log of the current row goes to the search widget.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, AlteracoesDoSistema) {
  Transacao(1, 6, TnDataHora::Agora(), 1, "FUNCIONARIO: alterado");
  Transacao(2, 6, TnDataHora::Agora());
  auto& dm = Area();
  Responder({"Sim"});
  dm.ActionBuscarDadosExecute();
  std::string busca;
  for (const TnAlerta& a : dm.Cartoes().Alertas())
    if (a.nome == "busca") busca = a.texto;
  EXPECT_EQ(busca, "FUNCIONARIO: alterado");
}

// The speed-up and the re-query free their processes and enable their
// actions again, whatever the run gave.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, ProcessosLiberados) {
  Transacao(1, 6, TnDataHora::Agora());
  auto& dm = Area();
  auto abertos = [](const char* classe) {
    int n = 0;
    for (TnDM* d : InstanciasAbertas()) n += d->NomeClasse() == classe;
    return n;
  };
  Responder({});
  // Here the run fails (its steps are not installed in this program): its
  // error reaches the caller, and the process goes all the same.
  bool agilizou = true;
  try {
    agilizou = dm.AgilizarEnvio();
  } catch (const std::exception&) {
    agilizou = false;
  }
  EXPECT_FALSE(agilizou);  // true only in cloud mode after success
  EXPECT_EQ(abertos("TnRuvDPProcessarEmpresaESocial"), 0);
  EXPECT_TRUE(Habilitada(dm, "AgilizarEnvio"));
  Responder({"Não"});
  dm.ReconsultarLotes();
  Responder({"Sim"});
  dm.ReconsultarLotes();
  EXPECT_EQ(abertos("TnRuvDPReagendarLoteeSocial"), 0);
  EXPECT_TRUE(Habilitada(dm, "ReconsultarLotes"));
}

// The expand button hides the cards and the panel and reads "Encolher";
// pressed again it shows them, reads "Expandir" and counts anew.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, ExpandirEncolher) {
  auto& dm = Area();
  EXPECT_TRUE(dm.ContainersVisiveis());
  ExecutarAcaoModulo(dm, "Expandir");
  EXPECT_FALSE(dm.ContainersVisiveis());
  EXPECT_EQ(AcaoDoModulo(dm, "Expandir").Caption(), "Encolher");
  EXPECT_EQ(AcaoDoModulo(dm, "Expandir").ImageIndex(), 357);
  Transacao(1, 6, TnDataHora::Agora());
  ExecutarAcaoModulo(dm, "Expandir");
  EXPECT_TRUE(dm.ContainersVisiveis());
  EXPECT_EQ(AcaoDoModulo(dm, "Expandir").Caption(), "Expandir");
  EXPECT_EQ(AcaoDoModulo(dm, "Expandir").ImageIndex(), 356);
  EXPECT_EQ(dm.Cartoes().Valor("Pendentes"), "1");
}

class AssistenteFalso : public IAssistenteIA {
 public:
  void ConsultarExibirRetorno(const std::string& texto, std::int64_t, const std::string& assistente,
                              const std::string&) override {
    textos.push_back(texto);
    nome = assistente;
  }
  std::vector<std::string> textos;
  std::string nome;
};

// The AI query: nothing goes without an assistant (the notice says so); with
// one, the message goes with every CPF masked.
TEST_P(AreaTrabalhoeSocialTransacaoTeste, ConsultaIA) {
  Transacao(1, 3, TnDataHora::Agora());
  Semear("ESOCIALTRANSACAORETORNO", {{"CODIGOEMPRESA", TnValor(1)},
                                     {"CODIGOESOCIALTRANSACAO", TnValor(std::int64_t{1})},
                                     {"CODIGOOCORRENCIA", TnValor(std::string("100"))},
                                     {"SEQ", TnValor(1)},
                                     {"MENSAGEMUSUARIO", TnValor(std::string("CPF 123.456.789-09 inválido"))}});
  auto& dm = Area();
  auto& roteiro = Responder({});
  ASSERT_TRUE(Habilitada(dm, "ConsultaIA"));
  dm.ConsultarIA();
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgAssistenteIndisponivel);
  auto falso = std::make_shared<AssistenteFalso>();
  InstalarAssistenteIA(Contexto(), falso);
  dm.ConsultarIA();
  InstalarAssistenteIA(Contexto(), nullptr);
  ASSERT_EQ(falso->textos.size(), 1u);
  EXPECT_EQ(falso->textos[0].find("123.456.789"), std::string::npos) << falso->textos[0];
  EXPECT_EQ(falso->nome, kAssistenteeSocial);
}

TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoeSocialTransacaoTeste);

}  // namespace
}  // namespace nRuvDMeSocialTransacaoAreaTrabalho_U_test
}  // namespace ostrel
