#pragma once
// Sending the batches of one company, bookkeeping and environment: each
// batch row in 4 or 12 without protocol (nSqlEnvioLoteEvento_U.h) goes to
// the bookkeeping's web service with the company's certificate, in one
// transaction 1; the reply is stored as the batch's return, read by the
// bookkeeping's reply reader, and its outcome written to the batch row
// (status, response code, protocol, counters, send time), its events' send
// time, the per-event returns and the occurrences.
//
// A failed exchange gives 12 (new attempts announced) or, after more than
// 10 failed attempts in a row, 3; a reply that cannot be read keeps 4
// without protocol (sent again) or, likewise, 3. The attempt counter
// (NUMTENTAENVIOCONSULTALOTE) counts every send and query; the failures in
// a row (NUMFALHASENVIOCONSULTALOTE, the attempt counter when unset) are
// what rejects a batch, and a processed reply ends them. A failure outside
// the exchange and the reading rolls the batch back and ends the step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"
#include "platform/bookkeeping/nControleEventoeSocial_U.h"

namespace fw {
class TConvBlockCommand;
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {
class ITnServicoLote;
class TnControleLote;
class TnListaeSocialOcorrencias;
}  // namespace bookkeeping

namespace ostrel {

// More failed attempts than this reject the batch.
inline constexpr int kLimiteTentativasLote = 10;

inline constexpr const char* kMsgEnvioVariasTentativas =
    "Ocorreu um erro ao %s. Foram efetuadas várias tentativas de envio. Favor, verifique o certificado "
    "digital/outorga, a conexão de rede e a disponibilidade do ambiente. Erro: %s. ";
inline constexpr const char* kMsgEnvioNovasTentativas =
    "Ocorreu um erro ao %s. Serão efetuadas novas tentativas de envio automaticamente. Este pode ser um erro de "
    "rede, indisponibilidade do ambiente ou configuração do certificado digital/outorga. Erro: %s. ";
inline constexpr const char* kMsgProcessamentoEnvioVariasTentativas =
    "Ocorreu um erro ao %s. Foram efetuadas várias tentativas de processamento. O conteúdo do retorno do lote "
    "enviado não está em conformidade com o esperado. Entre em contato com o suporte técnico. Erro: %s. ";
inline constexpr const char* kMsgProcessamentoEnvioNovasTentativas =
    "Ocorreu um erro ao %s. Serão efetuadas novas tentativas de envio automaticamente. Erro: %s. ";

// The message with the stage and the failure's message in its two %s.
std::string FormatarMensagemLote(const char* modelo, const std::string& local, const std::string& erro);

// The attempts of a batch row: every attempt, and the failures in a row
// (the attempt counter where the row has none).
struct TnTentativasLote {
  int tentativas = 0;
  int falhas = 0;
  static TnTentativasLote DaLinha(const fw::TnClientDataSet& linha);
  // One more attempt (before the exchange).
  void Tentar() { ++tentativas; }
  // The attempt failed: true when it rejects the batch.
  bool Falhou() { return ++falhas > kLimiteTentativasLote; }
  void Processou() { falhas = 0; }
};

// The company's certificate for the event kind (serial, file, password) into the service.
void CarregarCertificadoServicoLote(bookkeeping::ITnServicoLote& servico, int codigoEmpresa, const std::string& evento);
// The per-event returns queued: each event's status, response and receipt
// (with its processing date when comData), and its return as XMLRETORNO.
void EnfileirarRetornosEventosLote(fw::TConvBlockCommand& bloco, const bookkeeping::TnListaEventosLote& eventos,
                                   bool comData);
// The company's environment restarted as a processed reset asks:
// eSocial's (its transactions too) or EFD-Reinf's.
void ReiniciarAmbienteEscrituracao(int escrituracao, int codigoEmpresa);

class TnEnvioLoteEventoEnviarLote : public TnUtilitarioPadraoTransmissaoEventos {
 public:
  TnEnvioLoteEventoEnviarLote();
  ~TnEnvioLoteEventoEnviarLote() override;
  void Processar() override;
  // Opens the send cursor again; whether a batch waits.
  bool TemLoteParaEnviar();

  // The batches of the last Processar, in order.
  const std::vector<std::int64_t>& LotesEnviados() const { return lotesEnviados_; }

 private:
  void PrepararLote();
  void EnviarLote();
  void LiberarLote();
  void RegistrarFalha(const char* modelo, const std::string& erro, bool ocorrenciasEventos);

  std::unique_ptr<fw::TConvBlockCommand> FBlock;
  std::unique_ptr<bookkeeping::ITnServicoLote> FControleEnvio;
  std::unique_ptr<bookkeeping::TnControleLote> FControleLote;
  std::unique_ptr<fw::TnClientDataSet> FCursorLotesEnviar;
  int FStatusLote = 0;
  std::int64_t FCodigoeSocialTransacaoLote = 0;
  TnTentativasLote FNumTentaEnvioConsultaLote;
  int FCodigoRespostaEnvio = 0;
  std::unique_ptr<bookkeeping::TnListaeSocialOcorrencias> FListaOcorrencias;
  std::unique_ptr<bookkeeping::TnListaEventosLote> FListaEventosLote;
  bool FGerouErroEnvio = false;
  std::string FProtocolo;
  std::string FLocalAtual;
  std::string FMensagemErro;
  std::string FEventoLote;
  std::string FXML;
  std::string FXMLRetorno;
  std::vector<std::int64_t> lotesEnviados_;
};

}  // namespace ostrel
