#include "nEntradaEventoIntermitente_U.h"

#include "corvane/frame/nSingleton_U.h"
#include "corvane/payitems/nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRuvUtilEventoCodBenef_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kReferencia = "REFEREVENTO";
constexpr const char* kValor = "VALOREVENTO";
}  // namespace

bool TnEntradaEventoIntermitente::ConfigurarReferenciaValor() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return false;
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  if (evento.EhNulo()) return false;
  const TnCamposEntrada campos = DecidirCamposEntradaEvento(evento.ComoInteger(), proc75_);
  if (!campos.decidiu) return false;
  dm_.EdEnabledField(kReferencia, campos.referenciaAtivo);
  dm_.EdEnabledField(kValor, campos.valorAtivo);
  SairDoFechado();
  return true;
}

void TnEntradaEventoIntermitente::HabilitarBeneficiario() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return;
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  dm_.EdEnabledField("CODIGOBENEF", !evento.EhNulo() && TnSingleton<payroll::TnRuvUtilEventoCodBenef>::GetInstance()
                                                          ->HabilitarEnabledCodigoBenef(evento.Valor()));
}

void TnEntradaEventoIntermitente::AbrirAmbos() {
  dm_.EdEnabledField(kReferencia, true);
  dm_.EdEnabledField(kValor, true);
}

void TnEntradaEventoIntermitente::ZerarAmbos() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  for (const char* c : {kReferencia, kValor}) ds.FieldByName(c).DefinirValor(TnDecimal());
}

void TnEntradaEventoIntermitente::ZerarVazios(bool comBase) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  for (const char* c : {kReferencia, "BASEEVENTO", kValor}) {
    if ((!comBase && IguaisSemCaixa(c, "BASEEVENTO")) || !ds.FindField(c)) continue;
    TnField& f = ds.FieldByName(c);
    if (!f.EhNulo()) continue;
    const bool aberto = Aberto(c);
    dm_.EdEnabledField(c, true);
    try {
      f.DefinirValor(TnDecimal());
    } catch (...) {
      dm_.EdEnabledField(c, aberto);
      throw;
    }
    dm_.EdEnabledField(c, aberto);
  }
}

void TnEntradaEventoIntermitente::Entrar(const TnField& campo) {
  foco_ = campo.Nome();
  SairDoFechado();
}

// A closed reference sends the person to the value, a closed value to the
// reference.
void TnEntradaEventoIntermitente::SairDoFechado() {
  if (IguaisSemCaixa(foco_, kReferencia) && !Aberto(kReferencia) && Aberto(kValor)) foco_ = kValor;
  else if (IguaisSemCaixa(foco_, kValor) && !Aberto(kValor) && Aberto(kReferencia)) foco_ = kReferencia;
}

}  // namespace corvane
