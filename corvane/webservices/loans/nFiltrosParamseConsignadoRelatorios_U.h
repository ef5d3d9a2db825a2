#pragma once
// The filters of the payroll-loan reports (TFiltrosParamseConsignadoRelatorios):
// the panel's values turned into the condition text of each statement of
// TnRuvSqlRelateConsignado. Every setter returns the object, so that calls
// chain. The values compared (competence, classification, advance type,
// dismissal date) are bound parameters (ParametrosConsulta); the company,
// branch and contract selections become interval conditions of codes.
#include <string>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

// Which statement the conditions are built for: the consultation report, the
// relation's workers, its instalments, its S-5003 lines.
enum class TEnumFiltrosConsulta { fcGeral = 0, fcConsultaDesconto = 1, fcConsultaDescontoParcelas = 2, fcConsultaRetornoS5003 = 3 };

class TFiltrosParamseConsignadoRelatorios {
 public:
  explicit TFiltrosParamseConsignadoRelatorios(fw::TnDMConexao& conexao) : conexao_(conexao) {}

  const std::string& CodigoEmpresa() const { return FCodigoEmpresa; }
  TFiltrosParamseConsignadoRelatorios& CodigoEmpresa(std::string v) { FCodigoEmpresa = std::move(v); return *this; }
  int GrupoProcessamento() const { return FGrupoProcessamento; }
  TFiltrosParamseConsignadoRelatorios& GrupoProcessamento(int v) { FGrupoProcessamento = v; return *this; }
  const std::string& Filial() const { return FFilial; }
  TFiltrosParamseConsignadoRelatorios& Filial(std::string v) { FFilial = std::move(v); return *this; }
  const std::string& ClassiForgan() const { return FClassiForgan; }
  TFiltrosParamseConsignadoRelatorios& ClassiForgan(std::string v) { FClassiForgan = std::move(v); return *this; }
  const std::string& CodigoFuncContr() const { return FCodigoFuncContr; }
  TFiltrosParamseConsignadoRelatorios& CodigoFuncContr(std::string v) { FCodigoFuncContr = std::move(v); return *this; }
  int TipoVale() const { return FTipoVale; }
  TFiltrosParamseConsignadoRelatorios& TipoVale(int v) { FTipoVale = v; return *this; }
  fw::TnData Compet() const { return FCompet; }
  TFiltrosParamseConsignadoRelatorios& Compet(fw::TnData v) { FCompet = v; return *this; }
  fw::TnData DataEmissao() const { return FDataEmissao; }
  TFiltrosParamseConsignadoRelatorios& DataEmissao(fw::TnData v) { FDataEmissao = v; return *this; }
  int Ordenar() const { return FOrdenar; }
  TFiltrosParamseConsignadoRelatorios& Ordenar(int v) { FOrdenar = v; return *this; }
  int Listar() const { return FListar; }
  TFiltrosParamseConsignadoRelatorios& Listar(int v) { FListar = v; return *this; }
  int ListarDemitidos() const { return FListarDemitidos; }
  TFiltrosParamseConsignadoRelatorios& ListarDemitidos(int v) { FListarDemitidos = v; return *this; }
  TEnumFiltrosConsulta OrigemFiltrosConsulta() const { return FEnumFiltrosConsulta; }
  TFiltrosParamseConsignadoRelatorios& OrigemFiltrosConsulta(TEnumFiltrosConsulta v) {
    FEnumFiltrosConsulta = v;
    return *this;
  }

  // " WHERE " and the conditions of the current origin, in order: company
  // (the processing group's companies, else the typed ones), branch (empty
  // or "0": all), contract, advance type (0: all), competence (VP.COMPET, or
  // ER.PERAPUR for the S-5003 lines), classification (empty or "0": all);
  // for the relation's workers the dismissed ones when they are not listed
  // (dismissed before the first day of the month after the competence, that
  // day included); for the relation's workers and instalments, with Listar 2,
  // only the instalments with an amount still to discount. Each condition
  // kept stands in parentheses, joined by " AND "; none: "1=1". A malformed
  // selection raises std::invalid_argument.
  std::string ConstruirFiltrosConsulta();
  // The values the last condition text binds, by name.
  const fw::TnParametros& ParametrosConsulta() const { return FParametros; }

 private:
  fw::TnDMConexao& conexao_;
  std::string FCodigoEmpresa;
  int FGrupoProcessamento = 0;
  std::string FFilial;
  std::string FClassiForgan;
  std::string FCodigoFuncContr;
  int FTipoVale = 0;
  fw::TnData FCompet;
  fw::TnData FDataEmissao;
  int FOrdenar = 0;
  int FListar = 1;
  int FListarDemitidos = 0;
  TEnumFiltrosConsulta FEnumFiltrosConsulta = TEnumFiltrosConsulta::fcGeral;
  fw::TnParametros FParametros;
};

}  // namespace corvane
