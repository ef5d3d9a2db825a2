#include "nRuvUtilFeriasMovim_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSQLEventosEstrutura =
    "SELECT CODIGOEVENTO, CODIGOESTRUT FROM EVENTO ORDER BY CODIGOEVENTO, CODIGOESTRUT ";
constexpr const char* kSQLPercentualRecibo =
    "select RF.SeqReciboFerias, RF.PercentualReciboFerias from ReciboFerias RF where RF.CodigoEmpresa = "
    ":CodigoEmpresa and RF.CodigoFuncContr = :CodigoFuncContr  and RF.DataInicial = :DataInicial and "
    "RF.DataInicialFerias = :DataInicialFerias and RF.SeqReciboFerias = :SeqReciboFerias ";

}  // namespace

const TArrayOfString& EstruturasUmTerco() {
  static const TArrayOfString lista{kEstruturaUmTercoFerias, kEstruturaUmTercoAbono, kEstruturaUmTercoAdiantamento,
                                    kEstruturaUmTercoDesconto};
  return lista;
}

TnRuvUtilFeriasMovim::TnRuvUtilFeriasMovim(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoEvento,
                                           std::int16_t ASeqReciboFerias, TnData ADataInicialFerias,
                                           TnData ADataInicial)
    : codigoEmpresa_(ACodigoEmpresa),
      codigoFuncContr_(ACodigoFuncContr),
      codigoEvento_(ACodigoEvento),
      seqReciboFerias_(ASeqReciboFerias),
      dataInicialFerias_(ADataInicialFerias),
      dataInicial_(ADataInicial),
      estruturaLista_(EstruturasUmTerco()) {
  if (codigoEmpresa_ <= 0) return;
  eventos_ = ExecutarSQL(kSQLEventosEstrutura);
  recibo_ = ExecutarSQL(kSQLPercentualRecibo, {{"CodigoEmpresa", codigoEmpresa_},
                                                {"CodigoFuncContr", codigoFuncContr_},
                                                {"DataInicial", dataInicial_},
                                                {"DataInicialFerias", dataInicialFerias_},
                                                {"SeqReciboFerias", static_cast<int>(seqReciboFerias_)}});
  if (!recibo_->IsEmpty()) {
    const TnField& percentual = recibo_->FieldByName("PERCENTUALRECIBOFERIAS");
    if (!percentual.EhNulo()) percReciboFerias_ = percentual.ComoDecimal();
  }
}

TnRuvUtilFeriasMovim::~TnRuvUtilFeriasMovim() {
  if (eventos_) DestruirSQL(eventos_);
  if (recibo_) DestruirSQL(recibo_);
}

bool TnRuvUtilFeriasMovim::VerificarEhPossivelAlterarEvento() {
  if (!SequenciaEhValida()) return true;
  if (ParcelamentoFerias()) return true;
  LerEstruturaEvento();
  return (EstruturaEventoEhUmTerco() && ParcelamentoEhUmTerco()) || EventoDiferencaUmTerco();
}

void TnRuvUtilFeriasMovim::LerEstruturaEvento() {
  estruturaEvento_.clear();
  if (!eventos_ || !eventos_->Locate("CODIGOEVENTO", {codigoEvento_})) return;
  const TnField& estrutura = eventos_->FieldByName("CODIGOESTRUT");
  if (!estrutura.EhNulo()) estruturaEvento_ = std::string(ApararEspacos(estrutura.ComoString()));
}

bool TnRuvUtilFeriasMovim::EstruturaEventoEhUmTerco() const {
  for (const std::string& codigo : estruturaLista_)
    if (codigo == estruturaEvento_) return true;
  return false;
}

bool TnRuvUtilFeriasMovim::EventoDiferencaUmTerco() const {
  return estruturaEvento_.find(kEstruturaDiferencaUmTerco) != std::string::npos;
}

bool TnRuvUtilFeriasMovim::SequenciaEhValida() const { return seqReciboFerias_ > 1; }

bool TnRuvUtilFeriasMovim::ParcelamentoEhUmTerco() const { return percReciboFerias_.EhZero(); }

bool TnRuvUtilFeriasMovim::ParcelamentoFerias() const { return percReciboFerias_.Sinal() > 0; }

void TnRuvUtilFeriasMovim::SetEstruturaLista(const TArrayOfString& valor) {
  (void)valor;
  estruturaLista_ = EstruturasUmTerco();
}

}  // namespace corvane
