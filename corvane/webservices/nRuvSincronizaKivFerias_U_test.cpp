/*
 * Checks how saved vacations reach the portal, first the plain helpers (key, failure text, sending
 * switch), then the batch against a test database. The fixture creates the establishments and
 * installs a fake portal that records each send and plays back scripted replies. The cases then
 * queue vacations, send them and compare both what the portal received and what the return handler
 * was told. The status of the head office must be set before a vacation is added, because Add is
 * where a record is let in or dropped.
 */
#include "nRuvSincronizaKivFerias_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/vacations/nRuvDMReciboFerias_U.h"
#include "corvane/webservices/portal/nInstalacaoSincronizaKiv_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"

namespace corvane {
namespace nRuvSincronizaKivFerias_U_test {

using namespace fw;
using namespace fw::teste;
using namespace payroll;
namespace {

// The key is the contract, an underscore and the name in unaccented capitals. Blanks are replaced
// one for one and not collapsed, so the two blanks in "Ângela  Müller" become two underscores, and
// an empty name still leaves the separator, as in "5_".
TEST(ChaveKivFuncionario, ContratoSublinhadoENomeSemAcentosEmMaiusculasComBrancosSublinhados) {
  struct Caso {
    int contrato;
    const char* nome;
    const char* chave;
  };
  for (const Caso& c : std::vector<Caso>{{12, "João da Silva", "12_JOAO_DA_SILVA"},
                                         {123, "São João Neto", "123_SAO_JOAO_NETO"},
                                         {2, "Bruno Conceição", "2_BRUNO_CONCEICAO"},
                                         {3, "Ângela  Müller", "3_ANGELA__MULLER"},
                                         {4, "Ana", "4_ANA"},
                                         {5, "", "5_"}})
    EXPECT_EQ(ChaveKivFuncionario(c.contrato, c.nome), c.chave) << c.nome;
}

TEST(TextoFalhaSincronizacaoKiv, CabecalhoRetornoECadaMensagemEmSuaLinha) {
  // Title, reply and messages are joined by CR LF with no break after the last one, so a reply
  // without messages ends at the reply itself.
  EXPECT_EQ(TextoFalhaSincronizacaoKiv("Falha", {"Linha 1", "Linha 2"}),
            "Sincronização Tavirel Kiv (Férias).\r\nFalha\r\nLinha 1\r\nLinha 2");
  EXPECT_EQ(TextoFalhaSincronizacaoKiv("Falha", {}), "Sincronização Tavirel Kiv (Férias).\r\nFalha");
}

// Only the text "1" turns sending on; "0", "S" and an unset variable all leave it off.
TEST(TemConfigNaoVanta, SoComAConfiguracaoLigada) {
  struct Caso {
    const char* valor;  // nullptr: not set
    bool envia;
  };
  for (const Caso& c : std::vector<Caso>{{"1", true}, {"0", false}, {"", false}, {"S", false}, {nullptr, false}}) {
    if (c.valor)
      setenv("TAVIREL_ENVIAR_KIV", c.valor, 1);
    else
      unsetenv("TAVIREL_ENVIAR_KIV");
    EXPECT_EQ(payroll::TemConfigNaoVanta(), c.envia) << (c.valor ? c.valor : "(ausente)");
  }
  // The environment belongs to the whole process, so the variable is removed again lest later
  // cases see the last value.
  unsetenv("TAVIREL_ENVIAR_KIV");
}

// A portal that writes down what it receives and answers from a script (a
// reply text starting with "!" is thrown instead).
class TnClienteKivFalso : public ITnClienteKivServicoDecorrente {
 public:
  std::vector<TnDadosEnvio> recebidos;
  // Replies still to be given, taken from the front, one per send.
  std::vector<TnRetornoKiv> respostas;

  TnRetornoKiv Enviar(const TnDadosEnvio& dados) override {
    // Recorded before any scripted throw, so a send that fails also counts as received.
    recebidos.push_back(dados);
    // With the script used up, or never filled, each send succeeds with "OK" and no messages.
    TnRetornoKiv resposta = respostas.empty() ? TnRetornoKiv{"OK", true, {}} : respostas.front();
    if (!respostas.empty()) respostas.erase(respostas.begin());
    // The mark is cut off, so "!conexão recusada" throws with the text "conexão recusada".
    if (resposta.retorno.starts_with("!")) throw std::runtime_error(resposta.retorno.substr(1));
    return resposta;
  }
};

// The three arguments of one call of the return handler, kept together so that whole sequences of
// answers can be compared with ==.
struct TnResposta {
  std::string retorno;
  bool sucesso;
  std::vector<std::string> mensagens;
  bool operator==(const TnResposta&) const = default;
};

// A database with the establishments alone: company 1 with its head office
// (synchronised as each case sets) and a branch, company 2 not synchronised.
class SincronizaKivFeriasTeste : public TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // A skip in the base set-up does not leave this method by itself; without the return the
    // tables would still be created.
    if (IsSkipped()) return;
    CriarTabelas({"ESTAB"});
    // Each establishment has its own inscription, so a record built from the branch's row instead
    // of the head office's would show in the comparison.
    Estab(1, 1, 1, "11.222.333/0001-81", 3);
    Estab(1, 2, 1, "11.222.333/0002-62", 4);
    Estab(2, 1, 0, "44.555.666/0001-99", 0);
    portal = std::make_shared<TnClienteKivFalso>();
    // The client is set outside the batch, so each case installs a fresh one; this also undoes the
    // null client that one of the cases leaves behind. The fixture keeps its own reference to read
    // what arrived.
    UsarClienteKiv(portal);
  }
  void Estab(int empresa, int estab, int status, const char* inscricao, int feriados) {
    TnParametros p{{"E", empresa}, {"F", estab}, {"S", status}, {"I", inscricao}};
    // Zero stands for no holiday table and is stored as null, with the field type given because a
    // null value carries none.
    if (feriados)
      p.Adicionar("T", feriados);
    else
      p.Nulo("T", TnTipoCampo::SmallInt);
    Conexao().Executar(
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, CODIGOTABFERIADO, STATUSSINCKIV) "
        "VALUES (:E, :F, 'Estabelecimento', :I, :T, :S)",
        p);
  }
  // Changes the head office alone, the establishment that governs vacation records; the branch
  // keeps its status.
  void Status(int empresa, int status) {
    Conexao().Executar("UPDATE ESTAB SET STATUSSINCKIV = :S WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = 1",
                       TnParametros{{"S", status}, {"E", empresa}});
  }
  static TnFerias Ferias(int contrato, const char* nome, const char* inicio, const char* pgto, int empresa = 1) {
    // Filled by position: company, contract, name, start, payment. The two dates have the same
    // type, so swapping them would compile.
    return {empresa, contrato, nome, Data(inicio), Data(pgto)};
  }
  // Sends the batch and returns the answers in the order the handler was called.
  std::vector<TnResposta> Enviar(TnRuvSincronizaKivFerias& lote) {
    std::vector<TnResposta> respostas;
    lote.Sincronizar([&](const std::string& retorno, bool sucesso, const std::vector<std::string>& mensagens) {
      respostas.push_back({retorno, sucesso, mensagens});
    });
    return respostas;
  }
  std::shared_ptr<TnClienteKivFalso> portal;
};

TEST_P(SincronizaKivFeriasTeste, RegistroComTipoEstabelecimentoChaveEDatas) {
  TnRuvSincronizaKivFerias lote;
  // An empty batch has nothing to send, so the check is false until a record is let in.
  EXPECT_FALSE(lote.PodeSincronizar());
  lote.Add(Ferias(2, "Bruno Conceição", "08/07/2025", "04/07/2025"));
  ASSERT_TRUE(lote.PodeSincronizar());
  ASSERT_EQ(lote.Dados().size(), 1u);
  // The type is spelled out instead of using the constant, so a changed tag fails here. The record
  // carries establishment 0, although the inscription comes from the row of establishment 1.
  EXPECT_EQ(lote.Dados()[0], (TnDadosEnvio{.Tipo = "Ferias_Decorrente",
                                          .CodigoEmpresa = 1,
                                          .CodigoEstab = 0,
                                          .InscrFederal = "11.222.333/0001-81",
                                          .Chave = "2_BRUNO_CONCEICAO",
                                          .DataReferencia = Data("08/07/2025"),
                                          .DataPagamento = Data("04/07/2025"),
                                          .Indicador = false}));
}

// Records are compared after they are built, not as they were typed: "Ana" and "ANA" both give
// "1_ANA" and count once, while another payment date makes a new record. Five additions thus leave
// three records, in the order they were first added.
TEST_P(SincronizaKivFeriasTeste, SemDuplicados) {
  TnRuvSincronizaKivFerias lote;
  lote.Add(Ferias(1, "Ana", "10/01/2024", "08/01/2024"));
  lote.Add(Ferias(1, "Ana", "10/01/2024", "08/01/2024"));
  lote.Add(Ferias(1, "ANA", "10/01/2024", "08/01/2024"));  // the same key
  lote.Add(Ferias(1, "Ana", "10/01/2024", "05/01/2024"));  // another payment date
  lote.Add(Ferias(2, "Bruno", "08/07/2025", "04/07/2025"));
  ASSERT_EQ(lote.Count(), 3);
  EXPECT_EQ(lote.Dados()[1].DataPagamento, Data("05/01/2024"));
  EXPECT_EQ(lote.Dados()[2].Chave, "2_BRUNO");
}

TEST_P(SincronizaKivFeriasTeste, EstabelecimentoNaoSincronizadoOuAusenteNaoEntra) {
  // Set before the first addition, so the batch reads the row with the status already off.
  Status(1, 0);
  TnRuvSincronizaKivFerias lote;
  lote.Add(Ferias(2, "Bruno", "08/07/2025", "04/07/2025"));
  EXPECT_FALSE(lote.PodeSincronizar());
  lote.Add(Ferias(2, "Bruno", "08/07/2025", "04/07/2025", 2));  // its head office is not synchronised
  lote.Add(Ferias(2, "Bruno", "08/07/2025", "04/07/2025", 99));  // no such company
  EXPECT_FALSE(lote.PodeSincronizar());
  // Sending an empty batch must not call the handler at all, so a single call fails the case.
  lote.Sincronizar([](const std::string&, bool, const std::vector<std::string>&) { FAIL() << "nada a enviar"; });
  EXPECT_TRUE(portal->recebidos.empty());
}

TEST_P(SincronizaKivFeriasTeste, EnviaCadaRegistroERespondeCadaUmEEsvazia) {
  // The script follows the order of the queue: the first record is accepted, the second refused
  // with two messages.
  portal->respostas = {{"Recebido", true, {}}, {"Rejeitado", false, {"Data inválida", "Tente novamente"}}};
  TnRuvSincronizaKivFerias lote;
  lote.Add(Ferias(1, "Ana", "10/01/2024", "08/01/2024"));
  lote.Add(Ferias(2, "Bruno", "08/07/2025", "04/07/2025"));
  // Copied before the send, because the send empties the batch and there would be nothing left to
  // compare.
  const auto enviados = lote.Dados();
  EXPECT_EQ(Enviar(lote), (std::vector<TnResposta>{{"Recebido", true, {}},
                                                    {"Rejeitado", false, {"Data inválida", "Tente novamente"}}}));
  EXPECT_EQ(portal->recebidos, enviados);
  // A refused record leaves the queue like an accepted one; sending it again takes a new Add.
  EXPECT_FALSE(lote.PodeSincronizar());
  EXPECT_TRUE(Enviar(lote).empty());
  EXPECT_EQ(portal->recebidos.size(), enviados.size());  // nothing sent twice
}

// An exception from the client must not stop the batch: its text becomes the reply of a failed
// answer, without messages, and the next record is still sent.
TEST_P(SincronizaKivFeriasTeste, FalhaDoClienteViraRespostaDeFalhaEOsOutrosSeguem) {
  portal->respostas = {{"!conexão recusada", false, {}}, {"Recebido", true, {}}};
  TnRuvSincronizaKivFerias lote;
  lote.Add(Ferias(1, "Ana", "10/01/2024", "08/01/2024"));
  lote.Add(Ferias(2, "Bruno", "08/07/2025", "04/07/2025"));
  EXPECT_EQ(Enviar(lote), (std::vector<TnResposta>{{"conexão recusada", false, {}}, {"Recebido", true, {}}}));
  EXPECT_FALSE(lote.PodeSincronizar());
}

TEST_P(SincronizaKivFeriasTeste, TratadorQueFalhaAindaEsvaziaOLote) {
  TnRuvSincronizaKivFerias lote;
  lote.Add(Ferias(1, "Ana", "10/01/2024", "08/01/2024"));
  // An exception from the handler, unlike one from the client, passes through to the caller; the
  // record is gone from the queue all the same.
  EXPECT_THROW(lote.Sincronizar([](const std::string&, bool, const std::vector<std::string>&) {
    throw std::runtime_error("tratador");
  }),
               std::runtime_error);
  EXPECT_FALSE(lote.PodeSincronizar());
}

// The establishment's row is read again after a send (and when the company
// changes), so a status changed meanwhile counts.
TEST_P(SincronizaKivFeriasTeste, EstabelecimentoRelidoDepoisDoEnvio) {
  TnRuvSincronizaKivFerias lote;
  lote.Add(Ferias(1, "Ana", "10/01/2024", "08/01/2024"));
  // The first send makes the batch forget the row it has read, so the status 0 set next is seen by
  // the following Add.
  Enviar(lote);
  Status(1, 0);
  lote.Add(Ferias(2, "Bruno", "08/07/2025", "04/07/2025"));
  EXPECT_FALSE(lote.PodeSincronizar());
  // Status 2 lets a record in just as 1 does. No send has happened since the row was last read, so
  // the change of company below is what brings the new status in.
  Status(1, 2);
  lote.Add(Ferias(2, "Bruno", "08/07/2025", "04/07/2025", 99));  // another company: read again
  lote.Add(Ferias(2, "Bruno", "08/07/2025", "04/07/2025"));
  EXPECT_TRUE(lote.PodeSincronizar());
}

// Without a client given, nothing leaves: each record is answered as not sent.
TEST_P(SincronizaKivFeriasTeste, SemClienteNadaEEnviado) {
  // With no client the record is answered with kMsgKivIndisponivel as a failure and still leaves
  // the queue. The fake portal is no longer installed but is kept to show that nothing reached it.
  UsarClienteKiv(nullptr);
  TnRuvSincronizaKivFerias lote;
  lote.Add(Ferias(1, "Ana", "10/01/2024", "08/01/2024"));
  EXPECT_EQ(Enviar(lote), (std::vector<TnResposta>{{kMsgKivIndisponivel, false, {}}}));
  EXPECT_TRUE(portal->recebidos.empty());
  EXPECT_FALSE(lote.PodeSincronizar());
}

// The batch the receipt and the schedule get from the factory installed at
// start-up: the same queue, rule and send.
TEST_P(SincronizaKivFeriasTeste, LoteDaFabricaFilaEEnviaComoOLoteDoPortal) {
  // Installs the factories just as the program's start-up does, so the case covers the pairing of
  // TnFerias with its batch and not only the batch itself.
  nInstalacaoSincronizaKiv_U::Inicializar();
  auto lote = payroll::NovoSincronizaKiv<TnFerias>();
  ASSERT_NE(lote, nullptr);
  lote->Add(Ferias(2, "Bruno Conceição", "08/07/2025", "04/07/2025"));
  lote->Add(Ferias(2, "Bruno Conceição", "08/07/2025", "04/07/2025"));
  // Company 2's head office is not synchronised, so of the three additions one record remains: the
  // second is a duplicate and this one is dropped.
  lote->Add(Ferias(7, "Outra", "08/07/2025", "04/07/2025", 2));
  ASSERT_TRUE(lote->PodeSincronizar());
  std::vector<TnResposta> respostas;
  lote->Sincronizar([&](const std::string& retorno, bool sucesso, const std::vector<std::string>& mensagens) {
    respostas.push_back({retorno, sucesso, mensagens});
  });
  // No reply was scripted, so the portal gives its default answer.
  EXPECT_EQ(respostas, (std::vector<TnResposta>{{"OK", true, {}}}));
  ASSERT_EQ(portal->recebidos.size(), 1u);
  EXPECT_EQ(portal->recebidos[0].Chave, "2_BRUNO_CONCEICAO");
  EXPECT_EQ(portal->recebidos[0].DataReferencia, Data("08/07/2025"));
  EXPECT_FALSE(lote->PodeSincronizar());
}

// Gives the TEST_P cases above their parameters; without it they would have no instances to run.
TAVIREL_NOS_DOIS_MOTORES(SincronizaKivFeriasTeste);

}  // namespace
}  // namespace nRuvSincronizaKivFerias_U_test
}  // namespace corvane
