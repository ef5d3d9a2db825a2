#pragma once
// The whole contract laid out on pages, the "Dados Contratuais" tab of the
// retification of registration data: a detail of that screen (its master),
// without the registry's own buttons and redirects. A contract created
// through it gets its first vacation acquisition period with the save; its
// eSocial operation is an inclusion while the master includes the person,
// a registration retification otherwise.
#include <cstdint>

#include "nRuvDMFuncContrato_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncContratoCompleto = "TnRuvDMFuncContratoCompleto";
// The page of every shown field that belongs to no group.
inline constexpr const char* kPaginaOutros = "Outros";
// The retification screen names its detail with this suffix.
inline constexpr const char* kSufixoRetificacao = "_FuncRet";
inline constexpr std::int16_t kTipoAlteracaoInclusao = 1;
inline constexpr std::int16_t kTipoAlteracaoRetificacaoCadastral = 4;

class TnRuvDMFuncContratoCompleto : public TnRuvDMFuncContrato {
 public:
  TnRuvDMFuncContratoCompleto() { ehCadastroCompleto_ = true; }

  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterCancel() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  void DistribuirPaginas();
  std::int16_t TipoAlteracaoESocial() const;
  void CopiarParaMestre();
  void ProporMatriculaESocial();

  bool cancelandoMestre_ = false;
};

const fw::TnFatosClasse& FatosFuncContratoCompleto();

}  // namespace corvane
