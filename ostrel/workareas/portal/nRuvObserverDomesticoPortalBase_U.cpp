/*
 * Carries one transaction through a portal step and records how it ended. A derived step loads its
 * main dataset, runs scripts through the session received in IniciarProcessamento, and closes with
 * ColocarTransacaoProcessada or ColocarTransacaoRejeitada. Both write inside a database
 * transaction and leave the session only after the commit. Error notices from the session reach
 * Notificar, which turns them into a rejection. The company and transaction codes must be set
 * before any statement runs, because they are the key of the reads and writes here.
 */
#include "nRuvObserverDomesticoPortalBase_U.h"

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace ostrel {

using namespace fw;

TnRuvObserverDomesticoPortalBase::TnRuvObserverDomesticoPortalBase() = default;
TnRuvObserverDomesticoPortalBase::~TnRuvObserverDomesticoPortalBase() = default;

void TnRuvObserverDomesticoPortalBase::IniciarProcessamento(INavegadorChrome& navegador) {
  FNavegador = &navegador;
  // Reopens the step for this run; while the flag is set, Notificar drops what it receives.
  FEncerrado = false;
}

std::string TnRuvObserverDomesticoPortalBase::FuncaoEsperar() {
  // The timer is cleared before the action runs, so a slow or failing action is not started again
  // by the next tick. The first try comes 500 ms after the call, not at once.
  return "var esperar = function(acao, condicao) { var tentativa = setInterval(function() { "
         "if (condicao()) { clearInterval(tentativa); acao(); } }, 500); }; ";
}

void TnRuvObserverDomesticoPortalBase::CarregarDataSetPrincipal(const std::string& sql) {
  FDataSetPrincipal = TnContextoHost::Atual().Conexao().Abrir(
      sql, {{"CODIGOEMPRESA", TnValor(FCodigoEmpresa)}, {"CODIGOESOCIALTRANSACAO", TnValor(FCodigoTransacao)}});
}

TnClientDataSet& TnRuvObserverDomesticoPortalBase::DataSetPrincipal() const {
  // Reading before CarregarDataSetPrincipal is a programming error and is reported as such instead
  // of following a null pointer.
  if (!FDataSetPrincipal) throw std::logic_error("dataset principal não carregado");
  return *FDataSetPrincipal;
}

void TnRuvObserverDomesticoPortalBase::ExecutarScript(const std::string& script) {
  if (!FNavegador) throw std::logic_error("etapa do portal sem navegador");
  FNavegador->ExecutarScript(script);
}

// The worker's row of the query page whose text holds the CPF, formatted.
void TnRuvObserverDomesticoPortalBase::ClicarMatriculaPorCPF() {
  // Reduced to digits before formatting, so the stored punctuation does not matter; the page text
  // is searched for the formatted number.
  const std::string cpf =
      FormatarInscrFederal(tifCPF, SomenteDigitos(DataSetPrincipal().FieldByName("CPFFUNC").ComoString()));
  // The search stops at the first row that holds the number and has a link; a matching row without
  // a link is passed over.
  ExecutarScript("var cpf = " + report::LiteralScript(cpf) +
                 "; var linhas = document.querySelectorAll('table tbody tr'); "
                 "for (var i = 0; i < linhas.length; i++) { if (linhas[i].innerText.indexOf(cpf) >= 0) { "
                 "var a = linhas[i].querySelector('a'); if (a) { a.click(); break; } } }");
}

void TnRuvObserverDomesticoPortalBase::GravarStatus(int status) {
  TnContextoHost::Atual().Conexao().Executar(
      "UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS WHERE CODIGOEMPRESA = :CODIGOEMPRESA"
      " AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
      {{"STATUS", TnValor(status)},
       {"CODIGOEMPRESA", TnValor(FCodigoEmpresa)},
       {"CODIGOESOCIALTRANSACAO", TnValor(FCodigoTransacao)}});
}

// The run ends: the session serves the next step.
void TnRuvObserverDomesticoPortalBase::Encerrar() {
  FEncerrado = true;
  if (FNavegador) FNavegador->UnregisterObserver(this);
}

void TnRuvObserverDomesticoPortalBase::ColocarTransacaoProcessada() {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  conexao.StartTransaction(1);
  try {
    GravarStatus(kStatusTransacaoProcessada);
    conexao.Commit(1);
  } catch (...) {
    // The failure goes on to the caller after the rollback, so Encerrar is not reached and the
    // step stays registered with its run open.
    conexao.RollBack(1);
    throw;
  }
  Encerrar();
}

void TnRuvObserverDomesticoPortalBase::ColocarTransacaoRejeitada(const std::string& mensagem,
                                                                 const std::string& solucao) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const TnParametros chave{{"CODIGOEMPRESA", TnValor(FCodigoEmpresa)},
                           {"CODIGOESOCIALTRANSACAO", TnValor(FCodigoTransacao)}};
  conexao.StartTransaction(1);
  try {
    // Status and occurrence share one transaction: if the insert fails, the status change is
    // undone too.
    GravarStatus(kStatusTransacaoRejeitada);
    auto seq = conexao.Abrir(
        "SELECT MAX(SEQ) AS SEQ FROM ESOCIALTRANSACAORETORNO WHERE CODIGOEMPRESA = :CODIGOEMPRESA"
        " AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
        chave);
    // MAX over no rows still returns a row, with a null SEQ, so both cases start at 1; a highest
    // SEQ of 4 gives 5.
    const int proxima = seq->IsEmpty() || seq->FieldByName("SEQ").EhNulo() ? 1 : seq->FieldByName("SEQ").ComoInteger() + 1;
    // The message and the solution are cut to 1000 bytes each; shorter texts go in whole.
    conexao.Executar(
        "INSERT INTO ESOCIALTRANSACAORETORNO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOOCORRENCIA, SEQ, TIPO,"
        " DESCRICAO, MENSAGEMUSUARIO) VALUES (:CODIGOEMPRESA, :CODIGOESOCIALTRANSACAO, :CODIGOOCORRENCIA, :SEQ,"
        " :TIPO, :DESCRICAO, :MENSAGEMUSUARIO)",
        {{"CODIGOEMPRESA", TnValor(FCodigoEmpresa)},
         {"CODIGOESOCIALTRANSACAO", TnValor(FCodigoTransacao)},
         {"CODIGOOCORRENCIA", TnValor(std::string(kOcorrenciaPortalDomestico))},
         {"SEQ", TnValor(proxima)},
         {"TIPO", TnValor(1)},
         {"DESCRICAO", TnValor(mensagem.substr(0, 1000))},
         {"MENSAGEMUSUARIO", TnValor(solucao.substr(0, 1000))}});
    conexao.Commit(1);
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
  Encerrar();
}

void TnRuvObserverDomesticoPortalBase::Notificar(const std::vector<std::string>& campos) {
  // After the run ended a late notice must not add another occurrence or overwrite the recorded
  // status.
  if (FEncerrado || campos.empty()) return;
  const std::string& aviso = campos[0];
  // A notice may come without its detail; the rejection is then recorded with an empty detail
  // text.
  const std::string texto = campos.size() > 1 ? campos[1] : std::string();
  // Validation and timeout notices keep the portal's text as it came, while missing fields get a
  // lead-in before their names. Other notices fall through with no effect, so a derived step can
  // handle its own.
  if (aviso == "ERRO_VALIDACAO_PORTAL" || aviso == "ERRO_TIMEOUT_PORTAL")
    ColocarTransacaoRejeitada(texto, kSolucaoErroPortal);
  else if (aviso == "ERRO_CAMPO_OBRIGATORIO_NAO_INFORMADO")
    ColocarTransacaoRejeitada(kMsgCamposObrigatoriosPortal + texto, kSolucaoErroPortal);
}

}  // namespace ostrel
