/*
 * Sends the waiting batches of a company one by one and records what came of each. Processar opens
 * the cursor; for each row PrepararLote builds fresh helper objects and loads the row into the
 * fields, EnviarLote calls the web service, has the reply read and runs the queued SQL in
 * transaction 1, and LiberarLote drops the helpers. The steps share their state through the
 * fields: FGerouErroEnvio decides whether the reply's results are written, and FLocalAtual names
 * the stage in a failure message. Failures of the exchange or the reading become a status and a
 * message; others leave through Processar.
 */
#include "nEnvioLoteEventoEnviarLote_U.h"

#include <stdexcept>

#include "nGeracaoXMLEvento_U.h"
#include "nSqlEnvioLoteEvento_U.h"
#include "ostrel/transactions/nControleEFDReinf_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleLote_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nListaeSocialOcorrencias_U.h"
#include "platform/bookkeeping/nServicoLote_U.h"
#include "platform/bookkeeping/nSqleSocialEventosLote_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLog_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr const char* kLocalEnviarLote = "Enviar Lote";
constexpr const char* kLocalAtualizarXMLRetornoLote = "Atualizar XML Retorno Lote";
constexpr const char* kLocalProcessarEnvioLote = "Processar Envio Lote";

// A null column counts as 0.
int InteiroOuZeroLote(const TnClientDataSet& linha, const char* campo) {
  const TnValor v = linha.FieldByName(campo).Valor();
  return v.EhNulo() ? 0 : v.ComoInteger();
}

}  // namespace

// The second search starts behind the inserted stage, so a "%s" inside it is not taken for the
// placeholder, and the error text is inserted last and not searched. The model must hold two "%s":
// replace throws on npos.
std::string FormatarMensagemLote(const char* modelo, const std::string& local, const std::string& erro) {
  std::string r(modelo);
  const std::size_t primeiro = r.find("%s");
  r.replace(primeiro, 2, local);
  r.replace(r.find("%s", primeiro + local.size()), 2, erro);
  return r;
}

// With 10 attempts and no failure counter, falhas starts at 10 and the next failure, the eleventh,
// rejects the batch. With a stored 0 the same failure counts as the first.
TnTentativasLote TnTentativasLote::DaLinha(const TnClientDataSet& linha) {
  TnTentativasLote r;
  r.tentativas = InteiroOuZeroLote(linha, "NUMTENTAENVIOCONSULTALOTE");
  const TnValor falhas = linha.FieldByName("NUMFALHASENVIOCONSULTALOTE").Valor();
  r.falhas = falhas.EhNulo() ? r.tentativas : falhas.ComoInteger();
  return r;
}

// The array comes in the order serial, file path, password.
void CarregarCertificadoServicoLote(ITnServicoLote& servico, int codigoEmpresa, const std::string& evento) {
  std::array<std::string, 3> valores = LerCertificadoPasso(codigoEmpresa, evento);
  servico.SetSerialCertificado(std::move(valores[0]));
  servico.SetCertificadoCaminho(std::move(valores[1]));
  servico.SetCertificadoSenha(std::move(valores[2]));
}

// Only queues the commands; the caller runs the block. Without comData an empty optional is passed
// in place of the event's processing date.
void EnfileirarRetornosEventosLote(TConvBlockCommand& bloco, const TnListaEventosLote& eventos, bool comData) {
  for (const TnEventoLote& evento : eventos) {
    TnSqleSocialEventosLote::EnfileirarUpdateEventoLote(
        bloco, evento, comData ? evento.dataProcessamento : std::optional<TnDataHora>());
    TnSqleSocialEventosLote::EnfileirarXMLRetornoTransacao(bloco, evento.codigoEmpresa, evento.codigoTransacao,
                                                           evento.xmlRetorno);
  }
}

// Any value other than EFD-Reinf is handled as eSocial.
void ReiniciarAmbienteEscrituracao(int escrituracao, int codigoEmpresa) {
  if (escrituracao == kEscrituracaoReinf)
    ReiniciarAmbienteReinf(eSocialRuv(), std::to_string(codigoEmpresa));
  else
    ReiniciarESocial(eSocialRuv(), std::to_string(codigoEmpresa), true);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs the full types.
TnEnvioLoteEventoEnviarLote::TnEnvioLoteEventoEnviarLote() = default;
TnEnvioLoteEventoEnviarLote::~TnEnvioLoteEventoEnviarLote() = default;

bool TnEnvioLoteEventoEnviarLote::TemLoteParaEnviar() {
  // The old cursor is dropped and the query run again, so rows changed by an earlier run are seen
  // as they are now. Processar then walks the cursor opened here.
  FCursorLotesEnviar.reset();
  FCursorLotesEnviar = ExecutarSQL(TnContextoHost::Atual().Conexao(), TnSqlEnvioLoteEventoEnviarLote::PegarSqlEnvioLote(),
                                   ParametrosExecucao(),
                                   -1);
  return !FCursorLotesEnviar->Eof();
}

void TnEnvioLoteEventoEnviarLote::Processar() {
  TnUtilitarioPadraoTransmissaoEventos::Processar();
  // Cleared before the question, so a run with nothing to send reports an empty list.
  lotesEnviados_.clear();
  if (!TemLoteParaEnviar()) return;
  for (FCursorLotesEnviar->First(); !FCursorLotesEnviar->Eof(); FCursorLotesEnviar->Next()) {
    // An exception ends the whole run, but the helpers are released first and the batches
    // committed before it stay recorded.
    try {
      PrepararLote();
      EnviarLote();
    } catch (...) {
      LiberarLote();
      throw;
    }
    LiberarLote();
  }
}

// Runs before transaction 1 is opened. A failure here, such as in loading the certificate, reaches
// Processar without touching the batch row.
void TnEnvioLoteEventoEnviarLote::PrepararLote() {
  TnClientDataSet& linha = *FCursorLotesEnviar;
  FListaOcorrencias = std::make_unique<TnListaeSocialOcorrencias>();
  FListaOcorrencias->SetCodigoEmpresa(CodigoEmpresa());
  FListaEventosLote = std::make_unique<TnListaEventosLote>();
  FControleEnvio = CriarServicoLoteEscrituracao(Escrituracao(), TnAmbienteTransacaoEnum::EnumToValue(TipoAmbiente()));
  FControleLote = CriarControleLoteEscrituracao(TnContextoHost::Atual().Conexao(), Escrituracao());

  // One object handles several batches, so what the batch before left in the fields is reset.
  FGerouErroEnvio = false;
  FLocalAtual.clear();
  FMensagemErro.clear();
  FEventoLote = linha.FieldByName("EVENTOLOTE").Valor().ComoString();
  FStatusLote = kStatusValidada;
  const TnValor xml = linha.FieldByName("XML").Valor();
  FXML = xml.EhNulo() ? std::string() : DescompactarXML(xml.ComoString());
  FXMLRetorno.clear();
  FProtocolo.clear();
  FCodigoRespostaEnvio = 0;

  FCodigoeSocialTransacaoLote = linha.FieldByName("CODIGOESOCIALTRANSACAO").Valor().ComoInt64();
  FNumTentaEnvioConsultaLote = TnTentativasLote::DaLinha(linha);
  FListaOcorrencias->SetCodigoTransacaoLote(FCodigoeSocialTransacaoLote);

  CarregarCertificadoServicoLote(*FControleEnvio, CodigoEmpresa(), FEventoLote);
  // Counted before the exchange, in memory only. EnviarLote writes the number whatever the
  // outcome.
  FNumTentaEnvioConsultaLote.Tentar();
}

void TnEnvioLoteEventoEnviarLote::LiberarLote() {
  FBlock.reset();
  // The reply reader holds raw pointers to the two lists, so it goes before them.
  FControleLote.reset();
  FControleEnvio.reset();
  FListaOcorrencias.reset();
  FListaEventosLote.reset();
}

// Queues the failure in FBlock without running it. FLocalAtual must already name the stage, and
// ocorrenciasEventos gives the batch's events the occurrence too.
void TnEnvioLoteEventoEnviarLote::RegistrarFalha(const char* modelo, const std::string& erro, bool ocorrenciasEventos) {
  FGerouErroEnvio = true;
  FMensagemErro = FormatarMensagemLote(modelo, FLocalAtual, erro);
  FListaOcorrencias->MontarSqlFalhaLote(*FBlock, FMensagemErro, ocorrenciasEventos);
}

void TnEnvioLoteEventoEnviarLote::EnviarLote() {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  FBlock = std::make_unique<TConvBlockCommand>(conexao);
  FBlock->LimparCommands();
  conexao.StartTransaction(1);
  try {
    try {
      FLocalAtual = kLocalEnviarLote;
      FXMLRetorno = FControleEnvio->EnviarLote(FXML);
      FLocalAtual = kLocalAtualizarXMLRetornoLote;
      if (EhLogar()) Logar("TnEnvioLoteEventoEnviarLote", "XML de Retorno do Envio de Lote " + FXMLRetorno);
      TnSqleSocialEventosLote::EnfileirarXMLRetornoTransacao(*FBlock, CodigoEmpresa(), FCodigoeSocialTransacaoLote,
                                                             FXMLRetorno);
    } catch (const std::exception& e) {
      // Without the transaction the failure could not be recorded with the batch, so it goes on to
      // the outer handler.
      if (!conexao.InTransaction(1)) throw;
      // Falhou also counts, so it is called once per failure. From 10 it reaches 11, above the
      // limit, and the batch is rejected; from 0 it reaches 1 and the batch waits for another
      // attempt.
      const bool rejeita = FNumTentaEnvioConsultaLote.Falhou();
      FStatusLote = rejeita ? kStatusRejeitada : kStatusFalhaComunicacao;
      RegistrarFalha(rejeita ? kMsgEnvioVariasTentativas : kMsgEnvioNovasTentativas, e.what(), true);
    }

    if (!FGerouErroEnvio) {
      try {
        FLocalAtual = kLocalProcessarEnvioLote;
        TnControleLote& leitor = *FControleLote;
        leitor.codigoEmpresa = CodigoEmpresa();
        leitor.codigoTransacaoLote = FCodigoeSocialTransacaoLote;
        leitor.retornoEnvio = FXMLRetorno;
        // The reader fills these two lists through the pointers; they stay owned by this object.
        leitor.ocorrencias = FListaOcorrencias.get();
        leitor.eventosLote = FListaEventosLote.get();
        leitor.ProcessarEnvio();
        FProtocolo = leitor.protocolo;
        FCodigoRespostaEnvio = leitor.codigoRespostaEnvio;
        FStatusLote = leitor.statusLote;
        // Ends the failures in a row; the attempts keep growing.
        FNumTentaEnvioConsultaLote.Processou();
      } catch (const std::exception& e) {
        if (!conexao.InTransaction(1)) throw;
        // Whatever was read before the failure is thrown away, so no half-read result is written.
        // Without protocol and in 4, the batch is picked up to be sent again.
        FProtocolo.clear();
        FListaOcorrencias->Limpar();
        FListaEventosLote->clear();
        const bool rejeita = FNumTentaEnvioConsultaLote.Falhou();
        FStatusLote = rejeita ? kStatusRejeitada : kStatusValidada;
        RegistrarFalha(rejeita ? kMsgProcessamentoEnvioVariasTentativas : kMsgProcessamentoEnvioNovasTentativas,
                       e.what(), rejeita);
      }
    }

    const TnDataHora agora = TnDataHora::Agora();
    // Queued on success and on failure alike, so the counters and the status are always stored
    // with the attempt.
    TnSqleSocialEventosLote::EnfileirarUpdateEnvioLote(*FBlock, CodigoEmpresa(), FCodigoeSocialTransacaoLote,
                                                       FStatusLote, FCodigoRespostaEnvio, FProtocolo,
                                                       FNumTentaEnvioConsultaLote.tentativas,
                                                       FNumTentaEnvioConsultaLote.falhas, agora);
    TnSqleSocialEventosLote::EnfileirarUpdateEnvioTransacoesDoLote(*FBlock, CodigoEmpresa(),
                                                                   FCodigoeSocialTransacaoLote, agora);
    FBlock->ExecutarTodos();

    if (!FGerouErroEnvio) {
      // The reply's word replaces what an earlier failure left on the batch.
      FListaOcorrencias->MontarSqlExcluirOcorrenciasLote(*FBlock);
      // The occurrences of earlier attempts are deleted before the new ones are queued; the other
      // way round the delete would take the new ones too.
      EnfileirarRetornosEventosLote(*FBlock, *FListaEventosLote, false);
      FListaOcorrencias->MontarSqlGravarOcorrencias(*FBlock);
      FBlock->ExecutarTodos();
    }

    if (FControleLote->reiniciarAmbiente) ReiniciarAmbienteEscrituracao(Escrituracao(), CodigoEmpresa());
    // After a failed exchange or reading the list is empty, and nothing is rescheduled.
    for (const TnEventoLote& evento : *FListaEventosLote)
      if (evento.reagendar)
        ReagendarTransacao(eSocialRuv(), evento.codigoEmpresa, evento.codigoTransacao, evento.status, FEventoLote);

    conexao.Commit(1);
    // Added after the commit. A batch whose exchange failed is listed too, since its failure was
    // recorded.
    lotesEnviados_.push_back(FCodigoeSocialTransacaoLote);
  } catch (...) {
    // The transaction may already be gone when an inner handler rethrows, so it is checked before
    // rolling back.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

}  // namespace ostrel
