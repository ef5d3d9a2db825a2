#include "nUtilCalculo_U.h"

#include <set>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/payroll/rules/nControleUsuario_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kTipoCalcMensal = 1;

struct TnEmpresa {
  int codigo;
  std::string nome;
  std::string Rotulo() const { return "Empresa " + std::to_string(codigo) + " - " + nome; }
};

[[noreturn]] void Recusar(const TnEmpresa& e, const std::string& motivo) {
  throw EnEmpresaCalculo(e.Rotulo() + ": " + motivo);
}

std::vector<TnFaixa> LerEmpresas(std::string_view empresas) {
  try {
    auto faixas = LerIntervalo(empresas, kInclusaoInteiro);
    if (faixas.empty()) throw EnEmpresaCalculo("Nenhuma empresa informada para o cálculo");
    return faixas;
  } catch (const std::invalid_argument& e) {
    throw EnEmpresaCalculo(std::string("Empresas do cálculo: ") + e.what());
  }
}

// The registered companies of the interval; a single code not registered refuses.
std::vector<TnEmpresa> BuscarEmpresas(TnDMConexao& conexao, std::string_view empresas) {
  auto faixas = LerEmpresas(empresas);
  // The interval is validated (integers only) before it becomes literals.
  auto ds = conexao.Abrir("SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA WHERE " +
                          FilterInterval("CODIGOEMPRESA", empresas, false) + " ORDER BY CODIGOEMPRESA");
  std::vector<TnEmpresa> achadas;
  std::set<std::int64_t> codigos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    achadas.push_back({ds->Valor(0).ComoInteger(), ds->Valor(1).ComoString()});
    codigos.insert(achadas.back().codigo);
  }
  for (const auto& f : faixas)
    if (!f.ate && !codigos.count(f.de.ComoInt64()))
      throw EnEmpresaCalculo("Empresa " + f.de.ComoString() + " não cadastrada");
  if (achadas.empty()) throw EnEmpresaCalculo("Nenhuma empresa cadastrada em " + std::string(empresas));
  return achadas;
}

// The head office's end of activities before the competence month.
void ValidarAtividade(TnDMConexao& conexao, const TnEmpresa& e, TnData competencia) {
  auto ds = conexao.Abrir("SELECT DATAENCERATIV FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = 1",
                          {{"E", e.codigo}});
  if (ds->IsEmpty() || ds->Valor(0).EhNulo()) return;
  TnData fim = ds->Valor(0).ComoData();
  if (!fim.EhZero() && fim < competencia.InicioDoMes())
    Recusar(e, "atividades encerradas em " + fim.ParaTextoBR());
}

struct TnPeriodo {
  int codigo;
  TnData competencia;
  bool fechado;
};

std::vector<TnPeriodo> BuscarPeriodos(TnDMConexao& conexao, const TnEmpresa& e, int codigoPerCalculo,
                                      TnData competencia, int tipoCalc) {
  static const char* const kPorCodigo =
      "SELECT CODIGOPERCALCULO, COMPET, FECHADO FROM PERIODOCALCULO "
      "WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P";
  static const char* const kPorCompetencia =
      "SELECT CODIGOPERCALCULO, COMPET, FECHADO FROM PERIODOCALCULO "
      "WHERE CODIGOEMPRESA = :E AND COMPET = :C AND CODIGOTIPOCALC = :T ORDER BY CODIGOPERCALCULO";
  auto ds = codigoPerCalculo != 0
                ? conexao.Abrir(kPorCodigo, {{"E", e.codigo}, {"P", codigoPerCalculo}})
                : conexao.Abrir(kPorCompetencia, {{"E", e.codigo}, {"C", competencia.InicioDoMes()}, {"T", tipoCalc}});
  std::vector<TnPeriodo> periodos;
  for (ds->First(); !ds->Eof(); ds->Next())
    periodos.push_back({ds->Valor(0).ComoInteger(), ds->Valor(1).ComoData(), ds->Valor(2).ComoString() == "1"});
  return periodos;
}

std::string DescreverPeriodo(const TnPeriodo& p) {
  return "o período de cálculo " + std::to_string(p.codigo) + " (" + TextoCompetencia(p.competencia) + ")";
}

void ValidarPeriodo(TnDMConexao& conexao, const TnEmpresa& e, int codigoPerCalculo, TnData competencia,
                    bool exigePeriodo, TnTipoSimulado simulado, int tipoCalc) {
  auto periodos = BuscarPeriodos(conexao, e, codigoPerCalculo, competencia, tipoCalc);
  if (periodos.empty()) {
    if (codigoPerCalculo != 0)
      Recusar(e, "período de cálculo " + std::to_string(codigoPerCalculo) + " não cadastrado");
    if (exigePeriodo)
      Recusar(e, "não há período de cálculo do tipo " + std::to_string(tipoCalc) + " para a competência " +
                     TextoCompetencia(competencia));
    return;
  }
  if (simulado != TnTipoSimulado::tsNenhum) return;
  for (const auto& p : periodos)
    if (!p.fechado) return;
  Recusar(e, DescreverPeriodo(periodos.front()) + " está fechado");
}

}  // namespace

TnruvUtilCalculo& TnruvUtilCalculo::Compartilhado() { return TnContextoHost::Atual().Servico<TnruvUtilCalculo>(); }

bool TnruvUtilCalculo::PodeExcluirRegistro(int codigoEmpresa, TnData data) const {
  return PodeExcluirRegistro(TnContextoHost::Atual().Conexao(), codigoEmpresa, data);
}

bool TnruvUtilCalculo::PodeExcluirRegistro(TnDMConexao& conexao, int codigoEmpresa, TnData data) const {
  return MotivoExclusaoRecusada(conexao, codigoEmpresa, data).empty();
}

std::string TnruvUtilCalculo::MotivoExclusaoRecusada(int codigoEmpresa, TnData data) const {
  return MotivoExclusaoRecusada(TnContextoHost::Atual().Conexao(), codigoEmpresa, data);
}

std::string TnruvUtilCalculo::MotivoExclusaoRecusada(TnDMConexao& conexao, int codigoEmpresa, TnData data) const {
  if (data.EhZero()) return {};
  try {
    TnDMControleUsuario::ValidarAcaoUsuarioRuv(conexao, codigoEmpresa, 1, data, data);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

std::string TnruvUtilCalculo::BuscarValidarEmpresaParaCalculo(std::string_view empresas, int codigoPerCalculo,
                                                              TnData competencia, TnData /*dataPagamento*/,
                                                              TnData /*terceiraData*/, char tipoCalculo,
                                                              std::uint8_t /*opcoes*/, TnTipoSimulado simulado,
                                                              bool exigirPeriodo, int codigoTipoCalc) {
  return BuscarValidarEmpresaParaCalculo(TnContextoHost::Atual().Conexao(), empresas, codigoPerCalculo, competencia,
                                         tipoCalculo, simulado, exigirPeriodo, codigoTipoCalc);
}

std::string TnruvUtilCalculo::BuscarValidarEmpresaParaCalculo(TnDMConexao& conexao, std::string_view empresas,
                                                              int codigoPerCalculo, TnData competencia,
                                                              char tipoCalculo, TnTipoSimulado simulado,
                                                              bool exigirPeriodo, int codigoTipoCalc) {
  bool exige = exigirPeriodo || tipoCalculo == kTipoCalculoMensal || codigoPerCalculo != 0;
  int tipoCalc = codigoTipoCalc != 0 ? codigoTipoCalc : kTipoCalcMensal;
  std::vector<std::int64_t> validadas;
  for (const auto& e : BuscarEmpresas(conexao, empresas)) {
    ValidarAtividade(conexao, e, competencia);
    if (exige || !EhTipoCalculoFerias(tipoCalculo))
      ValidarPeriodo(conexao, e, codigoPerCalculo, competencia, exige, simulado, tipoCalc);
    validadas.push_back(e.codigo);
  }
  return MontarInclusion(validadas);
}

}  // namespace payroll
