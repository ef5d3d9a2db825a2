/*
 * Drives the DCTFWeb exchange with the guide service in three stages: sending, polling the status
 * and downloading the guide. Each stage builds its JSON from the list dataset, calls the service
 * and maps the reply. Sending stores the returned ids on the rows, and polling depends on them,
 * because it asks by those ids and updates the rows that carry them. Send and poll failures
 * reported by the service are announced and end the stage without writes, while download failures
 * are handled row by row.
 */
#include "nRuvTipoIntegracaoDCTFWeb_U.h"

#include "corvane/guides/api/nRuvDCTFWeb_U.h"
#include "corvane/guides/api/nRuvSqlControleTransmissaoGuiaAutomatizada_U.h"
#include "corvane/guides/api/nRuvStatusDCTFWeb_U.h"
#include "corvane/webservices/rest/nRuvRestRequestIntegracaoApiGuiaAutom_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kRecursoEnviarFilaDCTFWeb = "Transmissao/enviar-fila";
constexpr const char* kRecursoStatusLoteDCTFWeb = "Transmissao/pegar-status-em-lote";
constexpr const char* kRecursoBuscarGuiaDCTFWeb = "Guia/buscar-guia";

// The row of the dataset a returned item stands for; 0 when none is.
int EmpresaDoRetornoDCTFWeb(TnClientDataSet& ds, const std::string& competencia, int apuracao,
                            const std::string& procurador) {
  // The search moves the dataset's cursor and leaves it on the match, so the caller has to
  // reposition it. Competence is compared as text, which requires the reply to use the dataset's
  // format. The procurador must arrive already trimmed, since just the dataset's side is trimmed
  // here.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (ds.FieldByName("Compet").ComoString() == competencia &&
        ds.FieldByName("TIPOAPURACAO").ComoInteger() == apuracao &&
        ApararEspacos(ds.FieldByName("PROCURADORPESSOAJURIDICA").ComoString()) == procurador)
      return ds.FieldByName("CODIGOEMPRESA").ComoInteger();
  }
  return 0;
}

// Without a due date the result is empty, and the file name then simply ends in "_Vencimento_".
std::string DataArquivoDCTFWeb(const TnDataHoraJson& data) {
  return data.Vazia() ? std::string() : DataArquivoGuia(data.valor->Data());
}

}  // namespace

// Blank parts are left out together with their label. Stage "Envio", status "Erro" and message
// "Falha" give "Etapa: Envio - Status: Erro - Mensagem: Falha". The cut comes last so that it
// applies to the whole joined text.
std::string ObservacaoStatusDCTFWeb(const TResponseStatusDCTFWebDados& item) {
  std::string texto = "Etapa: " + item.etapa;
  if (!ApararEspacos(item.status).empty()) texto += " - Status: " + item.status;
  if (EmMaiusculasUnicode(item.etapa) == kEtapaFilaTransmissaoRecebida) texto += kMsgAguardeConsultaGuia;
  if (!ApararEspacos(item.mensagem).empty()) texto += " - Mensagem: " + item.mensagem;
  return CortarObservacaoGuia(std::move(texto));
}

TnStatusGuiaAutomatizada StatusDoItemDCTFWeb(const TResponseStatusDCTFWebDados& item) {
  // The balance test comes before the status, so a mismatch needs checking even when the service
  // reports success. With a debt of 100 and a margin of 5, a balance of 105 passes and 105.01
  // gives sVerificar. A zero balance skips the test.
  if (item.saldoPagarCapturadoEcac > 0 &&
      item.saldoPagarCapturadoEcac > item.valorDebitoGestaoContabil + item.margemErroSaldoPagar)
    return TnStatusGuiaAutomatizada::sVerificar;
  const std::string status = EmMaiusculasUnicode(ApararEspacos(item.status));
  if (status == "ERRO") return TnStatusGuiaAutomatizada::sVerificar;
  if (status == "SUCESSO") return TnStatusGuiaAutomatizada::sConcluido;
  // An empty or unknown status counts as still processing, so the row is not taken as finished by
  // mistake.
  return TnStatusGuiaAutomatizada::sProcessando;
}

std::string ErroLinhaDCTFWeb(int empresa, std::string_view competencia, std::string_view mensagem) {
  return std::to_string(empresa) + kMarcadorErroLinhaGuia +
         "Tipo Apuração: DCTFWeb - Mensal | Competência: " + std::string(competencia) +
         " | Mensagem: " + std::string(mensagem);
}

std::string TnRuvTipoIntegracaoDCTFWeb::MontarJsonEnvio() {
  return TDCTFWeb::New()->FromDataSet(DataSet(), false).ToJson();
}

std::string TnRuvTipoIntegracaoDCTFWeb::MontarJsonStatus() {
  return TStatusDCTFWeb::New()->FromDataSet(DataSet(), false).ToJson();
}

std::string TnRuvTipoIntegracaoDCTFWeb::MontarJsonDownload() {
  return TDCTFWebDownloadGuia::New()->FromDataSet(DataSet(), false).ToJson();
}

void TnRuvTipoIntegracaoDCTFWeb::DoEnviarRegistro() {
  TnClientDataSet& ds = DataSet();
  const std::string corpo = MontarJsonEnvio();
  TnRuvRestRequestIntegracaoApiGuiaAutom cliente;
  const std::string resposta = ValidarRespostaApiGuia(cliente.Post(kRecursoEnviarFilaDCTFWeb, corpo));
  const auto r = MapearJson<TResponseDCTFWeb>(resposta);
  if (!r.Sucesso()) {
    AvisarFalhaChamadaApiGuia(r.Mensagens());
    return;
  }
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // The reply does not carry the company code, so each item is traced back to its row by
  // competence, apuração and procurador. Each id is written separately, outside any shared
  // transaction opened here, so ids already stored survive a later failure unless the caller holds
  // one open.
  for (const TResponseDCTFWebDados& item : r.Dados()) {
    const int apuracao = ApuracaoDaCategoriaDCTFWeb(static_cast<int>(item.categoria));
    const int empresa = EmpresaDoRetornoDCTFWeb(ds, item.competencia, apuracao,
                                                std::string(ApararEspacos(item.procuradorPessoaJuridica)));
    ExecutarEscritaListaGuia(conexao,
                             TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaCodigoAPIListaGuiaCodEmpr(),
                             {{"CODIGOAPI", TnValor(item.id)},
                              {"TIPOENVIOAPI", kTipoEnvioApiGuias},
                              {"CODIGOEMPRESA", empresa},
                              {"COMPET", CompetenciaDoTextoGuia(item.competencia)},
                              {"TIPOAPURACAO", apuracao}});
  }
  // The lookups above left the cursor on whichever row matched last.
  ds.First();
}

void TnRuvTipoIntegracaoDCTFWeb::DoAtualizarStatus() {
  const std::string corpo = MontarJsonStatus();
  TnRuvRestRequestIntegracaoApiGuiaAutom cliente;
  const std::string resposta = ValidarRespostaApiGuia(cliente.Get(kRecursoStatusLoteDCTFWeb, corpo));
  const auto r = MapearJson<TResponseStatusDCTFWeb>(resposta);
  if (!r.Sucesso()) {
    AvisarFalhaChamadaApiGuia(r.Mensagens());
    return;
  }
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  for (const TResponseStatusDCTFWebDados& item : r.Dados()) {
    // The item's id fills both id parameters because a DCTFWeb item has a single id, while the
    // statement accepts two. The captured balance becomes the guide value, which the list query
    // later compares with the computed debts.
    ExecutarEscritaListaGuia(conexao, TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaStatusListaGuia(),
                             {{"STATUS", TnStatusGuiaAutomatizadaEnum::EnumToValue(StatusDoItemDCTFWeb(item))},
                              {"DATAHORAOBSERVACAO", TnDataHora::Agora()},
                              {"OBSERVACAO", ObservacaoStatusDCTFWeb(item)},
                              {"VALORGUIA", TnValor(item.saldoPagarCapturadoEcac)},
                              {"TIPOENVIOAPI", kTipoEnvioApiGuias},
                              {"ID1", TnValor(item.id)},
                              {"ID2", TnValor(item.id)}});
  }
}

void TnRuvTipoIntegracaoDCTFWeb::DoBaixarGuia(std::string_view ACaminhoRaiz) {
  TnClientDataSet& ds = DataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    // The try sits inside the loop so that a row that fails is reported and the next ones are
    // still downloaded.
    try {
      BaixarGuiaDaLinha(ACaminhoRaiz);
    } catch (const std::exception& e) {
      TratarErroLinha(e.what());
    }
  }
}

void TnRuvTipoIntegracaoDCTFWeb::BaixarGuiaDaLinha(std::string_view raiz) {
  TnClientDataSet& ds = DataSet();
  const int empresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger();
  const std::string competencia = ds.FieldByName("Compet").ComoString();
  TnRuvRestRequestIntegracaoApiGuiaAutom cliente;
  const std::string resposta = ValidarRespostaApiGuia(cliente.Post(kRecursoBuscarGuiaDCTFWeb, MontarJsonDownload()));
  const auto r = MapearJson<TResponseDCTFWebDownload>(resposta);
  // Raising instead of announcing hands the failure to the loop in DoBaixarGuia, with company and
  // competence already in the text.
  if (!r.Sucesso()) throw EnApiGuiaAutomatizada(ErroLinhaDCTFWeb(empresa, competencia, r.Mensagens()));
  const std::string guia(ApararEspacos(r.Dados().guia));
  // A successful reply with a blank guide is treated like one without data, so no empty PDF is
  // written.
  if (!r.TemDados() || guia.empty())
    throw EnApiGuiaAutomatizada(ErroLinhaDCTFWeb(empresa, competencia, kMsgGuiaNaoEncontrada));
  // Queue id 123 gives "DCTFWeb_Fila_123_Vencimento_" followed by the due date; the id keeps
  // guides with the same due date apart.
  const std::string nome = "DCTFWeb_Fila_" + std::to_string(r.Dados().filaTransmissaoId) + "_Vencimento_" +
                           DataArquivoDCTFWeb(r.Dados().dataVencimento);
  try {
    GravarPdfGuia(raiz, empresa, nome, guia);
  } catch (const EnApiGuiaAutomatizada& e) {
    // Rethrown to add the row's company and competence, which the original message is not given.
    // Other exception types pass through unchanged to the handler in DoBaixarGuia.
    throw EnApiGuiaAutomatizada(ErroLinhaDCTFWeb(empresa, competencia, e.what()));
  }
}

}  // namespace corvane
