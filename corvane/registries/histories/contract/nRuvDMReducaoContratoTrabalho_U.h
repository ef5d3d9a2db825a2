#pragma once
// The agreements that reduce a contract's working time and salary in
// proportion, or suspend it, under the emergency employment programmes of
// Lei 14.020/2020 and MP 1.045/2021 (REDUCAOCONTRATOTRABALHO): one row per
// agreement date and sequence, an extension being a further row. The rows are
// written by the suite's agreement process; here they are checked and edited.
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kMsgAcordoComProrrogacao =
    "Existe prorrogação para o Acordo, ou acordos posteriores. Exclua as prorrogações para depois efetuar o "
    "cancelamento.";
inline constexpr const char* kMsgDataFinalAnteriorMenor =
    "A data informada deve ser maior que o campo Data Final, Verifique!";
// MP 1.045/2021 took effect on 28/04/2021 for 120 days.
inline constexpr const char* kMsgVigenciaAcordosMP =
    "O período de Vigência dos Acordos Previstos na MPV\n 1.045/2021 é de 28/04/2021 a 25/08/2021.\nDeseja "
    "continuar?";

// The days of the programme of MP 1.045/2021: from its start, 120 days.
fw::TnData InicioProgramaMP1045();
fw::TnData FimProgramaMP1045();

class TnRuvDMReducaoContratoTrabalho : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ValidarDado() override;

 private:
  void ChecarCancelamento();
  void ChecarDataFinalAnterior();
  void ConfirmarVigenciaPrograma();
};

// The agreements with their periods, in months, for a lookup.
class TnRuvDCReducaoContratoTrabalho : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMReducaoContratoTrabalho_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMReducaoContratoTrabalho_U
