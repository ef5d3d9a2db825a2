/*
 * Wraps each exchange with JX in writes to one control row per company and table. Both exchange
 * methods follow the same path: refuse an invalid company, make sure the row exists, mark it
 * "Processando", make the request, then store the outcome. Each write commits in its own
 * transaction, so the trace survives a request that fails, and the failure is raised again after
 * being recorded. The duplicate check only reads those rows; sending does not run it, so a caller
 * that wants it must ask before sending.
 */
#include "nRuvAPIPlanoFinanceiroJXServico_U.h"

#include <stdexcept>

#include "nRuvReqAPIPlanoFinanceiroJX_U.h"
#include "platform/bookkeeping/nResumoMD5_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTextoColuna_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr std::size_t kTamanhoMensagens = 4000;
constexpr const char* kMsgEmpresaNaoInformada = "Empresa não informada.";

// Refuses zero and negative codes before a control row is touched. The table is not checked, as 0
// is a valid value there.
void ExigirEmpresa(int empresa) {
  if (empresa < 1) throw std::runtime_error(kMsgEmpresaNaoInformada);
}

// Runs the statement in a transaction of its own; a failure rolls it back
// and is raised.
void ExecutarEmTransacao(const std::string& sql, const TnParametros& valores = {}) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  conexao.StartTransaction(1);
  try {
    conexao.Executar(sql, valores);
    // Inside the try, so a commit that fails is rolled back and raised like a failed statement.
    conexao.Commit(1);
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
}

}  // namespace

TnRuvAPIPlanoFinanceiroJXServico::TnRuvAPIPlanoFinanceiroJXServico()
    : FSqlProvider(std::make_unique<TnRuvSqlAPIPlanoFinanceiroJX>()) {}

TnRuvAPIPlanoFinanceiroJXServico::~TnRuvAPIPlanoFinanceiroJXServico() = default;

// Trimming only decides whether the text is blank; the digest covers the text as given, so "a" and
// "a " differ. An empty JSON array arrives as "[]" and gets a real digest, not "VAZIO".
std::string TnRuvAPIPlanoFinanceiroJXServico::GerarHashEnvio(const std::string& texto) {
  if (ApararEspacos(texto).empty()) return "VAZIO";
  return bookkeeping::ResumoMD5Hex(texto);
}

// A failed insert is raised: a lot sent without its control row would be
// posted without trace and the duplicate check would never see it.
void TnRuvAPIPlanoFinanceiroJXServico::GarantirRegistroControle(int empresa, int tabela) {
  if (PegarTemRegistro("JXPLANOFINANCEIROAPI", "CODIGOEMPRESA", "CODIGOEMPRESA = :EMPRESA AND CODIGOTABFINANC = :TABELA",
                       {{"EMPRESA", TnValor(empresa)}, {"TABELA", TnValor(tabela)}}))
    return;
  ExecutarEmTransacao(FSqlProvider->GetSqlInsertStatus(empresa, tabela));
}

// Passes all five values on each call, so empty arguments go to the update as empty texts. With
// lote "[1]" and retorno "ok", JSONAPI becomes "ENVIO: [1]---RETORNO: ok"; the separator appears
// only when both are present.
void TnRuvAPIPlanoFinanceiroJXServico::AtualizarRegistroControle(int empresa, int tabela,
                                                                 const std::string& statusSistema,
                                                                 const std::string& statusApi,
                                                                 const std::string& mensagem, const std::string& lote,
                                                                 const std::string& retorno) {
  std::string jsonApi;
  if (!lote.empty()) jsonApi = "ENVIO: " + lote;
  if (!lote.empty() && !retorno.empty()) jsonApi += "---";
  if (!retorno.empty()) jsonApi += "RETORNO: " + retorno;
  const bool aceito = statusSistema == kStatusJXConcluido || statusSistema == kStatusJXAceitoEmParte;
  // The digest marks a lot as taken, so it is computed only for the two accepted statuses. A
  // synchronisation ends "Concluído" too, but has no lot and gets none.
  const std::string hash = aceito && !lote.empty() ? GerarHashEnvio(lote) : std::string();
  ExecutarEmTransacao(FSqlProvider->GetSqlUpdateStatus(empresa, tabela),
                      {{"STATUSSISTEMA", TnValor(statusSistema)},
                       {"STATUSAPI", TnValor(statusApi)},
                       {"MENSAGENS", TnValor(CortarCaracteresUTF8(mensagem, kTamanhoMensagens))},
                       {"JSONAPI", TnValor(jsonApi)},
                       {"HASHENVIO", TnValor(hash)}});
}

bool TnRuvAPIPlanoFinanceiroJXServico::Sincronizar(int empresa, int tabela) {
  ExigirEmpresa(empresa);
  GarantirRegistroControle(empresa, tabela);
  AtualizarRegistroControle(empresa, tabela, "Processando", "Iniciando...", "Conectando ao Tavirel Negócio...", "", "");
  try {
    TnRuvReqAPIPlanoFinanceiroJX().SincronizarPlanoContas(empresa);
  } catch (const std::exception& e) {
    AtualizarRegistroControle(empresa, tabela, kStatusJXErro, "Falha", e.what(), "", "");
    throw;
  }
  AtualizarRegistroControle(empresa, tabela, kStatusJXConcluido, "OK", "Sincronização realizada com sucesso.", "", "");
  return true;
}

bool TnRuvAPIPlanoFinanceiroJXServico::EnviarMovimentos(int empresa, int tabela, const nlohmann::ordered_json& lote) {
  ExigirEmpresa(empresa);
  GarantirRegistroControle(empresa, tabela);
  // Serialised once, so the text stored and the text hashed are the same. The duplicate check
  // dumps its lot the same way; key order counts, so reordered keys give another digest.
  const std::string texto = lote.dump();
  // Written before the request, so the row already holds the lot while JX is being called. An
  // array of three items reads "Enviando lote de 3 registros."
  AtualizarRegistroControle(empresa, tabela, "Processando", "Enviando...",
                            "Enviando lote de " + std::to_string(lote.size()) + " registros.", texto, "");
  std::string resposta;
  try {
    resposta = TnRuvReqAPIPlanoFinanceiroJX().EnviarMovimentosContabeis(empresa, lote);
  } catch (const EnLoteParcialJX& e) {
    // Handled apart from other failures: under "Erro" no digest would be kept, and the duplicate
    // check would miss items already posted.
    AtualizarRegistroControle(empresa, tabela, kStatusJXAceitoEmParte, "Falha API", e.what(), texto, e.Resposta());
    throw;
  } catch (const std::exception& e) {
    AtualizarRegistroControle(empresa, tabela, kStatusJXErro, "Falha API", e.what(), texto, "");
    throw;
  }
  // Outside the try: JX has taken the lot by now, so a failure of this write must not be recorded
  // as a failed send.
  AtualizarRegistroControle(empresa, tabela, kStatusJXConcluido, "Sucesso",
                            PreencherMensagem("Processado com sucesso em %s.", {TnDataHora::Agora().ParaTextoBR()}),
                            texto, resposta);
  return true;
}

bool TnRuvAPIPlanoFinanceiroJXServico::VerificarConteudoDuplicado(int empresa, int tabela, const nlohmann::ordered_json& lote,
                                                                  TnDataHora& ultimoEnvio,
                                                                  std::string* statusUltimoEnvio) {
  // Cleared first, so a false result leaves no earlier time behind; statusUltimoEnvio is left
  // untouched in that case.
  ultimoEnvio = TnDataHora();
  std::string sql =
      "SELECT DATAHORAALTERACAO, STATUSSISTEMA FROM JXPLANOFINANCEIROAPI WHERE CODIGOEMPRESA = :EMPRESA AND "
      "HASHENVIO = :HASH AND STATUSSISTEMA IN (:CONCLUIDO, :PARTE)";
  TnParametros valores{{"EMPRESA", TnValor(empresa)},
                       {"HASH", TnValor(GerarHashEnvio(lote.dump()))},
                       {"CONCLUIDO", TnValor(std::string(kStatusJXConcluido))},
                       {"PARTE", TnValor(std::string(kStatusJXAceitoEmParte))}};
  if (tabela > 0) {
    sql += " AND CODIGOTABFINANC = :TABELA";
    valores.Adicionar("TABELA", TnValor(tabela));
  }
  // Several tables may hold the same digest; only the first row is read, so this order makes it
  // the latest one.
  sql += " ORDER BY DATAHORAALTERACAO DESC";
  auto r = ExecutarSQL(sql, valores);
  if (r->Eof()) return false;
  ultimoEnvio = r->FieldByName("DATAHORAALTERACAO").ComoDataHora();
  if (statusUltimoEnvio) *statusUltimoEnvio = r->FieldByName("STATUSSISTEMA").ComoString();
  return true;
}

}  // namespace corvane
