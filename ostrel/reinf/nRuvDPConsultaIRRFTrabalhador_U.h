#pragma once
// "Consulta IRRF Por Trabalhador" (TnRuvDPConsultaIRRFTrabalhador): for one
// company and competence, per worker or third party and receita, the
// figures of the S-5002 return (taxable income, deductions, suspended
// amounts, the base they give and the tax) beside the payroll's base and
// tax withheld, grouped by a header of company, establishment, month and
// receita with footer and group sums; cells where the two sides differ are
// red. With no S-5002 information of the month stored, the stored returns
// are applied again first. It writes nothing else.
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParamcxTab_U.h"

namespace ostrel {

inline constexpr const char* kGradeConsultaIRRFTrabalhador = "ConsultaIRRF";
inline constexpr const char* kMsgIRRFSomenteSimplificado =
    "A consulta do IRRF está disponível apenas para o Leiaute Simplificado do eSocial.";

class TnRuvDPConsultaIRRFTrabalhador : public report::TnDMPowerParamcxTab {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void ValidarDado() override;
  void Executar() override;
  std::string CorDaCelula(std::string_view grade, int linha, std::string_view campo) override;

  // The grid of the panel's company and competence (the returns applied
  // again first when the month has no S-5002 information).
  void CarregarConsulta();

 private:
  void LerPainel();
  void ConfigurarGrade();

  int FCodigoEmpresa = 0;
  fw::TnData FCompet;
  std::string FCodigoFuncPessoa;
  int FIndicativo = 0;
  int FListar = 1;
};

}  // namespace ostrel

namespace nRuvDPConsultaIRRFTrabalhador_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPConsultaIRRFTrabalhador_U
