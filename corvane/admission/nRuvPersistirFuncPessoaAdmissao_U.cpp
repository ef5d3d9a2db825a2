/*
 * Writes the worker's FUNCPESSOA row, by an insert whose parameters come from the statement itself
 * or by editing the row in a registry dataset. Deciding whether the person exists also settles the
 * contract flag, which the update path relies on and which the caller can pass to the next writer.
 * Both paths end with the person code actually used in the staged row, where the contract writer
 * reads it.
 */
#include "nRuvPersistirFuncPessoaAdmissao_U.h"

#include <chrono>
#include <stdexcept>

#include "corvane/registries/employee/nGravacaoFuncionarioCompleto_U.h"
#include "corvane/registries/employee/nGravacaoTrabalhador_U.h"
#include "corvane/registries/employee/nRuvFuncionarioInsSQLContrato_U.h"
#include "corvane/registries/employee/nRuvFuncionarioInsSQLPessoa_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nSubstituirTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace corvane {

using namespace fw;

namespace {
// Without its "p" this name must be a staged column, because the copied fields are found by
// cutting that letter off.
constexpr const char* kParamCodigoPessoaAdmissao = "pCodigoFuncPessoa";

std::string SQLInsertPessoaAdmissao() {
  std::string sql = nRuvFuncionarioInsSQL::InsertFuncPessoa();
  const std::string de = std::string(":") + nRuvFuncionarioInsSQL::kParamCodigoFuncContrPessoa;
  // The insert has to contain the placeholder: if find fails, replace throws std::out_of_range.
  // Only the first occurrence is renamed.
  sql.replace(sql.find(de), de.size(), std::string(":") + kParamCodigoPessoaAdmissao);
  return sql;
}
}  // namespace

const std::vector<std::string>& TPersistirFuncPessoaAdmissao::CamposFuncPessoa() {
  // The insert's parameters without their "p".
  static const std::vector<std::string> campos = [] {
    std::vector<std::string> c;
    for (const std::string& nome : AnalisarParametros(SQLInsertPessoaAdmissao()).nomes) c.push_back(nome.substr(1));
    return c;
  }();
  return campos;
}

// The contract check runs first because CadastroEmEdicao reads its result. An existing contract is
// enough to choose the update, even when the staged person code is 0; only without one is the
// person looked up.
bool TPersistirFuncPessoaAdmissao::ExisteCadastro() {
  VerificarContratoEmEdicao();
  if (CadastroEmEdicao()) return true;
  return ExistePessoa();
}

void TPersistirFuncPessoaAdmissao::GravarCodigoPessoaNoRascunho(int codigo) {
  // Only the row in memory: the staging table keeps what the wizard wrote.
  TnClientDataSet& cds = CDSAdmissao();
  cds.Edit();
  cds.FieldByName("CODIGOFUNCPESSOA").DefinirValor(TnValor(codigo));
  cds.Post();
}

// The staged row is changed first, as the parameter is then filled from it.
void TPersistirFuncPessoaAdmissao::GerarNovoCodigoPessoa() {
  GravarCodigoPessoaNoRascunho(static_cast<int>(PegarProximoCodigoSomente("FUNCPESSOA", "CODIGOFUNCPESSOA")));
  AtribuirParametro("CodigoFuncPessoa", true);
}

std::string TPersistirFuncPessoaAdmissao::PrepararInsertFuncPessoa() {
  const std::string sql = SQLInsertPessoaAdmissao();
  TnClientDataSet& cds = CDSAdmissao();
  // This must come before the copy below, which would otherwise take the empty code into the
  // parameters.
  if (InteiroRascunho(cds.FieldByName("CODIGOFUNCPESSOA").Valor()) == 0) GerarNovoCodigoPessoa();
  AtribuirParametros(CamposFuncPessoa(), true);
  const int empresa = InteiroRascunho(cds.FieldByName("CODIGOEMPRESA").Valor());
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // A code of zero or less means none was staged, so nothing is registered for the company; the
  // council below follows the same rule.
  if (const int lograd = InteiroRascunho(cds.FieldByName("CODIGOTIPOLOGRAD").Valor()); lograd > 0)
    payroll::CadastrarNaEmpresa(conexao, empresa, "TIPOLOGRADOUROEMPRESA", "CODIGOTIPOLOGRAD", lograd);
  if (const int conselho = InteiroRascunho(cds.FieldByName("CODIGOCONSELHO").Valor()); conselho > 0)
    payroll::CadastrarNaEmpresa(conexao, empresa, "CONSELHOPROFISEMPRESA", "CODIGOCONSELHO", conselho);
  // Off Firebird the photo is bound here, as a picture.
  if (conexao.PegarTipoCon() != 0)
    Parametros().Tipado("pFOTOFUNC", cds.FieldByName("FOTOFUNC").Valor(), TnTipoCampo::Graphic);
  TiparComoTabela("FUNCPESSOA");
  return sql;
}

// If the prepared code is taken, the callback stores each replacement in the staged row. With
// person 1 taken and 40 the highest code, the row ends with 41.
void TPersistirFuncPessoaAdmissao::Inserir() {
  const std::string sql = PrepararInsertFuncPessoa();
  InserirTrabalhadorComCodigoLivre(
      sql, Parametros(), kParamCodigoPessoaAdmissao,
      [] { return PegarProximoCodigoSomente("FUNCPESSOA", "CODIGOFUNCPESSOA"); },
      [this](std::int64_t novo) { GravarCodigoPessoaNoRascunho(static_cast<int>(novo)); }, kMsgCodigoPessoaINS,
      std::chrono::milliseconds(1000));
}

void TPersistirFuncPessoaAdmissao::Alterar() {
  TnClientDataSet& cds = CDSAdmissao();
  int pessoa = InteiroRascunho(cds.FieldByName("CODIGOFUNCPESSOA").Valor());
  // A contract that exists names its person when the staged row has none.
  if (pessoa <= 0 && CadastroEmEdicao()) {
    const auto atual = nRuvFuncionarioInsSQL::GetDadoContratoAtual(
        InteiroRascunho(cds.FieldByName("CODIGOEMPRESA").Valor()),
        InteiroRascunho(cds.FieldByName("CODIGOFUNCCONTR").Valor()));
    auto linha = ExecutarSQL(atual.sql, atual.parametros);
    // An empty result leaves pessoa at zero or below, which the check further down turns into the
    // error.
    if (!linha->IsEmpty()) pessoa = InteiroRascunho(linha->FieldByName("CODIGOFUNCPESSOA").Valor());
  }
  TnRegistroINS registro("TnRuvDMFuncPessoa");
  TnDMClientDataSet& dm = registro.DM();
  dm.AbrirComSQL(nRuvFuncionarioInsSQL::GetCadastroFuncPessoa(pessoa));
  TnClientDataSet& ds = dm.nClientDataSet();
  // The code is tested first, so Locate runs only for a positive one. The message carries the
  // contract code, because there may be no person code to show.
  if (pessoa <= 0 || !ds.Locate("CODIGOFUNCPESSOA", {TnValor(pessoa)}))
    throw std::runtime_error(kMsgPessoaNaoEncontradaINS + cds.FieldByName("CODIGOFUNCCONTR").ComoString());
  CopiarDoRascunho(ds);
  dm.Gravar();
  // Runs after the save, so a refused update leaves the staged code as it was. It matters when the
  // person was found through the contract: the row then gets that code in place of 0.
  if (InteiroRascunho(cds.FieldByName("CODIGOFUNCPESSOA").Valor()) != pessoa) GravarCodigoPessoaNoRascunho(pessoa);
}

}  // namespace corvane
