#pragma once
// The base years of the substitute indemnity of the salary allowance of a
// lawsuit contract (PROCTRABABONO), the contract form's page "Abono" (S-1.2
// for the active company); the right is the lawsuit header's. The checks,
// after the framework's: a year not yet stored for the contract (the row
// being changed does not count against itself), at most nine years (only a
// new tenth is refused), and years only for a contract whose allowance
// indemnity (INDENABONO) is not "0".
// The field rules are the PROCTRABABONO entries of schema/proctrab_campos.tbl.
#include "nDetalhesContratoProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgAnoBaseJaCadastrado = "Ano base já cadastrado!";
inline constexpr const char* kMsgLimiteAbono = "Limite de ocorrências atingido.";
inline constexpr const char* kMsgAnoBaseSemIndenizacao =
    "O ano-base deve ser informado somente quando no campo \"Indenização Subst. do abono salarial\" estiver "
    "selecionada a opção \"Sim\".";
// The most base years a contract keeps.
inline constexpr int kMaximoAnosAbono = 9;

class TnRuvDMProcTrabAbono : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
};

// The lawsuit, the worker and the contract shown beside the years.
class TnRuvDCProcTrabAbono : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMProcTrabAbono_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProcTrabAbono_U
