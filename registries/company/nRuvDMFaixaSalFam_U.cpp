/*
 * Defines the edit module and the lookup for the family-allowance brackets in FAIXASALFAM. The two
 * statements are built from the same column list and the same tail, and differ only in that the
 * edit module also reads ORIGEMDADO. The grouping and period overrides in the header steer what
 * the base class does with the rows.
 */
#include "nRuvDMFaixaSalFam_U.h"

#include "nRegistroClasse_U.h"

namespace fw {

namespace {
constexpr const char* kColunas = "T.CODIGOTABINSS, T.DATAINICIAL, T.LIMITEDE, T.LIMITEATE, T.VALORSALFAM";
// Holds the FROM clause as well as the order. Its leading space keeps it apart from the last
// column, and starting at FROM lets TextoSQL slip ORIGEMDADO in before it.
constexpr const char* kOrdem = " FROM FAIXASALFAM T ORDER BY T.CODIGOTABINSS, T.DATAINICIAL, T.LIMITEDE";
}  // namespace

void TnRuvDMFaixaSalFam::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                          const TnModulos& rodando) {
  AdicionarActionTabela(
      lista, "TnRuvDMFaixaSalFam",
      {kCategoriaValores, "Faixas Salário Família", 0, TnDireitoAction::DetalheDe, "actTnRuvDMTabelaINSSPer"}, executar,
      rodando);
}

std::string TnRuvDMFaixaSalFam::TextoSQL() const {
  return std::string("SELECT ") + kColunas + ", T.ORIGEMDADO" + kOrdem;
}

void TnRuvDMFaixaSalFam::DepoisConfigurar() {
  TnRuvDMFaixaBase::DepoisConfigurar();
  // Only the bracket's own values are listed; CODIGOTABINSS and DATAINICIAL belong to the period
  // and are left out.
  AplicarManutencaoTabelasINSS(*this, ActionsDataSet(), {"LIMITEDE", "LIMITEATE", "VALORSALFAM"});
}

void TnRuvDCFaixaSalFam::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                          const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDCFaixaSalFam",
                        {kCategoriaConsultaValores, "Faixa de Salário-Família", 0, TnDireitoAction::NaoControlado},
                        executar, rodando);
}

std::string TnRuvDCFaixaSalFam::TextoSQL() const { return std::string("SELECT ") + kColunas + kOrdem; }

void TnRuvDCFaixaSalFam::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  ConfigurarConsulta(*this);
}

}  // namespace fw

namespace nRuvDMFaixaSalFam_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMFaixaSalFam> kMeta("TnRuvDMFaixaSalFam");
const fw::TnMetaClasseDe<fw::TnRuvDCFaixaSalFam> kMetaConsulta("TnRuvDCFaixaSalFam");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }

}  // namespace nRuvDMFaixaSalFam_U
