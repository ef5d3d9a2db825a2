/*
 * Turns the staged admission row into at most one row of a history table. A new contract goes
 * straight to Gravar(false), while an existing one passes through Alterar, which fetches the
 * latest row and decides between no write, an update and an insert.
 * TPersistirHistoricoDescrito::Gravar then rebuilds the parameters from the table's description,
 * lets the subclass add its own, executes one statement and runs the subclass's after-steps. Those
 * parameters are the shared state: the UPDATE text is built from them, so everything must be bound
 * before Executar.
 */
#include "nRuvPersistirHistoricosAdmissao_U.h"

#include <utility>

#include "corvane/frame/nUtilSalario_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace corvane {

using namespace fw;

namespace {
// Asked of the current host context at each call and never stored, so the writers hold no
// connection of their own.
TnDMConexao& ConexaoHistoricosAdmissao() { return TnContextoHost::Atual().Conexao(); }
}  // namespace

// ---------------------------------------------------------------- the base

int TPersistirHistoricosAdmissao::Empresa() { return InteiroRascunho(CDSAdmissao().FieldByName("CODIGOEMPRESA").Valor()); }

int TPersistirHistoricosAdmissao::Contrato() {
  return InteiroRascunho(CDSAdmissao().FieldByName("CODIGOFUNCCONTR").Valor());
}

std::int64_t TPersistirHistoricosAdmissao::InteiroDoRascunho(const char* coluna) {
  return InteiroOuZeroTrabalhador(CDSAdmissao().FieldByName(coluna).Valor());
}

std::string TPersistirHistoricosAdmissao::CampoChave() const {
  // A table without a row column gives a null pointer, which must not reach std::string. The empty
  // string it becomes is what PegarUltimoRegistro and MesmoRegistro test for.
  const char* coluna = DescricaoHistoricoTrabalhador(Tabela()).colunaLinha;
  return coluna ? coluna : "";
}

TnValor TPersistirHistoricosAdmissao::PegarDataReferencia() {
  TnClientDataSet& cds = CDSAdmissao();
  if (CadastroEmEdicao()) {
    // ComoData drops the time of day: a registration at 14:30 on 12/05 gives 12/05, which can then
    // equal the date held in a history row.
    const TnField& cadastro = cds.FieldByName("DATAHORACADAST");
    if (!cadastro.EhNulo()) return TnValor(cadastro.ComoData());
  }
  const TnField& admissao = cds.FieldByName("DATAADM");
  // With no admission date either, the result is null, and MesmoRegistro takes that as no match.
  return admissao.EhNulo() ? TnValor() : TnValor(admissao.ComoData());
}

std::unique_ptr<TnClientDataSet> TPersistirHistoricosAdmissao::PegarUltimoRegistro() {
  const std::string tabela = PegarNomeTabela();
  const std::string chave = CampoChave();
  std::string sql = "SELECT T.* FROM " + tabela +
                    " T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
  // Without a key there is no order among the rows, so the query stays at company and contract.
  if (!chave.empty())
    sql += " AND " + CondicaoVigente({.tabela = tabela, .coluna = chave, .linha = "T", .sub = "TD",
                                      .chaves = ChavesContrato("T")});
  return ConexaoHistoricosAdmissao().Abrir(
      sql, TnParametros{{"CODIGOEMPRESA", Empresa()}, {"CODIGOFUNCCONTR", Contrato()}});
}

bool TPersistirHistoricosAdmissao::DadosDiferentes(const TnClientDataSet& ultimo) {
  TnClientDataSet& cds = CDSAdmissao();
  // The comparison asks for staged values by column name. A column the staged row lacks is handed
  // over as nullopt, which keeps it apart from one that is present but null.
  return HistoricoDifereTrabalhador(DescricaoHistoricoTrabalhador(Tabela()), ultimo,
                                    [&](const char* campo) -> std::optional<std::pair<TnValor, TnTipoCampo>> {
                                      const TnField* f = cds.FindField(campo);
                                      if (!f) return std::nullopt;
                                      return std::pair{f->Valor(), f->DataType()};
                                    });
}

bool TPersistirHistoricosAdmissao::MesmoRegistro(const TnClientDataSet& ultimo) {
  const std::string chave = CampoChave();
  // A table without a key holds one row per contract, so for an existing contract that row is the
  // one to update.
  if (chave.empty()) return CadastroEmEdicao();
  const TnField& h = ultimo.FieldByName(chave);
  // A row with a null key can't be matched to the staged one, so a difference leads to an insert.
  if (h.EhNulo()) return false;
  const TnTipoCampo tipo = h.DataType();
  // Dated histories compare days. A latest row of 01/03 with a reference date of 11/03 is not the
  // same record, so Alterar adds a new row and the old one stays as history.
  if (tipo == TnTipoCampo::Date || tipo == TnTipoCampo::TimeStamp) {
    const TnValor referencia = PegarDataReferencia();
    return !referencia.EhNulo() && h.ComoData() == referencia.ComoData();
  }
  // A row picked by a code (a convocation) is the staged one when the codes match.
  return h.ComoInteger() == InteiroDoRascunho(chave.c_str());
}

// Reads the parameters as they are at the time of the call, so it is of use only after Gravar has
// bound them.
std::string TPersistirHistoricosAdmissao::MontarSQLAlteracao() {
  return MontarUpdateHistoricoTrabalhador(Tabela(), CampoChave(), Parametros());
}

void TPersistirHistoricosAdmissao::Alterar() {
  const auto ultimo = PegarUltimoRegistro();
  // An existing contract may have no row in this table yet; it then gets its first one, with
  // nothing to compare.
  if (ultimo->IsEmpty()) return Gravar(false);
  ultimo->First();
  // Equal values write nothing, even when the reference date is later than the latest row's.
  if (DadosDiferentes(*ultimo)) Gravar(MesmoRegistro(*ultimo));
}

void TPersistirHistoricosAdmissao::Executar(bool alterar, const std::string& insercao) {
  // Must come before the statement runs, since the parameters were bound with the types of the
  // staged values.
  TiparComoTabela(PegarNomeTabela());
  ConexaoHistoricosAdmissao().Executar(alterar ? MontarSQLAlteracao() : insercao, Parametros());
}

// ---------------------------------------------------------------- described histories

const char* ColunaTemDadosHistoricoAdmissao(TTabela tabela) {
  // Tables that fall to the default get nullptr, and TemDados then lets them be written whatever
  // is staged.
  switch (tabela) {
    case TTabela::ttFUNCSEGURO: return "CODIGOSEGURO";
    case TTabela::ttFUNCSEGUROPROP: return "CODIGOSEGUROPROP";
    case TTabela::ttFUNCESCALAVALETRANSP: return "CODIGOESCVT";
    case TTabela::ttFUNCESCALAVALEREFEICAO: return "CODIGOESCALAREFEICAO";
    case TTabela::ttFUNCESTABIL: return "CODIGOESTABIL";
    case TTabela::ttFUNCQUALIF: return "CODIGOQUALIF";
    case TTabela::ttFUNCPIX: return "TIPOPIX";
    default: return nullptr;
  }
}

// The null test comes first because InteiroDoRascunho needs a column name. An empty or non-numeric
// code reads as 0 and so writes no row.
bool TPersistirHistoricoDescrito::TemDados() { return !colunaTemDados_ || InteiroDoRascunho(colunaTemDados_) > 0; }

void TPersistirHistoricoDescrito::Gravar(bool alterar) {
  const TnDescricaoHistorico& d = Descricao();
  // Starts from an empty set so that nothing bound by an earlier run ends up in this statement.
  Parametros() = TnParametros();
  AtribuirParametros({"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, false);
  for (const TnColunaHistorico& c : d.colunas) {
    // Three sources for a column: the staged row, under another name when campo is set; a fixed
    // null, which still needs a type and takes String when none is described; or a fixed value.
    if (!c.fixo)
      AtribuirParametroDe(c.coluna, c.campo ? c.campo : c.coluna);
    else if (c.fixo->EhNulo())
      Parametros().Nulo(c.coluna, c.tipo == TnTipoCampo::Nulo ? TnTipoCampo::String : c.tipo);
    else
      Parametros().Adicionar(c.coluna, *c.fixo);
  }
  if (d.colunaLinha && d.linhaPelaData) Parametros().Adicionar(d.colunaLinha, PegarDataReferencia());
  if (d.auditoria) AuditoriaHistoricoTrabalhador(Parametros());
  // Placed after the described columns and before Executar, so an insert and an update both carry
  // the subclass's values.
  OutrosValores();
  Executar(alterar, d.insercao);
  // Reached only when the statement did not throw.
  DepoisDeGravar();
}

// Runs after updates as well as inserts, so a job title or function changed on an existing
// contract is registered too.
void TPersistirHistoricoFuncCargo::DepoisDeGravar() {
  TnDMConexao& conexao = ConexaoHistoricosAdmissao();
  payroll::CadastrarNaEmpresa(conexao, Empresa(), "CARGOEMPRESA", "CODIGOCARGO", InteiroDoRascunho("CODIGOCARGO"));
  payroll::CadastrarNaEmpresa(conexao, Empresa(), "FUNCAOEMPRESA", "CODIGOFUNCAO", InteiroDoRascunho("CODIGOFUNCAO"));
}

void TPersistirHistoricoFuncEscala::DepoisDeGravar() {
  TnDMConexao& conexao = ConexaoHistoricosAdmissao();
  const std::int64_t escala = InteiroDoRascunho("CODIGOESCALA");
  payroll::CadastrarNaEmpresa(conexao, Empresa(), "ESCALAEMPRESA", "CODIGOESCALA", escala);
  auto horarios = conexao.Abrir(kSQLHorariosEscalaTrabalhador, TnParametros{{"CODIGOESCALA", escala}});
  // A schedule without timetables skips the loop and only the schedule itself is registered.
  for (horarios->First(); !horarios->Eof(); horarios->Next())
    payroll::CadastrarNaEmpresa(conexao, Empresa(), "HORARIOEMPRESA", "CODIGOHORARIO",
                                horarios->FieldByName("CODIGOHORARIO").ComoInteger());
}

void TPersistirHistoricoFuncSalario::OutrosValores() {
  std::int64_t seq = InteiroDoRascunho("SEQ");
  const auto lista = TnUtilSalario::ListaProximaSeq(std::to_string(Empresa()), std::to_string(Contrato()));
  if (!lista->IsEmpty()) {
    lista->First();
    const TnField& proxima = lista->FieldByName("SEQUENCIAL");
    // The next sequence wins over the staged one: with 4 in the list and 2 staged, 4 is bound. A
    // null or non-positive entry keeps the staged number, and a staged 0 ends as 1.
    if (!proxima.EhNulo() && proxima.ComoInteger() > 0) seq = proxima.ComoInteger();
  }
  Parametros().Adicionar("SEQ", static_cast<std::int16_t>(seq == 0 ? 1 : seq));
}

void TPersistirHistoricoFuncSindicato::OutrosValores() {
  // Both an empty and a negative code become 0, so the history row is still written.
  Parametros().Adicionar("CODIGOSIND", static_cast<std::int16_t>(std::max<std::int64_t>(InteiroDoRascunho("CODIGOSIND"), 0)));
}

void TPersistirHistoricoFuncSindicato::DepoisDeGravar() {
  // Clamped in the same way as the bound value, so the union registered in the company is the one
  // in the history row.
  payroll::CadastrarNaEmpresa(ConexaoHistoricosAdmissao(), Empresa(), "SINDICATOEMPRESA", "CODIGOSIND",
                              std::max<std::int64_t>(InteiroDoRascunho("CODIGOSIND"), 0));
}

}  // namespace corvane
