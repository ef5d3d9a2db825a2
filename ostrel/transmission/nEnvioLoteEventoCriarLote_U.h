#pragma once
// Batch assembly for one company, bookkeeping and environment: the kind
// chosen by TnEnvioLoteEventoBuscarEventoOrdenado, its ready transactions
// (50 at most, every one for S-1200 and S-1210) while no batch of the
// company, bookkeeping and environment is in 4 or 17, into one batch row
// (OPERACAO 6, EVENTO "ENVIOLOTEEVENTOS" + the bookkeeping's suffix), its
// events linked to it in status 7 and its envelope generated, validated and
// stored: the batch in 4. One batch a run, except S-1200 and S-1210, which
// are cut into as many as the cursor fills. Each batch is one transaction 1.
//
// A batch takes at most 50 events and, by the encoded bytes of their signed
// XML, stops before the event that would pass the company's maximum batch
// size (TAMANHOMAXLOTE, kilobytes; 0 none of its own); a first event above
// it goes alone. An event's Id is its IDEVENTO, else the Id of its signed
// XML's event element; a second event of an Id already taken stays scheduled.
//
// A failure while adding events (stage "Adicionar Evento no Lote"),
// generating ("Gerar XML Lote") or validating ("Validar XML Lote") the
// envelope leaves the batch in 6 with "Ocorreu um erro ao %s. Erro: %s." as
// the occurrence of the batch, of its events and of the event in hand, which
// goes to 6 outside the batch; what was done is committed and the cursor
// moves one row on. Any other failure rolls the batch back and ends the step.
// Run by the send step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"

namespace fw {
class TConvBlockCommand;
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {
class TnControleXMLBase;
class TnESocialTransacao;
class TnListaeSocialOcorrencias;
}  // namespace bookkeeping

namespace ostrel {

inline constexpr const char* kMsgXMLLoteVazio = "O XML de envio do lote gerou vazio. Verifique os dados do lote.";

class TnEnvioLoteEventoCriarLote : public TnUtilitarioPadraoTransmissaoEventos {
 public:
  TnEnvioLoteEventoCriarLote();
  ~TnEnvioLoteEventoCriarLote() override;
  void Processar() override;

  // The batch rows this object made, in order.
  const std::vector<std::int64_t>& LotesCriados() const { return lotesCriados_; }

 private:
  void PrepararLote();
  void MontarLote();
  void AdicionarEventos();
  void RegistrarFalha(const std::string& erro);
  void LiberarLote();

  std::unique_ptr<fw::TConvBlockCommand> FBlock;
  std::int64_t FTamanhoXMLLote = 0;     // bytes taken so far
  std::int64_t FTamanhoMaximoLote = 0;  // kilobytes
  int FNumeroTransacoesLote = 1;
  std::unique_ptr<bookkeeping::TnESocialTransacao> FTransacaoLote;
  std::unique_ptr<bookkeeping::TnControleXMLBase> FControleXML;
  std::unique_ptr<fw::TnClientDataSet> FCursorEventosEnviar;
  int FStatusLote = 0;
  std::string FIDEvento;
  std::int64_t FCodigoeSocialTransacaoLote = 0;
  std::string FLocalAtual;
  std::string FMensagemErro;
  std::string FEvento;
  std::string FXML;
  std::unique_ptr<bookkeeping::TnListaeSocialOcorrencias> FListaOcorrencias;
  std::vector<std::string> idsLote_;
  std::vector<std::int64_t> lotesCriados_;
};

}  // namespace ostrel
