#include "nRuvUtilValidaCalcOutroContrato_U.h"

#include <set>
#include <tuple>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kTextoCritica = "Funcionário possui outro contrato sem cálculo na competência: ";

// The contracts of the run (F) and the other contracts of the same person
// (O) active somewhere in the range.
constexpr const char* kSqlOutrosContratos =
    "select F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAADM, F.DATADEM, O.CODIGOEMPRESA, O.CODIGOFUNCCONTR, "
    "O.DATAADM, O.DATADEM from FUNCCONTRATO F join FUNCCONTRATO O on O.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA and "
    "not (O.CODIGOEMPRESA = F.CODIGOEMPRESA and O.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR) where O.DATAADM <= "
    ":pDataFinal and (O.DATADEM is null or O.DATADEM >= :pDataInicial) and F.DATAADM <= :pDataFinal and "
    "(F.DATADEM is null or F.DATADEM >= :pDataInicial) %s order by 1, 2, 5, 6";

// The months in which those other contracts were calculated: a monthly
// period with pay items of the contract, or the contract's termination.
constexpr const char* kSqlCalculados =
    "select C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, P.COMPET from CALCULOEVENTO C join PERIODOCALCULO P on "
    "P.CODIGOEMPRESA = C.CODIGOEMPRESA and P.CODIGOPERCALCULO = C.CODIGOPERCALCULO join FUNCCONTRATO O on "
    "O.CODIGOEMPRESA = C.CODIGOEMPRESA and O.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR join FUNCCONTRATO F on "
    "F.CODIGOFUNCPESSOA = O.CODIGOFUNCPESSOA where P.CODIGOTIPOCALC = 1 and P.COMPET between :pDataInicial and "
    ":pDataFinal %s group by C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, P.COMPET "
    "union select R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATARESC from RESCISAO R join FUNCCONTRATO O on "
    "O.CODIGOEMPRESA = R.CODIGOEMPRESA and O.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR join FUNCCONTRATO F on "
    "F.CODIGOFUNCPESSOA = O.CODIGOFUNCPESSOA where R.DATARESC between :pDataInicial and :pDataFinal %s";

std::string ComFiltro(std::string sql, const std::string& filtro) {
  for (auto p = sql.find("%s"); p != std::string::npos; p = sql.find("%s", p + filtro.size()))
    sql.replace(p, 2, filtro);
  return sql;
}

TnData DataOuZero(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }

// Active on some day of the month starting at `mes`.
bool AtivoNoMes(TnData admissao, TnData demissao, TnData mes) {
  return admissao <= mes.FimDoMes() && (demissao.EhZero() || demissao >= mes);
}

}  // namespace

void TnRuvUtilValidaCalcOutroContrato::CarregaCriticas(const std::string& empresas, const std::string& contratos) {
  CarregaCriticas(TnContextoHost::Atual().Conexao(), empresas, contratos);
}

void TnRuvUtilValidaCalcOutroContrato::CarregaCriticas(TnDMConexao& conexao, const std::string& empresas,
                                                       const std::string& contratos) {
  criticas_.clear();
  if (dataInicial_.EhZero() || dataFinal_ < dataInicial_) return;
  const TnData inicio = dataInicial_.InicioDoMes();
  const TnData fim = dataFinal_.FimDoMes();
  const std::string filtro = FilterInterval("F.CODIGOEMPRESA", empresas, true, kInclusaoInteiro, conexao.PegarTipoCon()) +
                             FilterInterval("F.CODIGOFUNCCONTR", contratos, true, kInclusaoInteiro, conexao.PegarTipoCon());
  const TnParametros datas{{"pDataInicial", inicio}, {"pDataFinal", fim}};
  std::set<std::tuple<int, int, TnData>> calculados;
  auto c = ExecutarSQL(conexao, ComFiltro(kSqlCalculados, filtro), datas);
  for (c->First(); !c->Eof(); c->Next())
    calculados.emplace(c->Fields(0).ComoInteger(), c->Fields(1).ComoInteger(), c->Fields(2).ComoData().InicioDoMes());
  auto o = ExecutarSQL(conexao, ComFiltro(kSqlOutrosContratos, filtro), datas);
  for (o->First(); !o->Eof(); o->Next()) {
    const std::pair<int, int> contrato{o->Fields(0).ComoInteger(), o->Fields(1).ComoInteger()};
    const int outraEmpresa = o->Fields(4).ComoInteger(), outroContrato = o->Fields(5).ComoInteger();
    for (TnData mes = inicio; mes <= fim; mes = mes.SomarMeses(1)) {
      if (!AtivoNoMes(DataOuZero(o->Fields(2)), DataOuZero(o->Fields(3)), mes) ||
          !AtivoNoMes(DataOuZero(o->Fields(6)), DataOuZero(o->Fields(7)), mes) ||
          calculados.contains({outraEmpresa, outroContrato, mes}))
        continue;
      std::string& texto = criticas_[contrato];
      texto += (texto.empty() ? kTextoCritica : "; ") + std::string("Empresa ") + PreencherEsquerda(std::to_string(outraEmpresa), 4) +
               " - Contrato " + std::to_string(outroContrato) + " (" + mes.ParaTextoMesAno() + ")";
    }
  }
}

std::string TnRuvUtilValidaCalcOutroContrato::ExecutarCritica(int empresa, int contrato) const {
  const auto i = criticas_.find({empresa, contrato});
  return i == criticas_.end() ? std::string() : i->second;
}

}  // namespace payroll
