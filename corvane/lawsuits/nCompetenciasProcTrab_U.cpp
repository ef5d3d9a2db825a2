/*
 * Fills and clears the detail rows that depend on a lawsuit contract's period, repercussion and
 * category, and copies its salary history. ValidaCompetenciasProcTrab makes the decision and calls
 * the insert or the delete for each kind; both take their table and module class from
 * InfoCompetencias and share one key condition with its bound parameters. The competence rows are
 * written by direct SQL, so the open modules are refreshed afterwards, while the salary rows go
 * through a module of their own.
 */
#include "nCompetenciasProcTrab_U.h"

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

using namespace fw;

namespace {

// The existence test, the count and the delete all use this condition; its parameter names must
// match those of ParametrosContratoCompetencias.
constexpr const char* kCondicaoContratoCompetencias =
    "CODIGOEMPRESA = :CODIGOEMPRESA AND NRPROCTRAB = :NRPROCTRAB AND CPFTRAB = :CPFTRAB AND "
    "IDESEQTRAB = :IDESEQTRAB AND SEQUENCIA = :SEQUENCIA";
constexpr const char* kClasseFuncSalarioCompetencias = "TnRuvDMProcTrabFuncSalario";
constexpr int kVersao12Competencias = 12;

// The payroll contract's salary history, one row per start date.
constexpr const char* kTextoSalariosFolhaCompetencias =
    "SELECT S.VALORSAL, S.DATAINICIAL, S.TIPOSALARIO, S.DESCRSAL FROM FUNCSALARIO S "
    "WHERE S.CODIGOEMPRESA = :CODIGOEMPRESA AND S.CODIGOFUNCCONTR = :CODIGOFUNCCONTR ORDER BY S.DATAINICIAL";

// What differs between the two kinds: the table, the module to refresh, and one extra column with
// the value given to each new row.
struct TnTipoInfoCompetencias {
  const char* tabela;
  const char* classe;
  const char* colunaExtra;
  TnValor valorExtra;
};

// Any kind other than tcBaseCalculo gets the intermittent table, so a new enum value needs its own
// branch here. These literals are the only text joined into the SQL; the values are bound.
TnTipoInfoCompetencias InfoCompetencias(TTipoCompet tipo) {
  if (tipo == TTipoCompet::tcBaseCalculo)
    return {"PROCTRABBASESCALCULO", "TnRuvDMProcTrabBasesCalculo", "AGENTENOCIVO", TnValor(std::string("00"))};
  return {"PROCTRABINTERMITENTE", "TnRuvDMProcTrabIntermitente", "SEQINTERMITENTE", TnValor(1)};
}

// The key column holds the masked form, so each read, insert and delete must go through here:
// 12345678909 becomes 123.456.789-09.
std::string CPFMascaradoCompetencias(const TnContratoProcTrab& c) { return FormatarInscrFederal(tifCPF, c.cpfTrab); }

// The company code and ideSeqTrab are narrowed to 16 bits and must not exceed 32767; sequencia
// keeps its full width.
TnParametros ParametrosContratoCompetencias(const TnContratoProcTrab& c) {
  return {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(c.codigoEmpresa))},
          {"NRPROCTRAB", TnValor(c.nrProcTrab)},
          {"CPFTRAB", TnValor(CPFMascaradoCompetencias(c))},
          {"IDESEQTRAB", TnValor(static_cast<std::int16_t>(c.ideSeqTrab))},
          {"SEQUENCIA", TnValor(c.sequencia)}};
}

// Must write the same key that ParametrosContratoCompetencias searches for; otherwise the
// existence test would miss the copied rows and a second call would copy them again.
void DefinirChaveCompetencias(TnClientDataSet& ds, const TnContratoProcTrab& c) {
  ds.FieldByName("CODIGOEMPRESA").DefinirValor(static_cast<std::int16_t>(c.codigoEmpresa));
  ds.FieldByName("NRPROCTRAB").DefinirValor(c.nrProcTrab);
  ds.FieldByName("CPFTRAB").DefinirValor(CPFMascaradoCompetencias(c));
  ds.FieldByName("IDESEQTRAB").DefinirValor(static_cast<std::int16_t>(c.ideSeqTrab));
  ds.FieldByName("SEQUENCIA").DefinirValor(c.sequencia);
}

// The module made for the copy, released however the copy ends.
struct TnModuloTemporarioCompetencias {
  TnDM& dm;
  ~TnModuloTemporarioCompetencias() { DestruirDM(&dm); }
};

}  // namespace

bool CarregarFuncSalarioProcTrab(int codigoFuncContr, const TnContratoProcTrab& contrato) {
  if (PegarTemRegistro("PROCTRABFUNCSALARIO", "CODIGOEMPRESA", kCondicaoContratoCompetencias, ParametrosContratoCompetencias(contrato)))
    return false;
  auto salarios = ExecutarSQL(kTextoSalariosFolhaCompetencias, {{"CODIGOEMPRESA", TnValor(contrato.codigoEmpresa)},
                                                     {"CODIGOFUNCCONTR", TnValor(codigoFuncContr)}});
  // Leaves before the temporary module is created, as there is nothing to copy.
  if (salarios->IsEmpty()) return false;
  TnModuloTemporarioCompetencias temporario{CriarDMNovo(kClasseFuncSalarioCompetencias)};
  auto& dm = dynamic_cast<TnDMClientDataSet&>(temporario.dm);
  // Set before the first Append, so that the whole copy runs in import mode.
  dm.SetImportacao(true);
  TnClientDataSet& ds = dm.nClientDataSet();
  if (!ds.Active()) ds.Open();
  for (salarios->First(); !salarios->Eof(); salarios->Next()) {
    ds.Append();
    DefinirChaveCompetencias(ds, contrato);
    ds.FieldByName("VRSALFIX").DefinirValor(salarios->FieldByName("VALORSAL").Valor());
    ds.FieldByName("DTREMUN").DefinirValor(salarios->FieldByName("DATAINICIAL").Valor());
    ds.FieldByName("UNDSALFIXO").DefinirValor(salarios->FieldByName("TIPOSALARIO").Valor());
    ds.FieldByName("DSCSALVAR").DefinirValor(salarios->FieldByName("DESCRSAL").Valor());
    ds.Post();
    ds.ApplyUpdates(-1);
  }
  // Reached only after at least one row, since an empty history returned false above.
  return true;
}

bool ValidaCompetenciasProcTrab(const TnContratoProcTrab& contrato, TnData inicial, TnData final, int indReperc,
                                int codCateg) {
  const bool versao12 = bookkeeping::TneSocialUtil::ConferirVersaoLeiaute(contrato.codigoEmpresa, kVersao12Competencias);
  // Repercussion 5 under a layout below version 12 falls to the else branch, which deletes the
  // rows of both kinds.
  if (indReperc == 1 || (versao12 && indReperc == 5)) {
    InserirCompetenciasProcTrab(TTipoCompet::tcBaseCalculo, contrato, inicial, final);
    // The kinds run in separate transactions: if the intermittent step throws, the bases are
    // already committed. Moving from 111 to another category removes the intermittent rows and
    // keeps the bases.
    if (codCateg == 111)
      InserirCompetenciasProcTrab(TTipoCompet::tcIntermitente, contrato, inicial, final);
    else
      ExcluirCompetenciasProcTrab(TTipoCompet::tcIntermitente, contrato);
  } else {
    ExcluirCompetenciasProcTrab(TTipoCompet::tcBaseCalculo, contrato);
    ExcluirCompetenciasProcTrab(TTipoCompet::tcIntermitente, contrato);
  }
  return false;
}

bool InserirCompetenciasProcTrab(TTipoCompet tipo, const TnContratoProcTrab& contrato, TnData inicial,
                                 TnData final) {
  const TnTipoInfoCompetencias info = InfoCompetencias(tipo);
  // One existing row is enough to stop, and the period is not compared. Nothing has been started
  // yet, so no transaction is left open and no module is refreshed.
  if (PegarQtdRegistro(info.tabela, "CODIGOEMPRESA", kCondicaoContratoCompetencias, ParametrosContratoCompetencias(contrato)) > 0)
    return false;
  // Counts both end months and ignores the days: 11/2023 to 02/2024 gives 1 * 12 + 2 - 11 + 1 = 4.
  // From 03/2024 to 02/2024 it gives 0, and the loop below adds nothing.
  const int meses = (final.Ano() - inicial.Ano()) * 12 + final.Mes() - inicial.Mes() + 1;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  TConvBlockCommand bloco(conexao);
  bloco.LimparCommands();
  const std::string insercao = std::string("INSERT INTO ") + info.tabela +
                               " (CODIGOEMPRESA, NRPROCTRAB, CPFTRAB, IDESEQTRAB, SEQUENCIA, COMPET, " +
                               info.colunaExtra +
                               ", ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:CODIGOEMPRESA, :NRPROCTRAB, "
                               ":CPFTRAB, :IDESEQTRAB, :SEQUENCIA, :COMPET, :EXTRA, :ORIGEMDADO, :CODIGOUSUARIO, "
                               ":DATAHORALCTO)";
  // Taken once, so all the rows of one call carry the same time.
  const TnDataHora agora = TnDataHora::Agora();
  TnData competencia = inicial;
  for (int i = 0; i < meses; ++i, competencia = competencia.SomarMeses(1)) {
    // Built anew on each turn, because the block takes the parameters over by move.
    TnParametros p = ParametrosContratoCompetencias(contrato);
    p.Adicionar("COMPET", TnValor(competencia));
    p.Adicionar("EXTRA", info.valorExtra);
    p.Adicionar("ORIGEMDADO", TnValor(std::int16_t{2}));
    p.Adicionar("CODIGOUSUARIO", TnValor(static_cast<std::int16_t>(PegarCodigoUsuario())));
    p.Adicionar("DATAHORALCTO", TnValor(agora));
    bloco.Adicionar(insercao, std::move(p));
  }
  conexao.StartTransaction(1);
  try {
    bloco.ExecutarTodos();
    conexao.Commit(1);
  } catch (...) {
    // The transaction may already have ended when the exception arrives, so the rollback is done
    // only if it is still open; the caller gets the original exception.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
  // Comes after the commit, so the refreshed modules can read the new rows; a failure never gets
  // here.
  AtualizarDM(info.classe);
  return false;
}

void ExcluirCompetenciasProcTrab(TTipoCompet tipo, const TnContratoProcTrab& contrato) {
  const TnTipoInfoCompetencias info = InfoCompetencias(tipo);
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  conexao.StartTransaction(1);
  try {
    // The condition covers the contract's whole key, so the rows of other contracts in the lawsuit
    // stay. Finding no row is not an error: the commit and the refresh still follow.
    ExecutarSQLDireto(conexao, std::string("DELETE FROM ") + info.tabela + " WHERE " + kCondicaoContratoCompetencias,
                      ParametrosContratoCompetencias(contrato));
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
  AtualizarDM(info.classe);
}

}  // namespace corvane
