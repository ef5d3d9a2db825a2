// Loading a contract or a person into the complete registration, and
// copying a partner or an employee into a new one.
#include "nRuvDMFuncionarioINS_U.h"

namespace corvane {

using namespace fw;

bool TnRuvDMFuncionarioINS::CarregarRegistro(std::string_view /*chave*/) { return emEdicao_; }

bool TnRuvDMFuncionarioINS::CarregarFuncionarioCompleto(int /*codigoEmpresa*/, int /*codigoFuncContr*/) { return false; }

std::optional<std::string> TnRuvDMFuncionarioINS::CarregarPessoa(const TnValor& /*codigoFuncPessoa*/) { return {}; }

TnField& TnRuvDMFuncionarioINS::GetDataInicial() {
  return nClientDataSet().FieldByName(emEdicao_ ? "DATAHORACADAST" : "DATAADM");
}

int TnRuvDMFuncionarioINS::PegarCodigoFuncPessoaContrato(const TnDelta* /*delta*/) { return -1; }

void TnRuvDMFuncionarioINS::CopiarSocioFuncionario() {}

void TnRuvDMFuncionarioINS::CriarBotoesCarga() {}

void TnRuvDMFuncionarioINS::LigarBotoesCarga() {}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSCarga() { return {}; }

}  // namespace corvane
