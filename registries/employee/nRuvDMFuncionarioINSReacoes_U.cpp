// What a field of the complete registration does at once when it changes,
// is left, is typed or its button is pressed, and the before-post step.
#include "nRuvDMFuncionarioINS_U.h"

namespace corvane {

using namespace fw;

void TnRuvDMFuncionarioINS::nClientDataSetChange(TnField& campo) { TnDMClientDataSet::nClientDataSetChange(campo); }

void TnRuvDMFuncionarioINS::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
}

bool TnRuvDMFuncionarioINS::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  return TnDMClientDataSet::nClientDataSetSetText(campo, texto);
}

void TnRuvDMFuncionarioINS::nClientDataSetBeforePost() { TnDMClientDataSet::nClientDataSetBeforePost(); }

void TnRuvDMFuncionarioINS::nClientDataSetBeforeScroll() { TnDMClientDataSet::nClientDataSetBeforeScroll(); }

void TnRuvDMFuncionarioINS::CarregarSalarioTabela() {}

int TnRuvDMFuncionarioINS::DiasContrExpConvencao(int /*codigoSind*/) const { return 0; }

int TnRuvDMFuncionarioINS::DiasProrrogContrExpConvencao(int /*codigoSind*/) const { return 0; }

bool TnRuvDMFuncionarioINS::UsaCarteiraDigital() const { return false; }
void TnRuvDMFuncionarioINS::PreencherCTPSDigital() {}
void TnRuvDMFuncionarioINS::LimparCTPS() {}
void TnRuvDMFuncionarioINS::ReagirCarteiraDigital(const TnField& /*campo*/) {}
void TnRuvDMFuncionarioINS::PreencherDescrTipoJornada() {}
int TnRuvDMFuncionarioINS::PegarTipoSalario() const { return 0; }
int TnRuvDMFuncionarioINS::PegarCategESocial() const { return 0; }
TnDecimal TnRuvDMFuncionarioINS::PegarPercAdiantamentoFilial() const { return TnDecimal(0); }

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSReacoes() { return {}; }

}  // namespace corvane
