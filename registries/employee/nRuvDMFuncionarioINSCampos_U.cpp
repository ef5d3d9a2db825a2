// The field configuration of the complete registration: what is enabled,
// required or cleared, for the whole row or the one field that changed.
#include "nRuvDMFuncionarioINS_U.h"

namespace corvane {

using namespace fw;

// Passes the field on unchanged, null included. Inserting or scrolling calls this with null to
// configure the whole row, so whatever is added here must cope with a null pointer.
void TnRuvDMFuncionarioINS::ConfigurarCampo(TnField* campo) { TnDMClientDataSet::ConfigurarCampo(campo); }

void TnRuvDMFuncionarioINS::ConfigurarCampoIntermitente(const TnField* /*campo*/) {}
void TnRuvDMFuncionarioINS::ConfigurarCampoCTPS(const TnField* /*campo*/) {}
void TnRuvDMFuncionarioINS::ConfigurarCamposEmpresa() {}
void TnRuvDMFuncionarioINS::ConfigurarCamposTipoContrato() {}
void TnRuvDMFuncionarioINS::ConfigurarMatriculaESocial() {}
void TnRuvDMFuncionarioINS::ConfigurarCamposCaged() {}
void TnRuvDMFuncionarioINS::ConfigurarSupervisorEstagio(const TnField* /*campo*/) {}
void TnRuvDMFuncionarioINS::ConfigurarCamposCategOrigem(const TnField* /*campo*/) {}
void TnRuvDMFuncionarioINS::ConfigurarCamposCedido(const TnField* /*campo*/) {}
void TnRuvDMFuncionarioINS::ConfigurarCadastraTreiCap() {}
void TnRuvDMFuncionarioINS::ConfigurarCamposConselho() {}
void TnRuvDMFuncionarioINS::ConfigurarCamposEstrangeiro() {}
void TnRuvDMFuncionarioINS::ConfigurarCamposImposto() {}
void TnRuvDMFuncionarioINS::HabilitaCamposLocalTrabalho() {}
void TnRuvDMFuncionarioINS::ActiveRequiredIntermitente() {}
void TnRuvDMFuncionarioINS::ProtegerChaveContrato(bool /*proteger*/) {}
std::string TnRuvDMFuncionarioINS::TrocarNomesValores() const { return {}; }
bool TnRuvDMFuncionarioINS::DescrTipoJornadaEditavel() const { return false; }
bool TnRuvDMFuncionarioINS::LimparDescrTipoJornada() const { return false; }
void TnRuvDMFuncionarioINS::ConfigurarPrimeiroPeriodoAquisitivo() {}

const TnTipoContratoLido& TnRuvDMFuncionarioINS::TipoContratoDaLinha() const {
  // Static so that the reference returned stays valid after the call. The object is built with its
  // defaults on first use and shared by the module's instances; being const, it cannot be altered
  // through the result.
  static const TnTipoContratoLido nenhum;
  return nenhum;
}

// Reads the type through TipoContratoDaLinha instead of keeping a copy, so both methods agree on
// the same contract type. The text is returned by value and may outlive the row.
std::string TnRuvDMFuncionarioINS::TipoContr() const { return TipoContratoDaLinha().tipoContr; }

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSCampos() { return {}; }

}  // namespace corvane
