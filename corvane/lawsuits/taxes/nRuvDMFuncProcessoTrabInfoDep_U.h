#pragma once
// The dependants of a worker of a lawsuit payment that S-2200, S-2205 and
// S-2300 never reported (FUNCPROCESSOTRABINFODEP); the right is the payment
// module's. On the web the relationship is enabled for IRRF dependants, the
// description for the relationships 06, 07, 08, 09, 10, 12, 14 and 17. The
// checks, after the framework's, in order: the CPF valid; the birth from
// 01/1890 to today (empty passes); a name of 2 characters or more; a
// relationship of a dependant not for IRRF is emptied with the description
// and refused; a description of another relationship is emptied and
// refused (a second save of the row passes both).
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgNascimentoDependente =
    "A data informada Deve ser maior ou igual que 01/01/1890 e menor ou igual à data atual.";
inline constexpr const char* kMsgNomeDependente = "Nome deve conter mais de 2 caracteres.";
inline constexpr const char* kMsgParentescoVazio = "Campo Parentesco deve estar vazio.";
inline constexpr const char* kMsgDescricaoVazia = "Campo Descrição do dependente deve estar vazio.";

class TnRuvDMFuncProcessoTrabInfoDep : public TnDMTributoProcTrab {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;

 private:
  void ChecarNascimento();
  void ChecarParentesco();
};

// The twin adds "Não Informado" (99) to the relationships and takes the
// dependant for IRRF by default ("Sim" 1, "Não" 0).
class TnRuvDCFuncProcessoTrabInfoDep : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabInfoDep_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabInfoDep_U
