/*
 * Supplies the edit module and the lookup for the IRRF brackets stored in FAIXAIRRF. Both take
 * their statement from SQLFaixasIRRF, filtered by the virtual TipoAliquota(), so a derived class
 * that overrides it changes which rows are read and, in the edit module, the kind written into new
 * ones. Inicializar registers both classes by name and Finalizar takes the same two out again.
 */
#include "nRuvDMFaixaIRRF_U.h"

#include "nRegistroClasse_U.h"

namespace fw {

// Kinds are our own constants, never outside input.
std::string SQLFaixasIRRF(const char* colunas, std::int16_t tipo, const char* ordem) {
  // The pieces are joined as they come, so both texts must be valid SQL on the alias T. Kind 1
  // with the edit module's arguments ends in WHERE T.TIPOALIQUOTA = 1 ORDER BY T.DATAINICIAL,
  // T.LIMITEDE.
  return std::string("SELECT ") + colunas + " FROM FAIXAIRRF T WHERE T.TIPOALIQUOTA = " + std::to_string(tipo) +
         " ORDER BY " + ordem;
}

void TnRuvDMFaixaIRRF::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                        const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDMFaixaIRRF",
                        {kCategoriaValores, "Faixas do IRRF", 0, TnDireitoAction::DetalheDe, "actTnRuvDMTabelaIRRF"},
                        executar, rodando);
}

std::string TnRuvDMFaixaIRRF::TextoSQL() const {
  return SQLFaixasIRRF("T.*", TipoAliquota(), "T.DATAINICIAL, T.LIMITEDE");
}

void TnRuvDMFaixaIRRF::DataModuleCreate() {
  TnRuvDMFaixaBase::DataModuleCreate();
  // The kind comes before the proposal of the lower limit, which needs it.
  nClientDataSet().OnNewRecord +=
      [this](TnClientDataSet& ds) { ds.FieldByName("TIPOALIQUOTA").DefinirValor(TipoAliquota()); };
}

void TnRuvDMFaixaIRRF::DepoisConfigurar() {
  TnRuvDMFaixaBase::DepoisConfigurar();
  if (EhHttpExe() || HttpExe()) HabilitaDesabilitaActions(ActionsDataSet(), kAcoesDataSet, false);
}

void TnRuvDCFaixaIRRF::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                        const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDCFaixaIRRF",
                        {kCategoriaConsultaValores, "Faixa IRRF", 0, TnDireitoAction::NaoControlado}, executar,
                        rodando);
}

std::string TnRuvDCFaixaIRRF::TextoSQL() const {
  return SQLFaixasIRRF("T.DATAINICIAL, T.LIMITEDE, T.LIMITEATE, T.ALIQUOTA, T.DEDUZIR", TipoAliquota(), Ordem());
}

void TnRuvDCFaixaIRRF::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  ConfigurarConsulta(*this);
  // The index sorts on LIMITEATE whatever its caption says, so TextoSQL must keep selecting that
  // column.
  nClientDataSet().AddIndex("Nome", "LIMITEATE");
}

}  // namespace fw

namespace nRuvDMFaixaIRRF_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMFaixaIRRF> kMeta("TnRuvDMFaixaIRRF");
const fw::TnMetaClasseDe<fw::TnRuvDCFaixaIRRF> kMetaConsulta("TnRuvDCFaixaIRRF");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }

}  // namespace nRuvDMFaixaIRRF_U
