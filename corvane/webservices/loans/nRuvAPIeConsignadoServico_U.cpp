/*
 * Drives one loan query through the automations service: a request is queued, its status checked,
 * and its data fetched once the process has finished. The tracking row loaded in FDataSet carries
 * the state between these steps and between runs, and the requests are filled from it, so it must
 * be loaded before any of them. Replies are written back to that row, failures included, before
 * the exception is raised. The fetched records wait in FJson until Execute returns them.
 */
#include "nRuvAPIeConsignadoServico_U.h"

#include <cstdio>
#include <stdexcept>

#include "corvane/webservices/loans/nRuvRequesteConsignado_U.h"
#include "corvane/webservices/loans/nRuvSqlAPIeConsignado_U.h"
#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvRestRequestIntegracaoApiAutomatizacoes_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kCRLF = "\r\n";

}  // namespace

// The constructors and destructor are defined here because the header only forward-declares
// TnClientDataSet, and the unique_ptr member needs the complete type to delete it.
TnRuvAPIeConsignadoServico::TnRuvAPIeConsignadoServico() = default;
TnRuvAPIeConsignadoServico::TnRuvAPIeConsignadoServico(TnDMConexao& conexao) : conexao_(&conexao) {}
TnRuvAPIeConsignadoServico::~TnRuvAPIeConsignadoServico() = default;

// Resolved on each call, so without an explicit connection the one of the context current at that
// moment is used.
TnDMConexao& TnRuvAPIeConsignadoServico::Conexao() {
  return conexao_ ? *conexao_ : TnContextoHost::Atual().Conexao();
}

std::optional<nlohmann::json> TnRuvAPIeConsignadoServico::Execute() {
  PrepararFila();
  // No request identifier in the row means nothing has been queued yet for this company and
  // competence.
  const bool semRequisicao = FDataSet->FieldByName("REQUISICAOIDAPI").EhNulo();
  // A row still waiting whose last API status was the query error is queued again, as checking the
  // old request would not start a new query. The API status is compared in the "step - status"
  // form that BuscarFila stores.
  const bool falhouNoServico = IguaisSemCaixa(TextoCampoConsignado(*FDataSet, "STATUSSISTEMA"), kStatusFilaAguardando) &&
                               IguaisSemCaixa(TextoCampoConsignado(*FDataSet, "STATUSAPI"), kStatusApiErroConsulta);
  if (semRequisicao || falhouNoServico)
    InserirFila();
  else
    BuscarFila();
  return FJson;
}

// The row of the company and competence, made when missing; a company whose
// establishment 1 or eSocial configuration is missing is refused before any
// request is sent.
void TnRuvAPIeConsignadoServico::PrepararFila() {
  if (FLimparComandos == "1") {
    GravarComandoFila(TnRuvSqlAPIeConsignado::GetSqlDeleteFilaAPI());
    // Clearing happens once. InserirFila calls this method again after placing a request, and a
    // flag still at "1" would delete the row that holds the new identifiers.
    FLimparComandos = "0";
  }
  const auto abrir = [this] {
    FDataSet.reset();
    FDataSet = Conexao().Abrir(TnRuvSqlAPIeConsignado::GetSqlSelectFilaAPI(),
                               TnRuvSqlAPIeConsignado::ParametrosSelect(FCodigoEmpresa, FCompet));
  };
  abrir();
  if (!FDataSet->IsEmpty()) return;
  const TnParametros chave = TnRuvSqlAPIeConsignado::ParametrosChave(FCodigoEmpresa, FCompet);
  // The select can come back empty although the row exists, so the table itself is asked before
  // inserting; this avoids a second row for the same key.
  const bool existe = !Conexao()
                           .Abrir("SELECT 1 FROM CREDITOTRABALHADORAPI WHERE CODIGOEMPRESA = :pCODIGOEMPRESA "
                                  "AND COMPET = :pCOMPET",
                                  chave)
                           ->IsEmpty();
  if (!existe) {
    GravarComandoFila(TnRuvSqlAPIeConsignado::GetSqlInsertFilaAPI());
    abrir();
  }
  // Still empty with the row in place: the select found no establishment or configuration to go
  // with it, and the request cannot be filled.
  if (FDataSet->IsEmpty()) {
    char texto[256];
    std::snprintf(texto, sizeof texto, kMsgFilaSemEstabOuConfig, FCodigoEmpresa, FCompet.ParaTextoMesAno().c_str());
    throw std::runtime_error(texto);
  }
}

void TnRuvAPIeConsignadoServico::InserirFila() {
  TRequesteConsignadoInserirFila pedido;
  pedido.FromDataSet(*FDataSet, false);
  TResponseAPIAutomatizacoes resposta;
  {
    TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
    resposta = cliente.FilaInserir(pedido);
  }
  const std::string mensagens = resposta.Mensagens();
  // The identifiers and status start as a failure; only a successful reply with data replaces
  // them.
  std::int64_t idFila = -1;
  std::int64_t requisicaoId = -1;
  std::string status = kStatusFilaProblema;
  std::string erro;
  if (resposta.Sucesso() && resposta.TemDados()) {
    requisicaoId = resposta.Dados().requisicaoid;
    status = kStatusFilaGerada;
    // When the reply lists several queue entries, the last one is tracked.
    if (!resposta.Dados().fila.empty()) idFila = resposta.Dados().fila.back().id;
  } else {
    erro = resposta.Sucesso() ? kMsgFilaSemDadosInserir : kMsgFilaSemSucessoInserir;
  }
  TnValoresFilaAPI v;
  v.idFila = idFila;
  v.requisicaoId = requisicaoId;
  v.statusSistema = status;
  v.mensagens = mensagens + (mensagens.empty() ? "" : kCRLF) + " " + erro;
  v.auxiliar1 = pedido.ToJson();
  // Saved before the throw, so the row keeps the messages and the request sent even when the
  // caller sees only the exception.
  GravarFila(v);
  if (!erro.empty()) throw std::runtime_error(erro);
  // Without a queue identifier there is nothing to poll, and Execute returns with what FJson
  // holds.
  if (idFila <= 0) return;
  // Reloads the row, because BuscarFila takes the identifiers just written from FDataSet and not
  // from this method's variables.
  PrepararFila();
  // Up to 5 checks with a 1000 ms wait after each unsuccessful one, so about 5 seconds plus the
  // calls themselves. If the queue is still running, a later Execute resumes from the row.
  for (int i = 0; i < kChecagensFila; ++i) {
    if (BuscarFila()) break;
    EsperarApi(std::chrono::milliseconds(kEsperaChecagemFilaMs));
  }
}

// One status check; true when the loan records were collected.
bool TnRuvAPIeConsignadoServico::BuscarFila() {
  const std::int64_t idFila = InteiroCampoConsignado(*FDataSet, "IDFILAAPI");
  const std::int64_t requisicaoId = InteiroCampoConsignado(*FDataSet, "REQUISICAOIDAPI");
  TRequesteConsignadoBuscarStatusFila pedido;
  pedido.FromDataSet(*FDataSet, false);
  TResponseAPIAutoBuscarStatus resposta;
  {
    TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
    resposta = cliente.FilaBuscarStatus(pedido);
  }
  TnValoresFilaAPI v;
  v.idFila = idFila;
  v.requisicaoId = requisicaoId;
  v.auxiliar1 = pedido.ToJson();
  if (!resposta.Sucesso()) {
    v.mensagens = std::string(kMsgFilaSemSucesso) + kCRLF + resposta.Mensagens();
    GravarFila(v);
    throw std::runtime_error(kMsgFilaSemSucessoStatus);
  }
  // A successful reply without entries leaves the tracking row as it was and counts as not
  // finished.
  if (!resposta.TemDados() || resposta.Dados().empty()) return false;
  const auto& item = resposta.Dados().front();
  std::string status = kStatusFilaAguardando;
  const bool finalizada = IguaisSemCaixa(item.descricaoEtapa, kEtapaProcessoFinalizado);
  bool vazia = false;
  if (finalizada) {
    status = kStatusFilaProcessada;
    // A finished process may report in its text that no records were found; then the data request
    // is skipped.
    vazia = item.informacao.find(kFilaSemRegistros) != std::string::npos;
  }
  v.statusSistema = status;
  // Step "Executando Consulta" with status "Erro" is stored as "Executando Consulta - Erro", the
  // very text Execute looks for when deciding to queue again.
  v.statusApi = item.descricaoEtapa + " - " + item.descricaoStatus;
  v.mensagens = resposta.Mensagens();
  v.auxiliar2 = item.informacao;
  // The finished status is committed before the data is fetched, so a failure in ColetarDados does
  // not lose it.
  GravarFila(v);
  if (finalizada && !vazia) ColetarDados();
  // Requires an array: a reply whose "informacoes" is missing leaves a null JSON value in FJson,
  // which does not count as collected.
  return finalizada && FJson.has_value() && FJson->is_array();
}

void TnRuvAPIeConsignadoServico::ColetarDados() {
  TRequesteConsignadoBuscarDadosFila pedido;
  pedido.FromDataSet(*FDataSet, false);
  nlohmann::json resposta;
  {
    TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
    resposta = cliente.DadosBuscarDados(pedido);
  }
  std::string status;
  std::string erro;
  const auto sucesso = resposta.find("sucesso");
  // The type is checked before the value is read, since get<bool>() throws on a non-boolean; a
  // missing or non-boolean "sucesso" counts as failure.
  if (sucesso != resposta.end() && sucesso->is_boolean() && sucesso->get<bool>()) {
    const auto dados = resposta.find("dados");
    if (dados != resposta.end() && dados->is_array()) {
      for (const auto& item : *dados) {
        const auto informacoes = item.find("informacoes");
        // Each element overwrites the previous one, so the last decides the result. With an empty
        // "dados" array neither FJson nor the status is set.
        FJson = informacoes != item.end() ? *informacoes : nlohmann::json();
        status = kStatusFilaConsultada;
      }
    }
  } else {
    erro = kMsgFilaSemSucessoDados;
  }
  std::string mensagens = erro;
  const auto lista = resposta.find("mensagens");
  if (lista != resposta.end() && lista->is_array())
    for (const auto& m : *lista) {
      // Entries that are not text are skipped, as converting them to a string would throw. The
      // error comes first: error E with messages a and b gives three lines, E, a, b.
      if (!m.is_string()) continue;
      if (!mensagens.empty()) mensagens += kCRLF;
      mensagens += m.get<std::string>();
    }
  TnValoresFilaAPI v;
  v.idFila = InteiroCampoConsignado(*FDataSet, "IDFILAAPI");
  v.requisicaoId = InteiroCampoConsignado(*FDataSet, "REQUISICAOIDAPI");
  v.statusSistema = status;
  v.mensagens = mensagens;
  v.auxiliar1 = pedido.ToJson();
  GravarFila(v);
  if (!erro.empty()) throw std::runtime_error(erro);
}

void TnRuvAPIeConsignadoServico::GravarFila(const TnValoresFilaAPI& valores) {
  const std::string sql = TnRuvSqlAPIeConsignado::GetSqlUpdateFilaAPI(valores);
  // An empty statement means there is nothing to update, so no transaction is opened.
  if (sql.empty()) return;
  TnDMConexao& c = Conexao();
  c.StartTransaction(1);
  try {
    c.Executar(sql, TnRuvSqlAPIeConsignado::ParametrosUpdate(FCodigoEmpresa, FCompet, valores));
    c.Commit(1);
  } catch (...) {
    c.RollBack(1);
    // The rollback closes the transaction before the original exception goes on to the caller.
    throw;
  }
}

// For statements that need only the company and competence as parameters: the delete and the
// insert of the tracking row. Each commits on its own, so a deletion stands even if the insert
// after it fails.
void TnRuvAPIeConsignadoServico::GravarComandoFila(const std::string& sql) {
  TnDMConexao& c = Conexao();
  c.StartTransaction(1);
  try {
    c.Executar(sql, TnRuvSqlAPIeConsignado::ParametrosChave(FCodigoEmpresa, FCompet));
    c.Commit(1);
  } catch (...) {
    c.RollBack(1);
    throw;
  }
}

}  // namespace corvane
