#include "nRuvDMCopiaEmpresaeSocial_U.h"

#include <stdexcept>

#include "platform/bookkeeping/nCodigoRelativoMatriz_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

void TnRuvDMCopiaEmpresaeSocial::DataModuleCreate() {
  TnDMClientDataSeteSocial::DataModuleCreate();
  const char* msg = dados_.msgEventoDesligado;
  AoRecusarEvento = [msg] { throw std::runtime_error(msg); };
  HabilitarCodigoRelativo();
}

void TnRuvDMCopiaEmpresaeSocial::DepoisConfigurar() {
  TnDMClientDataSeteSocial::DepoisConfigurar();
  HabilitarCodigoRelativo();
}

// ---------------------------------------------------------------- hooks

void TnRuvDMCopiaEmpresaeSocial::nClientDataSetAfterScroll() {
  TnDMClientDataSeteSocial::nClientDataSetAfterScroll();
  HabilitarCodigoRelativo();
}

void TnRuvDMCopiaEmpresaeSocial::nClientDataSetAfterInsert() {
  TnDMClientDataSeteSocial::nClientDataSetAfterInsert();
  HabilitarCodigoRelativo();
}

void TnRuvDMCopiaEmpresaeSocial::nClientDataSetBeforeDelete() {
  TnDMClientDataSeteSocial::nClientDataSetBeforeDelete();
  ChecarExclusao();
}

void TnRuvDMCopiaEmpresaeSocial::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSeteSocial::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEMPRESA")) HabilitarCodigoRelativo();
}

// The row being typed counts too (the base reads only stored rows outside a save).
int TnRuvDMCopiaEmpresaeSocial::EmpresaDaLinha() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (const TnField* f = ds.FindField("CODIGOEMPRESA"); f && (ds.EmEdicao() || (ds.Active() && !ds.IsEmpty())) && !f->EhNulo())
    return f->ComoInteger();
  return EmpresaDoRegistro();
}

TnValor TnRuvDMCopiaEmpresaeSocial::CodigoDaLinha() const {
  return nClientDataSet().FieldByName(dados_.campoCodigo).Valor();
}

void TnRuvDMCopiaEmpresaeSocial::HabilitarCodigoRelativo() {
  if (!nClientDataSet().FindField(dados_.campoRelativo)) return;
  const int empresa = EmpresaDaLinha();
  EdEnabledField(dados_.campoRelativo, empresa > 0 && bookkeeping::UtilizaCodigosRelativosdaMatriz(empresa));
}

void TnRuvDMCopiaEmpresaeSocial::ValidarDado() {
  TnDMClientDataSeteSocial::ValidarDado();
  ChecarCodigoEmpresa(nClientDataSet());
  ChecarInativacao();
}

// Whether the status was just changed or was already inactive.
void TnRuvDMCopiaEmpresaeSocial::ChecarInativacao() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("STATUS").ComoInteger() == kStatusCopiaAtiva) return;
  if (dados_.temFuncionarioUsando(ds.FieldByName("CODIGOEMPRESA").ComoInteger(), CodigoDaLinha().ComoInteger()))
    throw EnField("STATUS", dados_.msgInativar);
}

bool TnRuvDMCopiaEmpresaeSocial::EventoHabilitado(int codigoEmpresa) {
  return !TneSocialUtil::EhLeiauteSimplicado01_00_00(codigoEmpresa);
}

}  // namespace corvane
