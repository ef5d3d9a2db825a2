#include "nRuvDMTipoContratoEmpresa_U.h"

#include "nFieldDefinicao_U.h"

namespace fw {

namespace {
constexpr const char* kSQLTiposContratoEmpresa =
    "SELECT T.* FROM TIPOCONTRATOEMPRESA T ORDER BY T.CODIGOTIPOCONTR";
constexpr const char* kCaption = "Tipo Contratos por Empresa";
}  // namespace

void TnRuvDMTipoContratoEmpresa::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                  const TnModulos& rodando) {
  AdicionarActionCadastro(lista, "TnRuvDMTipoContratoEmpresa", {kCategoriaEspecificosEmpresa, kCaption, 120},
                          executar, rodando);
}

std::string TnRuvDMTipoContratoEmpresa::TextoSQL() const { return kSQLTiposContratoEmpresa; }

void TnRuvDMTipoContratoEmpresa::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  TnFieldDefinicao& tipo = GetDefinicao("CODIGOTIPOCONTR");
  tipo.SetLinkLookupCadastro("TnRuvDMTipoContrato");
  tipo.SetLinkLookupDataSetNome("TnRuvDCTipoContrato");
  tipo.SetLinkLookupResultField("DESCRTIPOCONTR");
}

void TnRuvDMTipoContratoEmpresa::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarCodigoEmpresa(nClientDataSet());
}

void TnRuvDCTipoContratoEmpresa::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                  const TnModulos& rodando) {
  TnDadosActionCadastro dados{kCategoriaConsultas, kCaption, 1};
  dados.controlaDireito = false;
  AdicionarActionCadastro(lista, "TnRuvDCTipoContratoEmpresa", dados, executar, rodando);
}

std::string TnRuvDCTipoContratoEmpresa::TextoSQL() const { return kSQLTiposContratoEmpresa; }

}  // namespace fw

namespace nRuvDMTipoContratoEmpresa_U {
namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMTipoContratoEmpresa> kMeta("TnRuvDMTipoContratoEmpresa");
const fw::TnMetaClasseDe<fw::TnRuvDCTipoContratoEmpresa> kMetaConsulta("TnRuvDCTipoContratoEmpresa");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }
}  // namespace nRuvDMTipoContratoEmpresa_U
