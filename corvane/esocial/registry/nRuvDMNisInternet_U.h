#pragma once
// The persons responsible for the NIS-internet password given by CAIXA,
// per company (NISINTERNET), and the companies each one covers
// (NISINTERNETEMPRESA). The password is a credential: it is stored
// enciphered with the installation's local key, and no screen, grid or
// lookup ever carries it, in clear or enciphered: they show a fixed mask.
// Rows saved in clear before are enciphered the next time they are saved.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

// What every screen shows in place of the password.
inline constexpr const char* kMascaraSenhaNis = "******";
inline constexpr const char* kMascaraNisResponsavel = "999.99999.99.9";
inline constexpr const char* kClasseConsultaPessoa = "TnRuvDCFuncPessoa";

// The enciphered form of a responsible's password, bound to its row.
std::string CifrarSenhaNis(int empresa, int codigo, const std::string& senha);
// The responsible's password in clear, for the qualification run only; a
// value saved in clear before is given as it is. Empty when there is no row.
std::string SenhaNisInternet(fw::TnDMConexao& conexao, int empresa, int codigo);

class TnRuvDMNisInternet : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DepoisConfigurar() override;
  void nClientDataSetDefIntButtonClick(fw::TnField& campo) override;
  void ValidarDado() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  // The NIS laid into its mask and checked; throws the plain message.
  void FormatarEChecarNis();
  // The person lookup: the chosen person's NIS and name, then the password.
  void EscolherPessoa();
  void GravarSenha(fw::TnDelta& delta, fw::TnUpdateKind kind);
};

class TnRuvDCNisInternet : public fw::TnDMConsulta {};
class TnRuvDMNisInternetEmpresa : public fw::TnDMClientDataSet {};
class TnRuvDCNisInternetEmpresa : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMNisInternet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMNisInternet_U
