#include "nRuvDMCopiaEmpresaeSocial_U.h"

#include <stdexcept>

#include "nCodigoRelativoMatriz_U.h"
#include "nESocialCfg_U.h"
#include "nFieldDefinicao_U.h"
#include "nMensagem_U.h"

namespace fw {

void TnRuvDMCopiaEmpresaeSocial::DataModuleCreate() {
  TnDMClientDataSeteSocial::DataModuleCreate();
  TnFieldDefinicao& geral = GetDefinicao(dados_.campoCodigo);
  geral.SetLinkLookupCadastro(dados_.cadastroGeral);
  geral.SetLinkLookupDataSetNome(dados_.consultaGeral);
  geral.SetLinkLookupResultField(dados_.resultadoGeral);
  GetDefinicao(dados_.campoRelativo).SetEditMask(std::string(30, 'a'));
  GetDefinicao("DATAINICIAL").SetDisplayLabel("Data Alteração");
  nClientDataSet().BeforeDelete += [this](TnClientDataSet&) { ChecarExclusao(); };
  nClientDataSet().AfterScroll += [this](TnClientDataSet&) { HabilitarCodigoRelativo(); };
  nClientDataSet().AfterInsert += [this](TnClientDataSet&) { HabilitarCodigoRelativo(); };
  nClientDataSet().FieldByName("CODIGOEMPRESA").OnChange += [this](TnField&) { HabilitarCodigoRelativo(); };
  const char* msg = dados_.msgEventoDesligado;
  AoRecusarEvento = [msg] { throw std::runtime_error(msg); };
  HabilitarCodigoRelativo();
}

void TnRuvDMCopiaEmpresaeSocial::DepoisConfigurar() {
  TnDMClientDataSeteSocial::DepoisConfigurar();
  HabilitarCodigoRelativo();
}

// The row being typed counts too (the base reads only stored rows outside a save).
int TnRuvDMCopiaEmpresaeSocial::EmpresaDaLinha() const {
  const TnClientDataSet& ds = nClientDataSet();
  const bool editando = ds.State() == TnDataSetState::dsInsert || ds.State() == TnDataSetState::dsEdit;
  if (const TnField* f = ds.FindField("CODIGOEMPRESA"); f && (editando || (ds.Active() && !ds.IsEmpty())) && !f->EhNulo())
    return f->ComoInteger();
  return EmpresaDoRegistro();
}

TnValor TnRuvDMCopiaEmpresaeSocial::CodigoDaLinha() const {
  return nClientDataSet().FieldByName(dados_.campoCodigo).Valor();
}

void TnRuvDMCopiaEmpresaeSocial::HabilitarCodigoRelativo() {
  if (!nClientDataSet().FindField(dados_.campoRelativo)) return;
  const int empresa = EmpresaDaLinha();
  EdEnabledField(dados_.campoRelativo, empresa > 0 && UtilizaCodigosRelativosdaMatriz(empresa));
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

}  // namespace fw
