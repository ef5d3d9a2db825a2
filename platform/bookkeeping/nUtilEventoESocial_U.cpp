#include "nUtilEventoESocial_U.h"

#include "nCatalogoEventos_U.h"
#include "nESocialCfg_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {

namespace TneSocialUtil {

using namespace fw;

std::string PegarNomeEvento(int codigoEmpresa, std::int64_t codigoTransacao) {
  const TnValor evento = PegarValorCampo(eSocialRuv().Conexao(), "ESOCIALTRANSACAO", "EVENTO",
                                         "CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
                                         {{"E", codigoEmpresa}, {"T", codigoTransacao}});
  return evento.EhNulo() ? std::string() : evento.ComoString();
}

int TipoEventoFaseamento(std::string_view evento) {
  switch (EventoCatalogo(evento).tipo) {
    case TnTipoEvento::Tabela: return 1;
    case TnTipoEvento::NaoPeriodico: return 2;
    case TnTipoEvento::Periodico: return 3;
    default: return 0;
  }
}

TnDataHora PegarProximaDataInicialEnvio(int codigoEmpresa, const TnDataHora& momento, std::string_view evento) {
  const int tipo = TipoEventoFaseamento(evento);
  TnESocial& esocial = eSocialRuv();
  if (tipo == 0 || !esocial.TemCFGEmpresa(codigoEmpresa)) return momento;
  const TnCFGEmpresa& cfg = esocial.PegarCFGEmpresa(codigoEmpresa, momento.Data());
  const TnValor envio = PegarValorCampo(esocial.Conexao(), "ESOCIALFASEAMENTO", "DATAENVIO",
                                        "TIPOAMBIENTE = :A AND CODIGOFASEAMENTO = :F AND TIPOEVENTO = :K",
                                        {{"A", cfg.tipoAmbiente}, {"F", cfg.faseamento}, {"K", tipo}});
  if (envio.EhNulo() || envio.ComoData() <= momento.Data()) return momento;
  return TnDataHora(envio.ComoData());
}

bool UsaNovaTabelaEsocialDados(std::string_view evento) {
  const TnEventoCatalogo* e = PegarEventoCatalogo(evento);
  return e && !e->tabelaDados.empty();
}

std::string PegarTabelaeSocialDados(std::string_view evento) {
  return UsaNovaTabelaEsocialDados(evento) ? std::string(PegarEventoCatalogo(evento)->tabelaDados)
                                           : std::string("ESOCIALDADOS");
}

std::vector<std::string> PegarEventosCampoChavePrimaria(std::string_view campo) {
  std::vector<std::string> eventos;
  for (const TnEventoCatalogo& e : CatalogoEventos()) {
    if (e.escrituracao != TnEscrituracao::eSocial) continue;
    for (std::string_view c : e.camposChave)
      if (c == campo) {
        eventos.emplace_back(e.codigo);
        break;
      }
  }
  return eventos;
}

}  // namespace TneSocialUtil

}  // namespace bookkeeping
