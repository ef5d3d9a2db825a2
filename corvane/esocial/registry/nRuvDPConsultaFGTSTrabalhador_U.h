#pragma once
// The FGTS conference of workers (TnRuvDPConsultaFGTSTrabalhador): for one
// company and competence, the FGTS base and deposit the payroll computed for
// each worker beside those the government returned in the worker's S-5003,
// with the differences; rows with a difference are marked. It writes
// nothing.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"
#include "platform/payroll/debts/nRuvDebitoFGTSSQL_U.h"
#include "platform/report/nDMPowerParamcxTab_U.h"

namespace corvane {

inline constexpr const char* kGradeConsultaFGTS = "ConsultaFGTS";
inline constexpr const char* kMsgFGTSSomenteSimplificado =
    "A consulta do FGTS está disponível apenas para o Leiaute Simplificado do eSocial.";
inline constexpr const char* kNotaBaseFGTSZero =
    "No caso de Base FGTS Tavirel igual a zero, verifique se houve recálculo de folha sem a respectiva retificação "
    "de S-1200/S-2299 para eSocial.";
// The colour of a row, or of a cell, with a difference.
inline constexpr const char* kCorDiferenca = "red";

// The expression functions of the panel: whether the competence is a
// December one; the active company.
inline constexpr const char* kFuncConferirCompetenciaDezembro = "CONFERIRCOMPETENCIADEZEMBRO";
inline constexpr const char* kFuncPegaCodigoEmpresa = "PEGACODIGOEMPRESA";

// One row of a side, by column.
using TnLinhaFGTS = std::map<std::string, fw::TnValor, std::less<>>;

// The sorted, ";"-joined contract codes ("0" when none): every code, and
// those whose row carries a dismissal date.
struct TRecListaFuncionarios {
  std::string AListaDemitidos;
  std::string AListaGeral;
};
TRecListaFuncionarios MontarListasFuncionarios(const std::vector<TnLinhaFGTS>& retorno,
                                               const std::vector<TnLinhaFGTS>& folha);

class TnRuvDPConsultaFGTSTrabalhador : public report::TnDMPowerParamcxTab {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void ValidarDado() override;
  void Executar() override;
  void ParamChange(const report::TnpqParamItem& item) override;
  std::string CorDaCelula(std::string_view grade, int linha, std::string_view campo) override;

 private:
  void LerEstado();
  std::vector<TnLinhaFGTS> Carregar(int lado);
  void CarregarRescisoes(const std::string& demitidos);
  void CarregarLocais(const std::string& geral);
  bool Filtrada(const TnLinhaFGTS& linha) const;
  void Incluir(const TnLinhaFGTS& linha);

  int FCodigoEmpresa = 0;
  fw::TnData FCompetencia;
  payroll::TnIndicativoConsulta FIndicativo = payroll::TnIndicativoConsulta::Nenhum;
  payroll::TnTipoConsulta FTipoConsulta = payroll::TnTipoConsulta::Sintetica;
  std::string FCodigoFuncPessoa;
  int FEmissaoGuia = 0;
  std::string FTipoDebito;
  int FCodigoFilial = 0;
  int FCodigoCategoria = 0;
  int FCodigoLotacao = 0;
  bool FListarComDiferenca = false;

  std::map<int, std::string> emiteGRFC_;   // contract -> EMITEGRFC of its termination
  std::map<int, int> estabelecimento_;    // contract -> establishment in force at the month's end
};

}  // namespace corvane

namespace nRuvDPConsultaFGTSTrabalhador_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPConsultaFGTSTrabalhador_U
