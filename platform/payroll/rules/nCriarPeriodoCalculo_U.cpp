#include "nCriarPeriodoCalculo_U.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

// The payment date of the competence: as many months and days after it as
// the company's last monthly period paid after its own competence.
TnData DataPagamento(TnDMConexao& conexao, int empresa, TnData compet, const char* coluna) {
  auto ds = conexao.Abrir(std::string("SELECT COMPET, ") + coluna +
                              " AS DATAPGTO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC = :T "
                              "AND COMPET < :C ORDER BY COMPET DESC, CODIGOPERCALCULO DESC",
                          {{"E", empresa}, {"T", kTipoPeriodoMensal}, {"C", compet}});
  if (ds->IsEmpty() || ds->FieldByName("DATAPGTO").EhNulo()) return compet.FimDoMes();
  const TnData anterior = ds->FieldByName("COMPET").ComoData().InicioDoMes();
  const TnData pago = ds->FieldByName("DATAPGTO").ComoData();
  const int meses = (pago.Ano() - anterior.Ano()) * 12 + pago.Mes() - anterior.Mes();
  const TnData mes = compet.SomarMeses(meses);
  return TnData::DeAnoMesDia(mes.Ano(), mes.Mes(), std::min(pago.Dia(), mes.FimDoMes().Dia()));
}

}  // namespace

int CriarPeriodoCalculo(TnDMConexao& conexao, std::string_view codigoEmpresa, TnData compet,
                        std::string_view codigoGrupo, int tipoCalculo) {
  (void)codigoGrupo;
  if (tipoCalculo != kTipoPeriodoMensal)
    throw std::invalid_argument("Tipo de cálculo do período não criado: " + std::to_string(tipoCalculo));
  const int empresa = InteiroDeTextoOuZero(ApararEspacos(codigoEmpresa));
  if (empresa <= 0) throw std::invalid_argument("Empresa do período inválida: " + std::string(codigoEmpresa));
  if (compet.EhZero()) throw std::invalid_argument("Competência do período em branco.");
  const TnData inicio = compet.InicioDoMes();
  const TnData fim = inicio.FimDoMes();
  const bool propria = !conexao.InTransaction(1);
  if (propria) conexao.StartTransaction(1);
  try {
    auto ds = conexao.Abrir("SELECT MAX(CODIGOPERCALCULO) AS ULTIMO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E",
                            {{"E", empresa}});
    const int codigo = (ds->FieldByName("ULTIMO").EhNulo() ? 0 : ds->FieldByName("ULTIMO").ComoInteger()) + 1;
    conexao.Executar(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, TIPOINTEGRACAO, COMPET, "
        "DATAINICIALFOLHA, DATAFINALFOLHA, DATAINICIALPONTO, DATAFINALPONTO, DATAINICIALVT, DATAFINALVT, DATAPGTO, "
        "DATAPGTODIRET, SEQ, POSSUIPARCELAMENTO, FECHADO) VALUES (:E, :P, :T, 1, :C, :I, :F, :I, :F, :I, :F, :PG, "
        ":PD, 0, '0', '0')",
        {{"E", empresa},
         {"P", codigo},
         {"T", tipoCalculo},
         {"C", inicio},
         {"I", inicio},
         {"F", fim},
         {"PG", DataPagamento(conexao, empresa, inicio, "DATAPGTO")},
         {"PD", DataPagamento(conexao, empresa, inicio, "DATAPGTODIRET")}});
    if (propria) conexao.Commit(1);
    return codigo;
  } catch (...) {
    if (propria) conexao.RollBack(1);
    throw;
  }
}

}  // namespace payroll
