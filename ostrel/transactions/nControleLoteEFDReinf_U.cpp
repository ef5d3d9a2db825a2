#include "nControleLoteEFDReinf_U.h"

#include "platform/bookkeeping/nControleEventoEFDReinf_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

// The send and the query answer the same document.
constexpr TnCaminhosRetornoLote kCaminhosReinf{
    "Reinf.retornoLoteEventosAssincrono.dadosRecepcaoLote.protocoloEnvio",
    "Reinf.retornoLoteEventosAssincrono.status.cdResposta",
    "Reinf.retornoLoteEventosAssincrono.status.cdResposta",
    "Reinf.retornoLoteEventosAssincrono.status.ocorrencias",
    "Reinf.retornoLoteEventosAssincrono.status.ocorrencias",
    "Reinf.retornoLoteEventosAssincrono.retornoEventos",
    nullptr,
    kRespostaLoteReinfEmProcessamento};

}  // namespace

int StatusLoteEnvioEFDReinf(int cdResposta) {
  switch (cdResposta) {
    case kRespostaLoteReinfEmProcessamento:
      return kStatusValidada;
    case kRespostaLoteReinfErroServidor:
      return kStatusErroServidor;
    default:
      return kStatusRejeitada;
  }
}

int StatusLoteConsultaEFDReinf(int cdResposta) {
  switch (cdResposta) {
    case kRespostaLoteReinfEmProcessamento:
      return kStatusValidada;
    case kRespostaLoteReinfProcessado:
    case kRespostaLoteReinfProcessadoOcorrencias:
      return kStatusProcessado;
    case kRespostaLoteReinfErroServidor:
      return kStatusErroServidor;
    default:
      return kStatusRejeitada;
  }
}

TnControleLoteEFDReinf::TnControleLoteEFDReinf(TnDMConexao& conexao)
    : TnControleLoteeSocial(conexao, kCaminhosReinf, std::make_unique<TnEFDReinfControleEvento>(conexao)) {}

int TnControleLoteEFDReinf::PegarStatusLoteEnvio() { return StatusLoteEnvioEFDReinf(codigoRespostaEnvio); }

int TnControleLoteEFDReinf::PegarStatusLoteConsulta() { return StatusLoteConsultaEFDReinf(codigoRespostaConsulta); }

}  // namespace ostrel
