#include "nStatusPeriodoCalculo_U.h"

#include <string>
#include <utility>

#include "nRuvDMPeriodoCalculo_U.h"

#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoInterrompido_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"
#include "platform/payroll/rules/nRuvUtilPeriodoCalculoParcelamento_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

TnStatusPeriodoCalculo::TnStatusPeriodoCalculo(TnRuvDMPeriodoCalculo& dm) : dm_(dm) {}
TnStatusPeriodoCalculo::~TnStatusPeriodoCalculo() { *vivo_ = false; }

// The closing events of the row's competence, with their receipts.
std::vector<TnEventoFechamentoCompetencia> TnStatusPeriodoCalculo::EventosFechamentoDaLinha() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnData compet = ds.FieldByName("COMPET").ComoData();
  return TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
      dm_.Contexto().Conexao(), InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), compet, compet,
      IndApuracaoPeriodo(dm_.TipoDaLinha()), "RECIBO");
}

const TnTextoStatus& TnStatusPeriodoCalculo::StatusFechamentoDe(
    const std::vector<TnEventoFechamentoCompetencia>& eventos) {
  if (eventos.empty()) {
    fechamento_ = {kStatusPeriodoAberto, TnCorStatus::Verde};
  } else {
    const TnValor& recibo = eventos.front().valor;
    const std::string texto = recibo.EhNulo() ? std::string() : std::string(ApararEspacos(recibo.ComoString()));
    fechamento_ = {std::string(kStatusPeriodoFechado) + (texto.empty() ? "" : kPrefixoRecibo + texto),
                   TnCorStatus::Vermelho};
  }
  return fechamento_;
}

const TnTextoStatus& TnStatusPeriodoCalculo::StatusDCTFWebDe(const std::vector<TnEventoFechamentoCompetencia>& eventos) {
  dctfWeb_ = {};
  if (!eventos.empty() &&
      DCTFWebTransmitida(InteiroOuZero(dm_.nClientDataSet().FieldByName("CODIGOEMPRESA")), eventos.front()))
    dctfWeb_ = {kStatusDCTFWebTransmitida, TnCorStatus::Vermelho};
  return dctfWeb_;
}

// Read with bound values (the closing event's key).
bool TnStatusPeriodoCalculo::DCTFWebTransmitida(int empresa, const TnEventoFechamentoCompetencia& evento) {
  const TnValor processou = PegarValorCampo(
      dm_.Contexto().Conexao(), "ESOCIALDADOSS1299", "PROCESSOUTRANSDCTFWEB",
      "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO AND COMPET = :COMPET "
      "AND INDAPURACAO = :INDAPURACAO",
      {{"CODIGOEMPRESA", empresa},
       {"CODIGOESOCIALTRANSACAO", evento.codigoESocialTransacao},
       {"COMPET", evento.compet},
       {"INDAPURACAO", evento.indApuracao}});
  return !processou.EhNulo() && InteiroDeTextoOuZero(ApararEspacos(processou.ComoString())) == 1;
}

const TnTextoStatus& TnStatusPeriodoCalculo::AtualizarStatusParcelamento() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (dm_.SemForm()) return parcelamento_;
  parcelamento_ = {{}, TnCorStatus::Verde};
  if (!dm_.ParcelamentoVisivel()) return parcelamento_;
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const int periodo = InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO"));
  TnRuvUtilPeriodoCalculoParcelamento& parcelamento = RuvUtilPeriodoCalculoParcelamento();
  if (!parcelamento.PossuiParcelas(empresa, periodo)) {
    parcelamento_ = {kStatusParcelamentoSemParcelas, TnCorStatus::Vermelho};
    return parcelamento_;
  }
  const std::string falta = parcelamento.ValidarParcelamentoPeriodoCalculo(empresa, periodo);
  parcelamento_ = falta.empty() ? TnTextoStatus{kStatusParcelamentoCompleto, TnCorStatus::Verde}
                                : TnTextoStatus{kStatusParcelamentoIncompleto + falta, TnCorStatus::Vermelho};
  return parcelamento_;
}

void TnStatusPeriodoCalculo::ObservarParcelamento() {
  if (dm_.SemForm()) return;
  RuvUtilPeriodoCalculoParcelamento().Observadores().Attach(&dm_, [this, vivo = vivo_] {
    if (*vivo && dm_.nClientDataSet().Active()) Mostrar();
  });
}

void TnStatusPeriodoCalculo::Mostrar() {
  if (dm_.Importacao() || !dm_.nClientDataSet().Active()) return;
  TnDMConexao& conexao = dm_.Contexto().Conexao();
  if (conexao.InTransaction()) {
    conexao.AoConfirmar([this, vivo = vivo_] {
      if (*vivo) Mostrar();
    });
    return;
  }
  const bool temLinha = !dm_.nClientDataSet().IsEmpty() || dm_.nClientDataSet().EmEdicao();
  const bool semForm = dm_.SemForm();
  const TnTextoStatus vazio{};
  // Both texts read the one list of the competence's closing events.
  const std::vector<TnEventoFechamentoCompetencia> eventos =
      temLinha && !semForm ? EventosFechamentoDaLinha() : std::vector<TnEventoFechamentoCompetencia>{};
  const TnTextoStatus& fechamento = temLinha && !semForm ? StatusFechamentoDe(eventos) : vazio;
  const TnTextoStatus& dctf = temLinha && !semForm ? StatusDCTFWebDe(eventos) : vazio;
  const TnTextoStatus& parcelamento = temLinha ? AtualizarStatusParcelamento() : vazio;
  DefinirTextoStatus(dm_, kStatusTextoFechamento, "CODIGOPERCALCULO", fechamento.texto, fechamento.cor);
  DefinirTextoStatus(dm_, kStatusTextoDCTFWeb, "CODIGOTIPOCALC", dctf.texto, dctf.cor);
  DefinirTextoStatus(dm_, kStatusTextoParcelamento, "POSSUIPARCELAMENTO", parcelamento.texto, parcelamento.cor);
  const TnTextoStatus calculo = temLinha ? StatusCalculo() : vazio;
  DefinirTextoStatus(dm_, kStatusTextoCalculo, "COMPET", calculo.texto, calculo.cor);
}

// A run left halfway marks the period until a run of every contract ends.
TnTextoStatus TnStatusPeriodoCalculo::StatusCalculo() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  const TnField& periodo = ds.FieldByName("CODIGOPERCALCULO");
  if (empresa.EhNulo() || periodo.EhNulo()) return {};
  std::string texto =
      payroll::TextoCalculoInterrompido(dm_.Contexto().Conexao(), empresa.ComoInteger(), periodo.ComoInteger());
  if (texto.empty()) return {};
  return {std::move(texto), TnCorStatus::Vermelho};
}

}  // namespace corvane
