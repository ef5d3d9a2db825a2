#pragma once
// The report of a salary adjustment's changed salaries ("Salários
// Alterados"): the conference rows (REAJUSTESALCONF) with the employee's job
// title, and the location, union and schedule in force at the emission date,
// gathered into cdsSalarios for the report engine. A row without any of
// these is not listed. The filters are interval texts ("1-5,7"), read
// strictly and bound; organisational units are matched as texts.
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kCaptionDPReajusteSalConf = "Reajuste de Salário e Conferência";
// What the person is told when the report that prints the rows is absent.
inline constexpr const char* kCaptionRelatorioSalariosAlterados = "Relatório Salários Alterados";
inline constexpr const char* kCaptionPainelReajusteSalConf = "Salários Alterados";
// The report that prints cdsSalarios, opened by name.
inline constexpr const char* kRelatorioReajusteSalConf = "nRuvRRReajusteSalConf";

// The run's parameters as the panel gave them.
struct TnParamReajusteSalConf {
  fw::TnData FDataEmissao;
  std::string FCodigoReajuste;
  int FCodigoGrupoProc = 0;
  std::string FCodigoEmpresa, FCodigoEstab, FClassifOrgan, FCodigoFuncContr, FCodigoSind, FCodigoTipoContr;
  int FOrdenar = 0;
  std::string FCodigoCargo, FCodigoEscala;
  int FListarExcluidos = 1;  // pEfetivaReajuste: 1 lists the rows not to be effected, 2 does not
};

// The statement and its bound values.
struct TnSQLReajusteSalConf {
  std::string sql;
  fw::TnParametros parametros;
};

// The 25 columns, joins and conditions of the query; std::invalid_argument
// for a filter that is no interval text.
TnSQLReajusteSalConf MontarSQLReajusteSalConf(const TnParamReajusteSalConf& par);
std::string SQLGroupBy();
std::string SQLOrderBy(int ordenar);

class TnRuvDPReajusteSalConf : public report::TnDMPowerParam {
 public:
  TnRuvDPReajusteSalConf();
  ~TnRuvDPReajusteSalConf() override;

  void CriarParametros() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  void CarregarSalarios();
  void CopiarDados(fw::TnClientDataSet& dados);

  fw::TnClientDataSet& cdsSalarios() { return *cdsSalarios_; }
  const TnParamReajusteSalConf& Parametros() const { return par_; }

 private:
  void CriarCdsSalarios();

  TnParamReajusteSalConf par_;
  std::unique_ptr<fw::TnClientDataSet> FDados;
  std::unique_ptr<fw::TnClientDataSet> cdsSalarios_;
};

}  // namespace corvane

namespace nRuvDPReajusteSalConf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPReajusteSalConf_U
