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

// The text of the occurrence added while a lot waits to be processed.
inline constexpr const char* kCodigoOcorrenciaAguardando = "999";
inline constexpr const char* kDescricaoOcorrenciaAguardando =
    "Efetuando Tentativas de recepção do retorno do lote. Será necessário aguardar o lote ser processado pelo "
    "Ambiente do eSocial!";

// Where a lot's answers hold what the reader takes (dotted paths of local
// names; processamento null: the answer has no processing occurrence).
struct TnCaminhosRetornoLote {
  const char* protocolo;
  const char* respostaEnvio;
  const char* respostaConsulta;
  const char* ocorrenciasEnvio;
  const char* ocorrenciasConsulta;
  const char* retornoEventos;
  const char* processamento;
  int respostaAguardando;  // the query's cdResposta while the lot waits
};

class TnControleLoteeSocial : public bookkeeping::TnControleLote {
 public:
  explicit TnControleLoteeSocial(fw::TnDMConexao& conexao);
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

 protected:
  // A reader of another bookkeeping's answers, read alike along its paths and
  // each event's return recorded by its own controller.
  TnControleLoteeSocial(fw::TnDMConexao& conexao, const TnCaminhosRetornoLote& caminhos,
                        std::unique_ptr<bookkeeping::TneSocialControleEvento> controleEvento);
  const bookkeeping::TneSocialXmlRetorno& XmlRetorno() const { return *xmlRetorno_; }
  const TnCaminhosRetornoLote& Caminhos() const { return caminhos_; }

 private:
  void AdicionarOcorrencia(std::string codigo, std::string descricao, int tipo, std::string localizacao,
                           std::string mensagem = {});
  void AplicarOcorrencias();

  const TnCaminhosRetornoLote& caminhos_;
  std::unique_ptr<bookkeeping::TneSocialXmlRetorno> xmlRetorno_;
  std::unique_ptr<bookkeeping::TneSocialControleEvento> controleEvento_;
};

}  // namespace ostrel
