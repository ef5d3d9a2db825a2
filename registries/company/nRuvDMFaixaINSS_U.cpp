#include "nRuvDMFaixaINSS_U.h"

#include "nRegistroClasse_U.h"

namespace fw {

namespace {
constexpr const char* kColunas = "T.CODIGOTABINSS, T.DATAINICIAL, T.LIMITEDE, T.LIMITEATE, T.ALIQUOTA, T.DEDUZIR";
constexpr const char* kOrdem = " FROM FAIXAINSS T ORDER BY T.CODIGOTABINSS, T.DATAINICIAL, T.LIMITEDE";
}  // namespace

void TnRuvDMFaixaINSS::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                        const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDMFaixaINSS",
                        {kCategoriaValores, "Faixas INSS", 0, TnDireitoAction::DetalheDe, "actTnRuvDMTabelaINSSPer"},
                        executar, rodando);
}

std::string TnRuvDMFaixaINSS::TextoSQL() const { return std::string("SELECT ") + kColunas + ", T.ORIGEMDADO" + kOrdem; }

void TnRuvDMFaixaINSS::DepoisConfigurar() {
  TnRuvDMFaixaBase::DepoisConfigurar();
  AplicarManutencaoTabelasINSS(*this, ActionsDataSet(), {"LIMITEDE", "LIMITEATE", "ALIQUOTA", "DEDUZIR"});
}

void TnRuvDCFaixaINSS::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                        const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDCFaixaINSS",
                        {kCategoriaConsultaValores, "Faixa do INSS", 0, TnDireitoAction::NaoControlado}, executar,
                        rodando);
}

std::string TnRuvDCFaixaINSS::TextoSQL() const { return std::string("SELECT ") + kColunas + kOrdem; }

void TnRuvDCFaixaINSS::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  ConfigurarConsulta(*this);
}

}  // namespace fw

namespace nRuvDMFaixaINSS_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMFaixaINSS> kMeta("TnRuvDMFaixaINSS");
const fw::TnMetaClasseDe<fw::TnRuvDCFaixaINSS> kMetaConsulta("TnRuvDCFaixaINSS");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }

}  // namespace nRuvDMFaixaINSS_U
