// The first row of each history of the complete registration, written by
// statement, and the parents recorded as dependants. Everything here runs in
// the save's transaction 1: nothing commits, a failure reaches the save.
#include "nHistoricosFuncionarioCompleto_U.h"

#include "nRuvDMFuncionarioINS_U.h"
#include "nAtribuicaoParametroTrabalhador_U.h"
#include "nDescricaoHistoricoTrabalhador_U.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesContratoFolha_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"
#include "platform/payroll/rules/nValidaCategESocialVsVinculoHorario_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

const TnDescricaoHistorico& Descricao(TTabela tipo) { return DescricaoHistoricoTrabalhador(tipo); }

constexpr const char* kSQLDependenteIns01 = kSQLDependenteIns01Trabalhador;
constexpr const char* kSQLFuncPixExcluir = "FuncPixINSExcluir";
constexpr const char* kTextoFuncPixExcluir =
    "DELETE FROM FUNCPIX WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
constexpr const char* kSQLHorariosEscala = kSQLHorariosEscalaTrabalhador;

// Decides how MesmaDataHistorico compares a row with the screen: by start date for these two
// types, by code for the others.
bool EhData(TnTipoCampo t) { return t == TnTipoCampo::Date || t == TnTipoCampo::TimeStamp; }

// A field missing from the row reads as null here, with no look at the screen's dataset.
// AtribuirParametro and DataInicialHistorico do fall back to the dataset, so the two ways of
// reading are not interchangeable.
TnValor ValorDoDelta(const TnDelta& delta, std::string_view campo) {
  return delta.IndiceCampo(campo) >= 0 ? PegarValorDelta(delta, campo) : TnValor();
}

void Auditoria(TnParametros& p) { AuditoriaHistoricoTrabalhador(p); }

std::int64_t InteiroValidoOuZero(const TnValor& v) { return InteiroOuZeroTrabalhador(v); }

}  // namespace

// ---------------------------------------------------------------- binding

void TnHistoricosFuncionarioCompleto::AtribuirParametro(TnParametros& p, std::string_view parametro, const TnDelta& delta,
                                              std::string_view campo, TnTipoCampo tipo) const {
  // A null in the row is the row's own value: a field cleared on the screen
  // clears the column instead of keeping what was there.
  const bool doDelta = delta.IndiceCampo(campo) >= 0;
  // The field object is taken from the same place as the value, the delta first and the module's
  // dataset otherwise, because its type and name are used below as well.
  const TnField& f = doDelta ? delta.Field(delta.IndiceCampo(campo)) : dm_.nClientDataSet().FieldByName(campo);
  if (tipo == TnTipoCampo::Nulo) tipo = f.DataType();
  // The field's own name goes along, not the parameter's: the two differ when a description maps a
  // column to another field, and a conversion error has to point at the field on the screen.
  AtribuirParametroTrabalhador(p, parametro, doDelta ? PegarValorDelta(delta, campo) : f.Valor(), tipo, f.Nome());
}

void TnHistoricosFuncionarioCompleto::LimparParametro(TnParametros& p, std::string_view parametro, TnTipoCampo tipo) {
  LimparParametroTrabalhador(p, parametro, tipo);
}

std::string TnHistoricosFuncionarioCompleto::MontarUpdateHistorico(TTabela tipo, std::string_view colunaLinha,
                                                                   const TnParametros& p) {
  return MontarUpdateHistoricoTrabalhador(tipo, colunaLinha, p);
}

// The name of the start-date field comes from the module's Carga, and its value from the delta or,
// failing that, the dataset. Both the row written and the comparison in MesmaDataHistorico use
// this result, so they agree on what the start date is.
TnValor TnHistoricosFuncionarioCompleto::DataInicialHistorico(const TnDelta& delta) {
  const std::string campo = dm_.Carga().GetDataInicial().Nome();
  const TnValor v = delta.IndiceCampo(campo) >= 0 ? PegarValorDelta(delta, campo)
                                                  : dm_.nClientDataSet().FieldByName(campo).Valor();
  // There is no default start date: a null one stops the save with an error tied to the field.
  if (v.EhNulo()) throw EnField(campo, kMsgDataInicialHistoricoINS);
  // Reduced to a plain date, so that a time of day in the field cannot make two equal days look
  // different.
  return TnValor(v.ComoData());
}

int TnHistoricosFuncionarioCompleto::EmpresaDoDelta(const TnDelta& delta) const {
  return static_cast<int>(InteiroValidoOuZero(ValorDoDelta(delta, "CODIGOEMPRESA")));
}

// Read from the delta on each call, so a new contract's final code must already be in the delta
// before a history is written; otherwise the rows would be keyed to another code.
int TnHistoricosFuncionarioCompleto::ContratoDoDelta(const TnDelta& delta) const {
  return static_cast<int>(InteiroValidoOuZero(ValorDoDelta(delta, "CODIGOFUNCCONTR")));
}

// ---------------------------------------------------------------- the dispatcher

bool TnHistoricosFuncionarioCompleto::HistoricoAlterado(TTabela tipo, const TnClientDataSet& ultimo,
                                                        const TnDelta& delta) const {
  // The callback lets the comparison tell a field the row lacks (nullopt) from a field that is
  // present and null (a pair holding a null value). Collapsing the two would make a cleared field
  // look the same as one the row does not carry.
  return HistoricoDifereTrabalhador(
      Descricao(tipo), ultimo,
      [&](const char* campo) -> std::optional<std::pair<TnValor, TnTipoCampo>> {
        if (delta.IndiceCampo(campo) < 0) return std::nullopt;
        return std::pair{PegarValorDelta(delta, campo), delta.Field(delta.IndiceCampo(campo)).DataType()};
      });
}

bool TnHistoricosFuncionarioCompleto::MesmaDataHistorico(const TnClientDataSet& ultimo, const TnDelta& delta,
                                               std::string_view coluna) {
  const TnField& h = ultimo.FieldByName(coluna);
  // A latest row without a value in this column cannot be matched, so GravarHistorico adds a new
  // row instead of updating it.
  if (h.EhNulo()) return false;
  if (EhData(h.DataType())) return h.ComoData() == DataInicialHistorico(delta).ComoData();
  // A row picked by a code (a convocation) is the screen's when the codes match.
  return InteiroValidoOuZero(h.Valor()) == InteiroValidoOuZero(ValorDoDelta(delta, coluna));
}

// Chooses between doing nothing, updating the latest row and inserting a new one, then leaves the
// writing to GravarHistoricoTabela. Dependants and PIX leave early because their rows are not a
// dated sequence.
void TnHistoricosFuncionarioCompleto::GravarHistorico(TnDelta& delta, TTabela tipo, std::string_view colunaChave) {
  if (tipo == TTabela::ttDEPENDENTE) return GravarDependentes(delta, dm_.Estado().emEdicao);
  const auto& d = Descricao(tipo);
  // The job titles' latest row is the latest by start date, not by code.
  std::string coluna = tipo == TTabela::ttFUNCCARGO ? "DATAINICIAL" : std::string(colunaChave);
  // The column name is concatenated into the SQL text and cannot be a bound parameter, so anything
  // that is not a plain identifier is refused first. An empty name is allowed and means no
  // ordering column.
  if (!coluna.empty() && !EhIdentificadorSQL(coluna)) throw std::invalid_argument("Coluna inválida: " + coluna);
  const std::string tabela = TabelaToStr(tipo);
  std::string sql = "SELECT T.* FROM " + tabela +
                    " T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
  // Narrows the contract's rows to the latest one by `coluna`. A kind without a colunaLinha gets
  // no such condition, and the comparison below then uses the first row returned.
  if (!coluna.empty() && d.colunaLinha)
    sql += " AND " + CondicaoVigente({.tabela = tabela, .coluna = coluna, .linha = "T", .sub = "TD",
                                      .chaves = ChavesContrato("T")});
  auto ultimo = TnContextoHost::Atual().Conexao().Abrir(
      sql, TnParametros{{"CODIGOEMPRESA", EmpresaDoDelta(delta)}, {"CODIGOFUNCCONTR", ContratoDoDelta(delta)}});
  // The PIX key is one row per contract: it is replaced when there is one.
  if (tipo == TTabela::ttFUNCPIX) return GravarFuncPix(delta, !ultimo->IsEmpty());
  // A new contract, or an existing one with no row of this kind yet, has nothing to compare with
  // and goes straight to the insert.
  if (!dm_.Estado().emEdicao || ultimo->IsEmpty()) return GravarHistoricoTabela(delta, tipo, false);
  ultimo->First();
  // Saving a screen whose values match the latest row adds nothing, so repeated saves do not pile
  // up identical history rows.
  if (!HistoricoAlterado(tipo, *ultimo, delta)) return;
  // If the latest row starts on the screen's date, it is corrected in place. If the dates differ,
  // that row stays as it was and a new one is inserted, which keeps the earlier values in the
  // history.
  GravarHistoricoTabela(delta, tipo, MesmaDataHistorico(*ultimo, delta, d.colunaLinha ? d.colunaLinha : coluna));
}

// ---------------------------------------------------------------- the writers

void TnHistoricosFuncionarioCompleto::GravarHistoricoTabela(TnDelta& delta, TTabela tipo, bool atualizar) {
  // These three kinds have writers of their own. The test is repeated here because this method is
  // public and may be called without GravarHistorico; the accounting location also arrives from
  // there by this path.
  if (tipo == TTabela::ttDEPENDENTE) return GravarDependentes(delta, atualizar);
  if (tipo == TTabela::ttFUNCPIX) return GravarFuncPix(delta, atualizar);
  if (tipo == TTabela::ttFUNCLOCALCTB) return GravarFuncLocalContabil(delta, atualizar);
  const auto& d = Descricao(tipo);
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const int empresa = EmpresaDoDelta(delta), contrato = ContratoDoDelta(delta);

  // An intermittent-contract row needs both the intermittent eSocial category and a convocation
  // code. When either is lacking, the method returns without writing and without an error.
  if (tipo == TTabela::ttFUNCCONTRINTERMITENTE &&
      (InteiroValidoOuZero(ValorDoDelta(delta, "CATEGESOCIAL")) != kCategESocialIntermitente ||
       ValorDoDelta(delta, "CODIGOCONVOCACAO").EhNulo()))
    return;
  // The dialog returns the index of the button, so 0 is "Sim". Any other answer ends in Abort
  // before the salary row is bound or written.
  if (tipo == TTabela::ttFUNCSALARIO &&
      !ValidarTipoSalarioParaIntermitente(static_cast<int>(InteiroValidoOuZero(ValorDoDelta(delta, "CATEGESOCIAL"))),
                                          static_cast<int>(InteiroValidoOuZero(ValorDoDelta(delta, "TIPOSALARIO")))) &&
      nMessageDlg(kPerguntaTipoSalarioIntermitente, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    Abort();

  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(empresa));
  p.Adicionar("CODIGOFUNCCONTR", contrato);
  // Serves both statements: it is the start date of an inserted row and, in an update, the value
  // that MontarUpdateHistorico matches to find the row.
  if (d.colunaLinha && d.linhaPelaData) p.Adicionar(d.colunaLinha, DataInicialHistorico(delta));
  // A column is filled in one of three ways: from the row, through c.campo when the field has
  // another name than the column; with a null when its fixed value is null; or with the fixed
  // value itself.
  for (const auto& c : d.colunas) {
    if (!c.fixo)
      AtribuirParametro(p, c.coluna, delta, c.campo ? c.campo : c.coluna, c.tipo);
    else if (c.fixo->EhNulo())
      LimparParametro(p, c.coluna, c.tipo);
    else
      p.Adicionar(c.coluna, *c.fixo);
  }
  if (tipo == TTabela::ttFUNCLOCAL) {
    // A transfer entry leaves the former employer's SEFIP code.
    if (IguaisSemCaixa(ValorDoDelta(delta, "TIPOADMCAGED").ComoString(), "70"))
      p.Adicionar("TIPOAFASTSEFIP", "N3");
    else
      LimparParametro(p, "TIPOAFASTSEFIP");
    const bool informatizado = PegarValorExternalVar("gRegistroInformat") == "1";
    const std::int64_t ficha = NumeroFichaRegistroTrabalhador(
        conexao, empresa, InteiroValidoOuZero(ValorDoDelta(delta, "CODIGOESTAB")), dm_.Campos().TipoContr(),
        InteiroValidoOuZero(ValorDoDelta(delta, "FICHAREG")), informatizado);
    // A number of 0 means there is no register number, and it is stored as null rather than as 0.
    if (ficha == 0)
      LimparParametro(p, "FICHAREG", TnTipoCampo::Integer);
    else
      p.Adicionar("FICHAREG", ficha);
    // With gRegistroInformat at "1" the book and page are not taken from the screen. They follow
    // the number instead: null beside a null number, 0 beside a real one.
    if (informatizado) {
      for (const char* c : {"LIVROREG", "FOLHALIVROREG"})
        if (ficha == 0)
          LimparParametro(p, c, TnTipoCampo::SmallInt);
        else
          p.Adicionar(c, static_cast<std::int16_t>(0));
      // Here the stamp is the moment of the write, for updates too; the other branch keeps a stamp
      // the row already has.
      p.Adicionar("DATAHORACADAST", TnDataHora::Agora());
    } else {
      for (const char* c : {"LIVROREG", "FOLHALIVROREG"})
        p.Adicionar(c, static_cast<std::int16_t>(InteiroValidoOuZero(ValorDoDelta(delta, c))));
      // A new worker's location row is registered now.
      const TnValor cadastro = ValorDoDelta(delta, "DATAHORACADAST");
      p.Adicionar("DATAHORACADAST",
                  cadastro.EhNulo() ? TnValor(TnDataHora::Agora()) : TnValor(cadastro.ComoDataHora()));
    }
  }
  // Must come before the statement is built: MontarUpdateHistorico sets just the columns bound in
  // `p`, so audit values added later would be left out of the update.
  if (d.auditoria) Auditoria(p);
  conexao.Executar(atualizar ? MontarUpdateHistorico(tipo, d.colunaLinha ? d.colunaLinha : "", p) : d.insercao, p);

  // The codes the row names become the company's.
  auto codigo = [&](const char* campo) { return InteiroValidoOuZero(ValorDoDelta(delta, campo)); };
  // Runs once the history row has been written, in the same transaction, so a failure here also
  // undoes that row with the rest of the save.
  switch (tipo) {
    case TTabela::ttFUNCCARGO:
      CadastrarNaEmpresa(conexao, empresa, "CARGOEMPRESA", "CODIGOCARGO", codigo("CODIGOCARGO"));
      CadastrarNaEmpresa(conexao, empresa, "FUNCAOEMPRESA", "CODIGOFUNCAO", codigo("CODIGOFUNCAO"));
      break;
    case TTabela::ttFUNCESCALA: {
      CadastrarNaEmpresa(conexao, empresa, "ESCALAEMPRESA", "CODIGOESCALA", codigo("CODIGOESCALA"));
      TnValidaCategESocialVsVinculoHorario::New().Validar(empresa, contrato, codigo("CODIGOESCALA"));
      // A schedule brings its working hours with it: each one listed for the schedule is
      // registered for the company too, not just the schedule's own code.
      auto horarios = conexao.Abrir(kSQLHorariosEscala, TnParametros{{"CODIGOESCALA", codigo("CODIGOESCALA")}});
      for (horarios->First(); !horarios->Eof(); horarios->Next())
        CadastrarNaEmpresa(conexao, empresa, "HORARIOEMPRESA", "CODIGOHORARIO",
                           InteiroValidoOuZero(horarios->FieldByName("CODIGOHORARIO").Valor()));
      break;
    }
    case TTabela::ttFUNCSINDICATO:
      CadastrarNaEmpresa(conexao, empresa, "SINDICATOEMPRESA", "CODIGOSIND", codigo("CODIGOSIND"));
      break;
    default: break;
  }
}

void TnHistoricosFuncionarioCompleto::GravarFuncPix(TnDelta& delta, bool atualizar) {
  const auto& d = Descricao(TTabela::ttFUNCPIX);
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(EmpresaDoDelta(delta)));
  p.Adicionar("CODIGOFUNCCONTR", ContratoDoDelta(delta));
  // Without a PIX type the worker has no key: none is written, and one the
  // screen cleared is removed.
  if (ValorDoDelta(delta, "TIPOPIX").EhNulo()) {
    // `p` holds just the two contract keys at this point, which are the parameters the DELETE
    // names. When there was no row, nothing is executed.
    if (atualizar)
      TnContextoHost::Atual().Conexao().Executar(kSQLFuncPixExcluir, p);
    return;
  }
  for (const auto& c : d.colunas) AtribuirParametro(p, c.coluna, delta, c.coluna, c.tipo);
  // The key of FUNCPIX is the contract: its one row is replaced.
  TnContextoHost::Atual().Conexao().Executar(
      atualizar ? MontarUpdateHistorico(TTabela::ttFUNCPIX, "", p) : std::string(d.insercao), p);
}

void TnHistoricosFuncionarioCompleto::GravarFuncLocalContabil(TnDelta& delta, bool atualizar) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const int empresa = EmpresaDoDelta(delta);
  // The history names accounting location 0 when the company has no
  // accounting: the company gets it once. In the save's own transaction.
  TnParametros valores;
  // Just the described columns go into `valores`; the company, contract and start date are handed
  // to TnControleFuncLocalCtb as separate arguments.
  for (const auto& c : Descricao(TTabela::ttFUNCLOCALCTB).colunas)
    AtribuirParametro(valores, c.coluna, delta, c.coluna, c.tipo);
  const TnData data = DataInicialHistorico(delta).ComoData();
  if (atualizar)
    TnControleFuncLocalCtb::AtualizarHistorico(conexao, empresa, ContratoDoDelta(delta), valores, data);
  else
    TnControleFuncLocalCtb::GerarNovoHistorico(conexao, empresa, ContratoDoDelta(delta), valores, data);
  // The open accounting-location screens show it once it is committed.
  TnContextoHost& contexto = TnContextoHost::Atual();
  // The callback runs after this method has returned, so `empresa` is captured by value.
  // Refreshing the screens right here would have them read before the save is committed.
  conexao.AoConfirmar([&contexto, empresa] {
    for (const char* classe : {"TnRuvDMFuncLocalCtb", "TnRuvDCFuncLocalCtb"})
      InstanciasDM(contexto).AtualizarDM(classe, {}, empresa);
  });
}

// ---------------------------------------------------------------- dependants

void TnHistoricosFuncionarioCompleto::GravarDependentes(TnDelta& delta, bool atualizar) {
  // In an edit the contract's own dependants are read and just the parents' names are brought up
  // to date. For a new contract the dependants of the copied contract, if there is one, are
  // inserted under the new keys. Either way, a parent not found among them goes to
  // InserirDependentePai at the end.
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const int empresa = EmpresaDoDelta(delta), contrato = ContratoDoDelta(delta);
  // A null or blank name becomes an empty string, which below means that the screen gives no name
  // for that parent.
  auto nome = [&](const char* campo) {
    const TnValor v = ValorDoDelta(delta, campo);
    return v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString()));
  };
  const std::string pai = nome("PAI"), mae = nome("MAE");
  // Whatever happens, the copy source is used once.
  struct TnConsumirImport {
    int& contrato;
    // As a destructor, this also runs on the early exit of an exception. The member refers to the
    // module's state, so a later save finds -1 and does not copy the same dependants again.
    ~TnConsumirImport() { contrato = -1; }
  } consumir{dm_.Estado().codigoFuncContrImport};

  const int empresaOrigem = atualizar ? empresa : dm_.Estado().codigoEmpresaImport;
  // A copy of the code, not a reference: the state still holds the source contract here and is
  // reset when the method ends.
  const int contratoOrigem = atualizar ? contrato : dm_.Estado().codigoFuncContrImport;
  bool achouPai = false, achouMae = false;
  // A code of 0 or -1 means there is no contract to read from, and the method goes on to the two
  // parents.
  if (contratoOrigem > 0) {
    std::string colunas;
    for (const std::string& c : ColunasDependenteTrabalhador()) colunas += (colunas.empty() ? "" : ", ") + c;
    auto origem = conexao.Abrir("SELECT " + colunas +
                                    " FROM DEPENDENTE WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C "
                                    "ORDER BY CODIGODEPEND",
                                TnParametros{{"E", empresaOrigem}, {"C", contratoOrigem}});
    for (origem->First(); !origem->Eof(); origem->Next()) {
      // Kinship "03" covers both parents, so the sex tells them apart: 1 is the father and 2 the
      // mother. The same numbers are passed to InserirDependentePai below.
      const bool ehPai = origem->FieldByName("PARENTESCO").ComoString() == "03" &&
                         InteiroValidoOuZero(origem->FieldByName("SEXO").Valor()) == 1;
      const bool ehMae = origem->FieldByName("PARENTESCO").ComoString() == "03" &&
                         InteiroValidoOuZero(origem->FieldByName("SEXO").Valor()) == 2;
      achouPai = achouPai || ehPai;
      achouMae = achouMae || ehMae;
      std::string novoNome = origem->FieldByName("NOMEDEPEND").ComoString();
      // An empty name on the screen does not erase the stored one. Since the parent still counts
      // as found, it is not inserted a second time either.
      if (ehPai && !pai.empty()) novoNome = pai;
      if (ehMae && !mae.empty()) novoNome = mae;
      TnParametros p;
      if (atualizar) {
        // The contract's own dependants: only a parent's name follows the screen.
        if (novoNome == origem->FieldByName("NOMEDEPEND").ComoString()) continue;
        p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(empresa));
        p.Adicionar("CODIGOFUNCCONTR", contrato);
        // The dependant's code picks the row to update. Without it the new name would reach every
        // dependant of the contract.
        p.Adicionar("CODIGODEPEND", origem->FieldByName("CODIGODEPEND").Valor());
        p.Adicionar("NOMEDEPEND", novoNome);
        Auditoria(p);
        conexao.Executar(MontarUpdateHistorico(TTabela::ttDEPENDENTE, "CODIGODEPEND", p), p);
        continue;
      }
      // The source row is copied column by column, and a null is bound with the field's own type
      // so that the parameter stays typed.
      for (const std::string& c : ColunasDependenteTrabalhador()) {
        const TnField& f = origem->FieldByName(c);
        if (f.EhNulo())
          LimparParametro(p, c, f.DataType());
        else
          p.Adicionar(c, f.Valor());
      }
      // Bound after the loop on purpose: these replace the source contract's company, contract and
      // name. In the opposite order the copied values would win and the row would point back at
      // the source.
      p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(empresa));
      p.Adicionar("CODIGOFUNCCONTR", contrato);
      p.Adicionar("NOMEDEPEND", novoNome);
      Auditoria(p);
      conexao.Executar(kSQLDependenteIns01, p);
    }
  }
  // With no source contract both flags are still false, so both parents are passed on, the mother
  // first.
  if (!achouMae) InserirDependentePai(mae, 2, delta);
  if (!achouPai) InserirDependentePai(pai, 1, delta);
}

void TnHistoricosFuncionarioCompleto::InserirDependentePai(const std::string& nome, int sexo, const TnDelta& delta) {
  InserirGenitorTrabalhador(TnContextoHost::Atual().Conexao(), EmpresaDoDelta(delta), ContratoDoDelta(delta), nome, sexo);
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSHistoricos() {
  std::vector<TnSQLDaUnidade> r = SQLsHistoricoTrabalhador();
  // GravarFuncPix executes this deletion by its name, so the name and its text have to be in the
  // list the module receives.
  r.push_back({kSQLFuncPixExcluir, kTextoFuncPixExcluir});
  return r;
}

}  // namespace corvane
