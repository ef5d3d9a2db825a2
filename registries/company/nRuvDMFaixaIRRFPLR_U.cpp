#include "nRuvDMFaixaIRRFPLR_U.h"

#include "nRegistroClasse_U.h"

namespace fw {

namespace {
constexpr const char* kCaptionPLR = "Faixas do IRRF Participação nos Lucros e Resultados";
}  // namespace

void TnRuvDMFaixaIRRFPLR::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                           const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDMFaixaIRRFPLR",
                        {kCategoriaValores, kCaptionPLR, 0, TnDireitoAction::DetalheDe, "actTnRuvDMTabelaIRRF"},
                        executar, rodando);
}

void TnRuvDCFaixaIRRFPLR::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                           const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDCFaixaIRRFPLR",
                        {kCategoriaConsultaValores, kCaptionPLR, 0, TnDireitoAction::NaoControlado}, executar, rodando);
}

}  // namespace fw

namespace nRuvDMFaixaIRRFPLR_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMFaixaIRRFPLR> kMeta("TnRuvDMFaixaIRRFPLR");
const fw::TnMetaClasseDe<fw::TnRuvDCFaixaIRRFPLR> kMetaConsulta("TnRuvDCFaixaIRRFPLR");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }

}  // namespace nRuvDMFaixaIRRFPLR_U
