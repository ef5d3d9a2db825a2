#include "nEntradasGrupoPeriodoCalculo_U.h"

#include "nRuvDMPeriodoCalculo_U.h"

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"

namespace corvane {

using namespace fw;

void TnEntradasGrupoPeriodo::SetGrupoProcessamento(int grupo) {
  grupoProcessamento_ = grupo;
  empresasHabilitadas_ = grupo == 0;
  permiteErroHabilitado_ = grupo != 0;
  Sincronizar();
}

void TnEntradasGrupoPeriodo::SetEmpresasGrupo(std::string empresas) {
  empresasGrupo_ = std::move(empresas);
  permiteErroHabilitado_ = !ApararEspacos(empresasGrupo_).empty();
  Sincronizar();
}

void TnEntradasGrupoPeriodo::SetPermiteErro(bool v) {
  permiteErro_ = v;
  Sincronizar();
}

void TnEntradasGrupoPeriodo::AvaliarControles() {
  const bool inserindo = dm_.nClientDataSet().State() == TnDataSetState::dsInsert;
  grupoHabilitado_ = inserindo;
  empresasHabilitadas_ = inserindo;
  Sincronizar();
}

void TnEntradasGrupoPeriodo::Limpar() {
  grupoProcessamento_ = 0;
  empresasGrupo_.clear();
  permiteErroHabilitado_ = false;
  AvaliarControles();
}

void TnEntradasGrupoPeriodo::Declarar() {
  DeclararEntradaLivre(dm_, {.nome = kEntradaGrupoProcessamento,
                             .legenda = kCaptionGrupoProcessamento,
                             .tipo = TnTipoEntradaLivre::Inteiro,
                             .depoisDe = "DATAPGTODIRET",
                             .lookupClasse = "TnRuvDMGrupoProcessam",
                             .lookupChave = "CODIGOGRUPOPROC",
                             .lookupResultado = "DESCRGRUPOPROC",
                             .habilitada = false,
                             .aoMudar = [this](const std::string& v) {
                               SetGrupoProcessamento(InteiroDeTextoOuZero(ApararEspacos(v)));
                             }});
  DeclararEntradaLivre(dm_, {.nome = kEntradaEmpresasGrupo,
                             .legenda = kCaptionEmpresasGrupo,
                             .tipo = TnTipoEntradaLivre::Texto,
                             .depoisDe = kEntradaGrupoProcessamento,
                             .lookupClasse = "TnPellDMEmpresa",
                             .lookupChave = "CODIGOEMPRESA",
                             .lookupResultado = "NOMEEMPRESA",
                             .variosValores = true,
                             .habilitada = false,
                             .aoMudar = [this](const std::string& v) { SetEmpresasGrupo(v); }});
  DeclararEntradaLivre(dm_, {.nome = kEntradaPermiteErro,
                             .legenda = kCaptionPermiteErro,
                             .tipo = TnTipoEntradaLivre::SimNao,
                             .hint = kHintPermiteErro,
                             .valorPadrao = "1",
                             .depoisDe = kEntradaEmpresasGrupo,
                             .habilitada = false,
                             .aoMudar = [this](const std::string& v) { SetPermiteErro(v == "1"); }});
}

void TnEntradasGrupoPeriodo::Sincronizar() {
  if (!TemEntradaLivre(dm_, kEntradaGrupoProcessamento)) return;
  DefinirValorEntradaLivre(dm_, kEntradaGrupoProcessamento,
                           grupoProcessamento_ ? std::to_string(grupoProcessamento_) : std::string());
  DefinirValorEntradaLivre(dm_, kEntradaEmpresasGrupo, empresasGrupo_);
  DefinirValorEntradaLivre(dm_, kEntradaPermiteErro, permiteErro_ ? "1" : "0");
  HabilitarEntradaLivre(dm_, kEntradaGrupoProcessamento, grupoHabilitado_);
  HabilitarEntradaLivre(dm_, kEntradaEmpresasGrupo, empresasHabilitadas_);
  HabilitarEntradaLivre(dm_, kEntradaPermiteErro, permiteErroHabilitado_);
}

std::string TnEntradasGrupoPeriodo::EmpresasDoPeriodo() const {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  std::string empresas = std::to_string(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")));
  const std::string digitadas(ApararEspacos(empresasGrupo_));
  if (!dm_.SemForm() && grupoProcessamento_ > 0)
    empresas = EmpresasGrupoCalculo(dm_.Contexto().Conexao(), grupoProcessamento_, digitadas);
  else if (!dm_.SemForm() && !digitadas.empty())
    empresas = digitadas;
  return empresas;
}

}  // namespace corvane
