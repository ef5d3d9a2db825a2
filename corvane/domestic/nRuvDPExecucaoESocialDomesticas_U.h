#pragma once
// "Execução eSocial Domésticas" (TnRuvDPExecucaoESocialDomesticas): turns a
// domestic employer's calculated payroll of one competence into work for the
// queue. For the company (which needs its CFGESOCIALDOM row: "A empresa
// selecionada não possui configuração"), the competence, the apuração (40
// monthly, calculation type 1; 41 annual, the full 13th salary, type 21;
// only in December; any other value is refused with "Tipo de Apuração
// inválido" before anything is written) and the events asked ("1200;1299"):
//   - every pay item of the company's domestic workers (eSocial category 104)
//     without a domestic rubric is listed, one warning each;
//   - every worker calculated in the competence (any calculation type) gets
//     one "1200" control row, unless one exists or he has an unmapped pay
//     item; the employer one "1299" row, once;
//   - the copy of the calculated items of that calculation type
//     (PREEXECESOCIALDOM) is replaced wholesale.
// Everything is written in the run's transaction. The run ends with
// "Geração concluída com sucesso." or, without a domestic worker calculated,
// "A Empresa selecionada não possui cálculo na competência selecionada.
// Revise!.".
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

inline constexpr const char* kCaptionExecucaoESocialDomesticas = "Execução eSocial Domésticas";
inline constexpr const char* kPainelExecucaoESocialDomesticas = "Execução ESocial Domésticas";
inline constexpr const char* kMsgEmpresaSemCfgESocialDom = "A empresa selecionada não possui configuração";
inline constexpr const char* kMsgEventosNaoRelacionadosDomesticas =
    "Não serão inseridos no periodo empregados que possuam eventos não relacionados para domésticas, verifique. "
    "Empresa: %0:s Evento: %1:s";
inline constexpr const char* kMsgTipoApuracaoInvalido = "Tipo de Apuração inválido";
inline constexpr const char* kMsgGeracaoDomesticasConcluida = "Geração concluída com sucesso.";
inline constexpr const char* kMsgEmpresaSemCalculoDomesticas =
    "A Empresa selecionada não possui cálculo na competência selecionada. Revise!.";
inline constexpr const char* kEventoRemuneracaoDomesticas = "1200";
inline constexpr const char* kEventoFechamentoDomesticas = "1299";
inline constexpr int kApuracaoMensalDomesticas = 40;
inline constexpr int kApuracaoAnualDomesticas = 41;

// The calculation type of an apuração (40: 1, 41: 21); std::runtime_error
// kMsgTipoApuracaoInvalido for any other value.
int TipoCalculoDaApuracaoDomesticas(int apuracao);
// The warning of one unmapped pay item.
std::string MensagemEventoNaoRelacionadoDomesticas(int empresa, int evento);

class TnRuvDPExecucaoESocialDomesticas : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

 private:
  void CarregarParametros();
  void ValidarConfig(fw::TnDMConexao& conexao) const;
  void ValidarEventosRelac(fw::TnDMConexao& conexao);

  int FCodigoEmpresa = 0;
  fw::TnData FCompet;
  int FTipoApuracao = 0;
  std::vector<std::string> FEventos;
  bool FEncontrouFuncionarios = false;
};

}  // namespace corvane

namespace nRuvDPExecucaoESocialDomesticas_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPExecucaoESocialDomesticas_U
