/*
 * Carries the FGTS Digital guides through the automations service, with the list dataset's current
 * row as the input that the methods share. A termination may need two requests: the worker's
 * statement first, then, once a poll finds it ready, the guide itself. The poll therefore
 * recalculates the termination and calls the same row sender that the send uses. FEtapaEnvio tells
 * the body builder which of the two requests is being made and is set just before it is called.
 * Replies are stored by SQL updates on the guide list, and downloads become PDF files under the
 * root folder.
 */
#include "nRuvTipoIntegracaoFGTSDigital_U.h"

#include "corvane/guides/api/nRuvCamposListaGuia_U.h"
#include "corvane/guides/api/nRuvFGTSDigitalExtrato_U.h"
#include "corvane/guides/api/nRuvFGTSDigital_U.h"
#include "corvane/guides/api/nRuvSqlControleTransmissaoGuiaAutomatizada_U.h"
#include "corvane/guides/api/nRuvStatusFGTSDigital_U.h"
#include "corvane/webservices/rest/nRuvRestRequestIntegracaoApiAutomatizacoes_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRuvGuiasAutomatizadasRescisao_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kRecursoFilaInserirFGTS = "fila/inserir";
constexpr const char* kRecursoFilaStatusFGTS = "fila/buscar-status";
constexpr const char* kRecursoDocumentosFGTS = "Documento/buscar-documentos";
constexpr const char* kRecursoAlterarKivFGTS = "kiv/alterar-dados-kiv";

// The reply's "dadosAdicionais" text read as T; empty when the text is blank.
template <class T>
T DadosAdicionaisFGTS(const std::string& texto) {
  if (ApararEspacos(texto).empty()) return T{};
  return MapearJson<T>(texto);
}

TnValor MoedaFGTS(double valor) { return TnValor(TnDecimal::DeDouble(valor, 2)); }

}  // namespace

// Blankness is judged on the trimmed text, but the text is added as it came. Etapa "Fila", status
// "Erro" and information " " give "Etapa: Fila - Status: Erro". The etapa goes in even when blank.
std::string ObservacaoStatusFGTSDigital(const TResponseStatusFGTSDigitalDados& item) {
  std::string texto = "Etapa: " + item.descricaoEtapa;
  if (!ApararEspacos(item.descricaoStatus).empty()) texto += " - Status: " + item.descricaoStatus;
  if (!ApararEspacos(item.informacao).empty()) texto += " - Mensagem: " + item.informacao;
  return CortarObservacaoGuia(std::move(texto));
}

// A code other than 1 and 2 leaves the row in Processando, so an unknown one never counts as a
// finished guide.
TnStatusGuiaAutomatizada StatusDoItemFGTSDigital(const TResponseStatusFGTSDigitalDados& item) {
  if (item.status == 1) return TnStatusGuiaAutomatizada::sVerificar;
  if (item.status == 2) return TnStatusGuiaAutomatizada::sConcluido;
  return TnStatusGuiaAutomatizada::sProcessando;
}

std::string ErroLinhaFGTSDigital(int empresa, std::string_view competencia, std::string_view mensagem) {
  return std::to_string(empresa) + kMarcadorErroLinhaGuia +
         "Tipo Apuração: FGTS Digital - Mensal | Competência: " + std::string(competencia) +
         " | Mensagem: " + std::string(mensagem);
}

// The termination date is reduced to its month and year and compared as text with each entry's
// trimmed competence, so both must be written the same way. An unreadable date raises instead of
// giving 0, which would pass for a month without FGTS.
double FgtsDoMesDoDesligamento(const TFichaFinanceira& ficha) {
  const auto data = TnData::Ler(ApararEspacos(ficha.dataDesligamento));
  if (!data) throw EnApiGuiaAutomatizada("Data de desligamento inválida: " + ficha.dataDesligamento);
  const std::string mes = data->ParaTextoMesAno();
  // The first entry of the month ends the search; further entries of that month are not added to
  // it.
  for (const TFichasRemuneracao& f : ficha.fichasRemuneracao)
    if (ApararEspacos(f.competencia) == mes) return f.fgtsAtualizado;
  return 0;
}

// Depends on FEtapaEnvio, which EnviarLinha sets before calling; the signature inherited from the
// base leaves no room for a parameter.
std::string TnRuvTipoIntegracaoFGTSDigital::MontarJsonEnvio() {
  if (FEtapaEnvio == 1) return TFGTSDigitalExtrato::New()->FromDataSet(DataSet(), false).ToJson();
  return TFGTSDigital::New()->FromDataSet(DataSet(), false).ToJson();
}

std::string TnRuvTipoIntegracaoFGTSDigital::MontarJsonStatus() {
  return TStatusFGTSDigital::New()->FromDataSet(DataSet(), false).ToJson();
}

std::string TnRuvTipoIntegracaoFGTSDigital::MontarJsonDownload() {
  return TFGTSDigitalDownload::New()->FromDataSet(DataSet(), false).ToJson();
}

// Same body class as the guide request; the true flag is what sets the portal update apart from
// the send.
std::string TnRuvTipoIntegracaoFGTSDigital::MontarJsonAtualizacaoKiv() {
  return TFGTSDigital::New()->FromDataSet(DataSet(), true).ToJson();
}

void TnRuvTipoIntegracaoFGTSDigital::DoEnviarRegistro() {
  TnClientDataSet& ds = DataSet();
  std::string procurador, competencia, cpf, sequencia;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const std::string p = TextoCampoListaGuia(ds, "PROCURADORPESSOAJURIDICA");
    const std::string c = TextoCampoListaGuia(ds, "Compet");
    const std::string f = TextoCampoListaGuia(ds, "CPFFUNC");
    const std::string s = TextoCampoListaGuia(ds, "SEQRESCISAO");
    // Only neighbouring rows are compared, so the dataset's order matters: rows A, A, B, A make
    // three requests, not two. ETAPAENVIO is not part of the comparison, so the first row of a run
    // decides the step for it.
    if (p == procurador && c == competencia && f == cpf && s == sequencia) continue;
    // Remembered before the send, so a refused request is not repeated for the equal rows that
    // follow.
    procurador = p;
    competencia = c;
    cpf = f;
    sequencia = s;
    EnviarLinha(InteiroCampoListaGuia(ds, "ETAPAENVIO"));
  }
}

// Works on the current row and doesn't move the cursor, which lets both the send loop and the poll
// loop call it midway.
void TnRuvTipoIntegracaoFGTSDigital::EnviarLinha(int etapa) {
  TnClientDataSet& ds = DataSet();
  // Must come before the body is built. A step other than 1 is taken as the guide step.
  FEtapaEnvio = etapa == 1 ? 1 : 2;
  const std::string corpo = MontarJsonEnvio();
  TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
  const std::string resposta = ValidarRespostaApiGuia(cliente.Post(kRecursoFilaInserirFGTS, corpo));
  const auto r = MapearJson<TResponseAPIAutomatizacoes>(resposta);
  // A refused reply leaves the row's stored ids untouched.
  if (!r.Sucesso()) {
    AvisarFalhaChamadaApiGuia(r.Mensagens());
    return;
  }
  const int empresa = InteiroCampoListaGuia(ds, "CODIGOEMPRESA");
  const std::string competencia = TextoCampoListaGuia(ds, "Compet");
  // Without data there is no request id to store, and the code below reads r.Dados(), so the row
  // ends here with an error of its own.
  if (!r.TemDados()) {
    ControleMensagem().AddErro(ErroLinhaFGTSDigital(empresa, competencia, kMsgFilaSemIdentificadorFGTS));
    return;
  }
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const TnParametros linha{{"TIPOENVIOAPI", kTipoEnvioApiAutomatizacoes},
                           {"COMPET", CompetenciaDoTextoGuia(competencia)},
                           {"TIPOAPURACAO", InteiroCampoListaGuia(ds, "TIPOAPURACAO")},
                           {"CODIGOEMPRESA", empresa}};
  // Starts from a fresh copy of the shared parameters each time, so the ids of one queue item
  // don't pile up on those of the next.
  auto com = [&](std::initializer_list<TnParametro> ids) {
    TnParametros p = linha;
    for (const TnParametro& id : ids) p.Adicionar(id.nome, id.valor);
    return p;
  };
  const TnValor requisicao(r.Dados().requisicaoid);
  if (FEtapaEnvio == 1) {
    // One write per queue item, all with the same request id: request 900 with items 11 and 12
    // stores the pairs 900/11 and 900/12. The item's id is the key by which the statement step is
    // polled later.
    for (const TFila& item : r.Dados().fila)
      ExecutarEscritaListaGuia(conexao,
                               TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaCodigoAPIExtratoCodEmprFGTS(),
                               com({{"CODIGOAPI", requisicao}, {"CODIGOAPICONSULTA", TnValor(item.id)}}));
    return;
  }
  // The guide step stores only the request id, which is the key its poll uses.
  ExecutarEscritaListaGuia(conexao,
                           TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaCodigoAPIListaGuiaCodEmprFGTS(),
                           com({{"CODIGOAPI", requisicao}}));
}

void TnRuvTipoIntegracaoFGTSDigital::DoAtualizarStatus() {
  TnClientDataSet& ds = DataSet();
  std::int64_t anterior = 0;
  for (; !ds.Eof(); ds.Next()) {
    const std::int64_t chave = ChaveStatusFGTSDigital(ds);
    // The comparison is with the last key polled, and a 0 doesn't replace it: keys 5, 5, 0, 5 make
    // one request, while 5, 7, 5 make three.
    if (chave == 0 || chave == anterior) continue;
    // Set before the request, so after a refused reply the next rows with the same key are not
    // asked for again.
    anterior = chave;
    const int etapa = InteiroCampoListaGuia(ds, "ETAPAENVIO");
    TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
    const std::string resposta =
        ValidarRespostaApiGuia(cliente.Get(kRecursoFilaStatusFGTS, MontarJsonStatus()), kMsgErroDaApiStatusFGTS);
    const auto r = MapearJson<TResponseStatusFGTSDigital>(resposta);
    if (!r.Sucesso()) {
      AvisarFalhaChamadaApiGuia(r.Mensagens());
      continue;
    }
    const auto& itens = r.Dados();
    // The empty check has to precede front(), which is undefined on an empty list. Only the first
    // item tells whether the statement is ready.
    if (etapa == 1 && !itens.empty() && itens.front().status == 2) {
      try {
        // The recalculation comes before the guide request: if it fails, the exception leaves the
        // loop, no guide is requested for this row and the rows after it are not polled in this
        // run.
        RecalcularRescisao(itens.front().dadosAdicionais);
      } catch (const std::exception& e) {
        throw EnApiGuiaAutomatizada(std::string(kMsgErroAtualizarRescisaoFGTS) + e.what());
      }
      EnviarLinha(2);
      continue;  // this row's outcome comes with its guide request
    }
    for (const TResponseStatusFGTSDigitalDados& item : itens) GravarStatusItem(item, chave, etapa);
  }
}

// Splits the statement's balance for the termination: a balance of 1000.00 with 80.00 in the month
// of termination passes on 920.00, 1000.00 and the fine. When that month has no entry its share is
// 0 and the first two amounts are equal.
void TnRuvTipoIntegracaoFGTSDigital::RecalcularRescisao(const std::string& dadosAdicionais) {
  const TnClientDataSet& ds = DataSet();
  const TFichaFinanceira ficha = DadosAdicionaisFGTS<TDadosAdicionais>(dadosAdicionais).fichaFinanceira;
  const double mes = FgtsDoMesDoDesligamento(ficha);
  const double saldo = ficha.resumoCalculo.saldoFgtsRescisorio;
  payroll::TnRuvGuiasAutomatizadasRescisao::AtualizaValoresRescisao(
      TnContextoHost::Atual().Conexao(), InteiroCampoListaGuia(ds, "CODIGOEMPRESA"),
      InteiroCampoListaGuia(ds, "CODIGOFUNCCONTR"), InteiroCampoListaGuia(ds, "SEQRESCISAO"),
      TnDecimal::DeDouble(saldo - mes, 2), TnDecimal::DeDouble(saldo, 2),
      TnDecimal::DeDouble(ficha.resumoCalculo.multaRescisoria, 2));
}

void TnRuvTipoIntegracaoFGTSDigital::GravarStatusItem(const TResponseStatusFGTSDigitalDados& item,
                                                      std::int64_t chave, int etapa) {
  // Items still in the queue may bring no additional data; a blank text is not parsed and yields a
  // default object instead of a JSON error.
  const double valor = DadosAdicionaisFGTS<TDadosAdicionaisGuia>(item.dadosAdicionais).retornoValorGuiaSite;
  TnParametros p{{"STATUS", TnStatusGuiaAutomatizadaEnum::EnumToValue(StatusDoItemFGTSDigital(item))},
                 {"DATAHORAOBSERVACAO", TnDataHora::Agora()},
                 {"OBSERVACAO", ObservacaoStatusFGTSDigital(item)},
                 {"VALORGUIA", MoedaFGTS(valor)},
                 {"TIPOENVIOAPI", kTipoEnvioApiAutomatizacoes}};
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // The statement step is stored by the polled key alone, through its own SQL; the guide step
  // needs the item's id as well.
  if (etapa == 1) {
    p.Adicionar("CODIGOAPICONSULTA", TnValor(chave));
    ExecutarEscritaListaGuia(conexao, TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaStatusExtratoListaGuia(),
                             p);
    return;
  }
  p.Adicionar("ID1", TnValor(item.id));
  p.Adicionar("ID2", TnValor(chave));
  ExecutarEscritaListaGuia(conexao, TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaStatusListaGuia(), p);
}

void TnRuvTipoIntegracaoFGTSDigital::DoAtualizarDadosKiv() {
  TnClientDataSet& ds = DataSet();
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
    const std::string resposta = ValidarRespostaApiGuia(cliente.Put(kRecursoAlterarKivFGTS, MontarJsonAtualizacaoKiv()));
    const auto r = MapearJson<TResponseAPIAutomatizacoes>(resposta);
    // A refused row keeps its present status and observation, and the loop goes on to the next one
    // if the warning returns.
    if (!r.Sucesso()) {
      AvisarFalhaChamadaApiGuia(r.Mensagens());
      continue;
    }
    // No queue item is at hand here, so the request id fills both ID1 and ID2 of the SQL that the
    // poll calls with two different ids.
    const TnValor codigoApi(static_cast<std::int64_t>(InteiroCampoListaGuia(ds, "CODIGOAPI")));
    ExecutarEscritaListaGuia(
        conexao, TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlAtualizaStatusListaGuia(),
        {{"STATUS", TnStatusGuiaAutomatizadaEnum::EnumToValue(TnStatusGuiaAutomatizada::sProcessando)},
         {"DATAHORAOBSERVACAO", TnDataHora::Agora()},
         {"OBSERVACAO", std::string()},
         {"VALORGUIA", MoedaFGTS(0)},
         {"TIPOENVIOAPI", kTipoEnvioApiAutomatizacoes},
         {"ID1", codigoApi},
         {"ID2", codigoApi}});
  }
}

void TnRuvTipoIntegracaoFGTSDigital::DoBaixarGuia(std::string_view ACaminhoRaiz) {
  TnClientDataSet& ds = DataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    // The catch is inside the loop, so a failed row doesn't by itself end the download; whether
    // the next rows are tried depends on TratarErroLinha returning.
    try {
      BaixarGuiaDaLinha(ACaminhoRaiz);
    } catch (const std::exception& e) {
      TratarErroLinha(ErroLinhaFGTSDigital(InteiroCampoListaGuia(ds, "CODIGOEMPRESA"),
                                           TextoCampoListaGuia(ds, "Compet"), e.what()));
    }
  }
}

void TnRuvTipoIntegracaoFGTSDigital::BaixarGuiaDaLinha(std::string_view raiz) {
  TnClientDataSet& ds = DataSet();
  // Checked before the client is created, so no request is spent on such a row. One missing id is
  // enough to refuse it.
  if (InteiroCampoListaGuia(ds, "CODIGOAPI") == 0 || InteiroCampoListaGuia(ds, "CODIGOAPICONSULTA") == 0)
    throw EnApiGuiaAutomatizada(kMsgTransmissaoAntigaFGTS);
  TnRuvRestRequestIntegracaoApiAutomatizacoes cliente;
  const std::string resposta = ValidarRespostaApiGuia(cliente.Post(kRecursoDocumentosFGTS, MontarJsonDownload()));
  const auto r = MapearJson<TResponseAPIAutomatizacoesDownload>(resposta);
  // Raised here, not just warned about as in the send and the poll, so that the caller's catch
  // turns it into this row's error line.
  if (!r.Sucesso()) throw EnApiGuiaAutomatizada(r.Mensagens());
  const int empresa = InteiroCampoListaGuia(ds, "CODIGOEMPRESA");
  for (const TDadosDownload& item : r.Dados()) {
    const std::string arquivo(ApararEspacos(item.arquivo));
    // Raised in the middle of the list: documents already saved for this row stay on disk, and
    // those after it are not saved.
    if (arquivo.empty()) throw EnApiGuiaAutomatizada(kMsgGuiaNaoEncontrada);
    const auto adicionais = DadosAdicionaisFGTS<TDadosAdicionaisDownload>(item.dadosAdicionais);
    // The date's value is read only when present; without it the name simply ends in
    // "_Vencimento_".
    const std::string vencimento =
        adicionais.dataVencimento.Vazia() ? std::string() : DataArquivoGuia(adicionais.dataVencimento.valor->Data());
    // The queue id keeps several documents of one row apart: id 12 due on 20 May 2025 gives
    // "FGTS_Fila_12_Vencimento_20-05-2025".
    GravarPdfGuia(raiz, empresa, "FGTS_Fila_" + std::to_string(item.filaId) + "_Vencimento_" + vencimento, arquivo);
  }
}

}  // namespace corvane
