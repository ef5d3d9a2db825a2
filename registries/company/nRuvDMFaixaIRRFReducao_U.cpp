#include "nRuvDMFaixaIRRFReducao_U.h"

#include "nFieldDefinicao_U.h"
#include "nRegistroClasse_U.h"

namespace fw {

namespace {
constexpr const char* kSQL = "SELECT T.* FROM FAIXAIRRFREDUCAO T ORDER BY T.DATAINICIAL, T.LIMITEINFERIOR";
}  // namespace

void ConfigurarFaixasReducao(TnDMClientDataSet& dm) {
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.ReadOnly = true;
  for (int i = 0; i < ds.FieldCount(); ++i) dm.EdReadOnlyField(ds.Fields(i).Nome(), true);
  if (dm.TemDefinicao("FATOR")) dm.GetDefinicao("FATOR").SetDisplayFormat("#0.00000000");
}

void TnRuvDMFaixaIRRFReducao::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                               const TnModulos& rodando) {
  AdicionarActionTabela(
      lista, "TnRuvDMFaixaIRRFReducao",
      {kCategoriaValores, "Faixas do IRRF Redução", 10, TnDireitoAction::DetalheDe, "actTnRuvDMTabelaIRRF"}, executar,
      rodando);
}

std::string TnRuvDMFaixaIRRFReducao::TextoSQL() const { return kSQL; }

void TnRuvDMFaixaIRRFReducao::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  ConfigurarFaixasReducao(*this);
}

void TnRuvDCFaixaIRRFReducao::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                               const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDCFaixaIRRFReducao",
                        {kCategoriaConsultaValores, "Faixa IRRF", 0, TnDireitoAction::NaoControlado}, executar,
                        rodando);
}

std::string TnRuvDCFaixaIRRFReducao::TextoSQL() const { return kSQL; }

void TnRuvDCFaixaIRRFReducao::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  ConfigurarFaixasReducao(*this);
}

}  // namespace fw

namespace nRuvDMFaixaIRRFReducao_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMFaixaIRRFReducao> kMeta("TnRuvDMFaixaIRRFReducao");
const fw::TnMetaClasseDe<fw::TnRuvDCFaixaIRRFReducao> kMetaConsulta("TnRuvDCFaixaIRRFReducao");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }

}  // namespace nRuvDMFaixaIRRFReducao_U
