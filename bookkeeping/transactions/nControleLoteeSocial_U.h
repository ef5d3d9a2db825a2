#pragma once
// The eSocial lot's answers: the send return (protocol, response code,
// occurrences) and the processing return (the lot's status and each event's
// return, recorded by the event-return controller). Made by code, per step:
//
//   ostrel::TnControleLoteeSocial lote(conexao);
//   lote.codigoEmpresa = 1; lote.codigoTransacaoLote = codigo;
//   lote.retornoConsulta = resposta; lote.ocorrencias = &ocorrencias; ...
//   lote.ProcessarRetorno();   // lote.statusLote, lote.reiniciarAmbiente
#include <memory>

#include "platform/bookkeeping/nControleLote_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"

namespace ostrel {

using namespace fw;

// The text of the occurrence added while a lot waits to be processed.
inline constexpr const char* kCodigoOcorrenciaAguardando = "999";
inline constexpr const char* kDescricaoOcorrenciaAguardando =
    "Efetuando Tentativas de recepção do retorno do lote. Será necessário aguardar o lote ser processado pelo "
    "Ambiente do eSocial!";

class TnControleLoteeSocial : public TnControleLote {
 public:
  explicit TnControleLoteeSocial(TnDMConexao& conexao);
  ~TnControleLoteeSocial() override;

  std::string PegarProtocoloEnvio() override;
  int PegarCodigoRespostaEnvio() override;
  int PegarCodigoRespostaConsulta() override;
  int PegarStatusLoteEnvio() override;
  int PegarStatusLoteConsulta() override;
  void CarregarOcorrenciasEnvio() override;
  void ProcessarRetornoEventos() override;
  bool ProcessarEnvio() override;
  bool ProcessarRetorno() override;

  // The moment written into the waiting occurrence; the clock by default.
  void SetMomento(TnDataHora momento) { momento_ = momento; }

 private:
  void AdicionarOcorrencia(std::string codigo, std::string descricao, int tipo, std::string localizacao,
                           std::string mensagem = {});
  void AplicarOcorrencias();

  std::unique_ptr<TneSocialXmlRetorno> xmlRetorno_;
  std::unique_ptr<TneSocialControleEvento> controleEvento_;
  std::optional<TnDataHora> momento_;
};

}  // namespace ostrel
