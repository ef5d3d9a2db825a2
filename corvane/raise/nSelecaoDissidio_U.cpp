/*
 * Reads the raise and the interval texts from a panel and turns them into SQL conditions, company
 * lists and period codes. LerSelecaoDissidio fills a TnSelecaoDissidio, whose const methods then
 * query the database afresh on each call. The condition builders return text and add the matching
 * values to the caller's parameter set, so text and set must travel together to the statement. The
 * remaining functions build the filter items, run a queued block of statements in a transaction
 * and list the companies that the raise does not reach.
 */
#include "nSelecaoDissidio_U.h"

#include <stdexcept>
#include <tuple>

#include "nRuvDMSindDissidio_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/npqPowerParam_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nCondicoesContratoPeriodo_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;

// A malformed interval surfaces as std::invalid_argument and is raised again as EnParam, which
// ties the message to the company item of the panel.
std::string TnSelecaoDissidio::FiltrarEmpresas(const std::string& coluna, TnParametros& parametros) const {
  try {
    return CondicaoIntervalo(coluna, empresas, kInclusaoInteiro, "pFiltroEmpresaDissidio", parametros);
  } catch (const std::invalid_argument& e) {
    throw EnParam(kParamSelEmpresa, e.what());
  }
}

// The text is built in two parts, `sql` for SELECT and JOIN and `onde` for the conditions, because
// the location join is decided after the first conditions are written. Every bound name starts
// with `prefixo`; two calls on one parameter set need different prefixes or their values would
// collide.
std::string TnSelecaoDissidio::Contratos(TnData inicio, TnData fim, TnParametros& parametros, bool correlada,
                                         int empresa, const std::string& prefixo) const {
  std::string sql = correlada ? "SELECT 1 FROM FUNCCONTRATO F" : "SELECT F.CODIGOFUNCCONTR FROM FUNCCONTRATO F";
  std::string onde = " WHERE " + payroll::SQLDemFunc("F", inicio, fim, parametros, prefixo + "Dem") + " AND " +
                     payroll::SQLAdmFunc("F", fim, parametros, prefixo + "Adm");
  // The correlated form takes its company from the outer alias C, so `empresa` is not used there
  // and no Empresa value is bound.
  if (correlada) {
    onde += " AND C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND C.CODIGOEMPRESA = F.CODIGOEMPRESA";
  } else {
    onde += " AND F.CODIGOEMPRESA = :" + prefixo + "Empresa";
    parametros.Adicionar(prefixo + "Empresa", TnValor(empresa));
  }
  // Adds one interval condition and names the panel item when its text is malformed. An empty text
  // adds nothing, which means no restriction.
  const auto selecao = [&](const char* alias, const std::string& coluna, const std::string& texto, int tipo,
                           const std::string& nome) {
    try {
      onde += CondicaoIntervalo(coluna, texto, tipo, prefixo + nome, parametros);
    } catch (const std::invalid_argument& e) {
      throw EnParam(alias, e.what());
    }
  };
  selecao(kParamSelEmpresa, "F.CODIGOEMPRESA", empresas, kInclusaoInteiro, "Emp");
  selecao(kParamSelFuncs, "F.CODIGOFUNCCONTR", funcs, kInclusaoInteiro, "Func");
  selecao(kParamSelTiposContrs, "F.CODIGOTIPOCONTR", tiposContrs, kInclusaoInteiro, "Tipo");
  // The location is joined only when it is filtered on. The join is an inner one, so a contract
  // with no transfer before the bound date drops out once an establishment or unit is given.
  if (!estabs.empty() || !organs.empty()) {
    sql += " JOIN FUNCLOCAL T ON T.CODIGOEMPRESA = F.CODIGOEMPRESA AND T.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
           "AND T.DATATRANSF = (SELECT MAX(T2.DATATRANSF) FROM FUNCLOCAL T2 WHERE T2.CODIGOEMPRESA = "
           "F.CODIGOEMPRESA AND T2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND T2.DATATRANSF < :" + prefixo + "Local)";
    // The bound is the last day of the month of `fim`, compared with "<". For an end of 15 May, a
    // transfer on 30 May counts and one on 31 May does not.
    parametros.Tipado(prefixo + "Local", TnValor(fim.FimDoMes()), TnTipoCampo::Date);
    selecao(kParamSelEstabs, "T.CODIGOESTAB", estabs, kInclusaoInteiro, "Estab");
    selecao(kParamSelOrgans, "T.CLASSIFORGAN", organs, kInclusaoTexto, "Organ");
  }
  return sql + onde;
}

std::vector<std::pair<int, std::string>> TnSelecaoDissidio::EmpresasNaoVinculadas() const {
  TnParametros p{{"D", TnValor(dissidio)}};
  // Built in a statement of its own, before the query, because the call also adds its values to
  // `p`.
  const std::string filtro = FiltrarEmpresas("E.CODIGOEMPRESA", p);
  auto fora = ExecutarSQL("SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA FROM EMPRESA E WHERE NOT EXISTS (SELECT 1 FROM "
                          "SINDDISSIDIOEMPRESA SE WHERE SE.CODIGOEMPRESA = E.CODIGOEMPRESA AND "
                          "SE.CODIGOSINDDISSIDIOEMP = :D)" + filtro + " ORDER BY E.CODIGOEMPRESA",
                          p);
  std::vector<std::pair<int, std::string>> r;
  for (fora->First(); !fora->Eof(); fora->Next())
    r.emplace_back(fora->FieldByName("CODIGOEMPRESA").ComoInteger(), fora->FieldByName("NOMEEMPRESA").ComoString());
  return r;
}

std::vector<int> TnSelecaoDissidio::EmpresasVinculadas() const {
  TnParametros p{{"D", TnValor(dissidio)}};
  const std::string filtro = FiltrarEmpresas("CODIGOEMPRESA", p);
  auto empresas = ExecutarSQL(
      "SELECT CODIGOEMPRESA FROM SINDDISSIDIOEMPRESA WHERE CODIGOSINDDISSIDIOEMP = :D" + filtro + " ORDER BY CODIGOEMPRESA", p);
  std::vector<int> r;
  for (empresas->First(); !empresas->Eof(); empresas->Next()) r.push_back(empresas->FieldByName("CODIGOEMPRESA").ComoInteger());
  return r;
}

int TnSelecaoDissidio::PegarPeriodoAgrupador(int empresa) const {
  const TnValor codigo = PegarValorCampo(
      "PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E AND CODIGOSINDDISSIDIOEMP = :D AND CODIGOTIPOCALC = :T",
      {{"E", TnValor(empresa)}, {"D", TnValor(dissidio)}, {"T", TnValor(payroll::kTipoCalcAgrupador)}});
  // Callers rely on -1 for "none", since PegarProximoCodigoPeriodo takes any negative start as a
  // request to look for itself.
  return codigo.EhNulo() ? -1 : codigo.ComoInteger();
}

int TnSelecaoDissidio::PegarProximoCodigoPeriodo(int empresa, int inicio) const {
  // A negative start falls back on the grouping period, and without one on the next code of the
  // company.
  if (inicio < 0) inicio = PegarPeriodoAgrupador(empresa);
  if (inicio < 0)
    return static_cast<int>(PegarProximoCodigo("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E",
                                               {{"E", TnValor(empresa)}}));
  int codigo = inicio;
  // Walks up to the first gap. With the grouping period at 40 and 41 taken, the result is 42.
  // Nothing is reserved: inserts still waiting in a block are not seen, so a caller that queues
  // several periods must advance the start itself.
  while (PegarTemRegistro("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                          {{"E", TnValor(empresa)}, {"P", TnValor(codigo)}}))
    ++codigo;
  return codigo;
}

TnSelecaoDissidio LerSelecaoDissidio(report::TnDMPowerParam& processo) {
  const auto texto = [&](const char* alias) { return std::string(ApararEspacos(processo.GetControlValues(alias))); };
  TnSelecaoDissidio s;
  // A null item becomes 0, the value that stands for no raise chosen.
  s.dissidio = processo.Param(kParamSelDissidio).EhNulo() ? 0 : processo.Param(kParamSelDissidio).AsInt64();
  s.empresas = texto(kParamSelEmpresa);
  s.estabs = texto(kParamSelEstabs);
  s.organs = texto(kParamSelOrgans);
  s.funcs = texto(kParamSelFuncs);
  s.tiposContrs = texto(kParamSelTiposContrs);
  return s;
}

void MostrarDissidioDoAssistente(report::TnDMPowerParam& processo, const report::IWizardControl* controle) {
  const std::int64_t codigo = CodigoDissidioDoAssistente(controle);
  if (codigo > 0) processo.SetControlValues(kParamSelDissidio, std::to_string(codigo));
  // Code 0 leaves the item open for the person to choose; a code above 0 has just been written
  // into it and locks it.
  processo.Param(kParamSelDissidio).SetEnabled(codigo == 0);
}

void AdicionarFiltrosDissidio(report::TnpqPowerParam& painel, bool comDicas) {
  painel.AddSeparador("Filtros");
  const std::tuple<const char*, const char*, const char*> selecoes[] = {
      {kParamSelEmpresa, "Empresa Díssidio", "Código da Empresa"},
      {kParamSelEstabs, "Filiais", "Códigos das Filiais"},
      {kParamSelOrgans, "Organogramas", "Classificações dos Organogramas"},
      {kParamSelFuncs, "Empregados", "Códigos dos Funcionários"},
      {kParamSelTiposContrs, "Tipos Contratos", "Tipos de Contratos dos Funcionários"}};
  for (const auto& [alias, legenda, dica] : selecoes) {
    // The items are strings even for numeric codes, because they hold interval texts such as
    // "1-5;7".
    auto& item = painel.AddItem(alias, legenda, {TnTipoCampo::String, 250}, report::TnControleParam::MultiSelecao);
    if (comDicas) item.SetHint(dica);
  }
}

// `escrever` only has to queue; ExecutarTodos runs the queue just before the commit. When `falha`
// returns normally this function does too, so a caller that must stop needs a `falha` that throws.
void GravarEmBlocoDissidio(TnDMConexao& conexao, const std::function<void(TBlockCommand&)>& escrever,
                           const std::function<void(const std::exception&)>& falha) {
  TBlockCommand bloco(conexao);
  conexao.StartTransaction(1);
  try {
    escrever(bloco);
    bloco.ExecutarTodos();
    conexao.Commit(1);
  } catch (const EAbort&) {
    // The cancel is caught ahead of the general handler, which would otherwise pass it to `falha`
    // as an error. The test avoids rolling back a transaction that the failure has already ended.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  } catch (const std::exception& e) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    falha(e);
  }
}

void AvisarEmpresasNaoVinculadasDissidio(report::TnDMPowerParam& processo, const TnSelecaoDissidio& selecao,
                                         const char* titulo) {
  const auto fora = selecao.EmpresasNaoVinculadas();
  // Leaving here keeps a title without lines out of the message tree.
  if (fora.empty()) return;
  TnNoMensagem* pai = processo.MsgTree(TnTipoMensagem::Aviso, titulo);
  for (const auto& [empresa, nome] : fora)
    processo.MsgTree(TnTipoMensagem::Aviso, PreencherEsquerda(std::to_string(empresa), 4) + " - " + nome, pai);
}

}  // namespace corvane
