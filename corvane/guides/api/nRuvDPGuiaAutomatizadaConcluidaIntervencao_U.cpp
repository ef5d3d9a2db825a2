/*
 * Closes guide rows by hand, writing status, time, observation and a zero value through one of two
 * update statements. Executar either calls Concluir at once or, inside the process's transaction,
 * leaves a flag that DepoisExecutareFecharTransacao picks up after the transaction has ended.
 * Concluir takes its rows from the handed dataset or from the hidden parameters and gives them one
 * by one to ConcluirLinha, which chooses the statement by the service id.
 */
#include "nRuvDPGuiaAutomatizadaConcluidaIntervencao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/guides/api/nRuvCamposListaGuia_U.h"
#include "corvane/guides/api/nRuvSqlControleTransmissaoGuiaAutomatizada_U.h"
#include "corvane/guides/api/nRuvTipoIntegracaoGuiaAutomatizada_U.h"
#include "corvane/guides/nStatusGuiaAutomatizada_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// No menu item: the control screen opens it; the action keeps its right.
constexpr TnFatosClasse kFatosGuiaAutomatizadaConcluidaIntervencao{.categoria = menu::kAreaExecucaoGuiasAutomatizadas,
                                                                   .caption = kCaptionGuiaConcluidaIntervencao,
                                                                   .criarMenu = false};

// A parameter left unset gives 0, and for PCODIGOAPI that 0 is what sends ConcluirLinha down the
// path by company, competence, family and apuração.
int InteiroDoParametroGuia(const std::string& texto) { return InteiroDeTextoOuZero(std::string(ApararEspacos(texto))); }

}  // namespace

void TnRuvDPGuiaAutomatizadaConcluidaIntervencao::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kCaptionGuiaConcluidaIntervencao);
  // The parameters that name the row are hidden since the caller fills them; POBSERVACAO is the
  // one the user types, and its text goes to each row of the run.
  p.AddItemEntrada("PEMPRESAORIGEM", "Empresa", "CODIGOEMPRESA").SetControle(TnControleParam::Oculto);
  p.AddItem("PTIPOGUIA", "Tipo Guia", {TnTipoCampo::Integer}, TnControleParam::Oculto);
  p.AddItemEntrada("PTIPOAPURACAO", "Tipo de Apuração", "TIPOAPURACAOGUIAAUTOM").SetControle(TnControleParam::Oculto);
  p.AddItem("PCOMPET", "Competência", {TnTipoCampo::String, 7}, TnControleParam::Oculto);
  p.AddItem("PCODIGOAPI", "Código API", {TnTipoCampo::String, 20}, TnControleParam::Oculto);
  p.AddItem("PTIPOENVIOAPI", "Tipo Envio API", {TnTipoCampo::Integer}, TnControleParam::Oculto);
  p.AddItem("POBSERVACAO", "Observação", {TnTipoCampo::String, 2000}, TnControleParam::Memo)
      .SetRequired(true)
      .SetHint("Se aplica a todos os registros selecionados");
}

void TnRuvDPGuiaAutomatizadaConcluidaIntervencao::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  // The limit counts characters, not bytes, so accented letters cost no more than plain ones. It
  // holds for the typed text alone: the prefix that ConcluirLinha puts in front adds 27
  // characters, so 450 typed become 477 stored.
  if (ContarCaracteresUTF8(GetControlValues("POBSERVACAO")) > kMaxObservacaoIntervencao)
    throw std::runtime_error(kMsgObservacaoExcede450);
}

void TnRuvDPGuiaAutomatizadaConcluidaIntervencao::Executar() {
  TnDMPowerParam::Executar();
  // Each row commits on its own: inside the process's transaction the work
  // waits for its end.
  if (Contexto().Conexao().InTransaction(1)) {
    // Without this flag DepoisExecutareFecharTransacao would take the work as done, and the run
    // would end with no row closed.
    FConclusaoPendente = true;
    return;
  }
  Concluir();
}

void TnRuvDPGuiaAutomatizadaConcluidaIntervencao::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  // When Executar ran outside a transaction it has already called Concluir, and a second call here
  // would write the rows again.
  if (!FConclusaoPendente) return;
  // Cleared before the work, so that a Concluir that throws does not leave the flag set for a
  // later run of the same instance.
  FConclusaoPendente = false;
  Concluir();
}

void TnRuvDPGuiaAutomatizadaConcluidaIntervencao::Concluir() {
  if (EhCloud() || !FClientDataSet) {
    ConcluirLinha(InteiroDoParametroGuia(GetControlValues("PCODIGOAPI")),
                  TnValor(InteiroDoParametroGuia(GetControlValues("PTIPOENVIOAPI"))),
                  InteiroDoParametroGuia(GetControlValues("PEMPRESAORIGEM")),
                  std::string(ApararEspacos(GetControlValues("PCOMPET"))),
                  InteiroDoParametroGuia(GetControlValues("PTIPOGUIA")),
                  InteiroDoParametroGuia(GetControlValues("PTIPOAPURACAO")));
  } else {
    TnClientDataSet& ds = *FClientDataSet;
    // TIPOENVIOAPI goes on as the field's own value, while the parameter path above turns its text
    // into an integer first.
    for (ds.First(); !ds.Eof(); ds.Next())
      ConcluirLinha(InteiroCampoListaGuia(ds, "CODIGOAPI"), ds.FieldByName("TIPOENVIOAPI").Valor(),
                    InteiroCampoListaGuia(ds, "CODIGOEMPRESA"), TextoCampoListaGuia(ds, "Compet"),
                    InteiroCampoListaGuia(ds, "TIPOGUIA"), InteiroCampoListaGuia(ds, "TIPOAPURACAO"));
  }
  const std::string concluido = "Processo concluído";
  // Without dialogs there is nobody to press the button, so the text goes into the run's messages
  // instead.
  if (ExecucaoSemDialogoGuia())
    Mensagens().AddInformacao(concluido);
  else
    nShowMessage(concluido);  // one button, "OK"
}

void TnRuvDPGuiaAutomatizadaConcluidaIntervencao::ConcluirLinha(int codigoApi, const TnValor& tipoEnvioApi,
                                                                int empresa, const std::string& compet,
                                                                int tipoGuia, int tipoApuracao) {
  // These four values serve both statements; the names that find the row are added below. The
  // status is 4 and the value 0.00.
  TnParametros p{{"STATUS", TnStatusGuiaAutomatizadaEnum::EnumToValue(TnStatusGuiaAutomatizada::sConcluidoIntervencao)},
                 {"DATAHORAOBSERVACAO", TnDataHora::Agora()},
                 {"OBSERVACAO", kPrefixoConcluidoIntervencao + GetControlValues("POBSERVACAO")},
                 {"VALORGUIA", TnValor(TnDecimal::DeUnidades(0, 2))}};
  TnDMConexao& conexao = Contexto().Conexao();
  if (codigoApi > 0) {
    // The statement takes the id under two names, and both must hold the same one.
    p.Adicionar("ID1", codigoApi);
    p.Adicionar("ID2", codigoApi);
    p.Adicionar("TIPOENVIOAPI", tipoEnvioApi);
    ExecutarEscritaListaGuia(conexao, TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaStatusListaGuia(), p);
    return;
  }
  // The text becomes a date, "04/2025" giving 2025-04-01, the form in which COMPET is stored. A
  // text that cannot be read throws before this row is written; a row with a service id has
  // returned above and never needs its competence.
  const auto competencia = TnData::LerMesAno(compet);
  if (!competencia) throw std::runtime_error("Competência inválida: " + compet + " (mm/aaaa).");
  p.Adicionar("CODIGOEMPRESA", empresa);
  p.Adicionar("COMPET", *competencia);
  p.Adicionar("TIPOGUIA", tipoGuia);
  p.Adicionar("TIPOAPURACAO", tipoApuracao);
  ExecutarEscritaListaGuia(conexao, TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaStatusListaGuiaSemCodAPI(),
                           p);
}

}  // namespace corvane

namespace nRuvDPGuiaAutomatizadaConcluidaIntervencao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGuiaAutomatizadaConcluidaIntervencao>(
                                           corvane::kFatosGuiaAutomatizadaConcluidaIntervencao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGuiaAutomatizadaConcluidaIntervencao_U
