#pragma once
// What the admission screens and the writers of acquisition periods share:
// whether the active company is on the simplified eSocial layout, the guard
// of the screens that need it (offering the company's system options), and
// the vacation limit date of an acquisition period. The caller creates the
// object for one call or one screen and frees it.
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kMsgLeiauteAreaContratos =
    "Para usar a área de trabalho de contratos a versão do layout do eSocial deve ser S-1.0\r\n"
    "Deseja alterar as configurações da empresa?";
// The company manager's system options, opened by class name (absent when
// its library is not installed).
inline constexpr const char* kClasseOpcaoSistema = "TnPellDMOpcaoSistema";

class TnRuvUtilAdmissao {
 public:
  // The calling module, whose dataset the guard locks; may stay empty.
  fw::TnDMClientDataSet* Form = nullptr;

  // The active company ("gCodigoEmpresaAtiva"); 0 when not a number.
  static int EmpresaAtiva();
  // The active company is on the simplified layout S-1.0 or later.
  static bool LayouteSocialSimplificado();
  // Returns when the layout is simplified. Otherwise asks whether to open
  // the company's system options (and opens them on "Sim"), makes Form's
  // dataset read-only when alterarCDS, and ends with a silent abort
  // whatever the answer, so that the caller's screen or step stops.
  void VerificarAlteracaoConfigEsocial(bool alterarCDS);
  // The limit date for starting the period's vacation without paying it
  // double (nRuvUtilFeriasDataLimite_U.h), the absences counted. The
  // calculator's errors pass on.
  fw::TnData PegarDataLimiteFeriasPerAquis(int codigoEmpresa, int codigoFuncContr, int diasFerias, int diasAbono,
                                       int diasFaltas, int diasServMilitar, fw::TnData dataInicio, fw::TnData dataFinal) const;
};

}  // namespace corvane
