#include "nRuvDMCargoEmpresa_U.h"

#include <stdexcept>

#include "nFuncionariosCargo_U.h"
#include "nUtilSQL_U.h"

namespace fw {

namespace {

constexpr const char* kSQLCargosEmpresa = "SELECT T.* FROM CARGOEMPRESA T ORDER BY T.CODIGOCARGO";

const TnDadosCopiaEmpresa kDadosCargoEmpresa{"CARGOEMPRESA",
                                             "CODIGOCARGO",
                                             "CODIGOCARGORELAT",
                                             "TnRuvDCCargo",
                                             "TnRuvDMCargo",
                                             "DESCRCARGO",
                                             kMsgEventoS1030Desligado,
                                             kMsgInativarCargo,
                                             &TemFuncionarioUsandoCargo};

}  // namespace

TnRuvDMCargoEmpresa::TnRuvDMCargoEmpresa() : TnRuvDMCopiaEmpresaeSocial(kDadosCargoEmpresa) {}

void TnRuvDMCargoEmpresa::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                           const TnModulos& rodando) {
  AdicionarActionCadastro(lista, "TnRuvDMCargoEmpresa", {kCategoriaEspecificosEmpresa, "Cargos por Empresa", 50},
                          executar, rodando);
}

std::string TnRuvDMCargoEmpresa::TextoSQL() const { return kSQLCargosEmpresa; }

void TnRuvDMCargoEmpresa::ChecarExclusao() {
  const TnClientDataSet& ds = nClientDataSet();
  auto uso = ExecutarSQL(
      "SELECT 1 FROM FUNCCARGO FC JOIN CARGO CA ON CA.CODIGOCARGO = FC.CODIGOCARGO "
      "WHERE FC.CODIGOEMPRESA = :CODIGOEMPRESA AND CA.CODIGOCARGO = :CODIGOCARGO ",
      {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"CODIGOCARGO", CodigoDaLinha()}}, 1);
  if (!uso->IsEmpty()) throw std::runtime_error(kMsgExcluirCargoEmpresa);
}

void TnRuvDCCargoEmpresa::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                           const TnModulos& rodando) {
  TnDadosActionCadastro dados{kCategoriaConsultas, "Cargos por Empresa", 1};
  dados.controlaDireito = false;
  AdicionarActionCadastro(lista, "TnRuvDCCargoEmpresa", dados, executar, rodando);
}

std::string TnRuvDCCargoEmpresa::TextoSQL() const { return kSQLCargosEmpresa; }

}  // namespace fw

namespace nRuvDMCargoEmpresa_U {
namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMCargoEmpresa> kMeta("TnRuvDMCargoEmpresa");
const fw::TnMetaClasseDe<fw::TnRuvDCCargoEmpresa> kMetaConsulta("TnRuvDCCargoEmpresa");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }
}  // namespace nRuvDMCargoEmpresa_U
