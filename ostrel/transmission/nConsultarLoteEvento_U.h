#pragma once
// Step 8 of the monitor: for one company, bookkeeping and environment, every
// sent batch awaiting its result (nSqlEnvioLoteEvento_U.h) is queried: the
// query document (eSocial) or the protocol (EFD-Reinf) goes to the
// bookkeeping's web service, the reply is stored as the batch's return and
// read by its reply reader, and the batch's status, response code, counters
// and processed date (8 and 15) are written with the per-event returns, the
// occurrences, pay items and closing CPFs the returns carry. The layer's
// per-event follow-up actions run for every queried batch; for an eSocial
// batch left processed (8 or 15) its return events are then applied in a
// second transaction, a failure leaving it in 15 with that message.
//
// A failed exchange gives 12 (EFD-Reinf 17), both queried again, or after
// more than 10 failed attempts in a row 3 (EFD-Reinf 18), with the batch's
// events given the error too; a reply that cannot be read keeps 4 or,
// likewise, 3. The counters are those of the send (nEnvioLoteEventoEnviarLote_U.h).
//
// The same object tells the send step whether a batch of the run is
// rejected (TemLoteRejeitado) and whether the oldest batch awaiting its
// query is an S-1200 or S-1210 one (ChegouLimiteLotes). Registered with the
// step factory for code 8.
#include <cstdint>
#include <memory>
#include <string>

#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"
#include "nEnvioLoteEventoEnviarLote_U.h"

namespace fw {
class TConvBlockCommand;
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {
class ITnServicoLote;
class TnControleLote;
class TnControleXMLBase;
class TnListaeSocialOcorrencias;
}  // namespace bookkeeping

namespace ostrel {

inline constexpr const char* kMsgXMLConsultaLoteVazio =
    "O XML da consulta do lote gerou vazio. Verifique os dados do lote.";
inline constexpr const char* kMsgConsultaVariasTentativas =
    "Ocorreu um erro ao %s. Foram efetuadas várias tentativas de consulta. Favor, verifique o certificado "
    "digital/outorga, a conexão de rede e a disponibilidade do ambiente. Erro: %s. ";
inline constexpr const char* kMsgConsultaNovasTentativas =
    "Ocorreu um erro ao %s. Serão efetuadas novas tentativas de consulta automaticamente. Este pode ser um erro de "
    "rede, indisponibilidade do ambiente ou configuração do certificado digital/outorga. Erro: %s. ";
inline constexpr const char* kMsgProcessamentoConsultaVariasTentativas =
    "Ocorreu um erro ao %s. Foram efetuadas várias tentativas de processamento. O conteúdo do retorno do lote "
    "consultado não está em conformidade com o esperado. Entre em contato com o suporte técnico. Erro: %s. ";
inline constexpr const char* kMsgProcessamentoConsultaNovasTentativas =
    "Ocorreu um erro ao %s. Serão efetuadas novas tentativas de consulta automaticamente. Erro: %s. ";

// The layer's per-event follow-up actions, reached by this class name; a
// registered class answers them through this interface.
inline constexpr const char* kClasseAcoesPorEvento = "TnRuveSocialControleAcoesPorEvento";
inline constexpr const char* kMsgAcoesPorEventoAusentes =
    "Ações por evento não executadas: a classe TnRuveSocialControleAcoesPorEvento não está registrada.";
class ITnAcoesPorEventoLote {
 public:
  virtual ~ITnAcoesPorEventoLote() = default;
  virtual void SetDados(int codigoEmpresa, const std::string& eventoLote,
                        const bookkeeping::TnListaEventosLote& eventos) = 0;
  virtual void Executar() = 0;
};

class TnConsultarLoteEvento : public TnUtilitarioPadraoTransmissaoEventos {
 public:
  TnConsultarLoteEvento();
  ~TnConsultarLoteEvento() override;
  void Processar() override;
  bool TemLoteRejeitado();
  bool ChegouLimiteLotes();

  const std::vector<std::int64_t>& LotesConsultados() const { return lotesConsultados_; }

 private:
  bool AbrirCursorLote();
  void PrepararLote();
  void ConsultarLote();
  void AplicarRetornoEventos();
  void ExecutarAcoesPorEvento();
  void LiberarLote();
  void RegistrarFalha(const char* modelo, const std::string& erro, bool ocorrenciasEventos);
  void EnfileirarUpdateLote(bool processadoAgora);

  std::unique_ptr<fw::TConvBlockCommand> FBlock;
  std::unique_ptr<bookkeeping::ITnServicoLote> FControleEnvio;
  std::unique_ptr<bookkeeping::TnControleLote> FControleLote;
  std::unique_ptr<bookkeeping::TnControleXMLBase> FControleXML;
  std::unique_ptr<fw::TnClientDataSet> FCursorLote;
  std::unique_ptr<fw::TnClientDataSet> FCursorLoteRejeitado;
  int FStatusLote = 0;
  std::int64_t FCodigoeSocialTransacaoLote = 0;
  TnTentativasLote FNumTentaEnvioConsultaLote;
  int FCodigoRespostaConsulta = 101;
  std::unique_ptr<bookkeeping::TnListaeSocialOcorrencias> FListaOcorrencias;
  std::unique_ptr<bookkeeping::TnListaRubricasRetornoEventoLote> FListaRubricasEvento;
  std::unique_ptr<bookkeeping::TnListaCPFEventoFechamento> FListaCPFEventoFechamento;
  std::unique_ptr<bookkeeping::TnListaEventosLote> FListaEventosLote;
  bool FGerouErroEnvio = false;
  std::string FLocalAtual;
  std::string FMensagemErro;
  std::string FEvento;
  std::string FEventoLote;
  std::string FXML;
  std::string FXMLRetorno;
  std::string FProtocoloLoteEnviado;
  std::vector<std::int64_t> lotesConsultados_;
};

}  // namespace ostrel

namespace nConsultarLoteEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nConsultarLoteEvento_U
