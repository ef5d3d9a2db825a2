/*
 * Writes the single instalment of a raise and takes back what a raise left in periods,
 * instalments, terminations and salary rows. The removal is a chain of helpers in the unnamed
 * namespace that share one connection, the raise's code and the company filter
 * kFiltroEmpresaDissidio. RemoverDissidio holds the chain in one transaction, so its steps stay
 * together or go together. Company 0 switches the filter off and adds a last step that deletes the
 * detail rows of the raise itself.
 */
#include "nRuvDissidioUtil_U.h"

#include "corvane/calculation/nExclusaoPeriodoCalculo_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

// The raise's rows of one company (:E) or of all (:E = 0).
constexpr const char* kFiltroEmpresaDissidio = "(:E = 0 OR CODIGOEMPRESA = :E)";

// The rows are read whole because TnPeriodoExcluido is built from them. An exception from any step
// leaves the loop and reaches the rollback in RemoverDissidio, which also undoes the periods
// already handled.
void RemoverPeriodosDissidio(TnDMConexao& conexao, std::int64_t codigo, int empresa) {
  auto periodos = conexao.Abrir(std::string("SELECT * FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = :D AND ") +
                                    kFiltroEmpresaDissidio + " ORDER BY CODIGOEMPRESA, CODIGOPERCALCULO",
                                {{"D", TnValor(codigo)}, {"E", TnValor(empresa)}});
  for (periodos->First(); !periodos->Eof(); periodos->Next()) {
    const TnPeriodoExcluido p = TnPeriodoExcluido::DaLinha(*periodos);
    TnAviso avisos;
    LimparPeriodoExcluido(conexao, p, avisos);
    DesmarcarEnvioESocialPeriodo(conexao, p);
    // The row goes after the two cleaning calls and before the competence is reopened. `p` already
    // holds company and period, so the last call does not need the deleted row.
    conexao.Executar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                     {{"E", TnValor(p.empresa)}, {"P", TnValor(p.periodo)}});
    ReabrirCompetenciaPeriodoExcluido(conexao, p);
  }
}

void RemoverParcelasCalculadasDissidio(TnDMConexao& conexao, std::int64_t codigo, int empresa) {
  const TnParametros p{{"D", TnValor(codigo)}, {"E", TnValor(empresa)}};
  for (const char* tabela : {"SINDDISSIDIOCALCULOPARCIRRF", "SINDDISSIDIOCALCULOPARCDET", "SINDDISSIDIOCALCULOPARC"})
    conexao.Executar(std::string("DELETE FROM ") + tabela + " WHERE CODIGOSINDDISSIDIOEMP = :D AND " +
                         kFiltroEmpresaDissidio,
                     p);
}

void RemoverRescisoesComplementaresDissidio(TnDMConexao& conexao, std::int64_t codigo, int empresa) {
  // Type 5 only: a termination of another type that carries the raise's code stays.
  conexao.Executar(std::string("DELETE FROM RESCISAO WHERE CODIGOSINDDISSIDIOEMP = :D AND TIPORESCISAO = 5 AND ") +
                       kFiltroEmpresaDissidio,
                   {{"D", TnValor(codigo)}, {"E", TnValor(empresa)}});
}

// The salary rows keep their values (the worker's history): only the code goes.
void DesvincularSalariosDissidio(TnDMConexao& conexao, std::int64_t codigo, int empresa) {
  conexao.Executar(std::string("UPDATE FUNCSALARIO SET CODIGOSINDDISSIDIOEMP = NULL WHERE CODIGOSINDDISSIDIOEMP = :D AND ") +
                       kFiltroEmpresaDissidio,
                   {{"D", TnValor(codigo)}, {"E", TnValor(empresa)}});
}

// The raise's own details and the agreement's normative rows, when the
// raise goes from every company.
void RemoverCadastrosDissidio(TnDMConexao& conexao, std::int64_t codigo) {
  const TnParametros p{{"D", TnValor(codigo)}};
  conexao.Executar("DELETE FROM SINDDISSIDIOPARCELA WHERE CODIGOSINDDISSIDIO = :D", p);
  conexao.Executar("DELETE FROM SINDDISSIDIOPERCPROP WHERE CODIGOSINDDISSIDIO = :D", p);
  // This table keys the raise by CODIGOSINDDISSIDIOEMP, the other four by CODIGOSINDDISSIDIO.
  conexao.Executar("DELETE FROM SINDDISSIDIOEMPRESA WHERE CODIGOSINDDISSIDIOEMP = :D", p);
  conexao.Executar("DELETE FROM NORMATIVODET WHERE CODIGOSINDDISSIDIO = :D", p);
  conexao.Executar("DELETE FROM SINDNORMATIVO WHERE CODIGOSINDDISSIDIO = :D", p);
}

}  // namespace

void TnRuvDissidioUtil::InserirParcelaUnicaDissidio(std::int64_t codigo, const TnData& dataLimite) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // The limit date is in the homologation month: so is the competence.
  const TnValor compet(dataLimite.InicioDoMes());
  conexao.Executar("DELETE FROM SINDDISSIDIOPARCELA WHERE CODIGOSINDDISSIDIO = :D AND NUMPARCELA = 1",
                   {{"D", TnValor(codigo)}});
  // A limit of 20 May stores 1 May as COMPET and 20 May as DATALIMITEPGTO.
  conexao.Executar(
      "INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, NUMPARCELA, COMPET, PERCENTUAL, DATALIMITEPGTO) "
      "VALUES (:D, 1, :C, 100, :L)",
      {{"D", TnValor(codigo)}, {"C", compet}, {"L", TnValor(dataLimite)}});
}

void TnRuvDissidioUtil::RemoverDissidio(std::int64_t codigo, const std::string& /*descricao*/, int empresa) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  conexao.StartTransaction();
  try {
    RemoverPeriodosDissidio(conexao, codigo, empresa);
    RemoverParcelasCalculadasDissidio(conexao, codigo, empresa);
    RemoverRescisoesComplementaresDissidio(conexao, codigo, empresa);
    DesvincularSalariosDissidio(conexao, codigo, empresa);
    // These rows carry no company filter, so they go only when the raise leaves every company;
    // removing it from company 7 keeps them for the others.
    if (empresa == 0) RemoverCadastrosDissidio(conexao, codigo);
    conexao.Commit();
  } catch (...) {
    // The exception goes on after the rollback, so the caller still gets the message of the step
    // that refused.
    conexao.RollBack();
    throw;
  }
}

}  // namespace corvane
