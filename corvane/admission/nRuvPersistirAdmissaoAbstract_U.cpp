/*
 * Moves a staged admission row into a registry table, either as statement parameters or field by
 * field into a data set. PersistirDados picks the derived writer's Inserir or Alterar through its
 * TemDados and ExisteCadastro. The assigning and clearing methods gather their results in one
 * shared parametros_, and TiparComoTabela rebuilds that set, so it affects only parameters
 * assigned before it is called.
 */
#include "nRuvPersistirAdmissaoAbstract_U.h"

#include "corvane/registries/employee/nAtribuicaoParametroTrabalhador_U.h"
#include "corvane/registries/employee/nRuvFuncionarioInsSQLContrato_U.h"
#include "corvane/registries/employee/nRuvFuncionarioInsSQLPessoa_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
bool EhPostgresPersistirAdmissao() { return TnContextoHost::Atual().Conexao().PegarTipoCon() == 3; }
}  // namespace

iPersistirDadosAdmissao& TPersistirAdmissao::CadastroEmEdicao(bool emEdicao) {
  cadEmEdicao_ = emEdicao;
  return *this;
}

iPersistirDadosAdmissao& TPersistirAdmissao::PersistirDados() {
  // Without data ExisteCadastro is not even asked. The choice below rests on its answer, not on
  // cadEmEdicao_, which this method does not read.
  if (!TemDados()) return *this;
  if (ExisteCadastro())
    Alterar();
  else
    Inserir();
  return *this;
}

void TPersistirAdmissao::VerificarContratoEmEdicao() {
  const auto sql = nRuvFuncionarioInsSQL::GetDadoContratoAtual(
      InteiroRascunho(cdsAdmissao_.FieldByName("CODIGOEMPRESA").Valor()),
      InteiroRascunho(cdsAdmissao_.FieldByName("CODIGOFUNCCONTR").Valor()));
  // Replaces whatever flag was given through CadastroEmEdicao. A null key is looked up as 0.
  cadEmEdicao_ = !ExecutarSQL(sql.sql, sql.parametros)->IsEmpty();
}

bool TPersistirAdmissao::ExistePessoa() {
  codigoFuncPessoaEdicao_ = InteiroRascunho(cdsAdmissao_.FieldByName("CODIGOFUNCPESSOA").Valor());
  if (ExecutarSQL(nRuvFuncionarioInsSQL::GetCadastroFuncPessoa(codigoFuncPessoaEdicao_))->IsEmpty())
    codigoFuncPessoaEdicao_ = -1;
  // A null code is looked up as 0 and can never count as existing. A code of 99999 without a row
  // becomes -1, so the kept code is positive only when the person was found.
  return codigoFuncPessoaEdicao_ > 0;
}

void TPersistirAdmissao::LimparParametros(const std::vector<std::string>& nomes) {
  for (const std::string& nome : nomes) LimparParametroTrabalhador(parametros_, std::string(ApararEspacos(nome)), TnTipoCampo::String);
}

void TPersistirAdmissao::AtribuirParametros(const std::vector<std::string>& nomes, bool prefixo) {
  for (const std::string& nome : nomes) AtribuirParametro(nome, prefixo);
}

void TPersistirAdmissao::AtribuirParametro(std::string_view nome, bool prefixo) {
  // Trimmed before the prefix is added, so " COMPLENDER" becomes "pCOMPLENDER" and not "p
  // COMPLENDER".
  const std::string coluna = std::string(ApararEspacos(nome));
  AtribuirParametroDe(prefixo ? "p" + coluna : coluna, coluna);
}

void TPersistirAdmissao::AtribuirParametroDe(std::string_view nomeParametro, std::string_view nomeColuna) {
  const std::string coluna = std::string(ApararEspacos(nomeColuna));
  const std::string parametro = std::string(ApararEspacos(nomeParametro));
  // A column the staged row lacks throws here, before any parameter is changed.
  const TnField& campo = cdsAdmissao_.FieldByName(coluna);
  const TnTipoCampo tipo = campo.DataType();
  const TnValor valor = campo.Valor();
  if (valor.EhNulo()) {
    // Typed as its column (a date as a date): PostgreSQL refuses a null
    // typed as text into a date or number column.
    LimparParametroTrabalhador(parametros_, parametro, tipo);
    return;
  }
  switch (tipo) {
    case TnTipoCampo::Blob:
    case TnTipoCampo::Graphic:
      // Off Firebird the writer types the picture itself.
      if (!EhPostgresPersistirAdmissao()) parametros_.Adicionar(parametro, valor);
      return;
    case TnTipoCampo::Nulo:
      // A field without a type adds no parameter at all.
      return;
    default:
      AtribuirParametroTrabalhador(parametros_, parametro, valor, tipo, coluna, TnInconversivel::Zero);
  }
}

void TPersistirAdmissao::CopiarDoRascunho(TnClientDataSet& destino) {
  destino.Edit();
  // Starts at 1 so that the first field keeps the registry's own value. The row is left in edit;
  // posting it is up to the caller.
  for (int i = 1; i < destino.FieldCount(); ++i) {
    TnField& f = destino.Fields(i);
    const TnField* origem = cdsAdmissao_.FindField(f.Nome());
    if (f.Calculado() || !origem) continue;
    // Equal values are skipped, so a row that already matches receives no assignment.
    if (!(f.Valor() == origem->Valor())) f.DefinirValor(origem->Valor());
  }
}

void TPersistirAdmissao::TiparComoTabela(std::string_view tabela,
                                         const std::function<std::string(const std::string&)>& colunaDe) {
  const TnTabelaDef& def = TnDicionario::Instancia()->PegarTabela(tabela);
  TnParametros tipados;
  for (const TnParametro& par : parametros_.Nomeados()) {
    // The full name is tried first so that a column beginning with P keeps it: PISFUNC matches
    // itself, while pPISFUNC finds nothing and loses one letter to become PISFUNC. colunaDe is
    // asked only after such a miss and receives the shortened name.
    const TnColunaDef* col = def.Coluna(par.nome);
    std::string coluna = par.nome;
    if (!col) {
      coluna = par.nome.size() > 1 && (par.nome[0] == 'p' || par.nome[0] == 'P') ? par.nome.substr(1) : par.nome;
      if (colunaDe) coluna = colunaDe(coluna);
      col = def.Coluna(coluna);
    }
    if (!col) {
      // No column to take a type from, as with a key named differently in the WHERE clause: the
      // value stays, with its own type if it had one.
      tipados.Adicionar(par.nome, par.valor);
      if (par.tipo) tipados.Tipado(par.nome, par.valor, *par.tipo);
      continue;
    }
    const TnValor v = ValorParaColunaTrabalhador(par.valor, col->tipo.tipo, coluna, TnInconversivel::Zero);
    // A fixed-length text goes as text: a cast to CHAR alone is one character.
    tipados.Tipado(par.nome, v, col->tipo.tipo == TnTipoCampo::FixedChar ? TnTipoCampo::String : col->tipo.tipo);
  }
  // Swapped in only after the loop, which is still reading the old set.
  parametros_ = std::move(tipados);
}

int InteiroRascunho(const TnValor& v) {
  try {
    return v.EhNulo() ? 0 : v.ComoInteger();
  } catch (const std::exception&) {
    // Null, 0 and an unreadable text all look the same to the caller, so 0 must be taken as "no
    // code".
    return 0;
  }
}

}  // namespace corvane
