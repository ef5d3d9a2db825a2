#include "nEscritoresFechamentoReinf_U.h"

#include <algorithm>
#include <optional>

#include "nCatalogoEventos_U.h"
#include "nChavesTransacao_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "nEscritorReinfBase_U.h"
#include "nEventosReinf_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

// infoFech of the R-2099, in the layout's order, with the event each flag is about.
struct TnBandeiraFechamento {
  const char* elemento;
  TnReinfEventos evento;
};
constexpr TnBandeiraFechamento kBandeirasR2099[] = {
    {"evtServTm", TnReinfEventos::R2010},     {"evtServPr", TnReinfEventos::R2020},
    {"evtAssDespRec", TnReinfEventos::R2030}, {"evtAssDespRep", TnReinfEventos::R2040},
    {"evtComProd", TnReinfEventos::R2050},    {"evtCPRB", TnReinfEventos::R2060},
    {"evtAquis", TnReinfEventos::R2055}};

// Whether the company has a transaction of the event for the month that
// still counts.
bool TemTransacaoNoMesReinf(const TnPedidoEvento& p, TnReinfEventos evento, const TnData& compet) {
  const std::string sql =
      "SELECT COUNT(*) AS QTD FROM ESOCIALTRANSACAO T JOIN " + std::string(TabelaDadosReinfEvento(evento)) +
      " ESD ON ESD.CODIGOEMPRESA = T.CODIGOEMPRESA AND ESD.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
      "WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.EVENTO = :EVENTO AND ESD.COMPETENCIA >= :INICIO AND "
      "ESD.COMPETENCIA <= :FIM AND T.STATUS NOT IN (" +
      std::string(kStatusSemEfeito) + ")";
  auto ds = p.conexao->Abrir(sql, TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa},
                                               {"EVENTO", std::string(CodigoReinfEvento(evento))},
                                               {"INICIO", compet.InicioDoMes()},
                                               {"FIM", compet.FimDoMes()}});
  return !ds->IsEmpty() && ds->FieldByName("QTD").ComoInteger() > 0;
}

// The closing's event element with its period; none when the head office is gone.
template <typename Escrever>
TnEventoGerado EscreverFechamentoReinf(const TnPedidoEvento& p, std::string_view leiaute, std::string_view elemento,
                                       Escrever escrever) {
  const TnData compet = CompetenciaDaChaveReinf(p);
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("Reinf", EspacoNomesDoPedidoReinf(p, leiaute));
  auto evento = IniciarEventoReinf(doc, {elemento, TnIdeEventoReinf::Fechamento, compet}, p, *empregador, cfg, gerado);
  escrever(evento, compet, LerCFGReinf(p, cfg));
  gerado.xml = doc.Serializar();
  return gerado;
}

}  // namespace

std::vector<std::string> EventosDaListaReinf(std::string_view lista) {
  std::vector<std::string> eventos;
  std::string atual;
  const auto fechar = [&] {
    const std::string aparado(ApararEspacos(atual));
    if (!aparado.empty()) eventos.push_back(aparado);
    atual.clear();
  };
  for (char c : lista) {
    if (c == ';' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')
      fechar();
    else
      atual += c;
  }
  fechar();
  return eventos;
}

TnEventoGerado EscreverR2098(const TnPedidoEvento& p) {
  return EscreverFechamentoReinf(p, "evtReabreEvPer", "evtReabreEvPer", [](TnNo, const TnData&, const TnCFGReinf&) {});
}

TnEventoGerado EscreverR2099(const TnPedidoEvento& p) {
  const std::vector<std::string> outraAplicacao = EventosDaListaReinf(TextoDaChaveReinf(p, "ENVIADOSOUTRAAPLICACAO"));
  for (const std::string& e : outraAplicacao) {
    const std::optional<TnReinfEventos> evento = ReinfEventoDoCodigo(e);
    const bool daSerie2000 = evento && std::any_of(std::begin(kBandeirasR2099), std::end(kBandeirasR2099),
                                                   [&](const TnBandeiraFechamento& b) { return b.evento == *evento; });
    if (!daSerie2000)
      FalharCampo(p, "ESOCIALDADOSR2099", "ENVIADOSOUTRAAPLICACAO", "nomeia " + e + ", que não é evento da série R-2000");
  }
  return EscreverFechamentoReinf(p, "evtFechamento", "evtFechaEvPer",
                                 [&](TnNo evento, const TnData& compet, const TnCFGReinf& reinf) {
                                   EscreverRespInfReinf(evento, reinf);
                                   auto info = evento.Filho("infoFech");
                                   for (const TnBandeiraFechamento& b : kBandeirasR2099) {
                                     const std::string codigo(CodigoReinfEvento(b.evento));
                                     const bool listado = std::find(outraAplicacao.begin(), outraAplicacao.end(),
                                                                    codigo) != outraAplicacao.end();
                                     const bool tem = listado || TemTransacaoNoMesReinf(p, b.evento, compet);
                                     info.Texto(b.elemento, tem ? "S" : "N");
                                   }
                                 });
}

TnEventoGerado EscreverR4099(const TnPedidoEvento& p) {
  const TnValor indicativo = ChaveDoPedido(p, "INDICATIVOEVENTO");
  if (indicativo.EhNulo() || (indicativo.ComoInteger() != 0 && indicativo.ComoInteger() != 1))
    FalharCampo(p, "ESOCIALDADOSR4099", "INDICATIVOEVENTO", "deve ser 0 (fechamento) ou 1 (reabertura)");
  const int fechRet = indicativo.ComoInteger();
  return EscreverFechamentoReinf(p, "evt4099FechamentoDirf", "evtFech",
                                 [&](TnNo evento, const TnData&, const TnCFGReinf& reinf) {
                                   EscreverRespInfReinf(evento, reinf);
                                   evento.Filho("infoFech").Texto("fechRet", std::to_string(fechRet));
                                 });
}

namespace {
const TnRegistroEscritor kR2098("R-2098", EscreverR2098);
const TnRegistroEscritor kR2099("R-2099", EscreverR2099);
const TnRegistroEscritor kR4099("R-4099", EscreverR4099);
}  // namespace

}  // namespace bookkeeping
